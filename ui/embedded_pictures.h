#pragma once

// The pictures compiled into the program besides the field picture.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

namespace quorastel {

inline constexpr QSize kInfoPageSize{988, 577};

// The info page's two pages.
enum class InfoPage
{
    First,  // the bending magnet
    Second, // the magnet in a real accelerator
};

// The picture of the info page's page `page` in the language `code` ("de",
// "en"), or in German if that language has none; decoded afresh at each
// call.
QImage InfoPageImage(const QString &code, InfoPage page = InfoPage::First);

// The window's icon in every size it is drawn in, from 16 x 16 to 256 x 256
// pixels, so that each screen and scale gets the sharpest; the 32 x 32 one
// in 16 colours.
QIcon ProgramIcon();

} // namespace quorastel
