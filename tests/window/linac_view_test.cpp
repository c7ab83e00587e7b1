// The linac view in the window: off, the window is as it was, also after it
// was on; on, its table and the sliders' values are the tracer's --energy
// lines for the same settings (one table of settings with the page's
// tests, tests/support/linac_cases.json); the command line's --energy
// turns it on; an energy of one's own is typed or refused; a screen reader
// is told the numbers once the sliders rest.

#include "options/energy_setting.h"
#include "tests/support/tracer_process.h"
#include "tests/support/window_fixtures.h"
#include "texts/linac_texts.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "ui/side_panel.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <map>
#include <optional>

using namespace quorastel;
using fixtures::ShowForm;

namespace {

const QString kTracer = QStringLiteral(QUORASTEL_TRACE_PROGRAM);
const QString kCases = QStringLiteral(QUORASTEL_LINAC_CASES);

struct LinacCase
{
    QString energy; // as --energy takes it
    int field, dispersion, divergence, target;
};

QList<LinacCase> Cases()
{
    QFile file(kCases);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(kCases));
    QList<LinacCase> cases;
    for (const QJsonValue value : QJsonDocument::fromJson(file.readAll())["cases"].toArray()) {
        const QJsonObject c = value.toObject();
        cases.append({c["energy"].toString(), c["field"].toInt(), c["dispersion"].toInt(),
                      c["divergence"].toInt(), c["target"].toInt()});
    }
    return cases;
}

// The tracer's report with --energy: its name=value pairs, each line's
// under "particle=I" for the particles' and under "" for the others.
using Report = std::map<QString, std::map<QString, QString>>;

Report Traced(const LinacCase &c)
{
    const fixtures::TracerOutcome run = fixtures::RunTracer(
        kTracer, fixtures::TracerSettings(c.field, c.dispersion, c.divergence, c.target) +
                     QStringList{QStringLiteral("--energy"), c.energy});
    if (!run.failure.isEmpty())
        qFatal("%s", qPrintable(run.failure));
    Report report;
    for (const QByteArray &line : run.output.split('\n')) {
        const QStringList pairs = QString::fromLatin1(line).split(' ', Qt::SkipEmptyParts);
        if (pairs.isEmpty())
            continue;
        const QString key =
            pairs.front().startsWith(QStringLiteral("particle=")) ? pairs.front() : QString();
        for (const QString &pair : pairs)
            report[key][pair.section('=', 0, 0)] = pair.section('=', 1);
    }
    return report;
}

// A German number of the window's.
double Number(const QString &shown)
{
    bool ok = false;
    const double value = QString(shown).replace(',', '.').toDouble(&ok);
    if (!ok)
        qFatal("\"%s\" is no number", qPrintable(shown));
    return value;
}

// The window shows a number with `decimals` digits after the comma, the
// tracer the same one with a digit more: both rounded from one value.
bool SameNumber(const QString &shown, const QString &traced, int decimals)
{
    return std::abs(Number(shown) - traced.toDouble()) <= 0.55 * std::pow(10.0, -decimals) + 1e-12;
}

QImage Layout(TForm1 &form)
{
    return fixtures::Grab(form).copy(0, 0, design::kLayoutExtent.width + design::kLayoutMargin,
                                     design::kLayoutExtent.height + design::kLayoutMargin);
}

QTableWidget *Table(TForm1 &form)
{
    return form.linacView()->StringGrid1;
}

} // namespace

class LinacViewTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { UseLanguage(QStringLiteral("de")); }
    void offIsTheWindowAsItWas();
    void tableIsTheTracersReport();
    void commandLineEnergy();
    void energyOfOnesOwn();
    void screenReaderHearsTheNumbersAtRest();
    void motionKeepsEachElectronsOwnTime();
};

// The view off leaves every pixel of the window where it was, before and
// after it was on; on, the side panel shows the table beside the rest and
// the values beside the sliders change, while Label5 keeps its words.
void LinacViewTest::offIsTheWindowAsItWas()
{
    auto form = ShowForm();
    fixtures::SetSliders(*form, 2011, 240, 50, 500);
    const QImage before = Layout(*form);
    const QString readOut = form->Label5->text();

    form->MenuItem21->trigger();
    QVERIFY(form->MenuItem21->isChecked());
    QVERIFY(form->Panel4->isVisible());
    QVERIFY(form->Panel4->isSectionShown(design::SidePanelSection::LinacTable));
    QCOMPARE(form->Label6->text(), QStringLiteral("B = 0,484 T"));
    QCOMPARE(form->Label7->text(), QStringLiteral("Impuls: Schritt 8,0 %, ±16,0 %"));
    QCOMPARE(form->Label5->text(), readOut);
    QCOMPARE(form->ScrollBar1->geometry(), QRect(16, 64, 233, 12)); // the sliders stay put

    form->MenuItem21->trigger();
    QVERIFY(!form->MenuItem21->isChecked());
    QVERIFY(!form->Panel4->isVisible());
    QTRY_COMPARE(fixtures::ImageDifference(Layout(*form), before), QString());
}

