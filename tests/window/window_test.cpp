// The main window: its layout, its start-up state, the runs that the controls
// raise, the read-out, and what it draws.

#include "scene/scene_painter.h"
#include "sim/builtin_field.h"
#include "tests/support/window_fixtures.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "view/controls.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <vector>

using namespace quorastel;
using quorastel::fixtures::Grab;
using quorastel::fixtures::InWindow;
using quorastel::fixtures::ShowForm;

namespace {

// The colour the beam's paths are painted in. The tests read it from grabbed pixels, so a pixel
// counts as part of a path only on an exact match, not on a blend at an edge.
const QColor kBlue{0, 0, 255};
// Expected both as the window's palette colour and on the screen, wherever no panel or picture
// covers the window.
const QColor kWindowColour{65, 65, 65};
const QColor kPanelColour{60, 60, 60};

// A slider's design: orientation, range, position and steps.
struct SliderDesign
{
    Qt::Orientation orientation = Qt::Horizontal;
    // Minimum and maximum stay equal by default, and layout() takes such an empty range to mean
    // that the row describes no slider. A real slider's row must therefore have a maximum above
    // its minimum.
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    // Compared with the scroll bar's singleStep(), which its arrow buttons and the arrow keys use.
    int smallChange = 0;
    // Compared with pageStep(), which the page keys and clicks beside the thumb use.
    int largeChange = 0;
};

// The window point indexes the image directly, so this holds only for a grab of the whole window
// with one image pixel per logical pixel.
QColor PixelAt(const QImage &image, QPoint windowPoint)
{
    return image.pixelColor(windowPoint);
}

// Where the style draws a scroll bar's thumb, in the scroll bar's coordinates.
QRect ThumbRect(const QScrollBar *bar)
{
    // QScrollBar fills such an option itself in initStyleOption(), but that method is protected,
    // so the fields that decide the thumb's place are copied here by hand. A field left out would
    // let the style compute a thumb for another range or position, and the drag tests would press
    // beside the real one.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    // While the thumb is held without tracking, sliderPosition() can run ahead of value(). The
    // thumb is drawn at the former, so both are passed on.
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    // Styles read the direction from this state flag as well as from the orientation field, so the
    // two must agree.
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        bar);
}

// The last point at which the central particle stopped, in picture coordinates.
QPoint CentralPathEnd(const TForm1 &form)
{
    // Index 2 is the middle one of the five paths. There must have been a run before this call:
    // back() on a path without points is undefined behaviour.
    const PixelPoint end = form.PaintBox1->paths()[2].back();
    return QPoint(end.x, end.y);
}

} // namespace

// Lets a SliderDesign travel through a test table's column and come back through QFETCH. The macro
// specialises a template of Qt's, so it has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(SliderDesign)

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots by name and runs them in the order of their declaration.
    // This one runs once before all the others, cleanup() runs after each test, and a slot ending
    // in _data fills the table for the test of the same name. A helper declared among them would
    // be run as a test.
    void initTestCase();
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void stacking();
    void startUp();

    void oneRunPerNewPosition_data();
    void oneRunPerNewPosition();
    void oneRunPerTrackedPositionWhileDragging_data();
    void oneRunPerTrackedPositionWhileDragging();
    void keysMoveSliders();

    void readOut_data();
    void readOut();
    void targetMovesBeforeRun();
    void runReadsTheControls();

    void startDrawsThePath();
    void startTwiceDrawsTheSame();
    void tabOrder();
    void infoPage();
    void sidePanel();
    void endeClosesTheWindow();
    void qtTextsAreGerman();

    void describedForAssistiveTechnology_data();
    void describedForAssistiveTechnology();
    void valueShownAndTold_data();
    void valueShownAndTold();
    void screenReaderSetsTheShownNumber_data();
    void screenReaderSetsTheShownNumber();
    void valueLabelsFollowKeysAndMouse();
    void toolTipFollowsTheDraggedThumb();
};

void WindowTest::initTestCase()
{
    // The tables below expect German texts unless a row names a language. If this check fails, Qt
    // Test runs none of the test functions, so a missing translation shows up once and not as many
    // wrong captions.
    QVERIFY(UseLanguage(kGermanCode));
}

// A test that chose English leaves German behind it.
void WindowTest::cleanup()
{
    // Qt Test calls this after every data row, also when a failed check has left the test early.
    // So a row that switched to English cannot change the texts that the next one expects.
    UseLanguage(kGermanCode);
}

