#pragma once

// What the window asks and tells the user about files: which file to open
// or to write, and why one could not be used. Both go through function
// objects, so that a test can answer in the user's place without a modal
// dialog.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace quorastel {

// Which file to open or to write.
struct FileQuestion
{
    enum class Purpose
    {
        Open, // an existing file
        Save, // a new or existing file, replaced once the user confirms it
    };
    Purpose purpose = Purpose::Open;
    QString caption;
    QString folder;        // where the dialog starts
    QString suggestedName; // for saving: the name it offers
    QStringList filters;   // "PNG-Bilder (*.png)"; the first is chosen
};

// A file that could not be used: a German sentence on what did not
// happen, one or two on why and on what stays as it was, and the detail in
// English as the tracer words it, for whoever helps.
struct WindowMessage
{
    QString text;
    QString informativeText;
    QString detail;
    friend bool operator==(const WindowMessage &, const WindowMessage &) = default;
};

struct FileDialogs
{
    // The chosen file's name, or an empty string if the user cancelled.
    std::function<QString(const FileQuestion &)> askFileName;
    std::function<void(const WindowMessage &)> showMessage;
};

// Keeps Qt's file dialog, and any other part of Qt, from storing settings
// such as the dialog's history in the user's QtProject.conf: the program
// stores none, and remembers the last folder itself while it runs. Call
// before the first dialog.
void StoreNoQtSettings();

// Qt's file dialog and a warning message box over `parent`, both modal;
// their buttons speak German with Qt's German translations installed.
// Saving adds the suffix of the name it suggests (".png") to a name
// without one.
FileDialogs StandardFileDialogs(QWidget *parent);

} // namespace quorastel
