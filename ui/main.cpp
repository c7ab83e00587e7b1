#include "Unit1.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Desktops match the window to its desktop entry, and so to its icon and
    // name in the task bar, by this name (on Wayland only by this one).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorastel.Quorastel"));
    quorastel::InstallGermanTranslations(application);
    TForm1 Form1;
    Form1.showMaximized();
    return application.exec();
}
