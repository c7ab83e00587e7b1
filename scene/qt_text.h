#pragma once

// The simulation's texts (UTF-8) and number notation in Qt's forms.

#include <QLocale>
#include <QString>

#include <string>
#include <string_view>

namespace quorastel {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The separator between a number's whole part and its decimals in `locale`.
inline std::string DecimalSeparator(const QLocale &locale)
{
    return locale.decimalPoint().toStdString();
}

} // namespace quorastel
