#include "files/markdown_html.h"

#include <cctype>
#include <vector>

namespace quorastel {

namespace {

std::vector<std::string_view> LinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Emphasis within a stretch of text that holds no code: **bold**, *italic*.
std::string Emphasised(std::string_view text)
{
    std::string html;
    bool bold = false;
    bool italic = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "**") {
            html += bold ? "</strong>" : "<strong>";
            bold = !bold;
            ++i;
        } else if (text[i] == '*' && (italic || (i + 1 < text.size() && text[i + 1] != ' '))) {
            html += italic ? "</em>" : "<em>";
            italic = !italic;
        } else {
            html += text[i];
        }
    }
    if (italic)
        html += "</em>";
    if (bold)
        html += "</strong>";
    return html;
}

// A line's inline parts: `code`, [links](target), and emphasis around them.
std::string Inline(std::string_view text)
{
    std::string html;
    std::string plain;
    const auto flush = [&] {
        html += Emphasised(Escaped(plain));
        plain.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '`') {
            const std::size_t end = text.find('`', i + 1);
            if (end != std::string_view::npos) {
                flush();
                html += "<code>" + Escaped(text.substr(i + 1, end - i - 1)) + "</code>";
                i = end;
                continue;
            }
        }
        if (text[i] == '[') {
            const std::size_t close = text.find("](", i);
            const std::size_t end = close == std::string_view::npos ? close : text.find(')', close);
            if (end != std::string_view::npos &&
                text.substr(i + 1, close - i - 1).find('[') == std::string_view::npos) {
                flush();
                html += "<a href=\"" + Escaped(text.substr(close + 2, end - close - 2)) + "\">" +
                        Inline(text.substr(i + 1, close - i - 1)) + "</a>";
                i = end;
                continue;
            }
        }
        plain += text[i];
    }
    flush();
    return html;
}

bool IsTableLine(std::string_view line)
{
    return line.starts_with('|');
}

std::vector<std::string_view> Cells(std::string_view line)
{
    line = Trimmed(line);
    if (line.starts_with('|'))
        line.remove_prefix(1);
    if (line.ends_with('|'))
        line.remove_suffix(1);
    std::vector<std::string_view> cells;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find('|', start);
        cells.push_back(Trimmed(line.substr(start, end - start)));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return cells;
}

// The item's text of a list line, "- item" or "12. item"; empty if it is
// no list line. `ordered` tells which.
std::string_view ListItem(std::string_view line, bool &ordered)
{
    if (line.starts_with("- ")) {
        ordered = false;
        return line.substr(2);
    }
    std::size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits])))
        ++digits;
    if (digits > 0 && line.substr(digits, 2) == ". ") {
        ordered = true;
        return line.substr(digits + 2);
    }
    return {};
}

std::size_t HeadingLevel(std::string_view line)
{
    std::size_t level = 0;
    while (level < line.size() && line[level] == '#')
        ++level;
    return level >= 1 && level <= 6 && line.substr(level, 1) == " " ? level : 0;
}

// One code point of UTF-8 from `text` at `i`, which moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t &i)
{
    const auto byte = static_cast<unsigned char>(text[i++]);
    if (byte < 0x80)
        return byte;
    const int more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    char32_t point = byte & (0x3F >> more);
    for (int k = 0; k < more && i < text.size(); ++k)
        point = (point << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return point;
}

void AppendUtf8(std::string &text, char32_t point)
{
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace

std::string MarkdownAnchor(std::string_view heading)
{
    std::string anchor;
    for (std::size_t i = 0; i < heading.size();) {
        char32_t point = NextCodePoint(heading, i);
        if (point == '`' || point == '*' || point == '_')
            continue;
        if (point < 0x80) {
            const auto c = static_cast<char>(std::tolower(static_cast<int>(point)));
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '-')
                anchor += c;
            else if (c == ' ')
                anchor += '-';
            continue;
        }
        // The Latin letters with accents and the like; not × and ÷, nor
        // any symbol or punctuation (°, –, “).
        const bool letter = point >= 0xC0 && point <= 0x24F && point != 0xD7 && point != 0xF7;
        if (!letter)
            continue;
        if (point >= 0xC0 && point <= 0xDE)
            point += 0x20; // capitals of Latin-1 to their small letters
        AppendUtf8(anchor, point);
    }
    return anchor;
}

std::string MarkdownHtml(std::string_view markdown)
{
    const std::vector<std::string_view> lines = LinesOf(markdown);
    std::string html;
    std::string paragraph;
    const auto endParagraph = [&] {
        if (!paragraph.empty())
            html += "<p>" + Inline(paragraph) + "</p>\n";
        paragraph.clear();
    };
    for (std::size_t i = 0; i < lines.size();) {
        const std::string_view line = lines[i];
        if (line.starts_with("```")) {
            endParagraph();
            html += "<pre><code>";
            for (++i; i < lines.size() && !lines[i].starts_with("```"); ++i)
                html += Escaped(lines[i]) + "\n";
            html += "</code></pre>\n";
            ++i;
            continue;
        }
        if (const std::size_t level = HeadingLevel(line)) {
            endParagraph();
            const std::string_view text = Trimmed(line.substr(level + 1));
            const std::string anchor = Escaped(MarkdownAnchor(text));
            const std::string tag = std::string("h").append(std::to_string(level));
            html.append("<").append(tag).append(" id=\"").append(anchor).append("\"><a name=\"");
            html.append(anchor).append("\"></a>").append(Inline(text));
            html.append("</").append(tag).append(">\n");
            ++i;
            continue;
        }
        if (IsTableLine(line)) {
            endParagraph();
            html += "<table>\n";
            bool header = true;
            for (; i < lines.size() && IsTableLine(lines[i]); ++i) {
                const std::vector<std::string_view> cells = Cells(lines[i]);
                if (!header && !cells.empty() && cells[0].starts_with("---"))
                    continue; // the line under the header
                html += "<tr>";
                for (const std::string_view cell : cells)
                    html +=
                        (header ? "<th>" : "<td>") + Inline(cell) + (header ? "</th>" : "</td>");
                html += "</tr>\n";
                header = false;
            }
            html += "</table>\n";
            continue;
        }
        bool ordered = false;
        if (!ListItem(line, ordered).empty()) {
            endParagraph();
            const bool listOrdered = ordered;
            html += listOrdered ? "<ol>\n" : "<ul>\n";
            while (i < lines.size()) {
                bool itemOrdered = false;
                std::string item(ListItem(lines[i], itemOrdered));
                if (item.empty() || itemOrdered != listOrdered)
                    break;
                // Its lines go on while they are indented.
                for (++i; i < lines.size() && lines[i].starts_with("  "); ++i)
                    item.append(" ").append(Trimmed(lines[i]));
                html += "<li>" + Inline(item) + "</li>\n";
            }
            html += listOrdered ? "</ol>\n" : "</ul>\n";
            continue;
        }
        if (Trimmed(line).empty()) {
            endParagraph();
        } else {
            if (!paragraph.empty())
                paragraph += ' ';
            paragraph += Trimmed(line);
        }
        ++i;
    }
    endParagraph();
    return html;
}

} // namespace quorastel
