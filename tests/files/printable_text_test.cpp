// Names and arguments from outside reach a terminal only as printable text.

#include "files/printable_text.h"

#include <gtest/gtest.h>

using namespace quorastel;

TEST(PrintableText, EscapesWhatATerminalWouldObey)
{
    const struct
    {
        std::string_view bytes;
        std::string_view printed;
    } cases[] = {
        {"beam.png", "beam.png"},
        {"Übung 3 – Fokus.png", "Übung 3 – Fokus.png"}, // valid UTF-8 stays readable
        {"a\nb", "a\\nb"},
        {"tab\there", "tab\\there"},
        {"cr\r", "cr\\r"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"bell\x07", "bell\\x07"},
        {"del\x7f", "del\\x7f"},
        {std::string_view("nul\0byte", 8), "nul\\x00byte"},
        {"back\\slash", "back\\\\slash"},
        {"beam\xe9.png", "beam\\xe9.png"},            // Latin-1, not UTF-8
        {"\xc2\x85next line", "\\u0085next line"},    // a C1 control in UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                   // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},          // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}, // beyond U+10FFFF
        {"cut \xe2\x82", "cut \\xe2\\x82"},           // a sequence cut short
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},     // an emoji is printable
    };
    for (const auto &c : cases)
        EXPECT_EQ(Printable(c.bytes), c.printed) << c.printed;
}

TEST(PrintableText, QuotedEscapesItsQuotes)
{
    EXPECT_EQ(Quoted("--field"), "\"--field\"");
    EXPECT_EQ(Quoted("say \"hi\"\n"), "\"say \\\"hi\\\"\\n\"");
    EXPECT_EQ(Printable("say \"hi\""), "say \"hi\"");
}