void WindowTest::layout_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry"); // an empty size: sized to its text
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("fill"); // invalid: not filled
    QTest::addColumn<QColor>("text"); // invalid: not checked
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<SliderDesign>("slider"); // a zero range: not a slider

    const QColor none;
    const SliderDesign noSlider;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // clang-format off
    QTest::newRow("Image1") << "Form1" << QRect(8, 8, 720, 570) << "" << none << none << 11 << false << noSlider;
    QTest::newRow("PaintBox1") << "Form1" << QRect(8, 8, 720, 570) << "" << none << none << 11 << false << noSlider;
    QTest::newRow("Shape1") << "Form1" << QRect(246, 500, 97, 12) << "" << none << none << 11 << false << noSlider;
    QTest::newRow("Label5") << "Form1" << QRect(28, 448, 0, 0) << "monoenergetisch" << white << black << 13 << false << noSlider;
    QTest::newRow("Panel1") << "Form1" << QRect(736, 8, 265, 569) << "" << kPanelColour << none << 11 << false << noSlider;
    QTest::newRow("Label1") << "Panel1" << QRect(16, 40, 92, 16) << "Magnetfeld B" << none << white << 13 << true << noSlider;
    QTest::newRow("Label2") << "Panel1" << QRect(16, 104, 220, 16) << "Dispersion der Geschwindigkeit" << none << white << 13 << true << noSlider;
    QTest::newRow("Label3") << "Panel1" << QRect(16, 168, 217, 16) << "Divergenz des Strahlenbündels" << none << white << 13 << true << noSlider;
    QTest::newRow("Label4") << "Panel1" << QRect(16, 248, 145, 16) << "Position des Targets" << none << white << 13 << true << noSlider;
    QTest::newRow("ScrollBar1") << "Panel1" << QRect(16, 64, 233, 12) << "" << none << none << 11 << false << SliderDesign{Qt::Horizontal, 0, 3600, 2011, 1, 10};
    QTest::newRow("ScrollBar2") << "Panel1" << QRect(16, 128, 233, 12) << "" << none << none << 11 << false << SliderDesign{Qt::Horizontal, 0, 240, 0, 3, 3};
    QTest::newRow("ScrollBar4") << "Panel1" << QRect(16, 192, 233, 12) << "" << none << none << 11 << false << SliderDesign{Qt::Horizontal, 0, 200, 0, 1, 1};
    QTest::newRow("ScrollBar3") << "Panel1" << QRect(40, 272, 12, 265) << "" << none << none << 11 << false << SliderDesign{Qt::Vertical, 255, 560, 500, 1, 1};
    QTest::newRow("Label6") << "Panel1" << QRect(149, 80, 100, 16) << "B = 2,011" << none << white << 13 << false << noSlider;
    QTest::newRow("Label7") << "Panel1" << QRect(109, 144, 140, 16) << "Schritt 0,0 %, ±0,0 %" << none << white << 13 << false << noSlider;
    QTest::newRow("Label8") << "Panel1" << QRect(149, 208, 100, 16) << "±0,0 mrad" << none << white << 13 << false << noSlider;
    QTest::newRow("Label9") << "Panel1" << QRect(149, 248, 100, 16) << "Zeile 492" << none << white << 13 << false << noSlider;
    QTest::newRow("Panel2") << "Form1" << QRect(8, 584, 993, 81) << "" << kPanelColour << black << 13 << true << noSlider;
    QTest::newRow("Button1") << "Panel2" << QRect(680, 24, 83, 25) << "Start" << none << none << 13 << true << noSlider;
    QTest::newRow("Button3") << "Panel2" << QRect(776, 24, 83, 25) << "Ende" << none << none << 13 << true << noSlider;
    QTest::newRow("Button2") << "Panel2" << QRect(872, 24, 83, 25) << "Info" << none << none << 13 << true << noSlider;
    QTest::newRow("Button5") << "Panel2" << QRect(570, 24, 97, 25) << "Zurücksetzen" << none << none << 13 << true << noSlider;
    // Empty until the first run.
    QTest::newRow("Label10") << "Panel2" << QRect(12, 8, 212, 30) << "" << none << white << 22 << true << noSlider;
    QTest::newRow("Label11") << "Panel2" << QRect(12, 42, 212, 30) << "" << none << white << 22 << true << noSlider;
    QTest::newRow("PaintBox2") << "Panel2" << QRect(232, 4, 330, 73) << "" << none << none << 11 << false << noSlider;
    QTest::newRow("Panel4") << "Form1" << QRect(1009, 8, 260, 657) << "" << kPanelColour << none << 11 << false << noSlider;
    QTest::newRow("Panel3") << "Form1" << QRect(8, 8, 993, 657) << "" << kPanelColour << none << 11 << false << noSlider;
    QTest::newRow("Image2") << "Panel3" << QRect(3, 16, 988, 577) << "" << none << none << 11 << false << noSlider;
    QTest::newRow("Button4") << "Panel3" << QRect(456, 616, 83, 25) << "Zurück" << none << none << 13 << true << noSlider;
    // clang-format on
}

void WindowTest::layout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QColor, fill);
    QFETCH(QColor, text);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    QFETCH(SliderDesign, slider);

    // The form is never shown here: its geometry, fonts and palettes must already be right once
    // the constructor is done.
    TForm1 form;
    // A tag that matches no object name gives a null pointer, and the check below ends the row
    // before anything uses it.
    auto *control = form.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);

    QCOMPARE(control->pos(), geometry.topLeft());
    if (geometry.size().isEmpty())
        QCOMPARE(control->size(), control->sizeHint());
    else
        QCOMPARE(control->size(), geometry.size());

    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    else if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), caption);
    else
        QVERIFY(caption.isEmpty());

    if (fill.isValid()) {
        // The palette may name a colour that the widget never fills itself with, so a painted
        // pixel is checked too. The point (3, 1) lies just inside the panels' bevel of one pixel
        // and clear of their children.
        QCOMPARE(control->palette().color(control->backgroundRole()), fill);
        QCOMPARE(control->grab().toImage().pixelColor(3, 1), fill);
    }
    if (text.isValid())
        QCOMPARE(control->palette().color(control->foregroundRole()), text);

    // The designed face is asked for first; whichever face stands in for it
    // keeps the pixel height.
    QCOMPARE(control->font().families().value(0), QStringLiteral("MS Sans Serif"));
    // pixelSize() is -1 for a font whose size was set in points, so this also demands a size in
    // pixels, which does not change with the screen's resolution.
    QCOMPARE(control->font().pixelSize(), fontPixels);
    QCOMPARE(control->font().bold(), bold);

    // QLabel derives from QFrame, so labels have to be left out by hand. What remains are the
    // panels, each with a raised border one pixel wide.
    if (auto *frame = qobject_cast<QFrame *>(control); frame && !qobject_cast<QLabel *>(control)) {
        QCOMPARE(frame->frameShape(), QFrame::Panel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        QCOMPARE(frame->lineWidth(), 1);
    }

    auto *bar = qobject_cast<QScrollBar *>(control);
    // Works both ways: a row with a range must name a scroll bar, and a scroll bar must have a
    // range in its row, so no slider slips through with its design unchecked.
    QCOMPARE(bar != nullptr, slider.maximum > slider.minimum);
    if (bar) {
        QCOMPARE(bar->orientation(), slider.orientation);
        QCOMPARE(bar->minimum(), slider.minimum);
        QCOMPARE(bar->maximum(), slider.maximum);
        QCOMPARE(bar->value(), slider.position);
        QCOMPARE(bar->singleStep(), slider.smallChange);
        QCOMPARE(bar->pageStep(), slider.largeChange);
        QCOMPARE(bar->invertedAppearance(), false);
        // With tracking on, the value changes with every move of the held thumb; without it, there
        // would be one change on release. The tests that drag the thumb depend on it.
        QVERIFY(bar->hasTracking());
        // A QScrollBar takes no focus by default. Without this policy neither the Tab key nor a
        // click would give a slider the keyboard.
        QCOMPARE(bar->focusPolicy(), Qt::StrongFocus);
    }
}

