#pragma once

// The measuring screen as a control of the window, PaintBox5: its grip over
// the picture (view/measuring_screen.h), which draws the line and a mark at
// each crossing over the picture and the paths, never into them. It takes
// the keyboard's focus: the arrows move it by a row or column, Page Up and
// Page Down by ten, Home and End to the picture's edges; the mouse or a
// finger drags it. It tells each new place; the window moves it there.

#include "sim/screen_crossings.h"

#include <QWidget>

namespace quorastel {

class ScreenView : public QWidget
{
    Q_OBJECT
public:
    // Hidden, on the window `form`, over the picture.
    explicit ScreenView(QWidget *form);

    // Shows it on `screen`, with `crossings` marked on it.
    void standOn(const Screen &screen, const ScreenCrossings &crossings);
    const Screen &screen() const { return m_screen; }
    const ScreenCrossings &crossings() const { return m_crossings; }

signals:
    // A key or a drag asks for the screen at `screen`.
    void moveAsked(const Screen &screen);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void dragTo(const QPointF &position); // in this widget's coordinates

    Screen m_screen;
    ScreenCrossings m_crossings;
};

} // namespace quorastel
