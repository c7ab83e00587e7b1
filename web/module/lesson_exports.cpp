// A lesson in the page: the prepared experiments and every word of the
// lesson's controls, the measuring screen over the last run (its numbers in
// millimetres in the linac view), the record of measurements (with the
// linac view's real numbers in the rows taken in it) and its texts, and the
// settings line of the printed sheet.

#include "sim/screen_crossings.h"
#include "texts/control_texts.h"
#include "texts/lesson_texts.h"
#include "texts/lesson_view_texts.h"
#include "view/controls.h"
#include "view/experiments.h"
#include "view/measurement_record.h"
#include "view/measuring_screen.h"
#include "web/module/boundary.h"
#include "web/module/linac_on_show.h"
#include "web/module/page_language.h"
#include "web/module/paths_on_show.h"
#include "web/module/returned.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <vector>

using namespace quorastel;
using namespace quorastel::module;

namespace {

// JSON for the page: strings escaped, lists and objects as written.
std::string Json(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            json += "\\u00";
            json += kHex[(c >> 4) & 0xF];
            json += kHex[c & 0xF];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string JsonList(const std::vector<std::string> &items)
{
    std::string json = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        json += (i ? "," : "") + items[i];
    return json + "]";
}

std::string Member(std::string_view name, const std::string &json)
{
    return Json(name) + ":" + json;
}

std::optional<Screen> ScreenAt(int orientation, int line)
{
    if (orientation < 0 || orientation > 1)
        return std::nullopt;
    return measuringscreen::Clamped(
        {orientation == 0 ? ScreenOrientation::Horizontal : ScreenOrientation::Vertical, line});
}

MeasurementRecord &TheRecord()
{
    static MeasurementRecord record;
    return record;
}

// The record's table in the page's language: its columns' headings and its
// rows' cells.
std::string RecordTableJson()
{
    const Language &language = PageLanguage();
    const MeasurementRecord &record = TheRecord();
    const std::vector<RecordColumn> columns = RecordColumns(record);
    std::vector<std::string> headings;
    for (const RecordColumn column : columns)
        headings.push_back(Json(RecordHeading(column, language)));
    std::vector<std::string> rows;
    for (const Measurement &row : record) {
        std::vector<std::string> cells;
        for (const RecordColumn column : columns)
            cells.push_back(Json(RecordCell(row, column, language.decimalSeparator)));
        rows.push_back(JsonList(cells));
    }
    return "{" + Member("columns", JsonList(headings)) + "," + Member("rows", JsonList(rows)) + "}";
}

} // namespace

extern "C" {

// The experiment at `index` in the menu's order; null beyond the last.
EMSCRIPTEN_KEEPALIVE const boundary::PageExperiment *qs_experiment(int index)
{
    static boundary::PageExperiment shown;
    if (index < 0 || index >= static_cast<int>(kExperiments.size()))
        return nullptr;
    const Experiment &experiment = kExperiments[static_cast<std::size_t>(index)];
    const ControlPositions positions = ControlsFromSettings(experiment.settings);
    const std::optional<Screen> &screen = experiment.views.screen;
    shown = {experiment.name.data(),
             experiment.magnet == BuiltinMagnet::SingleSector ? 1 : 0,
             positions.field,
             positions.dispersion,
             positions.divergence,
             positions.targetWindowTop,
             experiment.views.coloursBySpeed ? 1 : 0,
             screen ? (screen->orientation == ScreenOrientation::Horizontal ? 0 : 1) : -1,
             screen ? screen->line : 0,
             experiment.views.linacView ? 1 : 0,
             experiment.views.play ? 1 : 0};
    return &shown;
}

// Every word of the lesson's controls in the page's language, as one JSON
// object: the experiments' menu and cards, the picture menu's entries
// (LessonEntry: caption, description, toolTip), the card's button, the
// screen's words, the record's section and buttons, the files' names, the
// scale line and the guide's title.
EMSCRIPTEN_KEEPALIVE const char *qs_lesson_words()
{
    const Language &language = PageLanguage();
    std::vector<std::string> cards;
    for (const Experiment &experiment : kExperiments) {
        const TaskCard card = TaskCardOf(experiment.id, language);
        cards.push_back("{" + Member("title", Json(card.title)) + "," +
                        Member("task", Json(card.task)) + "," + Member("watch", Json(card.watch)) +
                        "," + Member("question", Json(card.question)) + "}");
    }
    const TaskCardHeadings headings = TaskCardHeadingsIn(language);
    std::vector<std::string> entries;
    for (int entry = 0; entry <= static_cast<int>(LessonEntry::Guide); ++entry) {
        const auto which = static_cast<LessonEntry>(entry);
        const std::string description = LessonEntryDescription(which, language);
        const design::KeyStroke *key = LessonEntryKey(which);
        entries.push_back("{" + Member("caption", Json(LessonEntryCaption(which, language))) + "," +
                          Member("description", Json(description)) + "," +
                          Member("toolTip", Json(key ? ToolTipWithKey(description, *key, language)
                                                     : description)) +
                          "}");
    }
    std::vector<std::string> commands;
    for (int command = 0; command <= static_cast<int>(RecordCommand::Save); ++command) {
        const auto which = static_cast<RecordCommand>(command);
        commands.push_back(
            "{" + Member("caption", Json(RecordCommandCaption(which, language))) + "," +
            Member("description", Json(RecordCommandDescription(which, language))) + "}");
    }
    std::vector<std::string> files;
    for (int file = 0; file <= static_cast<int>(LessonFile::Worksheet); ++file)
        files.push_back(Json(LessonFileName(static_cast<LessonFile>(file), language)));
    const std::vector<std::string> members = {
        Member("experimentsMenu", Json(ExperimentsMenuCaption(language))),
        Member("cards", JsonList(cards)),
        Member("headings", "{" + Member("task", Json(headings.task)) + "," +
                               Member("watch", Json(headings.watch)) + "," +
                               Member("question", Json(headings.question)) + "}"),
        Member("entries", JsonList(entries)),
        Member("taskCardName", Json(TaskCardName(language))),
        Member("closeCard", Json(CloseCardCaption(language))),
        Member("closeCardDescription", Json(CloseCardDescription(language))),
        Member("closeCardToolTip", Json(CloseCardToolTip(language))),
        Member("screenName", Json(ScreenName(language))),
        Member("screenDescription", Json(ScreenDescription(language))),
        Member("electron", Json(CrossingsElectronHeading(language))),
        Member("width", Json(CrossingsWidthHeading(language))),
        Member("recordHeading", Json(RecordSectionHeading(language))),
        Member("recordCommands", JsonList(commands)),
        Member("recordEmpty", Json(RecordEmptyText(language))),
        Member("recordCopied", Json(RecordCopiedText(language))),
        Member("files", JsonList(files)),
        Member("scale", Json(PictureScaleText(language))),
        Member("guideTitle", Json(GuideTitle(language))),
    };
    std::string json = "{";
    for (std::size_t i = 0; i < members.size(); ++i)
        json += (i ? "," : "") + members[i];
    return Returned(json + "}");
}

// The screen along row `line` (orientation 0) or down column `line` (1),
// over the last run: its fills, the crossings and the width (none before a
// run), and its words. Null for another orientation.
EMSCRIPTEN_KEEPALIVE const boundary::PageScreen *qs_screen(int orientation, int line)
{
    static boundary::PageScreen shown;
    static std::vector<design::Fill> fills;
    static std::string position;
    static std::string value;
    static CrossingsTable table;
    const std::optional<Screen> screen = ScreenAt(orientation, line);
    if (!screen)
        return nullptr;
    const BeamRun *run = RunOnShow();
    const ScreenCrossings crossings = run ? CrossingsOf(*run, *screen) : ScreenCrossings{};
    const ScreenUnits units = LinacViewOnShow() ? ScreenUnits::Millimetres : ScreenUnits::Pixels;
    const Language &language = PageLanguage();
    fills = measuringscreen::ScreenFills(*screen, crossings);
    position = ScreenPositionText(*screen, language);
    value = ScreenValueText(*screen, crossings, units, language);
    table = CrossingsTableOf(*screen, crossings, units, language);
    shown.fills = {fills.data(), static_cast<int>(fills.size())};
    for (std::size_t i = 0; i < shown.at.size(); ++i) {
        shown.at[i] = crossings.at[i].value_or(-1);
        shown.cells[i] = table.cells[i].c_str();
    }
    shown.width = crossings.width.value_or(-1);
    shown.grip = measuringscreen::GripBox(*screen);
    shown.position = position.c_str();
    shown.value = value.c_str();
    shown.placeHeading = table.placeHeading.c_str();
    shown.widthCell = table.width.c_str();
    return &shown;
}

// Where a screen goes: with `move` 0 to 5 (measuringscreen::ScreenMove:
// back, forward, ten back, ten on, first, last) from `line`; with 6, where
// a screen of `orientation` first stands; with 7, `line` itself, on the
// picture. Returns its line.
EMSCRIPTEN_KEEPALIVE int qs_screen_line(int orientation, int line, int move)
{
    const std::optional<Screen> screen = ScreenAt(orientation, line);
    if (!screen)
        return 0;
    if (move == 6)
        return (orientation == 0 ? measuringscreen::kFirstHorizontal
                                 : measuringscreen::kFirstVertical)
            .line;
    if (move < 0 || move > static_cast<int>(measuringscreen::ScreenMove::Last))
        return screen->line;
    return measuringscreen::Moved(*screen, static_cast<measuringscreen::ScreenMove>(move)).line;
}

// Takes what the last run measured into the record, with the screen
// (orientation -1: none) where it stands, and in the linac view the run's
// real numbers. Returns the record's rows; none is taken before the first
// run.
EMSCRIPTEN_KEEPALIVE int qs_record_take(int orientation, int line)
{
    if (const BeamRun *run = RunOnShow())
        TheRecord().push_back(MeasurementOf(SettingsOnShow(), *run, ScreenAt(orientation, line),
                                            LinacQuantitiesOnShow()));
    return static_cast<int>(TheRecord().size());
}

// Deletes the row at `index`, if there is one. Returns the rows left.
EMSCRIPTEN_KEEPALIVE int qs_record_remove(int index)
{
    MeasurementRecord &record = TheRecord();
    if (index >= 0 && index < static_cast<int>(record.size()))
        record.erase(record.begin() + index);
    return static_cast<int>(record.size());
}

// The record as text: 0 its CSV file, 1 the tab-separated text for the
// clipboard in the page's language, 2 its table as JSON, {columns: [...],
// rows: [[...], ...]}, in the page's language.
EMSCRIPTEN_KEEPALIVE const char *qs_record_text(int kind)
{
    switch (kind) {
    case 0:
        return Returned(RecordCsv(TheRecord()));
    case 1:
        return Returned(RecordClipboardText(TheRecord(), PageLanguage()));
    default:
        return Returned(RecordTableJson());
    }
}

// The printed sheet's line of the settings at these positions (the
// target's top in window coordinates).
EMSCRIPTEN_KEEPALIVE const char *qs_settings_line(int field, int dispersion, int divergence,
                                                  int targetTop)
{
    return Returned(SettingsLineText({field, dispersion, divergence, targetTop}, PageLanguage()));
}

} // extern "C"
