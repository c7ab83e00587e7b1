// The window's design (view/window_design.h) as JSON, for the browser
// edition: compiled with Emscripten into a module that the build runs under
// node (design_files.mjs), which writes the page's layout stylesheet and the
// JSON that its script is bundled with.
//
// One object:
//   layoutExtent {width, height}, layoutMargin: the size the layout takes
//     from the client area's corner, and the margin left of and above it;
//   framedSize {width, height}: the layout with that margin on every side,
//     the page's size at scale 1; framedSizeWithSidePanel the same while
//     the side panel shows; sidePanel {padding, gap}: the room round its
//     sections and between them;
//   window {fill, font}; fontFamilies [...], the designed face first;
//   controls [...], in creation order, each with name, kind, parent,
//     box {left, top, width, height} in its parent, font {size, bold},
//     hiddenAtStart, and where it has them fill and ink ("#rrggbb"),
//     orientation, slider (the number the module's text functions take)
//     and, for a scroll bar, range {minimum, maximum, startup, smallChange,
//     largeChange} and shownNumber {offset, divisor} (the number its value
//     label shows is (position + offset) / divisor), command (the number the
//     text functions take) and key {control, key, windowWide, shift};
//   keyboardOrder [...], the controls' names in the order Tab reaches them;
//   speedColoursKey {control, key, windowWide, shift}: the key of the
//     picture menu's entry that colours the paths by speed; lessonKeys
//     {screen, turnScreen, takeMeasurement, print}, the keys of its
//     lesson's entries; linacViewKey {control, key, windowWide, shift}: the
//     key of its entry that shows the linac view;
//   a beam in motion's control (a button or the speed's list) has motion
//     (the number the module's qs_motion_ functions take) and, if it has
//     one, key; flightTimeRow {height, number {box}, swatch {box},
//     textLeft}: the rows of the times of flight; smallestStepPixels: the
//     smallest size of the steps' words; buttonMargin: the room a
//     button's words leave at each side (texts/text_boxes.h);
//   hitCurvePlot {labels [...], bandEdges, pointer}: the plot's labels, each
//     with label (the number the module's qs_plot_label takes), box in the
//     plot, align ("left", "centre" or "right"), font and ink; and the
//     places of the widest band's edges and of the value under the pointer.

#include "texts/text_boxes.h"
#include "view/hit_curve_plot.h"
#include "view/window_design.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace quorastel {

