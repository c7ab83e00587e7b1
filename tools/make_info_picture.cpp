// Sets a page of the info page: a heading, two columns of text and, on the
// first, a figure of the bending magnet; and writes it as a 24-bit BMP.
//
//   make_info_picture [--lang CODE] [--page 2] OUTPUT.bmp
//   make_info_picture --figure OUTPUT.bmp
//
// The first page explains the bending magnet, the second (--page 2) the
// magnet in a real accelerator. The text is German, or in the language CODE
// from the compiled translations, set to the same grid on every page and in
// every language; the generator refuses a text that does not fit it. With
// --figure it draws the first page's figure alone, as wide as the right
// column and as high as the magnets in it, which the browser edition shows
// under the text that it sets itself.
//
// The text is set in DejaVu Sans, loaded from the files of Debian's
// fonts-dejavu-core package rather than looked up by name, and rendered
// with fixed hinting and greyscale anti-aliasing under an empty fontconfig
// configuration, so that the page does not depend on the fonts or the font
// settings of the machine. It draws off screen and needs no display.

#include "files/bmp_codec.h"
#include "sim/field_picture.h"
#include "texts/info_page_text.h"
#include "tools/info_figure.h"
#include "translations/languages.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>

using namespace quorastel;

namespace {

constexpr int kPageWidth = 988;
constexpr int kPageHeight = 577;

const QString kFontDirectory = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
const QStringList kFontFiles{QStringLiteral("DejaVuSans.ttf"),
                             QStringLiteral("DejaVuSans-Bold.ttf"),
                             QStringLiteral("DejaVuSans-Oblique.ttf")};

// The page's grid, in pixels.
constexpr int kHeadingTop = 20;    // the capitals' top row
constexpr int kHeadingBottom = 34; // and their bottom row
constexpr QRect kRule(24, 55, 943, 2);
constexpr int kTextTop = 88;     // top of the first line's tallest letters
constexpr int kTextBottom = 557; // lowest row that text may reach
constexpr QRect kLeftColumn(25, kTextTop, 446, kTextBottom - kTextTop);
constexpr QRect kRightColumn(520, kTextTop, 446, kTextBottom - kTextTop);
constexpr QRectF kFigureMagnets(630, 251, 272, 255);
constexpr int kCaptionGap = 14; // white space between the caption and the figure

constexpr int kHeadingPixelSize = 20; // capitals 15 pixels high
constexpr int kBodyPixelSize = 14;
constexpr int kCaptionPixelSize = 13;
constexpr int kFigureLabelPixelSize = 12;
constexpr double kLineHeight = 20;
constexpr double kParagraphGap = 10;

const QColor kRuleGrey(150, 150, 150);

// The words of one page: the first's caption introduces its figure.
struct PageText
{
    Phrase heading;
    Phrase leftColumn;
    Phrase rightColumn;
    std::optional<Phrase> figureCaption;
};

const PageText kFirstPage{infotext::kHeading, infotext::kLeftColumn, infotext::kRightColumn,
                          infotext::kFigureCaption};
const PageText kSecondPage{infotext::kSecondHeading, infotext::kSecondLeftColumn,
                           infotext::kSecondRightColumn, std::nullopt};

struct Fonts
{
    QFont heading;
    QFont body;
    QFont caption;
    QFont figureLabel;
};

// Fontconfig applies the machine's and the user's settings (antialiasing,
// for one) even to fonts loaded from a file. An empty configuration leaves
// its built-in defaults, which are the same everywhere.
bool IsolateFromFontSettings(QTemporaryFile &config)
{
    constexpr char kEmptyConfig[] = "<?xml version=\"1.0\"?>\n"
                                    "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                    "<fontconfig/>\n";
    if (!config.open() || config.write(kEmptyConfig) < 0 || !config.flush())
        return false;
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
    return true;
}

// Loads the font files; returns nothing if one is missing or unreadable.
std::optional<QString> LoadFontFamily()
{
    QString family;
    for (const QString &file : kFontFiles) {
        const int id = QFontDatabase::addApplicationFont(kFontDirectory + file);
        if (id < 0) {
            std::fprintf(stderr, "cannot load the font %s (Debian package fonts-dejavu-core)\n",
                         qPrintable(kFontDirectory + file));
            return std::nullopt;
        }
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return family;
}

QFont PageFont(const QString &family, int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // Vertical hinting keeps baselines and stems crisp while letters keep
    // their designed widths; greyscale anti-aliasing, since the page is a
    // picture that any screen shows.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setKerning(true);
    return font;
}

Fonts MakeFonts(const QString &family)
{
    Fonts fonts{PageFont(family, kHeadingPixelSize, QFont::Bold), PageFont(family, kBodyPixelSize),
                PageFont(family, kCaptionPixelSize),
                PageFont(family, kFigureLabelPixelSize, QFont::Bold)};
    fonts.heading.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    fonts.caption.setItalic(true);
    return fonts;
}

// Returns false if the heading reaches above its rows, or is wider than the
// rule. It stands on the row below them, so that its capitals end on the
// last; the first page's digits and degree sign reach its first row.
bool DrawHeading(QPainter &painter, const QFont &font, const Phrase &words)
{
    const QString heading = Translated(words);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(heading);
    const int baseline = kHeadingBottom + 1;
    if (baseline + qRound(ink.top()) < kHeadingTop) {
        std::fprintf(stderr, "the heading starts on row %d, above row %d\n",
                     baseline + qRound(ink.top()), kHeadingTop);
        return false;
    }
    if (ink.width() > kRule.width()) {
        std::fprintf(stderr, "the heading is wider than the rule\n");
        return false;
    }
    // Centred by its ink over the rule.
    const double left = kRule.left() + (kRule.width() - ink.width()) / 2 - ink.left();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(qRound(left), baseline), heading);
    return true;
}

// A column of ragged-right paragraphs on a fixed line pitch, placed by its
// baselines so that both columns share one grid.
class TextColumn
{
public:
    TextColumn(const QString &html, const QFont &font, int width)
    {
        m_document.setDocumentMargin(0);
        m_document.setDefaultFont(font);
        m_document.setTextWidth(width);
        m_document.setHtml(html);

        QTextCursor cursor(&m_document);
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setLineHeight(kLineHeight, QTextBlockFormat::FixedHeight);
        format.setTopMargin(0);
        format.setBottomMargin(kParagraphGap);
        cursor.mergeBlockFormat(format);
    }

