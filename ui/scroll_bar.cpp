#include "ui/scroll_bar.h"

#include "ui/scroll_bar_accessible.h"

#include <QCursor>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace quorastel {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    ScrollBarAccessible::install();
}

void ScrollBar::setValueText(ValueText words)
{
    m_valueText = std::move(words);
    setToolTip(valueText());
    connect(this, &QAbstractSlider::sliderPressed, this, &ScrollBar::showValue,
            Qt::UniqueConnection);
}

void ScrollBar::setValueLabel(QLabel *label, ValueText labelText)
{
    m_valueLabel = label;
    m_labelText = std::move(labelText);
    showValue();
}

void ScrollBar::setShownNumber(ShownNumber shown)
{
    m_shown = shown;
}

double ScrollBar::shownNumber(int position) const
{
    return double(position + m_shown.offset) / m_shown.divisor;
}

int ScrollBar::positionOf(double number) const
{
    const double position = std::round(number * m_shown.divisor) - m_shown.offset;
    return int(std::clamp(position, double(minimum()), double(maximum())));
}

QString ScrollBar::valueText() const
{
    return m_valueText ? m_valueText(value()) : QString();
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    // A horizontal bar in a right-to-left layout has its minimum on the right.
    const bool mirrored = orientation() == Qt::Horizontal && isRightToLeft();
    const bool towardsMaximum = (key == Qt::Key_Right) != mirrored;
    triggerAction(towardsMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
}

void ScrollBar::paintEvent(QPaintEvent *event)
{
    m_paintedThumb = thumbRect();
    m_paintedAtAnEnd = atAnEnd();
    QScrollBar::paintEvent(event);
}

// Called before valueChanged() is emitted, so the words are new before the
// run that the new value starts, and also where valueChanged() is blocked.
void ScrollBar::sliderChange(SliderChange change)
{
    if (change != SliderValueChange) {
        QScrollBar::sliderChange(change); // the whole bar anew
        return;
    }
    updateThumb();
    showValue();
}

QRect ScrollBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

// QScrollBar repaints the whole bar for every new value. A new value moves
// only the thumb, though: the groove, the arrows and the frame stay as they
// are, and the style paints the part between the thumb's old and new place
// as groove again. Repainting just the stretch from where the thumb was
// painted to where it goes keeps Qt from painting the bar's long lines and
// fills anew, which it splits over worker threads and waits for: longer
// than the run of the beam. At either end of the range an arrow may show
// that it can go no further, so a value that reaches or leaves an end has
// the whole bar painted anew.
void ScrollBar::updateThumb()
{
    if (m_paintedThumb.isNull() || m_paintedAtAnEnd || atAnEnd()) {
        update();
        return;
    }
    // Fusion draws the thumb's outline a pixel outside its rectangle, other
    // styles a shadow.
    constexpr int kBeyond = 4;
    update(m_paintedThumb.united(thumbRect())
               .adjusted(-kBeyond, -kBeyond, kBeyond, kBeyond)
               .intersected(rect()));
}

bool ScrollBar::atAnEnd() const
{
    return value() == minimum() || value() == maximum();
}

void ScrollBar::showValue()
{
    if (m_valueLabel && m_labelText)
        m_valueLabel->setText(m_labelText(value()));
    if (!m_valueText)
        return;
    const QString text = m_valueText(value());
    setToolTip(text);
    // A tooltip shows only after the pointer rests; while dragging, the
    // value is shown at once, and follows the cursor.
    if (isSliderDown())
        QToolTip::showText(QCursor::pos(), text, this);
}

} // namespace quorastel
