#pragma once

// The teacher's guide in a dialog of the window, as the package installs
// it beside the program (docs/teacher-guide.*.md), carried by the window
// and shown from its Markdown: in German for German, in English for every
// other language. Its links to its headings scroll there; the link to the
// other language's guide shows that one.

#include <QDialog>

class QTextBrowser;

namespace quorastel {

class GuideDialog : public QDialog
{
    Q_OBJECT
public:
    // The guide in the guide language of `language` (GuideLanguage).
    GuideDialog(const QString &language, QWidget *parent = nullptr);

    void showGuide(const QString &guideLanguage);
    QTextBrowser *text() const { return m_text; }

private:
    QTextBrowser *m_text;
};

} // namespace quorastel
