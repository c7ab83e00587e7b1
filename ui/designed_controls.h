#pragma once

// The window's controls, made as its design (view/window_design.h) describes
// them: each on its parent, in its box, font and colours, named as the
// design names it.

#include "scene/qt_box.h"
#include "ui/push_button.h"
#include "ui/scroll_bar.h"
#include "view/window_design.h"

#include <QColor>
#include <QPalette>
#include <QRect>

#include <utility>

class QFrame;
class QLabel;
class QWidget;

namespace quorastel {

// The window or the panel that `control` lies on, among `form` and its
// children.
QWidget *ParentOf(QWidget *form, const design::Control &control);

// Gives `widget` the name, box, font, colours and visibility of `control`.
void Place(QWidget *widget, const design::Control &control);

// A control of the class `Widget`, made with `arguments` and its parent, and
// placed.
template<typename Widget, typename... Arguments>
Widget *MakeControl(QWidget *form, const design::Control &control, Arguments &&...arguments)
{
    auto *widget = new Widget(std::forward<Arguments>(arguments)..., ParentOf(form, control));
    Place(widget, control);
    return widget;
}

// A panel: a raised frame with a 1-pixel bevel, filled with its colour.
QFrame *MakePanel(QWidget *form, const design::Control &control);

// A slider's caption, without its words, which come with the language.
QLabel *MakeCaption(QWidget *form, const design::Control &control);

// A slider at its start-up position: the large change is a click in the
// track or Page Up/Down. Scroll bars refuse the keyboard focus by default;
// these take it, so that Tab reaches them and the arrows, Page Up/Down, Home
// and End move them.
ScrollBar *MakeScrollBar(QWidget *form, const design::Control &control);

// A slider's value, right-aligned, so that its last digit stays put while
// the value changes. Empty until its slider fills it.
QLabel *MakeValueLabel(QWidget *form, const design::Control &control);

// A read-out of the hits under the picture, left-aligned; empty until the
// first run.
QLabel *MakeHitReadOut(QWidget *form, const design::Control &control);

// A button, without its command's caption, which comes with the language.
PushButton *MakeButton(QWidget *form, const design::Control &control);

// The design of the control that `widget` is, found by its name.
const design::Control &DesignOf(const QWidget &widget);

// Tab reaches the controls of `form` in the design's keyboard order.
void SetKeyboardOrder(QWidget *form);

void SetColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

} // namespace quorastel
