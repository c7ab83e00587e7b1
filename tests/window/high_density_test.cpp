// The window on a screen of twice the pixel density (QT_SCALE_FACTOR=2).

#include "scene/scene_painter.h"
#include "sim/builtin_field.h"
#include "tests/support/window_fixtures.h"
#include "translations/languages.h"
#include "ui/Unit1.h"

#include <QTest>

using namespace quorastel;
using quorastel::fixtures::Grab;
using quorastel::fixtures::InWindow;
using quorastel::fixtures::ShowForm;

namespace {

const QColor kBlue{0, 0, 255};

} // namespace

class HighDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UseLanguage(kGermanCode)); }
    void highDensityScreen();
};

// On a screen of twice the pixel density the layout keeps its logical
// pixels, the picture's pixels stay sharp and the paths stay on them.
void HighDensityTest::highDensityScreen()
{
    auto form = ShowForm();
    QCOMPARE(form->devicePixelRatio(), 2.0); // run with QT_SCALE_FACTOR=2
    QCOMPARE(form->Image1->geometry(), QRect(8, 8, 720, 570));

    const FieldPicture &picture = BuiltinFieldPicture();
    QImage image = Grab(*form);
    QCOMPARE(image.size(), form->size() * 2);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = InWindow({x, y});
            if (form->Shape1->geometry().contains(at) || form->Label5->geometry().contains(at))
                continue;
            const Colour colour = picture.pixel(x, y);
            const QRgb expected = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (image.pixel(2 * at.x() + dx, 2 * at.y() + dy) != expected)
                        QFAIL(qPrintable(
                            QStringLiteral("picture pixel (%1, %2) is not sharp").arg(x).arg(y)));
        }

    // The target's outline is one logical pixel wide, its fill inside.
    QCOMPARE(image.pixelColor(2 * 246, 2 * 500), QColor(Qt::black));
    QCOMPARE(image.pixelColor(2 * 246 + 1, 2 * 500 + 1), QColor(Qt::black));
    QCOMPARE(image.pixelColor(2 * 342 + 1, 2 * 511 + 1), QColor(Qt::black));
    QCOMPARE(image.pixelColor(2 * 247, 2 * 501), kTargetFill);
    QCOMPARE(image.pixelColor(2 * 341 + 1, 2 * 510 + 1), kTargetFill);

    // Each point of the path lies on the device pixels of its picture pixel.
    form->Button1->click();
    image = Grab(*form);
    const QRgb blue = kBlue.rgb();
    // The straight start along picture row 428 is one picture pixel wide:
    // exactly the two device rows of that row (right of where the paths
    // come down again through column 286).
    const int row = 2 * InWindow({0, 428}).y();
    for (int x = 300; x < 460; ++x) {
        const int column = 2 * InWindow({x, 0}).x();
        QCOMPARE(image.pixelColor(column, row - 1), QColor(Qt::white));
        QCOMPARE(image.pixel(column, row), blue);
        QCOMPARE(image.pixel(column + 1, row + 1), blue);
        QCOMPARE(image.pixelColor(column, row + 2), QColor(Qt::white));
    }
    for (const PixelPoint &point : form->PaintBox1->paths()[2]) {
        const QPoint at = InWindow({point.x, point.y}) * 2;
        bool onIt = false;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                onIt = onIt || image.pixel(at.x() + dx, at.y() + dy) == blue;
        QVERIFY2(
            onIt,
            qPrintable(
                QStringLiteral("no blue at picture point (%1, %2)").arg(point.x).arg(point.y)));
    }
}

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
