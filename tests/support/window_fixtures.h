#pragma once

// Shared by the window's tests: the window shown, and clicks as a user's.

#include "ui/Unit1.h"
#include "view/controls.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <memory>

namespace quorastel::fixtures {

// Shows `form` at its designed size and makes it active, so that it has a
// keyboard focus.
inline void ShowActive(TForm1 &form)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window was not exposed");
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        qFatal("the window did not become active");
}

// The window, shown at its designed size and ready for input, in the
// application's language (German unless a test chose another).
inline std::unique_ptr<TForm1> ShowForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the window was not exposed");
    return form;
}

// The window, shown and active, so that it has a keyboard focus.
inline std::unique_ptr<TForm1> ShowActiveForm()
{
    auto form = std::make_unique<TForm1>();
    ShowActive(*form);
    return form;
}

// Moves the four sliders, each raising its change as a user's move would.
inline void SetSliders(TForm1 &form, int field, int dispersion, int divergence, int targetTop)
{
    form.ScrollBar1->setValue(field);
    form.ScrollBar2->setValue(dispersion);
    form.ScrollBar4->setValue(divergence);
    form.ScrollBar3->setValue(targetTop);
}

// Types a key stroke wherever the focus is.
inline void Type(const QKeyCombination &stroke)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, stroke.key(), stroke.keyboardModifiers());
}

// Clicks the window where `widget` lies, as a user would: the click goes to
// whatever is on top there.
inline void ClickWindowAt(QWidget &window, const QWidget *widget)
{
    const QPoint centre = widget->mapTo(&window, widget->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
}

// What `widget` shows, at the screen's pixel density.
inline QImage Grab(QWidget &widget)
{
    return widget.grab().toImage();
}

// Window coordinates of a picture point.
inline QPoint InWindow(QPoint picturePoint)
{
    return picturePoint + QPoint(kPictureOffset, kPictureOffset);
}

} // namespace quorastel::fixtures