namespace {

std::string_view KindName(design::ControlKind kind)
{
    switch (kind) {
    case design::ControlKind::Image:
        return "image";
    case design::ControlKind::PaintBox:
        return "paintBox";
    case design::ControlKind::Shape:
        return "shape";
    case design::ControlKind::ReadOut:
        return "readOut";
    case design::ControlKind::Panel:
        return "panel";
    case design::ControlKind::Caption:
        return "caption";
    case design::ControlKind::ScrollBar:
        return "scrollBar";
    case design::ControlKind::ValueLabel:
        return "valueLabel";
    case design::ControlKind::Button:
        return "button";
    case design::ControlKind::HitReadOut:
        return "hitReadOut";
    case design::ControlKind::HitCurvePlot:
        return "hitCurvePlot";
    case design::ControlKind::SpeedLegend:
        return "speedLegend";
    case design::ControlKind::ComboBox:
        return "comboBox";
    case design::ControlKind::FlightTimes:
        return "flightTimes";
    }
    return {};
}

std::string Quoted(std::string_view word)
{
    std::string quoted = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Writes JSON objects and arrays member by member, with the commas between
// them. The design's names and words are plain ASCII.
class JsonWriter
{
public:
    // Objects and arrays open as members of an object, or, with no name,
    // as the whole or as elements of an array.
    void openObject(std::string_view name = {}) { open(name, '{'); }
    void openArray(std::string_view name = {}) { open(name, '['); }
    void closeObject() { close('}'); }
    void closeArray() { close(']'); }

    void member(std::string_view name, int number) { write(name, std::to_string(number)); }
    void member(std::string_view name, bool truth) { write(name, truth ? "true" : "false"); }
    void member(std::string_view name, std::string_view word) { write(name, Quoted(word)); }
    void member(std::string_view name, const char *word) { member(name, std::string_view(word)); }
    // "#rrggbb", as CSS takes it.
    void colourMember(std::string_view name, Colour colour)
    {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", RedOf(colour), GreenOf(colour),
                      BlueOf(colour));
        member(name, std::string_view(hex));
    }
    // An element of an array.
    void element(std::string_view word) { write({}, Quoted(word)); }

    std::string take() { return std::move(m_text); }

private:
    void write(std::string_view name, std::string_view json)
    {
        if (!m_first)
            m_text += ',';
        if (!name.empty())
            m_text.append(Quoted(name)).append(":");
        m_text += json;
        m_first = false;
    }
    void open(std::string_view name, char bracket)
    {
        write(name, std::string_view(&bracket, 1));
        m_first = true;
    }
    void close(char bracket)
    {
        m_text += bracket;
        m_first = false;
    }

    std::string m_text;
    bool m_first = true;
};

void WriteBox(JsonWriter &json, const design::Box &box)
{
    json.openObject("box");
    json.member("left", box.left);
    json.member("top", box.top);
    json.member("width", box.width);
    json.member("height", box.height);
    json.closeObject();
}

void WriteFont(JsonWriter &json, design::Font font)
{
    json.openObject("font");
    json.member("size", font.pixelSize);
    json.member("bold", font.bold);
    json.closeObject();
}

void WriteRange(JsonWriter &json, const SliderRange &range)
{
    json.openObject("range");
    json.member("minimum", range.minimum);
    json.member("maximum", range.maximum);
    json.member("startup", range.startup);
    json.member("smallChange", range.smallChange);
    json.member("largeChange", range.largeChange);
    json.closeObject();
}

void WriteKey(JsonWriter &json, const design::KeyStroke &stroke, std::string_view name = "key")
{
    json.openObject(name);
    json.member("control", stroke.control);
    json.member("key", stroke.key);
    json.member("windowWide", stroke.windowWide);
    json.member("shift", stroke.shift);
    json.closeObject();
}

void WriteControl(JsonWriter &json, const design::Control &control)
{
    json.openObject();
    json.member("name", control.name);
    json.member("kind", KindName(control.kind));
    json.member("parent", control.parent);
    WriteBox(json, control.box);
    WriteFont(json, control.font);
    json.member("hiddenAtStart", control.hiddenAtStart);
    if (control.fill)
        json.colourMember("fill", *control.fill);
    if (control.ink)
        json.colourMember("ink", *control.ink);
    if (control.kind == design::ControlKind::ScrollBar) {
        const bool vertical = control.orientation == design::Orientation::Vertical;
        json.member("orientation", vertical ? "vertical" : "horizontal");
        WriteRange(json, RangeOf(control.slider.value()));
        const ShownNumber shown = ShownNumberOf(control.slider.value());
        json.openObject("shownNumber");
        json.member("offset", shown.offset);
        json.member("divisor", shown.divisor);
        json.closeObject();
    }
    if (control.slider)
        json.member("slider", static_cast<int>(*control.slider));
    if (control.command) {
        json.member("command", static_cast<int>(*control.command));
        WriteKey(json, design::KeyOf(*control.command));
    }
    if (control.motion) {
        json.member("motion", static_cast<int>(*control.motion));
        if (const std::optional<design::KeyStroke> key = design::KeyOf(*control.motion))
            WriteKey(json, *key);
    }
    json.closeObject();
}

std::string_view AlignName(hitcurveplot::Align align)
{
    switch (align) {
    case hitcurveplot::Align::Left:
        return "left";
    case hitcurveplot::Align::Centre:
        return "centre";
    case hitcurveplot::Align::Right:
        return "right";
    }
    return {};
}

void WriteHitCurvePlot(JsonWriter &json)
{
    json.openObject("hitCurvePlot");
    json.openArray("labels");
    for (const hitcurveplot::LabelPlace &place : hitcurveplot::kLabels) {
        json.openObject();
        json.member("label", static_cast<int>(place.label));
        WriteBox(json, place.box);
        json.member("align", AlignName(place.align));
        WriteFont(json, place.font);
        json.colourMember("ink", place.ink);
        json.closeObject();
    }
    json.closeArray();
    for (const auto &[name, place] : {std::pair{"bandEdges", hitcurveplot::kBandEdgesPlace},
                                      std::pair{"pointer", hitcurveplot::kPointerPlace}}) {
        json.openObject(name);
        WriteBox(json, place.box);
        json.member("align", AlignName(place.align));
        WriteFont(json, place.font);
        json.colourMember("ink", place.ink);
        json.closeObject();
    }
    json.closeObject();
}

std::string WindowDesignJson()
{
    JsonWriter json;
    json.openObject();
    json.openObject("layoutExtent");
    json.member("width", design::kLayoutExtent.width);
    json.member("height", design::kLayoutExtent.height);
    json.closeObject();
    json.member("layoutMargin", design::kLayoutMargin);
    json.openObject("framedSize");
    json.member("width", design::kLayoutExtent.width + 2 * design::kLayoutMargin);
    json.member("height", design::kLayoutExtent.height + 2 * design::kLayoutMargin);
    json.closeObject();
    // The same while the side panel shows beside the rest.
    json.openObject("framedSizeWithSidePanel");
    json.member("width", design::kLayoutExtentWithSidePanel.width + 2 * design::kLayoutMargin);
    json.member("height", design::kLayoutExtentWithSidePanel.height + 2 * design::kLayoutMargin);
    json.closeObject();
    json.openObject("sidePanel");
    json.member("padding", design::kSidePanelPadding);
    json.member("gap", design::kSidePanelGap);
    json.closeObject();
    json.openObject("window");
    json.colourMember("fill", design::kWindowColour);
    WriteFont(json, design::kWindowFont);
    json.closeObject();
    json.openArray("fontFamilies");
    for (const std::string_view family : design::kFontFamilies)
        json.element(family);
    json.closeArray();
    json.openArray("controls");
    for (const design::Control &control : design::kControls)
        WriteControl(json, control);
    json.closeArray();
    json.openArray("keyboardOrder");
    for (const std::string_view name : design::kKeyboardOrder)
        json.element(name);
    json.closeArray();
    WriteHitCurvePlot(json);
    WriteKey(json, design::kSpeedColoursKey, "speedColoursKey");
    WriteKey(json, design::kLinacViewKey, "linacViewKey");
    json.openObject("lessonKeys");
    WriteKey(json, design::kScreenKey, "screen");
    WriteKey(json, design::kTurnScreenKey, "turnScreen");
    WriteKey(json, design::kTakeMeasurementKey, "takeMeasurement");
    WriteKey(json, design::kPrintKey, "print");
    json.closeObject();
    // The rows of the times of flight: the electron's number, its colour and
    // its time, from each row's top-left corner.
    json.openObject("flightTimeRow");
    json.member("height", design::kFlightTimeRowHeight);
    json.openObject("number");
    WriteBox(json, design::kFlightTimeRow.number);
    json.closeObject();
    json.openObject("swatch");
    WriteBox(json, design::kFlightTimeRow.swatch);
    json.closeObject();
    json.member("textLeft", design::kFlightTimeRow.textLeft);
    json.closeObject();
    json.member("smallestStepPixels", design::kSmallestStepPixels);
    json.member("buttonMargin", kButtonMargin);
    json.closeObject();
    return json.take();
}

} // namespace
} // namespace quorastel

extern "C" EMSCRIPTEN_KEEPALIVE const char *qs_window_design()
{
    static const std::string json = quorastel::WindowDesignJson();
    return json.c_str();
}
