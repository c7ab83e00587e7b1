#pragma once

// The window's file dialogs and message boxes answered in the user's place:
// what the window asks and says is kept for the test, and no modal dialog
// ever waits for a hand.

#include "ui/Unit1.h"
#include "ui/file_dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorastel::fixtures {

class ScriptedDialogs
{
public:
    // Takes the place of `form`'s dialogs for as long as this lives.
    explicit ScriptedDialogs(TForm1 &form)
    {
        form.setFileDialogs({[this](const FileQuestion &question) {
                                 questions << question;
                                 return answers.isEmpty() ? QString() : answers.takeFirst();
                             },
                             [this](const WindowMessage &message) { messages << message; }});
    }
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    QStringList answers; // the file names to choose, in turn; then the user cancels
    QList<FileQuestion> questions;
    QList<WindowMessage> messages;
};

} // namespace quorastel::fixtures