void WindowTest::window()
{
    TForm1 form;
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorastel"));
    QCOMPARE(form.palette().color(QPalette::Window), kWindowColour);
    QCOMPARE(form.font().families().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form.font().pixelSize(), 11);
    QVERIFY(!form.font().bold());
    // Read before show(), since a window manager may put a shown window elsewhere.
    QCOMPARE(form.pos(), QPoint(175, 150));
    QCOMPARE(form.size(), QSize(1097, 797));
    QVERIFY(!form.findChild<QMenuBar *>());

    // The layout stays in the top-left corner of a larger window; the rest
    // is the window's colour.
    form.resize(1400, 1000);
    // Resized first and then shown; the wait for exposure makes sure that the window has been laid
    // out at its new size before it is grabbed.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Panel2->geometry(), QRect(8, 584, 993, 81));
    const QImage image = Grab(form);
    // This point lies beyond the designed size of 1097 by 797, so only the enlarged window has it.
    // The next one lies within the designed size, but right of and below the panels, which end at
    // 1001 and 665.
    QCOMPARE(PixelAt(image, {1300, 900}), kWindowColour);
    QCOMPARE(PixelAt(image, {1050, 700}), kWindowColour);
}

void WindowTest::stacking()
{
    TForm1 form;
    QStringList order;
    // The context menu is a child too, but a window of its own.
    for (const QWidget *child : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            order << child->objectName();
    // Later ones lie over earlier ones: the paths over the target and the
    // read-out, the measuring screen over the paths, the panels over all of
    // them, the info page on top.
    QCOMPARE(order, QStringList({"Image1", "Shape1", "Label5", "PaintBox3", "PaintBox1",
                                 "PaintBox5", "Panel1", "Panel2", "Panel4", "Panel3"}));
    // The drawing surface lets the mouse through.
    QVERIFY(form.PaintBox1->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(form.childAt(InWindow({300, 300})), form.Image1);
    QCOMPARE(form.childAt(QPoint(250, 505)), form.Shape1);
    // The picture is opaque, so nothing is painted under it.
    QVERIFY(form.Image1->testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(form.Image1->image().format(), QImage::Format_RGB32);
}

void WindowTest::startUp()
{
    auto form = ShowForm();
    // The spy is connected only after the form exists, so it misses a run raised while the form
    // was being built and shown. The check of hasPaths() covers that case, and the count covers
    // runs that are still waiting in the event queue.
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    QCoreApplication::processEvents();

    QCOMPARE(form->Label5->text(), QStringLiteral("monoenergetisch"));
    QCOMPARE(form->Shape1->y(), 500);
    QVERIFY(!form->Panel3->isVisible());
    QVERIFY(!form->PaintBox1->hasPaths());
    QCOMPARE(runs.count(), 0);

    // The picture shows unchanged: white where the paths would run.
    const QImage image = Grab(*form);
    const FieldPicture &picture = BuiltinFieldPicture();
    // startDrawsThePath() finds blue on this same stretch of row 428 after a run, so white here
    // shows that nothing has been drawn yet.
    for (int x = 110; x < 470; ++x)
        QCOMPARE(PixelAt(image, InWindow({x, 428})), QColor(Qt::white));
    // Every seventh pixel in both directions keeps the test quick. Points under the target or the
    // read-out are skipped, because there the window rightly shows something other than the
    // picture.
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7) {
            // The picture's pixels are counted from its own corner and the grab's from the
            // window's, so each point is converted before it is looked up.
            const QPoint at = InWindow({x, y});
            if (form->Shape1->geometry().contains(at) || form->Label5->geometry().contains(at))
                continue;
            const Colour colour = picture.pixel(x, y);
            QCOMPARE(PixelAt(image, at), QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));
        }
}

void WindowTest::oneRunPerNewPosition_data()
{
    QTest::addColumn<QString>("slider");
    QTest::newRow("ScrollBar1") << "ScrollBar1";
    QTest::newRow("ScrollBar2") << "ScrollBar2";
    QTest::newRow("ScrollBar3") << "ScrollBar3";
    QTest::newRow("ScrollBar4") << "ScrollBar4";
}

void WindowTest::oneRunPerNewPosition()
{
    QFETCH(QString, slider);
    auto form = ShowForm();
    auto *bar = form->findChild<QScrollBar *>(slider);
    QVERIFY(bar);
    QSignalSpy runs(form.get(), &TForm1::beamRun);

    // The first position must differ from the current one, or there would be no change to count.
    // ScrollBar2 and ScrollBar4 start at their minimum, 0, and go to 1; ScrollBar1 goes from 2011
    // to 0 and ScrollBar3 from 500 to 255.
    bar->setValue(bar->value() == bar->minimum() ? bar->minimum() + 1 : bar->minimum());
    QCOMPARE(runs.count(), 1);
    // Setting the value that the slider already has emits no valueChanged, so the count stays at
    // 1.
    bar->setValue(bar->value());
    QCOMPARE(runs.count(), 1);

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(runs.count(), 2);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(runs.count(), 3);

    // A further press at an end of the range moves nothing and runs nothing.
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    // The steps before this left the slider short of its maximum, so the jump is a real change and
    // the fourth run. The two steps after it are clamped to the same position.
    QCOMPARE(runs.count(), 4);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(runs.count(), 4);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(runs.count(), 5);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(runs.count(), 5);

    // So do real clicks on the arrow at the end of the range.
    const QPoint lowArrow = bar->orientation() == Qt::Horizontal ? QPoint(3, bar->height() / 2)
                                                                 : QPoint(bar->width() / 2, 3);
    // Three pixels from the low end is inside the arrow button. triggerAction() bypasses the mouse
    // handling, so a real click is needed to show that it behaves the same way.
    QTest::mouseClick(bar, Qt::LeftButton, {}, lowArrow);
    QCOMPARE(bar->value(), bar->minimum());
    QCOMPARE(runs.count(), 5);
}

// One horizontal and one vertical slider are enough here, since the drag differs only in its axis.
void WindowTest::oneRunPerTrackedPositionWhileDragging_data()
{
    QTest::addColumn<QString>("slider");
    QTest::newRow("ScrollBar1") << "ScrollBar1";
    QTest::newRow("ScrollBar3") << "ScrollBar3";
}

void WindowTest::oneRunPerTrackedPositionWhileDragging()
{
    QFETCH(QString, slider);
    auto form = ShowForm();
    auto *bar = form->findChild<QScrollBar *>(slider);
    QVERIFY(bar);
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    // Counts the positions that the bar itself reports. The runs are compared with this number and
    // not with a fixed one, because how many positions a drag passes depends on the style's thumb
    // and arrow sizes.
    QSignalSpy positions(bar, &QScrollBar::valueChanged);

    const QPoint step = bar->orientation() == Qt::Horizontal ? QPoint(4, 0) : QPoint(0, 4);
    // The press has to land on the thumb. Beside it, it would page the slider and leave
    // isSliderDown() false.
    QPoint at = ThumbRect(bar).center();
    const int start = bar->value();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    QVERIFY(bar->isSliderDown());
    QCOMPARE(runs.count(), 0);
    for (int move = 0; move < 6; ++move) {
        at += step;
        QTest::mouseMove(bar, at);
    }
    const int tracked = int(positions.count());
    // Guards against an empty success: if the drag moved nothing, both counts would be 0 and
    // equal. Four pixels are far more than one position, for example over 60 on ScrollBar1, whose
    // 3600 positions share at most 233 pixels, so at least five of the six moves must count.
    QVERIFY2(tracked >= 5, qPrintable(QStringLiteral("%1 positions tracked").arg(tracked)));
    QVERIFY(bar->value() > start);
    QCOMPARE(runs.count(), tracked);
    // Releasing the thumb where it is raises no further run.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    QVERIFY(!bar->isSliderDown());
    QCOMPARE(positions.count(), tracked);
    QCOMPARE(runs.count(), tracked);
}

void WindowTest::keysMoveSliders()
{
    auto form = ShowForm();
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    QScrollBar *bar = form->ScrollBar1;
    // keyClick() sends the key straight to the bar, so the window need not be active here, unlike
    // in tabOrder().
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 2012);
    // Page Down raises the value, by the page step of 10 from 2012 to 2022, because a QScrollBar
    // inverts its controls by default. For the same reason Down adds and Up subtracts further on,
    // even on this horizontal bar.
    QTest::keyClick(bar, Qt::Key_PageDown);
    QCOMPARE(bar->value(), 2022);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->value(), 2021);
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(bar->value(), 3600);
    QCOMPARE(runs.count(), 4);
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(runs.count(), 4);
    QTest::keyClick(bar, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(runs.count(), 5);
    QTest::keyClick(bar, Qt::Key_Down);
    QCOMPARE(bar->value(), 1);
    QTest::keyClick(bar, Qt::Key_Up);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(bar, Qt::Key_PageUp);
    QTest::keyClick(bar, Qt::Key_Left);
    // Five runs up to Home, one each for Down to 1 and Up to 0, and none for the two keys pressed
    // at the minimum.
    QCOMPARE(runs.count(), 7);

    // The target slider's keys move the target down and up.
    QTest::keyClick(form->ScrollBar3, Qt::Key_Down);
    QCOMPARE(form->Shape1->y(), 501);
    QTest::keyClick(form->ScrollBar3, Qt::Key_Right);
    QCOMPARE(form->Shape1->y(), 502);
    QTest::keyClick(form->ScrollBar3, Qt::Key_Up);
    QTest::keyClick(form->ScrollBar3, Qt::Key_Left);
    QCOMPARE(form->Shape1->y(), 500);
    QTest::keyClick(form->ScrollBar3, Qt::Key_PageDown);
    QCOMPARE(form->Shape1->y(), 501);
    QTest::keyClick(form->ScrollBar3, Qt::Key_PageUp);
    QCOMPARE(form->Shape1->y(), 500);
}

