#pragma once

// Text that comes from outside the program, such as a command-line argument
// or a file name, made safe to print inside a one-line message: it may hold
// any bytes, and a raw newline, escape sequence or stray byte would break
// the line or reach the terminal as a command.

#include <string>
#include <string_view>

namespace quorastel {

// `bytes` with every control character (C0, DEL and C1), every byte that is
// not part of valid UTF-8, and the backslash escaped: \n, \t, \r, \\, \xNN
// for a single byte and \uNNNN for a C1 control. Valid UTF-8 text passes
// unchanged, so "Übung.png" stays readable.
std::string Printable(std::string_view bytes);

// The same in double quotes, with a double quote inside escaped as \".
std::string Quoted(std::string_view bytes);

} // namespace quorastel
