#include "command_keys.h"

namespace quorastel {

QKeySequence CommandKey(Command command)
{
    switch (command) {
    case Command::Start:
        return QKeySequence(Qt::Key_F5);
    case Command::End:
        return QKeySequence(Qt::CTRL | Qt::Key_Q);
    case Command::Info:
        return QKeySequence(Qt::Key_F1);
    case Command::Back:
        return QKeySequence(Qt::Key_Escape);
    case Command::Reset:
        return QKeySequence(Qt::CTRL | Qt::Key_0);
    }
    return {};
}

} // namespace quorastel
