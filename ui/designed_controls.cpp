#include "ui/designed_controls.h"

#include "scene/qt_colour.h"
#include "scene/qt_text.h"
#include "scene/scene_font.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <stdexcept>

namespace quorastel {

// The form must already bear its own object name. The search covers only its direct children, and
// gives null if no panel of that name exists yet.
QWidget *ParentOf(QWidget *form, const design::Control &control)
{
    const QString name = ToQString(control.parent);
    if (form->objectName() == name)
        return form;
    // The design makes every panel before the controls on it.
    return form->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
}

void Place(QWidget *widget, const design::Control &control)
{
    widget->setObjectName(ToQString(control.name));
    widget->setGeometry(ToQRect(control.box));
    widget->setFont(ToQFont(control.font));
    if (control.fill)
        SetColour(widget, QPalette::Window, ToQColor(*control.fill));
    if (control.ink)
        SetColour(widget, QPalette::WindowText, ToQColor(*control.ink));
    // A child hidden explicitly stays hidden when its parent is shown.
    if (control.hiddenAtStart)
        widget->hide();
}

QFrame *MakePanel(QWidget *form, const design::Control &control)
{
    auto *panel = MakeControl<QFrame>(form, control);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    // A child widget does not fill its background by default, so without this the panel's Window
    // colour would not show.
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel *MakeCaption(QWidget *form, const design::Control &control)
{
    return MakeControl<QLabel>(form, control);
}

ScrollBar *MakeScrollBar(QWidget *form, const design::Control &control)
{
    const Qt::Orientation orientation =
        control.orientation == design::Orientation::Vertical ? Qt::Vertical : Qt::Horizontal;
    auto *slider = MakeControl<ScrollBar>(form, control, orientation);
    const SliderRange range = RangeOf(control.slider.value());
    // The range comes before the value, because a Qt slider clamps setValue() to the range it has
    // at that moment.
    slider->setRange(range.minimum, range.maximum);
    slider->setSingleStep(range.smallChange);
    slider->setPageStep(range.largeChange);
    slider->setValue(range.startup);
    slider->setShownNumber(ShownNumberOf(control.slider.value()));
    slider->setFocusPolicy(Qt::StrongFocus);
    return slider;
}

namespace {

QLabel *MakeEmptyLabel(QWidget *form, const design::Control &control, Qt::Alignment alignment)
{
    auto *label = MakeControl<QLabel>(form, control);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

QLabel *MakeValueLabel(QWidget *form, const design::Control &control)
{
    return MakeEmptyLabel(form, control, Qt::AlignRight);
}

QLabel *MakeHitReadOut(QWidget *form, const design::Control &control)
{
    return MakeEmptyLabel(form, control, Qt::AlignLeft);
}

PushButton *MakeButton(QWidget *form, const design::Control &control)
{
    return MakeControl<PushButton>(form, control);
}

const design::Control &DesignOf(const QWidget &widget)
{
    const QString name = widget.objectName();
    const auto named = [&name](const design::Control &control) {
        return ToQString(control.name) == name;
    };
    if (const auto found = std::ranges::find_if(design::kControls, named);
        found != design::kControls.end())
        return *found;
    throw std::logic_error("no control of the window's design is named " + name.toStdString());
}

void SetKeyboardOrder(QWidget *form)
{
    QWidget *previous = nullptr;
    const auto follow = [&](std::string_view name) {
        auto *control = form->findChild<QWidget *>(ToQString(name));
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    };
    for (const std::string_view name : design::kKeyboardOrder)
        follow(name);
}

void SetColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    // Changes a copy of the current palette, so a fill and an ink set one after the other both
    // last.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace quorastel
