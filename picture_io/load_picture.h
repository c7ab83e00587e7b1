#pragma once

// The one way to read a teacher's own magnet picture, for every front end.

#include "files/picture_file.h"
#include "sim/field_picture.h"

#include <optional>
#include <string>

namespace quorastel {

// Reads the BMP or PNG picture file `path` as LoadPicture (picture_file.h)
// does, bounded by its header, and decodes a PNG with DecodePngPicture
// (png_codec.h). `path` is the name as bytes: from a QString, pass
// QFile::encodeName(name).toStdString(). A window passes the size it
// needs, the tracer none. A `limit` bounds the waits for a file that makes
// the reading wait, such as a named pipe (see LoadPicture).
//
// Throws FileError if the file cannot be read, PictureError if it is not a
// usable picture (its problem() tells which way), std::bad_alloc if there
// is not memory enough. Their what() is one line of English naming the
// file; problem() and reason() are there for a front end's own words.
FieldPicture LoadFieldPicture(const std::string &path,
                              std::optional<PictureSize> requiredSize = std::nullopt,
                              const WaitLimit *limit = nullptr);

} // namespace quorastel
