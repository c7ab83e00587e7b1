#include "ui/zoom.h"

#include "ui/command_line.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quorastel {

namespace {

// Whether the layout and a title bar fit `available` at `zoom`.
bool LayoutFits(double zoom, QSize available)
{
    // Only the layout grows with the zoom: the title bar takes the same 32 pixels off the height
    // at a zoom of 1 as at 2.
    return kLayoutExtent.width() * zoom <= available.width() &&
           kLayoutExtent.height() * zoom <= available.height() - kTitleBarAllowance;
}

} // namespace

double FittingZoom(QSize available)
{
    for (double zoom = kMaxZoom; zoom > kMinZoom; zoom -= kZoomStep)
        if (LayoutFits(zoom, available))
            return zoom;
    return kMinZoom;
}

double ZoomThatFits(double wanted, QSize available)
{
    return LayoutFits(wanted, available) ? wanted : FittingZoom(available);
}

QSize AvailableScreenSize(int argc, char **argv)
{
    // Measured unscaled, whatever the environment asks for.
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    QSize available;
    {
        const QGuiApplication probe(argc, argv);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            available = screen->availableSize();
    }
    // Null means that the variable was not set, so it then stays unset.
    if (!asked.isNull())
        qputenv("QT_SCALE_FACTOR", asked);
    return available;
}

std::optional<double> EnvironmentScaleFactor()
{
    const QString asked = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (asked.isEmpty())
        return 1.0;
    bool isNumber = false;
    const double factor = asked.toDouble(&isNumber);
    // Written as "not below", so that NaN is refused too.
    if (!isNumber || !(factor >= kMinZoom) || !std::isfinite(factor))
        return std::nullopt;
    return factor;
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
    // Shrinking comes first, as std::clamp needs a lower limit no greater than the upper. In an
    // area from 0 to 1000, a window 300 wide at 900 moves to 700.
    bounds.setSize(bounds.size().boundedTo(available.size()));
    bounds.moveLeft(std::clamp(bounds.left(), available.left(),
                               available.left() + available.width() - bounds.width()));
    bounds.moveTop(std::clamp(bounds.top(), available.top(),
                              available.top() + available.height() - bounds.height()));
    window.setGeometry(bounds);
}

} // namespace quorastel
