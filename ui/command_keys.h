#pragma once

#include "view/window_design.h"

#include <QKeySequence>

namespace quorastel {

// The key `stroke` as Qt takes it.
QKeySequence KeyOf(const design::KeyStroke &stroke);

// The key that gives `command` (design::KeyOf), the one that
// CommandShortcut() names.
QKeySequence CommandKey(Command command);

} // namespace quorastel
