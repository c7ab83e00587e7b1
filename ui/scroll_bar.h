#pragma once

#include <QScrollBar>

namespace quorastel {

// A scroll bar whose arrow keys move it as a desktop scroll bar's do: Left
// and Up one small change towards the minimum, Right and Down towards the
// maximum, whatever its orientation (Page Up/Down, Home and End as
// QScrollBar has them). QScrollBar itself turns its Left and Right keys
// round, since it inverts its controls so that Up and Page Up scroll back.
class ScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quorastel