void WindowTest::readOut_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    // Only position 0 gives the word. Position 1 is a thirtieth of a percent, which rounds to 0,0
    // % but is still written as a number.
    QTest::newRow("de 0") << "de" << 0 << "monoenergetisch";
    QTest::newRow("de 1") << "de" << 1 << "Geschwindigkeitsdispersion: 0,0 %";
    QTest::newRow("de 3") << "de" << 3 << "Geschwindigkeitsdispersion: 0,1 %";
    QTest::newRow("de 240") << "de" << 240 << "Geschwindigkeitsdispersion: 8,0 %";
    QTest::newRow("en 0") << "en" << 0 << "monoenergetic";
    QTest::newRow("en 1") << "en" << 1 << "Velocity dispersion: 0.0%";
    QTest::newRow("en 3") << "en" << 3 << "Velocity dispersion: 0.1%";
    QTest::newRow("en 240") << "en" << 240 << "Velocity dispersion: 8.0%";
}

void WindowTest::readOut()
{
    QFETCH(QString, language);
    QFETCH(int, position);
    QFETCH(QString, text);

    // The language is chosen before the form is built, so that the form takes its texts from it
    // from the start.
    QVERIFY(UseLanguage(language));
    QCOMPARE(TForm1::dispersionText(position), text);

    auto form = ShowForm();
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    // Elsewhere first, so that the position is a change even if it is 0.
    form->ScrollBar2->setValue(position == 120 ? 60 : 120);
    // Together with the detour above this makes two changes and so two runs, whichever position
    // the row names.
    form->ScrollBar2->setValue(position);
    QCOMPARE(runs.count(), 2);
    QCOMPARE(form->Label5->text(), text);
    QCOMPARE(form->Label5->pos(), QPoint(28, 448));
    // The label must be resized along with its text; left at its old size it would cut off the
    // longer wording or cover picture that should show.
    QCOMPARE(form->Label5->size(), form->Label5->sizeHint());

    // The other sliders leave the read-out alone.
    form->ScrollBar1->setValue(2000);
    form->ScrollBar4->setValue(100);
    form->ScrollBar3->setValue(400);
    QCOMPARE(form->Label5->text(), text);
}

