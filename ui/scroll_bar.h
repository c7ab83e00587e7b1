#pragma once

#include "view/window_design.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>

#include <functional>

namespace quorastel {

// A scroll bar whose arrow keys move it as a desktop scroll bar's do: Left
// and Up one small change towards the minimum, Right and Down towards the
// maximum, whatever its orientation (Page Up/Down, Home and End as
// QScrollBar has them). QScrollBar itself turns its Left and Right keys
// round, since it inverts its controls so that Up and Page Up scroll back.
//
// Given a value text, it also tells its value in words: as its tooltip when
// hovered, and beside the cursor at every position while its thumb is held;
// given a value label, it shows its value there at every position, however
// it was set. Assistive technology is told the number that the label shows
// and the words (ScrollBarAccessible).
class ScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    // The words for a position, such as "B = 2,011".
    using ValueText = std::function<QString(int position)>;
    void setValueText(ValueText words);

    // `label` shows `labelText` of the position from now on.
    void setValueLabel(QLabel *label, ValueText labelText);

    // The number the value label shows for a position, and back: the
    // position nearest to a number, within the range.
    void setShownNumber(ShownNumber shown);
    double shownNumber(int position) const;
    int positionOf(double number) const;

    // The words for the current position; empty without a value text.
    QString valueText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    void showValue();
    // Where the style draws the thumb for the current value.
    QRect thumbRect() const;
    bool atAnEnd() const; // at the minimum or the maximum
    // Marks for repainting what a new value changes: where the thumb was
    // painted and where it goes.
    void updateThumb();

    ValueText m_valueText;
    QPointer<QLabel> m_valueLabel;
    ValueText m_labelText;
    ShownNumber m_shown;
    QRect m_paintedThumb; // where the last paint drew the thumb
    bool m_paintedAtAnEnd = false;
};

} // namespace quorastel
