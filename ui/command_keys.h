#pragma once

#include "control_texts.h"

#include <QKeySequence>

namespace quorastel {

// The key that gives `command`, the one that CommandShortcut() names.
QKeySequence CommandKey(Command command);

} // namespace quorastel
