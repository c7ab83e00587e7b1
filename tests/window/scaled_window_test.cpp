// The window at Qt's scale factor (run under QT_SCALE_FACTOR, as --zoom
// sets it): the layout keeps its logical pixels, the picture stays sharp,
// and each path covers exactly the device pixels of the picture pixels it
// takes at scale 1, so that it is one picture pixel wide at any zoom.

#include "scene/scene.h"
#include "scene/scene_painter.h"
#include "sim/builtin_field.h"
#include "tests/support/qt_pen_paths.h"
#include "tests/support/tracer_process.h"
#include "tests/support/window_fixtures.h"
#include "ui/Unit1.h"
#include "view/controls.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <memory>

using namespace quorastel;

namespace {

const QRgb kBlue = qRgb(0, 0, 255);

std::unique_ptr<TForm1> ShowForm()
{
    return fixtures::ShowForm();
}

QImage Grab(TForm1 &form)
{
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A picture whose every pixel names its own place: red and green hold the
// low bits of x and y, blue the high bits over 0x10. No pixel is the paths'
// blue, the target's colours, or the read-out's white.
QImage CoordinatePicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, 0x10 | (x >> 8) | ((y >> 8) << 2)));
    return image;
}

// The picture pixel that a device pixel of CoordinatePicture shows, if it
// shows one.
std::optional<QPoint> PicturePixel(QRgb shown)
{
    const int high = qBlue(shown);
    if (high < 0x10 || high > 0x1f)
        return std::nullopt;
    return QPoint(qRed(shown) | (high & 0x3) << 8, qGreen(shown) | (high >> 2 & 0x3) << 8);
}

// The device pixels that cover the logical rectangle `logical` at `ratio`
// device pixels per logical pixel.
QRect DeviceRect(const QRect &logical, qreal ratio)
{
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio)
        .toAlignedRect();
}

} // namespace

Q_DECLARE_METATYPE(BeamRun)

class ScaledWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutKeepsItsLogicalPixels();
    void pathsCoverWholePicturePixels_data();
    void pathsCoverWholePicturePixels();
    void pictureAreaIsTheScaleOnePictureEnlarged();
    void everyPathPointShows();
    void screenAfterManyRunsIsAFreshPaint();
};

void ScaledWindowTest::layoutKeepsItsLogicalPixels()
{
    auto form = ShowForm();
    const qreal ratio = form->devicePixelRatio();
    qInfo("device pixel ratio %g", ratio);
    QCOMPARE(form->Image1->geometry(), QRect(8, 8, 720, 570));
    QCOMPARE(form->Panel3->geometry(), QRect(8, 8, 993, 657));
    const QImage shown = Grab(*form);
    QCOMPARE(shown.size(), (QSizeF(form->size()) * ratio).toSize());
    // The far corners of both panels, scaled.
    const QPoint panelCorner = DeviceRect(QRect(1000, 664, 1, 1), ratio).center();
    QCOMPARE(shown.pixelColor(panelCorner).lightness() > 60, true); // the panel's bevel
    QCOMPARE(shown.pixelColor(DeviceRect(QRect(990, 640, 1, 1), ratio).center()),
             QColor(60, 60, 60));
}

void ScaledWindowTest::pathsCoverWholePicturePixels_data()
{
    QTest::addColumn<BeamRun>("run");
    const FieldPicture &picture = BuiltinFieldPicture();
    QTest::newRow("start-up") << RunBeam(StartupSettings(), picture);
    QTest::newRow("fanned out") << RunBeam(SettingsFromControls(kFieldPositionStartup,
                                                                kDispersionPositionMax,
                                                                kDivergencePositionMax, 500),
                                           picture);
    QTest::newRow("strong field") << RunBeam(SettingsFromControls(3300, 120, 40, 400), picture);
    // Lines of single pixels through every row and every column, to meet
    // every boundary between two picture pixels.
    BeamRun diagonals;
    for (int i = 0; i < 570; ++i) {
        diagonals[0].points.push_back({i, i});
        diagonals[1].points.push_back({150 + i, 569 - i});
        diagonals[2].points.push_back({i, 569 - i});
        diagonals[3].points.push_back({150 + i, i});
    }
    QTest::newRow("diagonals") << diagonals;
}

void ScaledWindowTest::pathsCoverWholePicturePixels()
{
    QFETCH(BeamRun, run);
    auto form = ShowForm();
    const qreal ratio = form->devicePixelRatio();
    const QSize pictureSize = form->Image1->size();
    form->Image1->setImage(CoordinatePicture(pictureSize));
    const QImage places = Grab(*form); // no paths yet
    form->PaintBox1->showPaths(run);
    form->PaintBox1->repaint();
    const QImage shown = Grab(*form);
    // The pixels that Qt's pen sets for the paths at scale 1.
    const QImage expected = fixtures::QtPenPaths(form->PaintBox1->paths(), pictureSize);

    const QRect picture = DeviceRect(form->Image1->geometry(), ratio);
    const QRect target = DeviceRect(form->Shape1->geometry(), ratio).adjusted(-1, -1, 1, 1);
    const QRect readOut = DeviceRect(form->Label5->geometry(), ratio).adjusted(-1, -1, 1, 1);
    int pathPixels = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); ++x) {
            if (target.contains(x, y) || readOut.contains(x, y))
                continue;
            const std::optional<QPoint> pixel = PicturePixel(places.pixel(x, y));
            if (!pixel)
                QFAIL(qPrintable(
                    QStringLiteral("device pixel (%1, %2) shows no picture pixel").arg(x).arg(y)));
            const bool onPath = expected.pixel(*pixel) == kBlue;
            pathPixels += onPath;
            if ((shown.pixel(x, y) == kBlue) != onPath)
                QFAIL(qPrintable(
                    QStringLiteral("device pixel (%1, %2) of picture pixel (%3, %4) %5 blue")
                        .arg(x)
                        .arg(y)
                        .arg(pixel->x())
                        .arg(pixel->y())
                        .arg(onPath ? "is not" : "is")));
        }
    QVERIFY(pathPixels > 1000);
}

