#pragma once

// Magnet pictures of one's own for the window's tests, and the files that
// hold them.

#include "files/bmp_codec.h"
#include "picture_io/png_codec.h"
#include "scene/scene_painter.h"
#include "sim/builtin_field.h"
#include "sim/magnet_design.h"
#include "tests/support/test_pictures.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <span>
#include <string>

namespace quorastel::fixtures {

// No field anywhere: every particle flies straight on along its start
// direction.
inline FieldPicture FieldFreeMagnet()
{
    return UniformPicture(design::kPictureWidth, design::kPictureHeight, kWhite);
}

// The built-in magnet's lower-right sector alone, the one the beam enters
// first; everything else white.
inline FieldPicture SingleSectorMagnet()
{
    const design::PixelBox sector = design::kSectors[2].extent;
    FieldPicture magnet = BuiltinFieldPicture();
    for (int y = 0; y < magnet.height(); ++y)
        for (int x = 0; x < magnet.width(); ++x)
            if (x < sector.left || x > sector.right || y < sector.top || y > sector.bottom)
                magnet.setPixel(x, y, kWhite);
    return magnet;
}

// A field everywhere, as in a drawn storage ring: at a field strong enough
// for a circle to fit inside the picture, a particle circles, each circle a
// little wider than the last, until it leaves the picture.
inline FieldPicture StorageRingMagnet()
{
    return UniformPicture(design::kPictureWidth, design::kPictureHeight, design::kSectorFill);
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

inline bool WriteBytes(const QString &path, std::span<const std::uint8_t> bytes)
{
    return WriteBytes(path, QByteArray(reinterpret_cast<const char *>(bytes.data()),
                                       static_cast<qsizetype>(bytes.size())));
}

inline QString WriteBmp(const QString &path, const FieldPicture &magnet)
{
    return WriteBytes(path, BmpOf(magnet)) ? path : QString();
}

inline QString WritePng(const QString &path, const FieldPicture &magnet)
{
    return WriteBytes(path, EncodePng(PictureImage(magnet))) ? path : QString();
}

// A file's name as the bytes the window takes.
inline std::string NameBytes(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace quorastel::fixtures
