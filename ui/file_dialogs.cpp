#include "ui/file_dialogs.h"

#include "scene/qt_text.h"
#include "texts/window_texts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

namespace quorastel {

namespace {

QString AskFileName(QWidget *parent, const FileQuestion &question)
{
    QFileDialog dialog(parent, question.caption, question.folder);
    dialog.setNameFilters(question.filters);
    if (question.purpose == FileQuestion::Purpose::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The suffix of the name it suggests: ".png" for a picture.
        const QString suffix = QFileInfo(question.suggestedName).suffix();
        dialog.setDefaultSuffix(suffix.isEmpty() ? QStringLiteral("png") : suffix);
        dialog.selectFile(question.suggestedName);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ShowWarning(QWidget *parent, const WindowMessage &message)
{
    QMessageBox box(QMessageBox::Warning, ToQString(windowtext::kTitle), message.text,
                    QMessageBox::Ok, parent);
    box.setInformativeText(message.informativeText);
    box.setDetailedText(message.detail);
    box.exec();
}

} // namespace

void StoreNoQtSettings()
{
    // A folder that cannot hold a file: reading finds nothing there, and
    // writing fails without a word.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QStringLiteral("/dev/null"));
}

FileDialogs StandardFileDialogs(QWidget *parent)
{
    // Both function objects keep the bare `parent` pointer, so they must not be called once that
    // widget is gone.
    return {[parent](const FileQuestion &question) { return AskFileName(parent, question); },
            [parent](const WindowMessage &message) { ShowWarning(parent, message); }};
}

} // namespace quorastel
