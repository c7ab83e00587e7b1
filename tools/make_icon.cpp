// Draws the program's icon and writes it in one of its forms:
//
//   make_icon SIZE OUTPUT.png   the icon SIZE pixels wide
//   make_icon svg OUTPUT.svg    the scalable icon
//
// Up to 32 pixels the icon is pixel art in a palette of at most 16 colours,
// crisp at the sizes of menus and title bars; larger sizes and the SVG are
// the same drawing as vector shapes. The committed icons in assets/icons/
// are written with
//
//   for size in 16 24 32 48 64 128 256; do
//       make_icon $size assets/icons/quorastel-$size.png
//   done
//   make_icon svg assets/icons/quorastel.svg

#include "tools/pixel_icon.h"
#include "tools/vector_icon.h"

#include <QFile>
#include <QImage>

#include <charconv>
#include <cstdio>
#include <string_view>

using namespace quorastel;

namespace {

constexpr int kLargestPixelArt = 32;
constexpr int kLargestIcon = 1024;

bool WritePng(int size, const char *path)
{
    QImage icon = size <= kLargestPixelArt ? icon::DrawPixelIcon(size) : icon::DrawVectorIcon(size);
    // 96 pixels per inch, so the file does not depend on the screen.
    icon.setDotsPerMeterX(3780);
    icon.setDotsPerMeterY(3780);
    return icon.save(QString::fromLocal8Bit(path), "PNG");
}

bool WriteSvg(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    const QByteArray svg = icon::SvgIcon();
    return file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    int size = 0;
    const std::string_view form = argc == 3 ? argv[1] : "";
    const bool svg = form == "svg";
    const auto [end, error] = std::from_chars(form.data(), form.data() + form.size(), size);
    const bool png = !form.empty() && error == std::errc() && end == form.data() + form.size() &&
                     size >= 1 && size <= kLargestIcon;
    if (!svg && !png) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png (SIZE 1 to %d)\n       %s svg OUTPUT.svg\n",
                     argv[0], kLargestIcon, argv[0]);
        return 2;
    }
    if (!(svg ? WriteSvg(argv[2]) : WritePng(size, argv[2]))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
