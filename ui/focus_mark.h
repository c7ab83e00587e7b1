#pragma once

#include <QPointer>
#include <QWidget>

namespace quorastel {

// A frame round the control that has the keyboard focus in a window: white,
// the colour of the window's captions, two pixels wide and one pixel clear
// of the control, so that it shows on the dark panels round a light button
// and round a scroll bar alike. It lies over the control's siblings, lets the
// mouse through, follows the focus from control to control, and shows only
// while the window is active, as a focus does.
class FocusMark : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGap = 1;   // between the control and the frame
    static constexpr int kWidth = 2; // of the frame's line

    // Marks the focus among the controls of `window`; starts hidden as a
    // child of `home`, one of the window's widgets.
    FocusMark(QWidget *window, QWidget *home);

    // The control it marks, if it shows.
    QWidget *markedControl() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *control);
    void place();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
};

} // namespace quorastel
