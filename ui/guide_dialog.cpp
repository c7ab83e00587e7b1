#include "ui/guide_dialog.h"

#include "files/markdown_html.h"
#include "scene/qt_text.h"
#include "texts/lesson_view_texts.h"
#include "translations/languages.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quorastel {

GuideDialog::GuideDialog(const QString &language, QWidget *parent)
    : QDialog(parent)
    , m_text(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("GuideDialog"));
    const Language &words = CurrentWords();
    setWindowTitle(ToQString(GuideTitle(words)));
    m_text->setObjectName(QStringLiteral("GuideText"));
    m_text->setOpenLinks(false);
    connect(m_text, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        const QString target = link.toString();
        const QRegularExpression other(QStringLiteral("^teacher-guide\\.([a-z]+)\\.md$"));
        if (const QRegularExpressionMatch match = other.match(target); match.hasMatch())
            showGuide(match.captured(1));
        else if (target.startsWith(QLatin1Char('#')))
            m_text->scrollToAnchor(target.mid(1));
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(ToQString(CloseCardCaption(words)));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_text);
    column->addWidget(buttons);
    resize(760, 640);
    showGuide(ToQString(GuideLanguage(language.toStdString())));
}

void GuideDialog::showGuide(const QString &guideLanguage)
{
    QFile file(QStringLiteral(":/guide/teacher-guide.%1.md").arg(guideLanguage));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray markdown = file.readAll();
    m_text->setHtml(ToQString(MarkdownHtml({markdown.constData(), std::size_t(markdown.size())})));
}

} // namespace quorastel
