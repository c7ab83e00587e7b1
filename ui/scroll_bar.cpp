#include "scroll_bar.h"

#include <QKeyEvent>

namespace quorastel {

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

} // namespace quorastel
