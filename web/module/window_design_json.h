#pragma once

// The window's design (sim/window_design.h) as JSON, for the browser
// edition's page: its layout stylesheet is made from it when the page is
// built, and its script reads the sliders' ranges, the keys and the
// keyboard order from it at start.

#include <string>

namespace quorastel {

// One object:
//   layoutExtent {width, height}, layoutMargin: the size the layout takes
//     from the client area's corner, and the margin left of and above it;
//   framedSize {width, height}: the layout with that margin on every side,
//     the page's size at scale 1;
//   window {fill, font}; fontFamilies [...], the designed face first;
//   controls [...], in creation order, each with name, kind, parent,
//     box {left, top, width, height} in its parent, font {size, bold},
//     hiddenAtStart, and where it has them fill and ink ("#rrggbb"),
//     orientation, slider (the number the text functions take) and, for a
//     scroll bar, range {minimum, maximum, startup, smallChange,
//     largeChange}, command (the number the text functions take) and key
//     {control, key, windowWide};
//   keyboardOrder [...], the controls' names in the order Tab reaches them.
std::string WindowDesignJson();

} // namespace quorastel
