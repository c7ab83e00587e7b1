#pragma once

// The standard input, output and error of a program started with one of
// them closed (`prog >&-`): the next file the program opened, its own or
// one that a library opens, would take that number, and what the program
// prints would go into that file.

namespace quorastel {

struct ClosedStandardDescriptors
{
    bool input = false;
    bool output = false;
    bool error = false;
};

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// that no file opened later takes its place, and says which were. Call
// first thing in main().
ClosedStandardDescriptors OccupyClosedStandardDescriptors();

} // namespace quorastel