void LinacViewTest::tableIsTheTracersReport()
{
    auto form = ShowForm();
    form->MenuItem21->trigger();
    for (const LinacCase &c : Cases()) {
        const QString label = QStringLiteral("--energy %1 at %2, %3, %4, %5")
                                  .arg(c.energy)
                                  .arg(c.field)
                                  .arg(c.dispersion)
                                  .arg(c.divergence)
                                  .arg(c.target);
        form->linacView()->setEnergy(
            ReadEnergySetting(c.energy.toStdString())); // as the command line sets it
        fixtures::SetSliders(*form, c.field, c.dispersion, c.divergence, c.target);
        Report traced = Traced(c);
        const QString field = form->Label6->text();
        QVERIFY2(field.startsWith(QStringLiteral("B = ")) && field.endsWith(QStringLiteral(" T")),
                 qPrintable(label));
        QVERIFY2(SameNumber(field.mid(4).chopped(2), traced[""]["field_tesla"], 3),
                 qPrintable(label));
        const QTableWidget *table = Table(*form);
        for (int row = 0; row < kParticleCount; ++row) {
            const auto cell = [&](LinacColumn column) {
                return table->item(row, static_cast<int>(column))->text();
            };
            const std::map<QString, QString> &electron =
                traced[QStringLiteral("particle=%1").arg(row + 1)];
            const QString at = label + QStringLiteral(", electron %1").arg(row + 1);
            QCOMPARE(cell(LinacColumn::Electron), QString::number(row + 1));
            QVERIFY2(SameNumber(cell(LinacColumn::Momentum), electron.at("momentum_mev_c"), 3),
                     qPrintable(at));
            QVERIFY2(SameNumber(cell(LinacColumn::Energy), electron.at("energy_mev"), 3),
                     qPrintable(at));
            QVERIFY2(SameNumber(cell(LinacColumn::StartAngle), electron.at("angle_mrad"), 1),
                     qPrintable(at));
            QVERIFY2(SameNumber(cell(LinacColumn::FlightTime), electron.at("flight_ns"), 3),
                     qPrintable(at));
            // Where it ends across the target, from its middle column 286,
            // 0.3 mm a pixel; a dash where it does not end there.
            if (electron.at("stop") == QStringLiteral("target")) {
                const int column = electron.at("end").section(',', 0, 0).toInt();
                QVERIFY2(std::abs(Number(cell(LinacColumn::Landing)) - (column - 286) * 0.3) <
                             0.05 + 1e-9,
                         qPrintable(at));
            } else {
                QCOMPARE(cell(LinacColumn::Landing), QStringLiteral("–"));
            }
        }
    }
}

// --energy turns the view on at that energy, which the chooser shows;
// energies that the view cannot take are refused with the tracer's
// message (tests/options holds the whole table).
void LinacViewTest::commandLineEnergy()
{
    const auto parse = [](std::vector<std::string_view> arguments) {
        return ParseWindowArguments(arguments, {"de", "en"});
    };
    const WindowOptions options = parse({"--energy", "9"});
    QCOMPARE(options.energy, std::optional(900));
    QCOMPARE(parse({"--energy=6.5", "--field", "1.8"}).energy, std::optional(650));
    QCOMPARE(parse({}).energy, std::optional<int>());
    for (const auto &[arguments, message] :
         std::vector<std::pair<std::vector<std::string_view>, std::string>>{
             {{"--energy", "30"}, "--energy \"30\" is out of range: it must lie between 1 and 25"},
             {{"--energy=6,5"}, "--energy needs a decimal number such as 2.011, not \"6,5\""},
             {{"--energy"}, "--energy needs a value"}}) {
        try {
            parse(arguments);
            QFAIL(arguments.front().data());
        } catch (const CommandLineError &error) {
            QCOMPARE(std::string(error.what()), message);
        }
    }

    auto form = ShowForm();
    form->showLinacView(*options.energy);
    QVERIFY(form->MenuItem21->isChecked());
    QVERIFY(form->Panel4->isVisible());
    QCOMPARE(form->linacView()->ComboBox1->currentText(), QStringLiteral("9 MeV"));
    QVERIFY(form->PaintBox1->hasPaths()); // the view shows a run
}