void WindowTest::targetMovesBeforeRun()
{
    auto form = ShowForm();
    QList<int> targetTopAtRun;
    // A direct connection runs the lambda inside the emission of beamRun, so it records where the
    // target stands at that very moment and not after the handler has finished.
    connect(form.get(), &TForm1::beamRun, this, [&] { targetTopAtRun << form->Shape1->y(); });

    form->ScrollBar3->setValue(400);
    // One entry shows that there was one run, and its value that the target had already moved. In
    // the other order the list would hold the old position, 500.
    QCOMPARE(targetTopAtRun, QList<int>({400}));
    QCOMPARE(form->Shape1->geometry(), QRect(246, 400, 97, 12));
    // The beam comes down column 286 and stops one row inside the moved
    // target's top border.
    QCOMPARE(CentralPathEnd(*form), QPoint(286, 400 - kPictureOffset + 1));

    form->ScrollBar3->setValue(kTargetPositionMax);
    QCOMPARE(form->Shape1->y(), kTargetPositionMax);
    QCOMPARE(CentralPathEnd(*form), QPoint(286, 560 - kPictureOffset + 1));

    // On the screen too: the target's fill is at its new place and the
    // path runs through its old one.
    const QImage image = Grab(*form);
    // The target now fills window rows 560 to 571, and (250, 565) is inside its border. The next
    // point, (250, 505), was inside the target at its start position and must show the picture
    // again.
    QCOMPARE(PixelAt(image, {250, 565}), kTargetFill);
    QCOMPARE(PixelAt(image, {250, 505}), QColor(Qt::white));
    // Picture row 497 is window row 505, which the target covered before the move. Blue here means
    // that the beam now passes through to the lower target.
    QCOMPARE(PixelAt(image, InWindow({286, 497})), kBlue);
}

void WindowTest::runReadsTheControls()
{
    auto form = ShowForm();
    // Each of these four calls raises a run of its own. Only the last one sees all four settings,
    // so the comparison fails if a run uses remembered values in place of the current ones.
    form->ScrollBar2->setValue(240);
    form->ScrollBar4->setValue(200);
    form->ScrollBar3->setValue(450);
    form->ScrollBar1->setValue(1900);
    // The arguments are field, dispersion, divergence and target, so ScrollBar4's value comes
    // before ScrollBar3's.
    const BeamRun expected =
        RunBeam(SettingsFromControls(1900, 240, 200, 450), BuiltinFieldPicture());
    BeamPolylines polylines;
    ToPolylines(expected, polylines);
    QCOMPARE(form->PaintBox1->paths(), polylines);
}

void WindowTest::startDrawsThePath()
{
    auto form = ShowForm();
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(runs.count(), 1);

    const QImage image = Grab(*form);
    // All five particles leave the accelerator along row 428 ...
    for (int x = 94; x < 470; ++x)
        QCOMPARE(PixelAt(image, InWindow({x, 428})), kBlue);
    // ... and after the three sectors end in the target at (286, 493).
    QCOMPARE(CentralPathEnd(*form), QPoint(286, 493));
    QCOMPARE(PixelAt(image, InWindow({286, 493})), kBlue);
    // The last stretch runs straight down column 286 to row 493, which is 500 - 8 + 1: one row
    // inside the target's top border.
    for (int y = 300; y <= 493; ++y)
        QCOMPARE(PixelAt(image, InWindow({286, y})), kBlue);
    // With dispersion and divergence at 0 the particles do not differ, so all the paths must be
    // equal, point for point.
    for (const std::vector<PixelPoint> &path : form->PaintBox1->paths())
        QCOMPARE(path, form->PaintBox1->paths()[0]);
    // The path goes over the read-out and the target's outline; the target's
    // fill and outline show elsewhere.
    QCOMPARE(PixelAt(image, {250, 505}), kTargetFill);
    // The target's top left corner. The next point is its bottom right one: 246 + 97 - 1 = 342 and
    // 500 + 12 - 1 = 511.
    QCOMPARE(PixelAt(image, {246, 500}), QColor(Qt::black));
    QCOMPARE(PixelAt(image, {342, 511}), QColor(Qt::black));
    // Column 294 of the window is picture column 286, so this is where the beam crosses the
    // target's top border: the path is painted over the outline.
    QCOMPARE(PixelAt(image, {294, 500}), kBlue);
    // The panels and the window keep their colours.
    QCOMPARE(PixelAt(image, {936, 28}), kPanelColour);
    // In Panel2 this is the point (20, 40), in the gap between Label10, which ends at row 37, and
    // Label11, which starts at row 42.
    QCOMPARE(PixelAt(image, {28, 624}), kPanelColour);
    QCOMPARE(PixelAt(image, {1050, 700}), kWindowColour);
    // The picture itself is never drawn into.
    QCOMPARE(form->Image1->image(), PictureImage(BuiltinFieldPicture()));
}

