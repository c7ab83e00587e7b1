// The documents for teachers as HTML: what the guide uses, in a small
// document, and every link of the guides to a heading leading to that
// heading's anchor in the HTML.

#include "files/markdown_html.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

using namespace quorastel;

TEST(MarkdownHtml, WhatTheDocumentsUse)
{
    const std::string html = MarkdownHtml("# Die Versuche\n"
                                          "\n"
                                          "Ein **fetter** und *schräger* Satz,\n"
                                          "mit `a < b` und [Link](#die-versuche).\n"
                                          "\n"
                                          "- erstens\n"
                                          "  und weiter\n"
                                          "- zweitens\n"
                                          "\n"
                                          "1. eins\n"
                                          "\n"
                                          "| B | b |\n"
                                          "|---|---|\n"
                                          "| 2,011 | 0 |\n"
                                          "\n"
                                          "```sh\n"
                                          "quorastel-trace --scan > x.csv\n"
                                          "```\n");
    EXPECT_EQ(html, "<h1 id=\"die-versuche\"><a name=\"die-versuche\"></a>Die Versuche</h1>\n"
                    "<p>Ein <strong>fetter</strong> und <em>schräger</em> Satz, mit <code>a &lt; "
                    "b</code> und <a href=\"#die-versuche\">Link</a>.</p>\n"
                    "<ul>\n<li>erstens und weiter</li>\n<li>zweitens</li>\n</ul>\n"
                    "<ol>\n<li>eins</li>\n</ol>\n"
                    "<table>\n<tr><th>B</th><th>b</th></tr>\n<tr><td>2,011</td><td>0</td></tr>\n"
                    "</table>\n"
                    "<pre><code>quorastel-trace --scan &gt; x.csv\n</code></pre>\n");
}

// As the documents' check (tests/docs) and the common renderers make them.
TEST(MarkdownHtml, AnchorsOfHeadings)
{
    EXPECT_EQ(MarkdownAnchor("achromatic: Der 270°-Magnet bei 8 % Dispersion"),
              "achromatic-der-270-magnet-bei-8--dispersion");
    EXPECT_EQ(MarkdownAnchor("divergence: Ein divergentes Strahlenbündel"),
              "divergence-ein-divergentes-strahlenbündel");
    EXPECT_EQ(MarkdownAnchor("Über `--scan`"), "über---scan");
}

TEST(MarkdownHtml, EveryLinkOfTheGuidesFindsItsHeading)
{
    for (const char *name : {"teacher-guide.de.md", "teacher-guide.en.md"}) {
        SCOPED_TRACE(name);
        std::ifstream file(std::string(QUORASTEL_DOCS) + "/" + name);
        std::stringstream text;
        text << file.rdbuf();
        const std::string html = MarkdownHtml(text.str());
        const std::regex link("href=\"#([^\"]+)\"");
        int links = 0;
        for (auto match = std::sregex_iterator(html.begin(), html.end(), link);
             match != std::sregex_iterator(); ++match, ++links)
            EXPECT_NE(html.find("id=\"" + (*match)[1].str() + "\""), std::string::npos)
                << (*match)[1];
        EXPECT_GT(links, 10);
    }
}
