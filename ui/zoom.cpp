#include "zoom.h"

#include "command_line.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quorastel {

double FittingZoom(QSize available)
{
    const QSize room(available.width(), available.height() - kTitleBarAllowance);
    for (double zoom = kMaxZoom; zoom > kMinZoom; zoom -= kZoomStep)
        if (kLayoutExtent.width() * zoom <= room.width() &&
            kLayoutExtent.height() * zoom <= room.height())
            return zoom;
    return kMinZoom;
}

double ZoomToFitScreen(int argc, char **argv)
{
    // Measured unscaled, whatever the environment asks for.
    qunsetenv("QT_SCALE_FACTOR");
    const QGuiApplication probe(argc, argv);
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? FittingZoom(screen->availableSize()) : 1.0;
}

void SetScaleFactor(double factor)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

void KeepOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect bounds = window.geometry();
    if (available.contains(bounds))
        return;
    bounds.setSize(bounds.size().boundedTo(available.size()));
    bounds.moveLeft(std::clamp(bounds.left(), available.left(),
                               available.left() + available.width() - bounds.width()));
    bounds.moveTop(std::clamp(bounds.top(), available.top(),
                              available.top() + available.height() - bounds.height()));
    window.setGeometry(bounds);
}

} // namespace quorastel