// "Andere Energie …": a typed energy, in either language's way, is taken
// and listed; one outside 1 to 25 MeV is refused in a message, and the
// energy on show stays; so it does when the question is cancelled.
void LinacViewTest::energyOfOnesOwn()
{
    auto form = ShowForm();
    form->MenuItem21->trigger();
    LinacView &view = *form->linacView();
    std::optional<QString> typed;
    QStringList refused;
    QString asked;
    view.setEnergyEntryDialogs(
        {[&](QWidget *, const QString &prompt, const QString &) {
             asked = prompt;
             return typed;
         },
         [&](QWidget *, const QString &message) { refused.append(message); }});
    QComboBox *chooser = view.ComboBox1;
    const auto chooseOwn = [&] {
        chooser->setCurrentIndex(chooser->count() - 1);
        emit chooser->activated(chooser->count() - 1);
    };
    const QString atSix = Table(*form)->item(0, 1)->text();

    typed = QStringLiteral("6,5 MeV");
    chooseOwn();
    QCOMPARE(asked,
             QStringLiteral("Kinetische Energie des mittleren Elektrons in MeV, von 1 bis 25:"));
    QCOMPARE(view.energyPosition(), 650);
    QCOMPARE(chooser->currentText(), QStringLiteral("6,5 MeV"));
    QCOMPARE(chooser->itemText(chooser->count() - 1), QStringLiteral("Andere Energie …"));
    QVERIFY(Table(*form)->item(0, 1)->text() != atSix);

    typed = QStringLiteral("30");
    chooseOwn();
    QCOMPARE(refused, QStringList{QStringLiteral("„30“ ist keine Energie von 1 bis 25 MeV.")});
    QCOMPARE(view.energyPosition(), 650);
    QCOMPARE(chooser->currentText(), QStringLiteral("6,5 MeV"));

    typed.reset();
    chooseOwn();
    QCOMPARE(view.energyPosition(), 650);
    QCOMPARE(refused.size(), 1);

    // A clinical energy from the list.
    const int nine = chooser->findText(QStringLiteral("9 MeV"));
    chooser->setCurrentIndex(nine);
    emit chooser->activated(nine);
    QCOMPARE(view.energyPosition(), 900);
    QCOMPARE(chooser->findText(QStringLiteral("6,5 MeV")), -1);
}

// As the hits: the table in words, once the sliders rest.
void LinacViewTest::screenReaderHearsTheNumbersAtRest()
{
    auto form = ShowForm();
    form->MenuItem21->trigger();
    QSignalSpy told(form.get(), &TForm1::hitsAnnounced);
    fixtures::SetSliders(*form, 2011, 120, 0, 500);
    QVERIFY(told.wait(5000));
    const QString words = Table(*form)->accessibleDescription();
    QVERIFY2(words.startsWith(QStringLiteral("Magnetfeld B = 0,484 T für ein mittleres Elektron "
                                             "von 6 MeV. Radius der mittleren Bahn: 4,5 cm.")),
             qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("Elektron 3: Impuls 6,491 MeV/c, kinetische Energie "
                                           "6,000 MeV, Startwinkel 0,0 mrad")),
             qPrintable(words));
}

// The beam in motion in the linac view: the clock's step is the central
// electron's, 0.18 mm (3 · 0.002 units of 30 mm) at its own speed; at
// 6 MeV, p0 = 6.49092 MeV/c, gamma = 12.74171 and beta = 0.9969155, so a
// step takes 0.18 mm / (0.9969155 c) = 6.02273e-4 ns. The fixed-step
// integration lets |v| grow a little in the field (the central path of
// 2,337 steps is 422.48 mm, not 420.66 mm), so the run's own step is
// 0.4 % longer; the test allows 1 %. Each electron's step covers |v| / 3 of
// that at its own beta, so its pace is gamma0 / gamma: the slowest at
// dispersion 0.24, of 0.84 p0 and gamma 10.71678, makes 1.18895 steps in
// one of the clock's, the fastest (1.16 p0, gamma 14.76868) 0.86275, each
// within 0.1 %. At 20 MeV the step takes 6.00602e-4 ns. Off, the model's
// units again.
void LinacViewTest::motionKeepsEachElectronsOwnTime()
{
    auto form = ShowForm();
    fixtures::SetSliders(*form, 2011, 240, 0, 500);
    const auto units = [&] { return form->motion().player().units(); };
    const auto near = [](double value, double expected, double within) {
        return std::abs(value - expected) <= within * std::abs(expected);
    };
    form->MenuItem21->trigger();
    QVERIFY(units().nanosecondsPerStep);
    QVERIFY2(near(*units().nanosecondsPerStep, 6.02273e-4, 0.01),
             qPrintable(QString::number(*units().nanosecondsPerStep, 'g', 9)));
    QVERIFY2(near(units().paces[0], 1.18895, 1e-3), qPrintable(QString::number(units().paces[0])));
    QCOMPARE(units().paces[2], 1.0);
    QVERIFY2(near(units().paces[4], 0.86275, 1e-3), qPrintable(QString::number(units().paces[4])));

    form->linacView()->setEnergy(2000);
    QVERIFY(near(*units().nanosecondsPerStep, 6.00602e-4, 0.01));

    form->MenuItem21->trigger();
    QVERIFY(!units().nanosecondsPerStep);
    QCOMPARE(units().paces[0], 1.0);
}

QTEST_MAIN(LinacViewTest)
#include "linac_view_test.moc"
