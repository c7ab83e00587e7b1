#pragma once

// The main window: the field picture with the beam's paths over it, the
// target, the dispersion read-out, the slider panel, the button panel and
// the hidden info page.

#include "beam_run.h"
#include "field_picture.h"
#include "scene_widgets.h"
#include "scroll_bar.h"

#include <QLocale>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    // `locale` writes the read-out's decimal separator.
    explicit TForm1(const QLocale &locale = QLocale::system(), QWidget *parent = nullptr);

    // The controls, in the order they are created and stacked (later ones
    // over earlier ones); the window owns them all.
    quorastel::PictureView *Image1;
    quorastel::PathView *PaintBox1; // raised over Shape1 and Label5
    quorastel::TargetShape *Shape1;
    quorastel::ReadOutLabel *Label5;
    QFrame *Panel1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    quorastel::ScrollBar *ScrollBar1;
    quorastel::ScrollBar *ScrollBar2;
    quorastel::ScrollBar *ScrollBar4;
    quorastel::ScrollBar *ScrollBar3;
    QFrame *Panel2;
    QPushButton *Button1;
    QPushButton *Button3;
    QPushButton *Button2;
    QFrame *Panel3;
    quorastel::PictureView *Image2;
    QPushButton *Button4;

    // The read-out's text for a dispersion slider position.
    static QString dispersionText(int position, const QLocale &locale);

signals:
    // At the end of every run, once its paths are on the screen.
    void beamRun();

public slots:
    void Button1Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void Button3Click();
    void Button2Click();
    void Button4Click();

private:
    void describeControls();

    const quorastel::FieldPicture &m_picture;
    quorastel::BeamRun m_run; // refilled by every run, so its storage is reused
    QLocale m_locale;
};