// At a whole scale factor every picture pixel becomes a square of device
// pixels of exactly its colour at scale 1: picture, target and paths alike.
void ScaledWindowTest::pictureAreaIsTheScaleOnePictureEnlarged()
{
    auto form = ShowForm();
    const qreal ratio = form->devicePixelRatio();
    QCOMPARE(ratio, std::floor(ratio)); // run at whole factors only
    const int scale = int(ratio);
    form->ScrollBar2->setValue(kDispersionPositionMax);
    form->ScrollBar3->setValue(400);
    const QImage shown = Grab(*form);

    const Scene scene{PictureImage(BuiltinFieldPicture()),
                      form->Shape1->geometry().translated(-8, -8), QString(),
                      form->PaintBox1->layer(), std::nullopt};
    const QImage expected = RenderScene(scene);
    const QRect readOut = form->Label5->geometry().translated(-8, -8);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // The read-out's text is drawn sharper than a picture pixel.
            if (readOut.contains(x, y))
                continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    if (shown.pixel((x + 8) * scale + dx, (y + 8) * scale + dy) !=
                        expected.pixel(x, y))
                        QFAIL(
                            qPrintable(QStringLiteral("picture pixel (%1, %2) differs at scale %3")
                                           .arg(x)
                                           .arg(y)
                                           .arg(scale)));
        }
}

// At any scale every point of every path shows where it lies.
void ScaledWindowTest::everyPathPointShows()
{
    auto form = ShowForm();
    const qreal ratio = form->devicePixelRatio();
    form->ScrollBar2->setValue(kDispersionPositionMax);
    form->ScrollBar4->setValue(kDivergencePositionMax);
    const QImage shown = Grab(*form);
    const QRect inner = form->Image1->rect().adjusted(1, 1, -1, -1);
    for (const std::vector<PixelPoint> &path : form->PaintBox1->paths())
        for (const PixelPoint &pathPoint : path) {
            const QPoint point(pathPoint.x, pathPoint.y);
            if (!inner.contains(point))
                continue;
            const QPoint at = DeviceRect(QRect(point + QPoint(8, 8), QSize(1, 1)), ratio).center();
            bool blue = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    blue = blue || shown.pixel(at + QPoint(dx, dy)) == kBlue;
            if (!blue)
                QFAIL(qPrintable(QStringLiteral("path point (%1, %2) does not show")
                                     .arg(point.x())
                                     .arg(point.y())));
        }
}

// Each run repaints only where its paths differ from the last run's; what
// the screen then shows is what painting the whole window anew shows, also
// where a logical pixel's edge cuts through a device pixel.
void ScaledWindowTest::screenAfterManyRunsIsAFreshPaint()
{
    auto form = ShowForm();
    // The device pixels wholly inside the picture: one that its edge cuts
    // through shows the picture or what lies beside it by chance.
    const QRectF edges(form->Image1->geometry());
    const qreal ratio = form->devicePixelRatio();
    const QRect picture(
        QPoint(qCeil(edges.left() * ratio), qCeil(edges.top() * ratio)),
        QPoint(qFloor(edges.right() * ratio) - 1, qFloor(edges.bottom() * ratio) - 1));
    // What the window's backing store holds, as far as the off-screen
    // platform lets it be read: at a scale factor it gives only as many
    // device pixels as the window has logical ones.
    const auto screen = [&form] {
        QCoreApplication::processEvents();
        return form->screen()
            ->grabWindow(form->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QRect compared = picture & QRect(QPoint(0, 0), screen().size());
    QVERIFY(compared.width() >= 360 && compared.height() >= 260);
    // Fanned paths, moved step by step and by leaps, also off the picture's
    // edge, over the target moved up and down.
    const int settings[][4] = {{kFieldPositionStartup, 240, 200, 500},
                               {2012, 240, 200, 500},
                               {2013, 240, 200, 500},
                               {1500, 240, 200, 450},
                               {3300, 120, 40, 400},
                               {3301, 120, 41, 401},
                               {600, 240, 200, 560},
                               {kFieldPositionStartup, 0, 0, 500}};
    for (const auto &[field, dispersion, divergence, targetTop] : settings) {
        fixtures::SetSliders(*form, field, dispersion, divergence, targetTop);
        const QImage shown = screen().copy(compared);
        const QString difference = fixtures::ImageDifference(shown, Grab(*form).copy(compared));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("B = %1, b = %2, c = %3: %4")
                                                      .arg(field)
                                                      .arg(dispersion)
                                                      .arg(divergence)
                                                      .arg(difference)));
    }
}

QTEST_MAIN(ScaledWindowTest)
#include "scaled_window_test.moc"
