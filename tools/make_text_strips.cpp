// Draws every text that the picture area can show over the picture, the
// dispersion read-out at each position of its slider and the legend of the
// colours by speed, in every language, with the scene's own painters, and
// writes their pixels as text strips (files/text_strips.h):
//
//   make_text_strips OUTPUT
//
// The browser edition sets no text into the pictures it saves: it takes
// these pixels, so that its saved picture equals the window's and the
// tracer's. A legend is kept by its two words, joined by a line break.

#include "files/file_writer.h"
#include "files/text_strips.h"
#include "platform/qt_platform.h"
#include "scene/qt_text.h"
#include "scene/read_out.h"
#include "scene/speed_legend.h"
#include "sim/dispersion_percent.h"
#include "translations/languages.h"
#include "view/window_design.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <exception>
#include <functional>

using namespace quorastel;

namespace {

// The pixels of `box` after `paint` has drawn into a picture area of the
// scene's size, as RenderScene draws: the same painter on the same kind of
// image, so that the text lies on the same pixel grid.
TextStrip Drawn(const QRect &box, const std::function<void(QPainter &)> &paint)
{
    QImage area(design::kPictureWidth, design::kPictureHeight, QImage::Format_RGB32);
    area.fill(Qt::white);
    {
        QPainter painter(&area);
        painter.setClipRect(area.rect());
        paint(painter);
    }
    TextStrip strip{box.width(), box.height(), {}};
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = area.pixel(x, y);
            strip.rgb.insert(strip.rgb.end(), {static_cast<std::uint8_t>(qRed(pixel)),
                                               static_cast<std::uint8_t>(qGreen(pixel)),
                                               static_cast<std::uint8_t>(qBlue(pixel))});
        }
    }
    return strip;
}

void AddLanguage(TextStrips &strips)
{
    for (int position = 0; position <= kDispersionPositionMax; ++position) {
        const QString text = DispersionText(DispersionPercent(position), CurrentWords());
        strips.try_emplace(text.toStdString(),
                           Drawn(QRect(kReadOutTopLeft, ReadOutSize(text)), [&](QPainter &painter) {
                               PaintReadOut(painter, kReadOutTopLeft, text);
                           }));
    }
    const SpeedLegendWords words = SpeedLegendWordsIn(CurrentWords());
    strips.try_emplace(
        (words[0] + u'\n' + words[1]).toStdString(),
        Drawn(QRect(kSpeedLegendTopLeft, SpeedLegendSize(words)),
              [&](QPainter &painter) { PaintSpeedLegend(painter, kSpeedLegendTopLeft, words); }));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_text_strips OUTPUT\n");
        return 2;
    }
    // The same platform as the tracer's module chooses, for the same fonts.
    ChooseStartablePlatform();
    QGuiApplication application(argc, argv);
    try {
        TextStrips strips;
        for (const QString &code : AvailableLanguages()) {
            UseLanguage(code);
            AddLanguage(strips);
        }
        WriteFileSafely(argv[1], EncodeTextStrips(strips));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "make_text_strips: %s\n", error.what());
        return 1;
    }
    return 0;
}
