#pragma once

// The documents for teachers (docs/*.md) as HTML, for the front ends that
// show them: the window's guide dialog at run time and the page, which
// carries the guide converted when it is built. Only what the documents
// use: headings, paragraphs, lists, tables, fenced examples, and within a
// line code, bold, italics and links. Each heading gets the anchor that
// the common Markdown renderers give it (MarkdownAnchor), so that the
// documents' links to their headings lead there in the HTML too.

#include <string>
#include <string_view>

namespace quorastel {

// A heading's anchor: lower case, without punctuation or symbols, a hyphen
// for each blank ("Achromatic: Der 270°-Magnet" is
// "achromatic-der-270-magnet"); letters beyond ASCII, such as ü, stay.
std::string MarkdownAnchor(std::string_view heading);

// `markdown` as the HTML of a document's body, every text escaped.
std::string MarkdownHtml(std::string_view markdown);

} // namespace quorastel
