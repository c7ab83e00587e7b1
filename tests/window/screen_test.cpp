// What the window shows after it has been repainted in parts, run by run,
// is what a fresh paint of the whole window shows, device pixel for device
// pixel: the paths' changed pixels written straight into the backing store,
// and a slider's thumb and the plot's marker repainted alone as they move. The whole backing store
// is compared, the picture area, the sliders and the panels, at the whole
// scale factors that --zoom sets (run under QT_SCALE_FACTOR). At a
// fractional one the edges of widgets cut through device pixels, which show
// whatever was painted there last: there scaled_window_test.cpp compares the
// picture's inside.

#include "tests/support/tracer_process.h"
#include "tests/support/window_fixtures.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "view/controls.h"

#include <QAction>
#include <QBackingStore>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <vector>

using namespace quorastel;

namespace {

// The window's backing store as it stands, device pixel for device pixel:
// what the screen is shown.
QImage BackingStore(QWidget &window)
{
    QBackingStore *store = window.backingStore();
    store->beginPaint(QRegion());
    QPaintDevice *device = store->paintDevice();
    QImage shown =
        device->devType() == QInternal::Image ? static_cast<QImage *>(device)->copy() : QImage();
    store->endPaint();
    shown.setDevicePixelRatio(1);
    return shown;
}

// The window painted anew, whole, at the screen's density.
QImage FreshPaint(QWidget &window)
{
    QImage painted = window.grab().toImage();
    painted.setDevicePixelRatio(1);
    return painted;
}

// Lets everything pending be painted, the plot's curve among it; a widget
// just shown (the legend) has its paint asked for by an event of its own.
void PaintPending(TForm1 &form)
{
    while (form.PaintBox2->isPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

struct Step
{
    const char *what;
    std::function<void(TForm1 &)> act;
};

} // namespace

class ScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UseLanguage(kGermanCode)); }
    void partialRepaintsLeaveAFreshPaint();
};

void ScreenTest::partialRepaintsLeaveAFreshPaint()
{
    auto form = fixtures::ShowForm();
    qInfo("device pixel ratio %g", form->devicePixelRatio());
    const auto field = [](int position) {
        return [position](TForm1 &f) { f.ScrollBar1->setValue(position); };
    };
    const auto stepField = [](int by, int times) {
        return [by, times](TForm1 &f) {
            for (int i = 0; i < times; ++i)
                f.ScrollBar1->setValue(f.ScrollBar1->value() + by);
        };
    };
    const std::vector<Step> steps{
        {"start-up run", [](TForm1 &f) { f.Button1->click(); }},
        {"fanned out",
         [](TForm1 &f) {
             f.ScrollBar2->setValue(kDispersionPositionMax);
             f.ScrollBar4->setValue(kDivergencePositionMax);
         }},
        {"field one position up", stepField(1, 1)},
        {"field up position by position", stepField(1, 40)},
        {"field down in steps of the thumb's pixels", stepField(-15, 12)},
        {"strong field", field(3300)},
        {"field at its minimum", field(0)},
        {"field leaving its minimum", field(1)},
        {"field at its maximum", field(kFieldPositionMax)},
        {"field back from its maximum", field(kFieldPositionMax - 7)},
        {"start-up field", field(kFieldPositionStartup)},
        {"target up, under the paths", [](TForm1 &f) { f.ScrollBar3->setValue(420); }},
        {"target down step by step",
         [](TForm1 &f) {
             for (int top = 420; top < 440; ++top)
                 f.ScrollBar3->setValue(top);
         }},
        {"dispersion: a new read-out", [](TForm1 &f) { f.ScrollBar2->setValue(120); }},
        {"field after the new read-out", stepField(3, 5)},
        {"colours by speed, with their legend", [](TForm1 &f) { f.MenuItem6->trigger(); }},
        {"field in colours", stepField(-2, 10)},
        {"all blue again", [](TForm1 &f) { f.MenuItem6->trigger(); }},
        {"info page shown", [](TForm1 &f) { f.Button2->click(); }},
        {"a run under the info page", [](TForm1 &f) { f.Button1->click(); }},
        {"info page left", [](TForm1 &f) { f.Button4->click(); }},
        {"field after the info page", stepField(1, 3)},
        {"in English", [](TForm1 &f) { f.MenuItem5Click(QStringLiteral("en")); }},
        {"field in English", stepField(-1, 3)},
        {"in German", [](TForm1 &f) { f.MenuItem5Click(kGermanCode); }},
        {"narrow beam, paths over one another",
         [](TForm1 &f) {
             f.ScrollBar2->setValue(0);
             f.ScrollBar4->setValue(0);
         }},
        {"another picture under the paths",
         [](TForm1 &f) { f.Image1->setImage(f.Image1->image().mirrored(true, false)); }},
        {"field over the other picture", stepField(2, 5)},
        {"reset", [](TForm1 &f) { f.Button5->click(); }},
        {"window smaller than the picture", [](TForm1 &f) { f.resize(500, 400); }},
        {"fanned out in the smaller window",
         [](TForm1 &f) {
             f.ScrollBar2->setValue(kDispersionPositionMax);
             f.ScrollBar4->setValue(kDivergencePositionMax);
         }},
        {"field in the smaller window", stepField(4, 10)},
        {"window at its size again",
         [](TForm1 &f) { f.resize(design::kWindowBounds.width, design::kWindowBounds.height); }},
        {"field in the whole window", stepField(-4, 10)},
    };
    for (const Step &step : steps) {
        step.act(*form);
        PaintPending(*form);
        const QString difference =
            fixtures::ImageDifference(BackingStore(*form), FreshPaint(*form));

        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step.what), difference)));
    }
}

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
