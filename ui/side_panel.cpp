#include "ui/side_panel.h"

#include "ui/designed_controls.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace quorastel {

namespace {

std::size_t IndexOf(design::SidePanelSection section)
{
    return static_cast<std::size_t>(section);
}

} // namespace

SidePanel::SidePanel(QWidget *form)
    : QFrame(ParentOf(form, design::kPanel4))
{
    Place(this, design::kPanel4);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);

    // The sections in a column inside the bevel, which scrolls up and down
    // where they are taller than the panel; the panel's colour shows
    // through.
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("Panel4Sections"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->viewport()->setAutoFillBackground(false);
    auto *column = new QWidget;
    column->setAutoFillBackground(false);
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(design::kSidePanelPadding, design::kSidePanelPadding,
                                 design::kSidePanelPadding, design::kSidePanelPadding);
    m_column->setSpacing(design::kSidePanelGap);
    m_column->addStretch(1);
    scroller->setWidget(column);
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(lineWidth(), lineWidth(), lineWidth(), lineWidth());
    frame->addWidget(scroller);
}

void SidePanel::setSection(design::SidePanelSection section, QWidget *content)
{
    QWidget *&slot = m_sections[IndexOf(section)];
    delete slot;
    slot = content;
    // Its place: after every section above it that has been set.
    const auto above = std::count_if(m_sections.begin(), m_sections.begin() + IndexOf(section),
                                     [](QWidget *set) { return set != nullptr; });
    m_column->insertWidget(static_cast<int>(above), content);
    content->hide();
    follow();
}

QWidget *SidePanel::section(design::SidePanelSection section) const
{
    return m_sections[IndexOf(section)];
}

void SidePanel::showSection(design::SidePanelSection section, bool shown)
{
    if (QWidget *content = m_sections[IndexOf(section)]) {
        content->setVisible(shown);
        follow();
    }
}

bool SidePanel::isSectionShown(design::SidePanelSection section) const
{
    const QWidget *content = m_sections[IndexOf(section)];
    return content && !content->isHidden();
}

void SidePanel::follow()
{
    const bool any = std::any_of(m_sections.begin(), m_sections.end(), [](const QWidget *content) {
        return content && !content->isHidden();
    });
    if (any == !isHidden())
        return;
    setVisible(any);
    emit shownChanged(any);
}

} // namespace quorastel