void WindowTest::startTwiceDrawsTheSame()
{
    auto form = ShowForm();
    form->ScrollBar2->setValue(120); // paths that differ from one another
    form->Button1->click();
    const QImage first = Grab(*form);
    form->Button1->click();
    QCOMPARE(Grab(*form), first);

    // A run replaces the previous paths: back at the start-up field strength
    // the picture is the same as with no run between.
    form->ScrollBar1->setValue(3000);
    // Without this check the next comparison could pass even if the field slider had no effect on
    // the picture.
    QVERIFY(Grab(*form) != first);
    form->ScrollBar1->setValue(kFieldPositionStartup);
    QCOMPARE(Grab(*form), first);
}

void WindowTest::tabOrder()
{
    auto form = ShowForm();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->ScrollBar1->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), form->ScrollBar1);

    // The beam in motion's controls beside the target's slider from the
    // top, then the buttons from left to right as drawn: Zurücksetzen,
    // Start, Ende, Info. The info page's button is hidden.
    const QList<QWidget *> expected{form->ScrollBar2, form->ScrollBar4, form->ScrollBar3,
                                    form->Button7,    form->Button8,    form->Button9,
                                    form->ComboBox2,  form->Button5,    form->Button1,
                                    form->Button3,    form->Button2,    form->ScrollBar1};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form->Button2);

    // On the info page the focus waits on Zurück, and Tab goes between its
    // two buttons, left to right.
    form->Button2->click();
    QCOMPARE(QApplication::focusWidget(), form->Button4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Button6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Button4);
    // On the second page Zurück is the only one.
    form->Button6->click();
    QCOMPARE(QApplication::focusWidget(), form->Button4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Button4);
}

void WindowTest::infoPage()
{
    auto form = ShowForm();
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    form->Button2->click();
    QVERIFY(form->Panel3->isVisible());
    QCOMPARE(runs.count(), 0);
    // It covers the picture and both panels.
    QCOMPARE(form->Panel3->geometry(),
             form->Image1->geometry() | form->Panel1->geometry() | form->Panel2->geometry());
    // Checks the stacking and not just the rectangle: at a point on the Start button the window
    // finds the info page. The point lies below the page's image, which ends at its row 592, so
    // the answer is the panel itself.
    QCOMPARE(form->childAt(form->Button1->mapTo(form.get(), QPoint(5, 5)))->objectName(),
             QStringLiteral("Panel3"));

    QTest::mouseClick(form->Button4, Qt::LeftButton);
    QVERIFY(!form->Panel3->isVisible());
    // Opening the page ran nothing, so this one run comes from going back. It is made with the
    // start-up settings and leaves the path on row 428 drawn.
    QCOMPARE(runs.count(), 1);
    QCOMPARE(form->Label5->text(), QStringLiteral("monoenergetisch"));
    QCOMPARE(form->Shape1->y(), 500);
    QCOMPARE(PixelAt(Grab(*form), InWindow({200, 428})), kBlue);
}

// The side panel shows while one of its sections does, beside the rest of
// the layout, which stays where it is; a window of its own size grows to
// show it, and the info page takes the keyboard from it as from the rest.
void WindowTest::sidePanel()
{
    auto form = ShowForm();
    QVERIFY(form->Panel4->isHidden());
    auto *first = new QLabel(QStringLiteral("first"));
    auto *second = new QLabel(QStringLiteral("second"));
    form->Panel4->setSection(design::SidePanelSection::Record, second);
    form->Panel4->setSection(design::SidePanelSection::TaskCard, first);
    QVERIFY(form->Panel4->isHidden());

    QSignalSpy shown(form->Panel4, &SidePanel::shownChanged);
    form->Panel4->showSection(design::SidePanelSection::Record, true);
    QCOMPARE(shown.count(), 1);
    QVERIFY(form->Panel4->isVisible());
    QCOMPARE(form->Panel4->geometry(), QRect(1009, 8, 260, 657));
    QCOMPARE(form->Panel1->geometry(), QRect(736, 8, 265, 569));
    QCOMPARE(form->width(), 1277);
    form->Panel4->showSection(design::SidePanelSection::TaskCard, true);
    QCOMPARE(shown.count(), 1);
    QCoreApplication::processEvents();
    // In the order of the sections, whatever the order they were set in.
    QVERIFY(first->mapTo(form->Panel4, QPoint()).y() < second->mapTo(form->Panel4, QPoint()).y());

    form->Button2->click();
    QVERIFY(!form->Panel4->isEnabled());
    form->Button4->click();
    QVERIFY(form->Panel4->isEnabled());

    form->Panel4->showSection(design::SidePanelSection::Record, false);
    QVERIFY(form->Panel4->isVisible());
    form->Panel4->showSection(design::SidePanelSection::TaskCard, false);
    QVERIFY(form->Panel4->isHidden());
    QCOMPARE(shown.count(), 2);
}

