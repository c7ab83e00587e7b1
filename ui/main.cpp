#include "Unit1.h"
#include "command_line.h"
#include "languages.h"
#include "qt_platform.h"
#include "standard_descriptors.h"
#include "zoom.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

using namespace quorastel;

int main(int argc, char *argv[])
{
    // No file opened later, by Qt or by the window, takes the place of a
    // closed standard descriptor and receives what is printed there.
    OccupyClosedStandardDescriptors();
    std::vector<std::string> languages;
    for (const QString &code : AvailableLanguages())
        languages.push_back(code.toStdString());
    WindowOptions options;
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        options = ParseWindowArguments(arguments, languages);
    } catch (const CommandLineError &error) {
        std::cerr << "quorastel: " << error.what() << '\n';
        return 2;
    }
    if (options.showHelp) {
        std::cout << WindowUsage(languages) << std::flush;
        return std::cout ? 0 : 1;
    }
    // Qt would end the program with SIGABRT and a message of its own.
    const QByteArray platform = options.qtPlatform.empty()
                                    ? qgetenv("QT_QPA_PLATFORM")
                                    : QByteArray::fromStdString(options.qtPlatform);
    if (!WindowPlatformCanStart(platform, QByteArray::fromStdString(options.qtDisplay))) {
        std::cerr << "quorastel: " << NoDisplayText() << '\n';
        return 1;
    }
    if (options.zoomSet)
        SetScaleFactor(options.fitZoom ? ZoomToFitScreen(argc, argv) : options.zoom);

    QApplication application(argc, argv);
    // Desktops match the window to its desktop entry, and so to its icon and
    // name in the task bar, by this name (on Wayland only by this one).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorastel.Quorastel"));
    UseLanguage(options.language ? QString::fromStdString(*options.language) : SystemLanguage());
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
