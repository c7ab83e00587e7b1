#pragma once

// The real quorastel-trace, started in a fresh folder as a user's shell
// would start it, with what it printed and how it ended.

#include "files/bmp_codec.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorastel::fixtures {

struct TraceOutcome
{
    int status = -1;
    std::string out;
    std::string err;
    long peakKilobytes = 0;
    bool timedOut = false;
    int signal = 0;
};

class TracerTest : public ::testing::Test
{
protected:
    // Runs the tracer with `arguments`; `options` sets limits, the user and
    // the environment, and may send the standard output and error elsewhere
    // (else they are caught in the outcome).
    TraceOutcome run(const std::vector<std::string> &arguments,
                     ChildOptions options = ChildOptions()) const
    {
        options.arguments = {m_program};
        options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
        const bool ownOutput = options.standardOutput == "/dev/null";
        if (ownOutput)
            options.standardOutput = m_folder / "out";
        const bool ownError = options.standardError == "/dev/null";
        if (ownError)
            options.standardError = m_folder / "err";
        const ChildOutcome child = RunChild(options);
        TraceOutcome outcome;
        outcome.status = child.exitStatus;
        outcome.signal = child.signal;
        outcome.timedOut = child.timedOut;
        outcome.peakKilobytes = child.peakKilobytes;
        if (ownOutput)
            outcome.out = ReadWholeFile(m_folder / "out");
        if (ownError)
            outcome.err = ReadWholeFile(m_folder / "err");
        return outcome;
    }

    std::string path(const std::string &name) const { return m_folder / name; }

    std::string writePicture(const std::string &name, const FieldPicture &picture) const
    {
        const auto bytes = fixtures::BmpOf(picture);
        WriteWholeFile(path(name), std::string(bytes.begin(), bytes.end()));
        return path(name);
    }

    // The names in the folder but the tracer's captured output.
    std::set<std::string> files() const
    {
        std::set<std::string> names = m_folder.names();
        names.erase("out");
        names.erase("err");
        return names;
    }

    TempFolder m_folder;
    std::string m_program = QUORASTEL_TRACE_PROGRAM; // the tracer that run() starts
};

// The tracer's way of failing: nothing on the standard output and exactly
// one line on the standard error, `message` after the program's name.
inline void ExpectOneLineFailure(const TraceOutcome &outcome, int status,
                                 const std::string &message)
{
    EXPECT_EQ(outcome.status, status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "quorastel-trace: " + message + "\n");
}

// True if `text` holds no control character but its line ends.
inline bool PrintableLines(const std::string &text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\n') || byte == 0x7f;
    });
}

} // namespace quorastel::fixtures
