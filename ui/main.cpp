#include "Unit1.h"
#include "command_line.h"
#include "translations.h"
#include "zoom.h"

#include <QApplication>

#include <iostream>
#include <string_view>
#include <vector>

using namespace quorastel;

int main(int argc, char *argv[])
{
    WindowOptions options;
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        options = ParseWindowArguments(arguments);
    } catch (const CommandLineError &error) {
        std::cerr << "quorastel: " << error.what() << '\n';
        return 2;
    }
    if (options.showHelp) {
        std::cout << WindowUsage() << std::flush;
        return std::cout ? 0 : 1;
    }
    if (options.zoomSet)
        SetScaleFactor(options.fitZoom ? ZoomToFitScreen(argc, argv) : options.zoom);

    QApplication application(argc, argv);
    // Desktops match the window to its desktop entry, and so to its icon and
    // name in the task bar, by this name (on Wayland only by this one).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorastel.Quorastel"));
    InstallGermanTranslations(application);
    TForm1 Form1;
    // Before the window shows, so that it shows the magnet at once; a file
    // that cannot be used is named in a message over the window, which
    // shows the built-in magnet.
    if (options.picturePath)
        Form1.openMagnet(*options.picturePath);
    KeepOnScreen(Form1);
    Form1.showMaximized();
    return application.exec();
}
