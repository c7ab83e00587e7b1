#pragma once

// The words that only the window shows, in one place; the words that it
// shares with the other front ends, the controls' captions, descriptions
// and values, are in control_texts.h.

namespace quorastel::windowtext {

inline constexpr char kTitle[] = "Quorastel";

} // namespace quorastel::windowtext
