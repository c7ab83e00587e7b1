#pragma once

#include <QFont>

namespace quorastel {

// The program's face at `pixelHeight` pixels: the window's controls and the
// exported picture ask for the same one, so that their texts look alike.
QFont SansSerif(int pixelHeight, bool bold);

} // namespace quorastel