    QString plainText() const { return m_document.toPlainText(); }

    double firstBaseline() const { return baseline(m_document.firstBlock(), 0); }

    double lastBaseline() const
    {
        const QTextBlock last = m_document.lastBlock();
        // Laid out first, so that the block has its lines.
        m_document.documentLayout()->blockBoundingRect(last);
        return baseline(last, last.layout()->lineCount() - 1);
    }

    // Draws the column from `topLeft`, moved to whole pixels so that the
    // hinted baselines stay on pixel rows.
    void draw(QPainter &painter, QPointF topLeft)
    {
        painter.save();
        painter.translate(topLeft.toPoint());
        m_document.drawContents(&painter);
        painter.restore();
    }

private:
    double baseline(const QTextBlock &block, int lineNumber) const
    {
        // Asking for the block's place lays the document out.
        const double blockTop = m_document.documentLayout()->blockBoundingRect(block).top();
        const QTextLine line = block.layout()->lineAt(lineNumber);
        return blockTop + line.y() + line.ascent();
    }

    QTextDocument m_document;
};

// Without fallback fonts, a character that the font lacks would show as an
// empty box: reports those of `text`. Bold and italic runs are checked
// against the regular face, whose character set they share.
bool HasAllGlyphs(const QString &text, const QFont &font)
{
    const QRawFont face = QRawFont::fromFont(font);
    QString missing;
    for (const QChar character : text)
        if (character.isPrint() && !face.supportsCharacter(character) &&
            !missing.contains(character))
            missing += character;
    if (!missing.isEmpty())
        std::fprintf(stderr, "the font has no glyph for \"%s\"\n", qPrintable(missing));
    return missing.isEmpty();
}

// How far the tallest lower-case letters reach above the baseline.
double AscenderHeight(const QFont &font)
{
    return -QFontMetricsF(font).tightBoundingRect(QStringLiteral("l")).top();
}

// Draws a column of text from the first row of text down; returns its top,
// or nothing if it runs below the text's last row.
std::optional<double> DrawColumn(QPainter &painter, TextColumn &column, const QRect &box,
                                 const Fonts &fonts, const char *name)
{
    // Every column starts with its tallest letters on the same row.
    const double top = kTextTop + AscenderHeight(fonts.body) - column.firstBaseline();
    if (top + column.lastBaseline() + QFontMetricsF(fonts.body).descent() > kTextBottom) {
        std::fprintf(stderr, "the %s column runs below row %d\n", name, kTextBottom);
        return std::nullopt;
    }
    column.draw(painter, QPointF(box.left(), top));
    return top;
}

// The figure's caption under the right column, and the figure; returns
// false if the caption runs into the figure.
bool DrawFigure(QPainter &painter, const TextColumn &right, double rightTop, TextColumn &caption,
                const Fonts &fonts)
{
    // The caption follows after half a line's extra space.
    const double captionBaseline = rightTop + right.lastBaseline() + 1.5 * kLineHeight;
    const double captionTop = captionBaseline - caption.firstBaseline();
    const double captionBottom =
        captionTop + caption.lastBaseline() + QFontMetricsF(fonts.caption).descent();
    if (captionBottom + kCaptionGap > kFigureMagnets.top()) {
        std::fprintf(stderr, "the caption runs into the figure at row %d\n",
                     int(kFigureMagnets.top()));
        return false;
    }
    caption.draw(painter, QPointF(kRightColumn.left(), captionTop));

    DrawMagnetFigure(painter, kFigureMagnets, fonts.figureLabel);
    return true;
}

// The first page's figure alone, on white, from the right column's left
// edge and the magnets' top.
QImage FigureImage(const Fonts &fonts)
{
    QImage figure(kRightColumn.width(), qCeil(kFigureMagnets.height()), QImage::Format_RGB32);
    figure.fill(Qt::white);
    QPainter painter(&figure);
    DrawMagnetFigure(painter,
                     kFigureMagnets.translated(-kRightColumn.left(), -kFigureMagnets.top()),
                     fonts.figureLabel);
    return figure;
}

// Returns false if a part of the page does not fit the space it has.
bool DrawPage(QPainter &painter, const Fonts &fonts, const PageText &page)
{
    if (!DrawHeading(painter, fonts.heading, page.heading))
        return false;
    painter.fillRect(kRule, kRuleGrey);

    TextColumn left(Translated(page.leftColumn), fonts.body, kLeftColumn.width());
    TextColumn right(Translated(page.rightColumn), fonts.body, kRightColumn.width());
    std::optional<TextColumn> caption;
    if (page.figureCaption)
        caption.emplace(Translated(*page.figureCaption), fonts.caption, kRightColumn.width());
    if (!HasAllGlyphs(Translated(page.heading), fonts.heading) ||
        !HasAllGlyphs(left.plainText() + right.plainText(), fonts.body) ||
        (caption && !HasAllGlyphs(caption->plainText(), fonts.caption)))
        return false;

    if (!DrawColumn(painter, left, kLeftColumn, fonts, "left"))
        return false;
    const std::optional<double> rightTop = DrawColumn(painter, right, kRightColumn, fonts, "right");
    if (!rightTop)
        return false;
    return !caption || DrawFigure(painter, right, *rightTop, *caption, fonts);
}

PixelImage ToPixelImage(const QImage &image)
{
    PixelImage pixels{image.width(), image.height(), {}};
    pixels.pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            pixels.pixels.push_back(Rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        }
    return pixels;
}

bool WriteFile(const char *path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    return bool(out);
}

// The command line: the language's code, none for German, the page and the
// output file.
struct Arguments
{
    std::optional<std::string_view> language;
    const PageText *page = &kFirstPage;
    bool figureOnly = false;
    const char *outputPath = nullptr;
};

std::optional<Arguments> ParseArguments(int argc, char **argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--lang" && i + 2 < argc) {
            arguments.language = argv[++i];
        } else if (argument == "--page" && i + 2 < argc) {
            const std::string_view page = argv[++i];
            if (page != "1" && page != "2")
                return std::nullopt;
            arguments.page = page == "2" ? &kSecondPage : &kFirstPage;
        } else if (argument == "--figure" && i + 1 < argc) {
            arguments.figureOnly = true;
        } else if (i + 1 == argc && !argument.starts_with("--")) {
            arguments.outputPath = argv[i];
        } else {
            return std::nullopt;
        }
    }
    if (!arguments.outputPath)
        return std::nullopt;
    return arguments;
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::fprintf(
            stderr,
            "usage: %s [--lang CODE] [--page 1|2] OUTPUT.bmp\n       %s --figure OUTPUT.bmp\n",
            argv[0], argv[0]);
        return 2;
    }
    const char *const outputPath = arguments->outputPath;
    QTemporaryFile fontconfigFile;
    if (!IsolateFromFontSettings(fontconfigFile)) {
        std::fprintf(stderr, "make_info_picture: cannot write a temporary file\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (arguments->language &&
        !UseLanguage(QString::fromLocal8Bit(arguments->language->data(),
                                            static_cast<qsizetype>(arguments->language->size())))) {
        std::fprintf(stderr, "make_info_picture: no translation into \"%.*s\"; there are %s\n",
                     static_cast<int>(arguments->language->size()), arguments->language->data(),
                     qPrintable(AvailableLanguages().join(QStringLiteral(", "))));
        return 2;
    }

    const std::optional<QString> family = LoadFontFamily();
    if (!family)
        return 1;

    QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
    if (arguments->figureOnly) {
        page = FigureImage(MakeFonts(*family));
    } else {
        page.fill(Qt::white);
        QPainter painter(&page);
        const bool fits = DrawPage(painter, MakeFonts(*family), *arguments->page);
        painter.end();
        if (!fits)
            return 1;
    }

    if (!WriteFile(outputPath, EncodeBmp(ToPixelImage(page)))) {
        std::fprintf(stderr, "make_info_picture: cannot write %s\n", outputPath);
        return 1;
    }
    return 0;
}
