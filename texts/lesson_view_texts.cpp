#include "texts/lesson_view_texts.h"

#include "texts/control_texts.h"
#include "texts/linac_record_texts.h"

#include <iterator>

namespace quorastel {

namespace {

struct EntryWords
{
    Phrase caption;
    Phrase description;
    const design::KeyStroke *key;
};

// In the order of LessonEntry.
constexpr EntryWords kEntries[] = {
    {Translatable("LessonView", "Schirm"),
     Translatable("LessonView", "Zeigt den Messschirm über dem Bild, oder blendet ihn aus."),
     &design::kScreenKey},
    {Translatable("LessonView", "Schirm drehen"),
     Translatable("LessonView", "Stellt den Messschirm waagerecht oder senkrecht."),
     &design::kTurnScreenKey},
    {Translatable("LessonView", "Messwert übernehmen"),
     Translatable("LessonView",
                  "Schreibt die Einstellungen und die Messwerte des Laufs als neue Zeile in die "
                  "Messreihe."),
     &design::kTakeMeasurementKey},
    //: The picture menu's entry that shows the record of measurements.
    {Translatable("LessonView", "Messreihe"),
     Translatable("LessonView", "Zeigt die Messreihe neben dem Bild, oder blendet sie aus."),
     nullptr},
    {Translatable("LessonView", "Trefferkurve speichern …"),
     Translatable("LessonView", "Speichert die Treffer bei jeder Feldstärke als CSV-Datei für eine "
                                "Tabellenkalkulation."),
     nullptr},
    {Translatable("LessonView", "Drucken …"),
     Translatable("LessonView",
                  "Druckt ein Arbeitsblatt: das Bild mit seinen Einstellungen, die Aufgabenkarte "
                  "und die Messreihe."),
     &design::kPrintKey},
    {Translatable("LessonView", "Leitfaden für Lehrkräfte"),
     Translatable("LessonView",
                  "Zeigt den Leitfaden: Lernziele, das Modell und seine Grenzen, die Versuche "
                  "mit ihren Antworten."),
     nullptr},
};
static_assert(std::size(kEntries) == static_cast<std::size_t>(LessonEntry::Guide) + 1);

const EntryWords &WordsOf(LessonEntry entry)
{
    return kEntries[static_cast<std::size_t>(entry)];
}

//: The side panel's section with an experiment's task card.
constexpr Phrase kTaskCardName = Translatable("LessonView", "Aufgabenkarte");
//: The button that closes the task card.
constexpr Phrase kCloseCard = Translatable("LessonView", "Schließen");
constexpr Phrase kCloseCardDescription = Translatable("LessonView", "Schließt die Aufgabenkarte.");

//: The measuring screen, a line across the picture.
constexpr Phrase kScreenName = Translatable("LessonView", "Schirm");
//: %1 is a row of the picture, counted from the top.
constexpr Phrase kScreenOnRow = Translatable("LessonView", "Schirm auf Zeile %1");
//: %1 is a column of the picture, counted from the left.
constexpr Phrase kScreenOnColumn = Translatable("LessonView", "Schirm auf Spalte %1");
//: %1 is where the screen stands, %2 how wide the beam is on it.
constexpr Phrase kScreenValue = Translatable("LessonView", "%1, Breite %2");
//: Said of the screen when no path crosses it.
constexpr Phrase kNoCrossing = Translatable("LessonView", "%1, von keiner Bahn gekreuzt");
constexpr Phrase kScreenDescription = Translatable(
    "LessonView",
    "Zeigt, wo jedes Elektron die Linie kreuzt. Pfeiltasten oder Maus verschieben sie, "
    "Umschalt+S dreht sie.");
//: The crossings' table: the column of the electrons' numbers ...
constexpr Phrase kElectron = Translatable("LessonView", "Elektron");
//: ... and of where each crosses a horizontal screen ...
constexpr Phrase kColumn = Translatable("LessonView", "Spalte");
//: ... or a vertical one.
constexpr Phrase kRow = Translatable("LessonView", "Zeile");
//: The crossings' table's last row: how wide the beam is on the screen.
constexpr Phrase kWidth = Translatable("LessonView", "Breite");
//: A width in pixels of the picture, %1 such as 2.
constexpr Phrase kPixels = Translatable("LessonView", "%1 px");

// Nothing measured: a dash, in every language.
constexpr std::string_view kNothing = "–";

//: The side panel's section that holds the record of measurements.
constexpr Phrase kRecordHeading = Translatable("LessonView", "Messreihe");

struct CommandWords
{
    Phrase caption;
    Phrase description;
};

// In the order of RecordCommand.
constexpr CommandWords kRecordCommands[] = {
    {Translatable("LessonView", "Zeile löschen"),
     Translatable("LessonView", "Löscht die gewählte Zeile der Messreihe, ohne Wahl die neueste.")},
    {Translatable("LessonView", "Kopieren"),
     Translatable("LessonView", "Kopiert die Messreihe mit Tabulatoren, zum Einfügen in eine "
                                "Tabellenkalkulation.")},
    {Translatable("LessonView", "Speichern …"),
     Translatable("LessonView", "Speichert die Messreihe als CSV-Datei.")},
};
static_assert(std::size(kRecordCommands) == static_cast<std::size_t>(RecordCommand::Save) + 1);

constexpr Phrase kRecordEmpty =
    Translatable("LessonView", "Noch keine Messwerte. „Messwert übernehmen“ fügt eine Zeile an.");
constexpr Phrase kRecordCopied = Translatable("LessonView", "Die Messreihe ist kopiert.");

struct FileWords
{
    Phrase caption;
    Phrase name;
    Phrase filter;
};

// In the order of LessonFile.
constexpr FileWords kFiles[] = {
    {Translatable("LessonView", "Messreihe speichern"),
     //: The name that saving the record suggests.
     Translatable("LessonView", "Messreihe.csv"),
     Translatable("LessonView", "CSV-Dateien (*.csv)")},
    {Translatable("LessonView", "Trefferkurve speichern"),
     //: The name that saving the hit curve suggests.
     Translatable("LessonView", "Trefferkurve.csv"),
     Translatable("LessonView", "CSV-Dateien (*.csv)")},
    {Translatable("LessonView", "Arbeitsblatt drucken"),
     //: The name that printing the worksheet into a file suggests.
     Translatable("LessonView", "Arbeitsblatt.pdf"),
     Translatable("LessonView", "PDF-Dateien (*.pdf)")},
};
static_assert(std::size(kFiles) == static_cast<std::size_t>(LessonFile::Worksheet) + 1);

//: %1 is the file's name.
constexpr Phrase kFileNotSaved =
    Translatable("LessonView", "Die Datei „%1“ wurde nicht gespeichert.");

//: The printed sheet's line under the picture: how long a length of the
//: model is in the picture.
constexpr Phrase kPictureScale =
    Translatable("LessonView", "Maßstab: 100 px im Bild = 1 Längeneinheit des Modells");

constexpr Phrase kGuideTitle = Translatable("LessonView", "Leitfaden für Lehrkräfte");

} // namespace

std::string LessonEntryCaption(LessonEntry entry, const Language &language)
{
    return language.translate(WordsOf(entry).caption);
}

std::string LessonEntryDescription(LessonEntry entry, const Language &language)
{
    return language.translate(WordsOf(entry).description);
}

std::string LessonEntryShortcut(LessonEntry entry, const Language &language)
{
    const design::KeyStroke *key = WordsOf(entry).key;
    return key ? ShortcutLabel(*key, language) : std::string();
}

const design::KeyStroke *LessonEntryKey(LessonEntry entry)
{
    return WordsOf(entry).key;
}

std::string TaskCardName(const Language &language)
{
    return language.translate(kTaskCardName);
}

std::string CloseCardCaption(const Language &language)
{
    return language.translate(kCloseCard);
}

std::string CloseCardDescription(const Language &language)
{
    return language.translate(kCloseCardDescription);
}

std::string CloseCardToolTip(const Language &language)
{
    return ToolTipWithKey(CloseCardDescription(language), design::KeyOf(Command::Back), language);
}

std::string ScreenName(const Language &language)
{
    return language.translate(kScreenName);
}

std::string ScreenPositionText(const Screen &screen, const Language &language)
{
    const Phrase &place =
        screen.orientation == ScreenOrientation::Horizontal ? kScreenOnRow : kScreenOnColumn;
    return Fill(language.translate(place), {std::to_string(screen.line)});
}

namespace {

// A place or a width on the screen in `units`: pixels as a crossing's cell
// gives them, or millimetres; "–" for none.
std::string ScreenCellIn(ScreenUnits units, const std::optional<int> &pixels,
                         const Language &language)
{
    if (units == ScreenUnits::Pixels)
        return CrossingCell(pixels);
    return pixels ? MillimetresText(*pixels, language) : std::string(kNothing);
}

std::string ScreenWidthIn(ScreenUnits units, const std::optional<int> &width,
                          const Language &language)
{
    return units == ScreenUnits::Pixels ? ScreenWidthCell(width, language)
                                        : ScreenCellIn(units, width, language);
}

} // namespace

std::string ScreenValueText(const Screen &screen, const ScreenCrossings &crossings,
                            ScreenUnits units, const Language &language)
{
    const std::string place = ScreenPositionText(screen, language);
    if (!crossings.width)
        return Fill(language.translate(kNoCrossing), {place});
    return Fill(language.translate(kScreenValue),
                {place, ScreenWidthIn(units, crossings.width, language)});
}

std::string ScreenDescription(const Language &language)
{
    return language.translate(kScreenDescription);
}

std::string CrossingsElectronHeading(const Language &language)
{
    return language.translate(kElectron);
}

std::string CrossingsPlaceHeading(const Screen &screen, const Language &language)
{
    return language.translate(screen.orientation == ScreenOrientation::Horizontal ? kColumn : kRow);
}

std::string CrossingsElectron(int particle, const Language &)
{
    return std::to_string(particle);
}

std::string CrossingCell(const std::optional<int> &at)
{
    return at ? std::to_string(*at) : std::string(kNothing);
}

std::string CrossingsWidthHeading(const Language &language)
{
    return language.translate(kWidth);
}

std::string ScreenWidthCell(const std::optional<int> &width, const Language &language)
{
    return width ? Fill(language.translate(kPixels), {std::to_string(*width)})
                 : std::string(kNothing);
}

CrossingsTable CrossingsTableOf(const Screen &screen, const ScreenCrossings &crossings,
                                ScreenUnits units, const Language &language)
{
    CrossingsTable table{units == ScreenUnits::Millimetres
                             ? CrossingsMillimetresHeading(screen, language)
                             : CrossingsPlaceHeading(screen, language),
                         {},
                         ScreenWidthIn(units, crossings.width, language)};
    for (std::size_t i = 0; i < table.cells.size(); ++i)
        table.cells[i] = ScreenCellIn(units, crossings.at[i], language);
    return table;
}

std::string RecordSectionHeading(const Language &language)
{
    return language.translate(kRecordHeading);
}

std::string RecordCommandCaption(RecordCommand command, const Language &language)
{
    return language.translate(kRecordCommands[static_cast<std::size_t>(command)].caption);
}

std::string RecordCommandDescription(RecordCommand command, const Language &language)
{
    return language.translate(kRecordCommands[static_cast<std::size_t>(command)].description);
}

std::string RecordEmptyText(const Language &language)
{
    return language.translate(kRecordEmpty);
}

std::string RecordCopiedText(const Language &language)
{
    return language.translate(kRecordCopied);
}

std::string LessonFileCaption(LessonFile file, const Language &language)
{
    return language.translate(kFiles[static_cast<std::size_t>(file)].caption);
}

std::string LessonFileName(LessonFile file, const Language &language)
{
    return language.translate(kFiles[static_cast<std::size_t>(file)].name);
}

std::string LessonFileFilter(LessonFile file, const Language &language)
{
    return language.translate(kFiles[static_cast<std::size_t>(file)].filter);
}

const Phrase &LessonFileNotSaved()
{
    return kFileNotSaved;
}

std::string SettingsLineText(const ControlPositions &positions, const Language &language)
{
    const std::pair<Slider, int> values[] = {{Slider::Field, positions.field},
                                             {Slider::Dispersion, positions.dispersion},
                                             {Slider::Divergence, positions.divergence},
                                             {Slider::TargetTop, positions.targetWindowTop}};
    std::string line;
    for (const auto &[slider, position] : values) {
        if (!line.empty())
            line += "   ·   ";
        std::string caption = SliderCaption(slider, language);
        while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
            caption.pop_back();
        line += caption + ": " + SliderValueLabel(slider, position, language);
    }
    return line;
}

std::string PictureScaleText(const Language &language)
{
    return language.translate(kPictureScale);
}

std::string GuideTitle(const Language &language)
{
    return language.translate(kGuideTitle);
}

std::string GuideLanguage(std::string_view code)
{
    return code == "de" ? "de" : "en";
}

} // namespace quorastel
