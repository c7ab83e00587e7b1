#pragma once

// The window's controls by what they do, for every front end.

namespace quorastel {

// The four sliders, by what they set.
enum class Slider
{
    Field,      // B, ScrollBar1
    Dispersion, // b, ScrollBar2
    Divergence, // c, ScrollBar4
    TargetTop,  // the target's height, ScrollBar3
};

// The buttons, by what they do.
enum class Command
{
    Start, // Button1
    End,   // Button3, "Ende"
    Info,  // Button2
    Back,  // Button4, "Zurück", leaves the info page
    Reset, // Button5, "Zurücksetzen", all sliders back to their start-up positions
};

} // namespace quorastel
