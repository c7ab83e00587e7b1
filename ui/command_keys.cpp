#include "command_keys.h"

#include "qt_text.h"

namespace quorastel {

// The design spells keys as Qt's portable key names do.
QKeySequence CommandKey(Command command)
{
    const design::KeyStroke stroke = design::KeyOf(command);
    QString key = ToQString(stroke.key);
    if (stroke.control)
        key.prepend(QStringLiteral("Ctrl+"));
    return QKeySequence::fromString(key, QKeySequence::PortableText);
}

} // namespace quorastel
