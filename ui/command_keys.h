#pragma once

#include "window_design.h"

#include <QKeySequence>

namespace quorastel {

// The key that gives `command` (design::KeyOf), the one that
// CommandShortcut() names.
QKeySequence CommandKey(Command command);

} // namespace quorastel