void WindowTest::endeClosesTheWindow()
{
    auto form = ShowForm();
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    // Closing hides the window, while the form object lives on in its pointer, so it can still be
    // asked for its state.
    QVERIFY(!form->isVisible());
    QCOMPARE(runs.count(), 0);
}

void WindowTest::qtTextsAreGerman()
{
    // translate() returns the source text when no translator knows it, so German here shows that
    // Qt's own catalogue is loaded besides the program's texts. The string is from a scroll bar's
    // context menu.
    QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"),
             QStringLiteral("Hierher scrollen"));
}

void WindowTest::describedForAssistiveTechnology_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // the slider's label; empty for a button
    QTest::addColumn<QString>("largest"); // a slider's largest value, as its description says it

    // clang-format off
    QTest::newRow("ScrollBar1") << "Magnetfeld B" << "Label1" << "3,6";
    QTest::newRow("ScrollBar2") << "Dispersion der Geschwindigkeit" << "Label2" << "0,24";
    QTest::newRow("ScrollBar4") << "Divergenz des Strahlenbündels" << "Label3" << "0,2";
    QTest::newRow("ScrollBar3") << "Position des Targets" << "Label4" << "552";
    QTest::newRow("Button1") << "Start" << "" << "";
    QTest::newRow("Button3") << "Ende" << "" << "";
    QTest::newRow("Button2") << "Info" << "" << "";
    QTest::newRow("Button4") << "Zurück" << "" << "";
    QTest::newRow("Button5") << "Zurücksetzen" << "" << "";
    // clang-format on
}

void WindowTest::describedForAssistiveTechnology()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, largest);

    TForm1 form;
    auto *control = form.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    // As a screen reader asks for them.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    const QString description = accessible->text(QAccessible::Description);
    QVERIFY2(description.endsWith(QLatin1Char('.')), qPrintable(description));
    QVERIFY2(description.contains(largest), qPrintable(description));

    if (!caption.isEmpty()) {
        auto *label = form.findChild<QLabel *>(caption);
        QVERIFY(label);
        QCOMPARE(label->text(), name);
        // The buddy ties the caption to its slider, so that the label's text can serve as the
        // slider's name and its mnemonic leads there.
        QCOMPARE(label->buddy(), control);
    }
}

void WindowTest::valueShownAndTold_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");   // the value label beside the slider
    QTest::addColumn<QString>("toolTip"); // the words in its tooltip
    QTest::addColumn<double>("number");   // its value, as a screen reader is told it
    // clang-format off
    QTest::newRow("field") << "de" << "ScrollBar1" << 2500 << "B = 2,500" << "B = 2,500" << 2.5;
    QTest::newRow("no field") << "de" << "ScrollBar1" << 0 << "B = 0,000" << "B = 0,000" << 0.0;
    QTest::newRow("field, en") << "en" << "ScrollBar1" << 3600 << "B = 3.600" << "B = 3.600" << 3.6;
    QTest::newRow("dispersion") << "de" << "ScrollBar2" << 120 << "Schritt 4,0 %, ±8,0 %" << "Dispersion b = 0,120: Geschwindigkeitsschritt 4,0 % zwischen benachbarten Elektronen, insgesamt ±8,0 %" << 0.12;
    QTest::newRow("dispersion, largest") << "de" << "ScrollBar2" << 240 << "Schritt 8,0 %, ±16,0 %" << "Dispersion b = 0,240: Geschwindigkeitsschritt 8,0 % zwischen benachbarten Elektronen, insgesamt ±16,0 %" << 0.24;
    QTest::newRow("dispersion, en") << "en" << "ScrollBar2" << 3 << "step 0.1%, ±0.2%" << "Dispersion b = 0.003: speed step 0.1% between neighbouring electrons, ±0.2% in all" << 0.003;
    QTest::newRow("divergence") << "de" << "ScrollBar4" << 50 << "±33,3 mrad" << "Divergenz c = 0,050: größter Startwinkel ±33,3 mrad (1,91°) ohne Dispersion" << 0.05;
    QTest::newRow("divergence, en") << "en" << "ScrollBar4" << 200 << "±132.6 mrad" << "Divergence c = 0.200: largest start angle ±132.6 mrad (7.59°) without dispersion" << 0.2;
    QTest::newRow("target, top") << "de" << "ScrollBar3" << 255 << "Zeile 247" << "Oberkante des Targets in Bildzeile 247" << 247.0;
    QTest::newRow("target, bottom, en") << "en" << "ScrollBar3" << 560 << "Row 552" << "Top edge of the target on picture row 552" << 552.0;
    // clang-format on
}

