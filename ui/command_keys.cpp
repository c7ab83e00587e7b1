#include "ui/command_keys.h"

#include "scene/qt_text.h"

namespace quorastel {

// The design spells keys as Qt's portable key names do, but for Page Down,
// which it spells as the browsers do.
QKeySequence KeyOf(const design::KeyStroke &stroke)
{
    QString key = stroke.key == "PageDown" ? QStringLiteral("PgDown") : ToQString(stroke.key);
    if (stroke.shift)
        key.prepend(QStringLiteral("Shift+"));
    if (stroke.control)
        key.prepend(QStringLiteral("Ctrl+"));
    return QKeySequence::fromString(key, QKeySequence::PortableText);
}

QKeySequence CommandKey(Command command)
{
    return KeyOf(design::KeyOf(command));
}

} // namespace quorastel
