#pragma once

namespace quorastel {

// Clears the upper halves of the processor's wide vector registers, where
// it has them (x86 with AVX); elsewhere it does nothing.
//
// Qt's raster fills leave those halves in use (its AVX code returns without
// clearing them), and until they are cleared the processor makes every SSE
// instruction wait on them. The beam run is SSE arithmetic from its start
// to its end: after the window's painting it took three to four times as
// long as on its own (DESIGN.md, "The road of one slider event"). Clearing
// them changes no value that the program holds.
void ClearUpperVectorHalves();

} // namespace quorastel
