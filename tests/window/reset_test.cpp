// "Zurücksetzen": whatever the settings, it brings back the window as it is
// after Start at start-up, with a single run. The command line's settings
// take the same road to the sliders.

#include "scene/scene_painter.h"
#include "sim/builtin_field.h"
#include "tests/support/window_fixtures.h"
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "view/controls.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace quorastel;

namespace {

using Settle = std::function<void(TForm1 &)>;

std::unique_ptr<TForm1> ShowForm()
{
    return fixtures::ShowForm();
}

// Renders the window with its child widgets off the widget tree, so two windows can be compared
// without a screenshot of the desktop.
QImage Grab(TForm1 &form)
{
    return form.grab().toImage();
}

} // namespace

// Lets a test table hold a Settle in a column, which addColumn and QFETCH need. It stands at
// global scope because the macro cannot be used inside a namespace.
Q_DECLARE_METATYPE(Settle)

class ResetTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this by its name once, before the first test, so the reference image is ready
    // for every row.
    void initTestCase();
    void bringsBackTheStartUpWindow_data();
    void bringsBackTheStartUpWindow();
    void commandLineSettings();

private:
    // Taken from a window of this same process, so fonts, style and screen scale match those of
    // the windows compared with it.
    QImage m_startUp; // the window after Start, right after start-up
};

void ResetTest::initTestCase()
{
    auto form = ShowForm();
    form->Button1->click();
    m_startUp = Grab(*form);
}

void ResetTest::bringsBackTheStartUpWindow_data()
{
    QTest::addColumn<Settle>("settle");
    // The rows are built before their window exists, so a slider is named by a pointer to member
    // and looked up when the row runs. Home moves it to its minimum, End to its maximum.
    const auto key = [](quorastel::ScrollBar *TForm1::*slider, Qt::Key key) {
        return Settle([slider, key](TForm1 &form) { QTest::keyClick(form.*slider, key); });
    };
    // With no run before it, the reset must start the first one itself.
    QTest::newRow("start-up, no run yet") << Settle([](TForm1 &) {});
    QTest::newRow("start-up, after Start") << Settle([](TForm1 &form) { form.Button1->click(); });
    QTest::newRow("strongest field") << key(&TForm1::ScrollBar1, Qt::Key_End);
    QTest::newRow("no field") << key(&TForm1::ScrollBar1, Qt::Key_Home);
    QTest::newRow("widest dispersion") << key(&TForm1::ScrollBar2, Qt::Key_End);
    QTest::newRow("widest divergence") << key(&TForm1::ScrollBar4, Qt::Key_End);
    QTest::newRow("target at the top") << key(&TForm1::ScrollBar3, Qt::Key_Home);
    QTest::newRow("everything moved")
        << Settle([](TForm1 &form) { fixtures::SetSliders(form, 3100, 240, 130, 300); });
    QTest::newRow("everything moved, then the info page") << Settle([](TForm1 &form) {
        fixtures::SetSliders(form, 1700, 99, 200, 560);
        form.Button2->click();
        form.Button4->click();
    });
}

void ResetTest::bringsBackTheStartUpWindow()
{
    QFETCH(Settle, settle);
    auto form = ShowForm();
    settle(*form);
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    QSignalSpy moves(form->ScrollBar1, &QScrollBar::valueChanged);

    form->Button5->click();

    QCOMPARE(runs.count(), 1);
    QCOMPARE(moves.count(), 0); // no slider raised a run of its own
    QCOMPARE(form->ScrollBar1->value(), kFieldPositionStartup);
    QCOMPARE(form->ScrollBar2->value(), kDispersionPositionStartup);
    QCOMPARE(form->ScrollBar4->value(), kDivergencePositionStartup);
    QCOMPARE(form->ScrollBar3->value(), kTargetPositionStartup);
    QCOMPARE(form->Shape1->y(), kTargetPositionStartup);
    QCOMPARE(form->Label5->text(), QStringLiteral("monoenergetisch"));
    QCOMPARE(form->Label6->text(), QStringLiteral("B = 2,011"));
    QCOMPARE(form->Label9->text(), QStringLiteral("Zeile 492"));
    QCOMPARE(form->ScrollBar2->toolTip(),
             QStringLiteral("Dispersion b = 0,000: Geschwindigkeitsschritt 0,0 % zwischen "
                            "benachbarten Elektronen, insgesamt ±0,0 %"));
    BeamPolylines startUpPaths;
    ToPolylines(RunBeam(StartupSettings(), BuiltinFieldPicture()), startUpPaths);
    QCOMPARE(form->PaintBox1->paths(), startUpPaths);
    // Pixel for pixel: picture, paths, target, read-out, sliders and labels.
    QCOMPARE(Grab(*form), m_startUp);
}

// quorastel --field 2.5 ...: the sliders stand where the tracer's options
// put the run, a value between two positions at the nearer one, and the
// window shows that run, once.
void ResetTest::commandLineSettings()
{
    const std::vector<std::string_view> arguments{
        "--field", "2.5", "--dispersion=0.04", "--divergence", "0.0496", "--target-top", "300"};
    const WindowOptions options = ParseWindowArguments(arguments, {"de"});
    // Ends the test here if there are no settings, before they are dereferenced below.
    QVERIFY(options.settings);
    auto form = ShowForm();
    QSignalSpy runs(form.get(), &TForm1::beamRun);

    form->showSettings(*options.settings);

    QCOMPARE(runs.count(), 1);
    // Positions are thousandths: 2.5 gives 2500, 0.04 gives 40, and 0.0496 lies at 49.6, so it
    // goes to 50.
    QCOMPARE(form->ScrollBar1->value(), 2500);
    QCOMPARE(form->ScrollBar2->value(), 40);
    QCOMPARE(form->ScrollBar4->value(), 50);
    // The slider and Shape1 count in window coordinates, 8 more than the picture row in the option
    // and in Label9: row 300 stands at 308.
    QCOMPARE(form->ScrollBar3->value(), 308);
    QCOMPARE(form->Shape1->y(), 308);
    QCOMPARE(form->Label6->text(), QStringLiteral("B = 2,500"));
    QCOMPARE(form->Label9->text(), QStringLiteral("Zeile 300"));
    QCOMPARE(form->Label5->text(), QStringLiteral("Geschwindigkeitsdispersion: 1,3 %"));
    BeamPolylines paths;
    // The expected run starts from the slider positions, so it uses the rounded divergence at 50
    // and not the 0.0496 that was typed.
    ToPolylines(RunBeam(SettingsFromControls(2500, 40, 50, 308), BuiltinFieldPicture()), paths);
    QCOMPARE(form->PaintBox1->paths(), paths);
}

QTEST_MAIN(ResetTest)
#include "reset_test.moc"