void WindowTest::valueShownAndTold()
{
    QFETCH(QString, language);
    QFETCH(QString, slider);
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(QString, toolTip);
    QFETCH(double, number);

    QVERIFY(UseLanguage(language));
    TForm1 form;
    auto *bar = form.findChild<QScrollBar *>(slider);
    QVERIFY(bar);
    QVERIFY(!bar->toolTip().isEmpty());
    bar->setValue(position);
    QCOMPARE(bar->toolTip(), toolTip);
    // A screen reader hears a slider with the label's number, in words.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(accessible->role(), QAccessible::Slider);
    QCOMPARE(accessible->text(QAccessible::Value), toolTip);
    QCOMPARE(accessible->valueInterface()->currentValue().toDouble(), number);
    const QList<QLabel *> valueLabels{form.Label6, form.Label7, form.Label8, form.Label9};
    const QList<QScrollBar *> sliders{form.ScrollBar1, form.ScrollBar2, form.ScrollBar4,
                                      form.ScrollBar3};
    QLabel *valueLabel = valueLabels[sliders.indexOf(bar)];
    QCOMPARE(valueLabel->text(), label);
    QCOMPARE(valueLabel->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // The whole value fits its box, and stays clear of the caption that
    // shares its row.
    const QFontMetrics metrics(valueLabel->font());
    QVERIFY2(metrics.horizontalAdvance(label) <= valueLabel->width(), qPrintable(label));
    const int valueLeft = valueLabel->geometry().right() - metrics.horizontalAdvance(label);
    for (const QLabel *caption : {form.Label1, form.Label2, form.Label3, form.Label4}) {
        const bool sameRow = caption->y() < valueLabel->geometry().bottom() &&
                             valueLabel->y() < caption->geometry().bottom();
        if (sameRow)
            QVERIFY(valueLeft >
                    caption->x() +
                        QFontMetrics(caption->font()).horizontalAdvance(caption->text()));
    }
}

// A screen reader is told each slider's range in the numbers its label
// shows, and may set a number: the nearest position within the range.
void WindowTest::screenReaderSetsTheShownNumber_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<QVariant>("set");
    QTest::addColumn<int>("position"); // the position it sets; -1: none
    // clang-format off
    QTest::newRow("field") << "ScrollBar1" << 0.0 << 3.6 << 0.001 << QVariant(2.5) << 2500;
    // 1.23456 is position 1234.56, which has to be rounded to 1235 and not cut down to 1234.
    QTest::newRow("field, between positions") << "ScrollBar1" << 0.0 << 3.6 << 0.001 << QVariant(1.23456) << 1235;
    // A thousand times this is far beyond what an int can hold, so the number has to be limited to
    // the range before it becomes a position.
    QTest::newRow("field, above the range") << "ScrollBar1" << 0.0 << 3.6 << 0.001 << QVariant(1e300) << 3600;
    // NaN compares false with everything and would slip past a plain range check. The slider has
    // to stay where it is, as with a word that is no number in the next row.
    QTest::newRow("field, not a number") << "ScrollBar1" << 0.0 << 3.6 << 0.001 << QVariant(qQNaN()) << -1;
    QTest::newRow("field, a word") << "ScrollBar1" << 0.0 << 3.6 << 0.001 << QVariant(QStringLiteral("viel")) << -1;
    QTest::newRow("dispersion") << "ScrollBar2" << 0.0 << 0.24 << 0.003 << QVariant(0.12) << 120;
    // An int and not a double in the variant: both have to be accepted. Row 300 is position 300 +
    // 8 = 308.
    QTest::newRow("target, a row") << "ScrollBar3" << 247.0 << 552.0 << 1.0 << QVariant(300) << 308;
    QTest::newRow("target, below the range") << "ScrollBar3" << 247.0 << 552.0 << 1.0 << QVariant(-5) << 255;
    // clang-format on
}

void WindowTest::screenReaderSetsTheShownNumber()
{
    QFETCH(QString, slider);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(QVariant, set);
    QFETCH(int, position);

    TForm1 form;
    auto *bar = form.findChild<QScrollBar *>(slider);
    QVERIFY(bar);
    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(bar)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toDouble(), minimum);
    QCOMPARE(value->maximumValue().toDouble(), maximum);
    // The step is told in the same unit as the value: ScrollBar2's step of 3 positions is 0.003.
    QCOMPARE(value->minimumStepSize().toDouble(), step);
    // Kept for the rows that expect no change, where the position has to be the one from before
    // the call.
    const int before = bar->value();
    value->setCurrentValue(set);
    QCOMPARE(bar->value(), position < 0 ? before : position);
}

// Keys and the mouse change the value labels as they change the sliders.
void WindowTest::valueLabelsFollowKeysAndMouse()
{
    auto form = ShowForm();
    QTest::keyClick(form->ScrollBar1, Qt::Key_Right);
    QCOMPARE(form->Label6->text(), QStringLiteral("B = 2,012"));
    QTest::keyClick(form->ScrollBar2, Qt::Key_End);
    QCOMPARE(form->Label7->text(), QStringLiteral("Schritt 8,0 %, ±16,0 %"));
    QTest::keyClick(form->ScrollBar3, Qt::Key_Up);
    QCOMPARE(form->Label9->text(), QStringLiteral("Zeile 491"));
    // The divergence slider's right arrow.
    QScrollBar *bar = form->ScrollBar4;
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
    QCOMPARE(bar->value(), 1);
    // atan(2 * 0.001 / 3) = 0.667 mrad.
    QCOMPARE(form->Label8->text(), QStringLiteral("±0,7 mrad"));
    // Shown on the screen too, white on the panel.
    const QImage value = form->Label8->grab().toImage();
    bool white = false;
    for (int y = 0; y < value.height(); ++y)
        for (int x = value.width() / 2; x < value.width(); ++x)
            white = white || value.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(white);
    QCOMPARE(value.pixelColor(0, 0), kPanelColour);
}

// While the thumb is held the value shows at once, and follows every
// position the thumb passes.
void WindowTest::toolTipFollowsTheDraggedThumb()
{
    auto form = ShowForm();
    QScrollBar *bar = form->ScrollBar1;
    QPoint at = ThumbRect(bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    // A tooltip normally waits for the mouse to rest. Here it has to be up as soon as the press
    // returns, without any wait in the test.
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("B = 2,011"));
    for (int move = 0; move < 3; ++move) {
        at += QPoint(4, 0);
        QTest::mouseMove(bar, at);
    }
    QVERIFY(bar->value() > kFieldPositionStartup);
    // Rules out that the comparison below passes with two texts that both still say the start
    // value.
    QVERIFY(bar->toolTip() != QStringLiteral("B = 2,011"));
    QCOMPARE(QToolTip::text(), bar->toolTip());
    // Ends the drag, so that the bar is not destroyed with its thumb still held and the button
    // does not stay down for a later test.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
}

// Supplies main() with a QApplication, which widgets need before the first of them is built. The
// moc output included after it is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
