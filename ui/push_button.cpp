#include "ui/push_button.h"

#include <QKeyEvent>

namespace quorastel {

void PushButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || (key != Qt::Key_Return && key != Qt::Key_Enter)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held key presses once: the focus may have moved on to another
    // button (Zurück hands it back to Info), which must not be pressed too.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

} // namespace quorastel
