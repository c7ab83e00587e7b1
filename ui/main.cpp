#include "files/printable_text.h"
#include "files/standard_descriptors.h"
#include "platform/qt_platform.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "ui/file_dialogs.h"
#include "ui/zoom.h"

#include <QApplication>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using namespace quorastel;

namespace {

// Sets the scale factor that --zoom asks for: the one that fits the screen
// for --zoom auto; a factor given, or QT_SCALE_FACTOR's, lowered with a
// word on stderr to the largest that fits where the window would not fit
// the screen, which would cut off its values and buttons. Without either,
// the screen is not asked: that takes a moment of Qt's.
void ApplyZoom(const WindowOptions &options, int argc, char **argv)
{
    const std::optional<double> asked = EnvironmentScaleFactor();
    if (!options.zoomSet && !asked) {
        std::ostringstream line; // one write, so that the line stays whole
        line << "quorastel: QT_SCALE_FACTOR=" << Quoted(qgetenv("QT_SCALE_FACTOR").toStdString())
             << " is no scale factor of at least " << kMinZoom << "; the window is zoomed by "
             << kMinZoom << " instead\n";
        std::cerr << line.str();
        SetScaleFactor(kMinZoom);
    }
    const double wanted = options.zoomSet ? options.zoom : asked.value_or(kMinZoom);
    const bool mayNotFit = options.fitZoom || wanted > kMinZoom;
    const QSize available = mayNotFit ? AvailableScreenSize(argc, argv) : QSize();
    double zoom = wanted;
    if (options.fitZoom) {
        zoom = available.isEmpty() ? kMinZoom : FittingZoom(available);
    } else if (!available.isEmpty()) {
        zoom = ZoomThatFits(wanted, available);
        if (zoom != wanted) {
            std::ostringstream line; // one write, so that the line stays whole
            line << "quorastel: at zoom " << wanted << " the window does not fit the "
                 << available.width() << " x " << available.height() << " screen; it is zoomed by "
                 << zoom << " instead\n";
            std::cerr << line.str();
        }
    }
    if (options.zoomSet || zoom != wanted)
        SetScaleFactor(zoom);
}

// One line on why no window can be shown.
std::string RefusalText(const PlatformRefusal &refusal)
{
    switch (refusal.reason) {
    case PlatformRefusal::Reason::NoPlugin: {
        std::vector<std::string> installed;
        for (const QByteArray &name : InstalledPlatforms())
            installed.push_back(name.toStdString());
        return NoPlatformText(refusal.platform.toStdString(), installed);
    }
    case PlatformRefusal::Reason::NoDevice:
        return NoPlatformDeviceText(refusal.platform.toStdString(), refusal.device.toStdString());
    case PlatformRefusal::Reason::NoDisplay:
        break;
    }
    return NoDisplayText();
}

} // namespace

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
    if (const std::optional<PlatformRefusal> refusal =
            WindowPlatformRefusal(platform, QByteArray::fromStdString(options.qtDisplay))) {
        std::cerr << "quorastel: " << RefusalText(*refusal) << '\n';
        return 1;
    }
    if (!PaintThreadsCanStart()) {
        std::cerr << "quorastel: " << NoThreadsText() << '\n';
        return 1;
    }
    ApplyZoom(options, argc, argv);

    StoreNoQtSettings();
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
    // The experiment's magnet, views and card, then the settings given
    // over its own; a picture of one's own gives way to its magnet.
    if (options.experiment)
        Form1.showExperiment(*options.experiment);
    if (options.screen)
        Form1.showScreen(options.screen);
    if (options.settings)
        Form1.showSettings(*options.settings);
    if (options.energy)
        Form1.showLinacView(*options.energy);
    KeepOnScreen(Form1);
    Form1.showMaximized();
    return application.exec();
}
