#include "texts/text_boxes.h"

#include <algorithm>

namespace quorastel {

namespace {

constexpr int Right(const design::Box &box)
{
    return box.left + box.width;
}

// The slider panel's words stand within its sliders' reach.
constexpr int kPanelLeft = design::kScrollBar1.box.left;
constexpr int kPanelRight = Right(design::kScrollBar1.box);
// Between two words that share a row, and between the buttons.
constexpr int kWordGap = 8;
constexpr int kButtonGap = design::kButton1.box.left - Right(design::kButton5.box);
// Where the target's value goes when its caption's row is full: below it,
// right of the vertical slider.
constexpr int kBelowCaptionTop = design::kScrollBar3.box.top;
constexpr int kBesideSliderLeft = Right(design::kScrollBar3.box) + kWordGap;

std::size_t Index(Slider slider)
{
    return static_cast<std::size_t>(slider);
}

std::size_t Index(Command command)
{
    return static_cast<std::size_t>(command);
}

// A box that keeps its left edge and grows to the right, no further than
// `rightLimit`.
design::Box GrowRight(design::Box box, int needed, int rightLimit)
{
    box.width = std::clamp(needed, box.width, std::max(box.width, rightLimit - box.left));
    return box;
}

// A box that keeps its right edge and grows to the left, no further than
// `leftLimit`.
design::Box GrowLeft(design::Box box, int needed, int leftLimit)
{
    const int right = Right(box);
    box.width = std::clamp(needed, box.width, std::max(box.width, right - leftLimit));
    box.left = right - box.width;
    return box;
}

} // namespace

TextBoxes DesignTextBoxes()
{
    return {{design::kLabel1.box, design::kLabel2.box, design::kLabel3.box, design::kLabel4.box},
            {design::kLabel6.box, design::kLabel7.box, design::kLabel8.box, design::kLabel9.box},
            // By command: Start, Ende, Info, Zurück, Zurücksetzen.
            {design::kButton1.box, design::kButton3.box, design::kButton2.box, design::kButton4.box,
             design::kButton5.box},
            {design::kLabel10.box, design::kLabel11.box},
            design::kPaintBox2.box};
}

TextBoxes FitTextBoxes(const TextWidths &needed)
{
    TextBoxes boxes = DesignTextBoxes();
    for (std::size_t i = 0; i < boxes.captions.size(); ++i)
        boxes.captions[i] = GrowRight(boxes.captions[i], needed.captions[i], kPanelRight);
    for (std::size_t i = 0; i < boxes.values.size(); ++i)
        boxes.values[i] = GrowLeft(boxes.values[i], needed.values[i], kPanelLeft);

    // The target's caption and value share a row while the caption ends
    // clear of the value's words, which stand at the box's right edge;
    // otherwise the value goes below.
    const std::size_t target = Index(Slider::TargetTop);
    const design::Box &targetCaption = boxes.captions[target];
    if (targetCaption.left + needed.captions[target] + kWordGap >
        kPanelRight - needed.values[target]) {
        design::Box below = DesignTextBoxes().values[target];
        below.top = kBelowCaptionTop;
        boxes.values[target] = GrowLeft(below, needed.values[target], kBesideSliderLeft);
    }

    // The button row, from its right end leftwards: Info, Ende, Start,
    // Zurücksetzen.
    int right = Right(boxes.buttons[Index(Command::Info)]);
    for (const Command command : {Command::Info, Command::End, Command::Start, Command::Reset}) {
        design::Box &button = boxes.buttons[Index(command)];
        button.width = std::max(button.width, needed.buttons[Index(command)] + 2 * kButtonMargin);
        button.left = right - button.width;
        right = button.left - kButtonGap;
    }

    // The plot keeps its distance from the row; the read-outs keep theirs
    // from the plot, and lose what it takes.
    design::Box &plot = boxes.hitCurvePlot;
    const int plotGap = design::kButton5.box.left - Right(design::kPaintBox2.box);
    plot.left =
        std::min(plot.left, boxes.buttons[Index(Command::Reset)].left - plotGap - plot.width);
    for (design::Box &readOut : boxes.hitReadOuts) {
        const int readOutGap = design::kPaintBox2.box.left - Right(readOut);
        readOut.width = std::min(readOut.width, plot.left - readOutGap - readOut.left);
    }

    // Zurück stays centred under the info picture.
    design::Box &back = boxes.buttons[Index(Command::Back)];
    const int grown =
        std::max(back.width, needed.buttons[Index(Command::Back)] + 2 * kButtonMargin) - back.width;
    back.left -= grown / 2;
    back.width += grown;
    return boxes;
}

design::Box SecondInfoPageButtonBox(int needed, const design::Box &back)
{
    return GrowLeft(design::kButton6.box, needed + 2 * kButtonMargin, Right(back) + kButtonGap);
}

} // namespace quorastel
