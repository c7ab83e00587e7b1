// The window's lesson: each experiment from the picture's menu with its
// settings, magnet, views and card; the measuring screen's crossings
// against the core's, moved by keys and the mouse; the plot's band and the
// value under the pointer against the tracer's --scan; the record and its
// files against single runs and the tracer; the worksheet's text and
// colours; the guide; --experiment on the command line.

#include "scene/qt_colour.h"
#include "scene/qt_text.h"
#include "sim/builtin_field.h"
#include "sim/hit_curve.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tracer_process.h"
#include "tests/support/window_fixtures.h"
#include "texts/control_texts.h"
#include "texts/lesson_texts.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "ui/guide_dialog.h"
#include "view/controls.h"
#include "view/hit_curve_plot.h"
#include "view/measurement_record.h"
#include "view/measuring_screen.h"
#include "view/path_colours.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace quorastel;
using fixtures::ShowActiveForm;

namespace {

const QString kTracer = QStringLiteral(QUORASTEL_TRACE_PROGRAM);

QAction *ExperimentEntry(TForm1 &form, const Experiment &experiment)
{
    return form.MenuItem13->findChild<QAction *>(
        QStringLiteral("MenuItem13_") +
        QString::fromLatin1(experiment.name.data(), experiment.name.size()));
}

BeamRun RunOf(const BeamSettings &settings, BuiltinMagnet magnet = BuiltinMagnet::ThreeSectors)
{
    BeamRun run;
    RunBeam(settings, BuiltinFieldPicture(magnet), run);
    return run;
}

BeamSettings SettingsOf(const TForm1 &form)
{
    return SettingsFromControls(form.ScrollBar1->value(), form.ScrollBar2->value(),
                                form.ScrollBar4->value(), form.Shape1->y());
}

bool WaitForCurve(TForm1 &form)
{
    return QTest::qWaitFor([&] { return !form.PaintBox2->isPending(); }, 10000);
}

QString Cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

fixtures::TracerOutcome Traced(const QStringList &arguments)
{
    const fixtures::TracerOutcome outcome = fixtures::RunTracer(kTracer, arguments);
    if (!outcome.failure.isEmpty())
        qFatal("%s", qPrintable(outcome.failure));
    return outcome;
}

// The value of the tracer's report line NAME=VALUE.
QString ReportValue(const QByteArray &report, const QByteArray &name)
{
    for (const QByteArray &line : report.split('\n'))
        if (line.startsWith(name + '='))
            return QString::fromLatin1(line.mid(name.size() + 1));
    return {};
}

// The tracer's --energy line of particle `particle` (1 to 5), after its
// "particle=I momentum_mev_c=".
QString LinacParticleLine(const QByteArray &report, int particle)
{
    const QByteArray start = "particle=" + QByteArray::number(particle) + " momentum_mev_c=";
    for (const QByteArray &line : report.split('\n'))
        if (line.startsWith(start))
            return QString::fromLatin1(line);
    return {};
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class LessonTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { UseLanguage(QStringLiteral("de")); }
    void everyExperimentFromTheMenu();
    void closingTheCard();
    void screenCrossingsAgainstTheCore();
    void screenMovedByKeysAndTheMouse();
    void plotNamesItsBandAndThePointersValue();
    void recordAgainstSingleRunsAndTheTracer();
    void hitCurveSavedAsTheTracersScan();
    void worksheetIsALightSheetWithItsWords();
    void worksheetRecordOfManyColumnsPrintsWhole();
    void guideShowsItsHeadingsAndFollowsItsLinks();
    void experimentOnTheCommandLine();
    void experimentThatWantsTheLinacViewAndThePlay();
};

// One table: every experiment sets the sliders, the magnet, the colours
// and the screen it promises, and opens its card in the side panel.
void LessonTest::everyExperimentFromTheMenu()
{
    auto form = ShowActiveForm();
    for (const Experiment &experiment : kExperiments) {
        const QString name = QString::fromLatin1(experiment.name.data(), experiment.name.size());
        QAction *entry = ExperimentEntry(*form, experiment);
        QVERIFY2(entry, qPrintable(name));
        QCOMPARE(entry->text(), ToQString(TaskCardOf(experiment.id, CurrentWords()).title));
        entry->trigger();
        const ControlPositions positions = ControlsFromSettings(experiment.settings);
        QCOMPARE(form->ScrollBar1->value(), positions.field);
        QCOMPARE(form->ScrollBar2->value(), positions.dispersion);
        QCOMPARE(form->ScrollBar4->value(), positions.divergence);
        QCOMPARE(form->Shape1->y(), positions.targetWindowTop);
        QCOMPARE(&form->magnet(), &BuiltinFieldPicture(experiment.magnet));
        QCOMPARE(form->MenuItem4->isEnabled(), experiment.magnet != BuiltinMagnet::ThreeSectors);
        QCOMPARE(form->MenuItem6->isChecked(), experiment.views.coloursBySpeed);
        QCOMPARE(form->PaintBox3->isVisible(), experiment.views.coloursBySpeed);
        // The beam in motion's swatches beside the times of flight follow.
        const auto colours = PathColours(experiment.views.coloursBySpeed);
        for (std::size_t i = 0; i < kParticleCount; ++i)
            QCOMPARE(form->PaintBox4->rows()[i].colour, ToQColor(colours[i]));
        QCOMPARE(form->measuringScreen(), experiment.views.screen);
        QCOMPARE(form->PaintBox5->isVisible(), experiment.views.screen.has_value());
        QCOMPARE(form->cardShown(), std::optional(experiment.id));
        QVERIFY(form->Panel4->isSectionShown(design::SidePanelSection::TaskCard));
        const TaskCard card = TaskCardOf(experiment.id, CurrentWords());
        QCOMPARE(form->TaskCard->Label17->text(), ToQString(card.title));
        QVERIFY(form->TaskCard->Label18->text().contains(ToQString(card.question).toHtmlEscaped()));
        // The run on show is the experiment's, over its magnet.
        QCOMPARE(form->Label10->text(),
                 ToQString(HitCountReadOut(
                     TargetHitsOf(RunOf(experiment.settings, experiment.magnet)).count,
                     CurrentWords())));
    }
    // Standardmagnet after the single sector: the three sectors again.
    ExperimentEntry(*form, ExperimentOf(ExperimentId::SingleSector))->trigger();
    form->MenuItem4->trigger();
    QCOMPARE(&form->magnet(), &BuiltinFieldPicture(BuiltinMagnet::ThreeSectors));
    QVERIFY(!form->MenuItem4->isEnabled());
}

// The card closes with its button and with Esc, and a screen reader meets
// its words on the button that takes the focus.
void LessonTest::closingTheCard()
{
    auto form = ShowActiveForm();
    ExperimentEntry(*form, ExperimentOf(ExperimentId::Focus))->trigger();
    QTRY_COMPARE(QApplication::focusWidget(), form->TaskCard->Button10);
    const TaskCard card = TaskCardOf(ExperimentId::Focus, CurrentWords());
    QVERIFY(form->TaskCard->Button10->accessibleDescription().contains(ToQString(card.task)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!form->Panel4->isSectionShown(design::SidePanelSection::TaskCard));
    QVERIFY(!form->cardShown());
    ExperimentEntry(*form, ExperimentOf(ExperimentId::Band))->trigger();
    form->TaskCard->Button10->click();
    QVERIFY(!form->Panel4->isSectionShown(design::SidePanelSection::TaskCard));
    // With nothing else in it, the side panel goes.
    QVERIFY(form->Panel4->isHidden());
}

// A table of settings and screens: the marks on the line and the side
// panel's table say what CrossingsOf says of the same run.
void LessonTest::screenCrossingsAgainstTheCore()
{
    struct Case
    {
        int field, dispersion, divergence, targetTop;
        Screen screen;
    };
    const Case cases[] = {
        {2011, 240, 0, 500, {ScreenOrientation::Horizontal, 361}}, // the focus, 2 px
        {2011, 0, 100, 500, {ScreenOrientation::Horizontal, 262}}, // divergence's focus
        {2011, 0, 100, 500, {ScreenOrientation::Vertical, 200}},   // before the magnet
        {2011, 240, 0, 500, {ScreenOrientation::Horizontal, 560}}, // below the target: none
        {1500, 120, 50, 400, {ScreenOrientation::Vertical, 470}},
    };
    auto form = ShowActiveForm();
    for (const Case &each : cases) {
        fixtures::SetSliders(*form, each.field, each.dispersion, each.divergence, each.targetTop);
        form->showScreen(each.screen);
        const ScreenCrossings expected = CrossingsOf(RunOf(SettingsOf(*form)), each.screen);
        QCOMPARE(form->PaintBox5->crossings(), expected);
        const QTableWidget *table = form->Crossings->StringGrid2;
        for (int particle = 0; particle < kParticleCount; ++particle) {
            const std::optional<int> at = expected.at[static_cast<std::size_t>(particle)];
            QCOMPARE(Cell(table, particle, 1), at ? QString::number(*at) : QStringLiteral("–"));
        }
        QCOMPARE(Cell(table, kParticleCount, 1), expected.width
                                                     ? QStringLiteral("%1 px").arg(*expected.width)
                                                     : QStringLiteral("–"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(),
                 each.screen.orientation == ScreenOrientation::Horizontal ? "Spalte" : "Zeile");
    }
    // The focus of a dispersed beam: 2 pixels on row 361.
    form->showScreen(cases[0].screen);
    fixtures::SetSliders(*form, 2011, 240, 0, 500);
    QCOMPARE(form->PaintBox5->crossings().width, std::optional(2));
    QVERIFY(
        form->PaintBox5->accessibleDescription().startsWith("Schirm auf Zeile 361, Breite 2 px"));
}

// S shows the screen, Shift+S turns it; the arrows move it while it has
// the focus, a drag takes it along, and the still picture under it is the
// picture without it.
void LessonTest::screenMovedByKeysAndTheMouse()
{
    auto form = ShowActiveForm();
    form->Button1->click();
    const QImage without = form->pictureArea();
    QTest::keyClick(form.get(), Qt::Key_S);
    QCOMPARE(form->measuringScreen(), std::optional(measuringscreen::kFirstHorizontal));
    QCOMPARE(QApplication::focusWidget(), form->PaintBox5);
    QCOMPARE(form->pictureArea(), without);
    QTest::keyClick(form->PaintBox5, Qt::Key_Up);
    QTest::keyClick(form->PaintBox5, Qt::Key_PageUp);
    QCOMPARE(form->measuringScreen()->line, measuringscreen::kFirstHorizontal.line - 11);
    // Dragged from its line to row 358.
    const QPoint from = form->PaintBox5->geometry().center();
    const QPoint to(from.x(), kPictureOffset + 358);
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(form->windowHandle(), to);
    QMouseEvent move(QEvent::MouseMove, form->PaintBox5->mapFrom(form.get(), QPointF(to)),
                     form->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(form->PaintBox5, &move);
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, to);
    QCOMPARE(form->measuringScreen()->line, 358);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ShiftModifier);
    QCOMPARE(form->measuringScreen(), std::optional(measuringscreen::kFirstVertical));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ShiftModifier);
    QCOMPARE(form->measuringScreen()->line, 358); // back where it stood along its row
    QTest::keyClick(form.get(), Qt::Key_S);
    QVERIFY(!form->measuringScreen());
    QVERIFY(!form->PaintBox5->isVisible());
}

// The band's edges are the widest band of clean hits of the tracer's
// --scan; under the pointer, that position's hits and loops.
void LessonTest::plotNamesItsBandAndThePointersValue()
{
    auto form = ShowActiveForm();
    QVERIFY(WaitForCurve(*form));
    const fixtures::ScannedCurve scan = fixtures::ScanRows(Traced({"--scan"}).output);
    const std::vector<HitMask> &hits = scan.hits;
    // Every hit looped, or none, at these settings of one path.
    std::vector<HitMask> loops;
    for (std::size_t i = 0; i < hits.size(); ++i)
        loops.push_back(scan.loops[i] > 0 ? hits[i] : HitMask{0});
    QVERIFY(form->PaintBox2->curve() == hits);
    QVERIFY(form->PaintBox2->loops() == loops);
    const std::optional<FieldBand> band = WidestBand(hits, loops);
    QVERIFY(band);
    QCOMPARE(*band, (FieldBand{1641, 2809}));
    QCOMPARE(form->PaintBox2->captionRowText(), QStringLiteral("Treffer über B  1,641 – 2,809"));
    // The mouse over the plot, without a press, at B = 3.150, where the
    // beam hits after a loop; then away again.
    const int x = hitcurveplot::kBars.left + hitcurveplot::ColumnOf(3150);
    const int position = hitcurveplot::PositionAt(x);
    QTest::mouseMove(form->PaintBox2, QPoint(x, hitcurveplot::kBars.top + 10));
    QCOMPARE(form->PaintBox2->captionRowText(),
             ToQString(PlotPointerText(position, hits[static_cast<std::size_t>(position)],
                                       loops[static_cast<std::size_t>(position)], CurrentWords())));
    QCOMPARE(form->ScrollBar1->value(), kFieldPositionStartup); // hovering sets nothing
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form->PaintBox2, &leave);
    QVERIFY(form->PaintBox2->captionRowText().startsWith("Treffer über B"));
    QVERIFY(form->PaintBox2->accessibleDescription().contains("Schleife"));
}

// Each row is what a single run with its settings measured, as the
// tracer reports it; the CSV and the clipboard are the record's.
void LessonTest::recordAgainstSingleRunsAndTheTracer()
{
    auto form = ShowActiveForm();
    fixtures::ScriptedDialogs dialogs(*form);
    fixtures::SetSliders(*form, 2011, 240, 0, 500);
    QTest::keyClick(form.get(), Qt::Key_M);
    form->showScreen(Screen{ScreenOrientation::Horizontal, 361});
    fixtures::SetSliders(*form, 2100, 120, 30, 380);
    form->RecordSection->Button11->click();
    QCOMPARE(form->record().size(), 2u);
    QVERIFY(form->Panel4->isSectionShown(design::SidePanelSection::Record));

    const struct
    {
        QStringList settings;
        std::optional<Screen> screen;
    } runs[] = {
        {fixtures::TracerSettings(2011, 240, 0, 500), std::nullopt},
        {fixtures::TracerSettings(2100, 120, 30, 380), Screen{ScreenOrientation::Horizontal, 361}}};
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        const Measurement &row = form->record()[i];
        const QByteArray report =
            Traced(runs[i].settings +
                   (runs[i].screen ? QStringList{"--screen-row", "361"} : QStringList{}))
                .output;
        QCOMPARE(QString::number(row.hits.count), ReportValue(report, "hits"));
        QCOMPARE(row.hits.spotWidth ? QString::number(*row.hits.spotWidth) : "none",
                 ReportValue(report, "spot_width"));
        QCOMPARE(row.screen, runs[i].screen);
        if (runs[i].screen) {
            QStringList crossings;
            for (const std::optional<int> &at : row.crossings.at)
                crossings << (at ? QString::number(*at) : QStringLiteral("none"));
            QCOMPARE(crossings.join(','), ReportValue(report, "crossings"));
        }
    }
    // The newest row is in view; the table shows the record's cells.
    const QTableWidget *table = form->RecordSection->StringGrid3;
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(Cell(table, 1, 0), QStringLiteral("2,100"));

    form->RecordSection->Button13->click();
    QCOMPARE(QApplication::clipboard()->text(),
             ToQString(RecordClipboardText(form->record(), CurrentWords())));
    QVERIFY(QApplication::clipboard()->text().startsWith("B\tDispersion b\t"));

    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Messreihe.csv"));
    dialogs.answers << path;
    form->RecordSection->Button14->click();
    QCOMPARE(dialogs.questions.last().suggestedName, QStringLiteral("Messreihe.csv"));
    QCOMPARE(ReadAll(path), QByteArray::fromStdString(RecordCsv(form->record())));
    QVERIFY(ReadAll(path).startsWith(
        "field,dispersion,divergence,target_top,hits,spot_width_px,screen_row,"));

    // Deleting: the chosen row, then without a choice the newest.
    form->RecordSection->StringGrid3->selectRow(0);
    const Measurement second = form->record()[1];
    form->RecordSection->Button12->click();
    QCOMPARE(form->record().size(), 1u);
    QCOMPARE(form->record()[0], second);
    form->RecordSection->Button12->click();
    QVERIFY(form->record().empty());
    QVERIFY(!form->RecordSection->Button12->isEnabled());

    // In the linac view the row carries the run's real numbers as the
    // tracer's --energy prints them, and the screen's table counts in mm.
    fixtures::SetSliders(*form, 2011, 240, 0, 500);
    form->MenuItem21->trigger();
    QCOMPARE(Cell(form->Crossings->StringGrid2, 0, 1), QStringLiteral("85,5 mm"));
    QCOMPARE(Cell(form->Crossings->StringGrid2, kParticleCount, 1), QStringLiteral("0,6 mm"));
    QCOMPARE(form->Crossings->StringGrid2->horizontalHeaderItem(1)->text(),
             QStringLiteral("vom linken Rand"));
    QTest::keyClick(form.get(), Qt::Key_M);
    const QByteArray report = Traced(fixtures::TracerSettings(2011, 240, 0, 500) +
                                     QStringList{"--screen-row", "361", "--energy", "6"})
                                  .output;
    const auto cell = [&](RecordColumn column, int offset = 0) {
        return ToQString(RecordCell(form->record().back(),
                                    static_cast<RecordColumn>(static_cast<int>(column) + offset),
                                    "."));
    };
    QCOMPARE(cell(RecordColumn::FieldInTesla), ReportValue(report, "field_tesla"));
    QCOMPARE(cell(RecordColumn::SpotWidthInMillimetres),
             QString::number(ReportValue(report, "spot_width").toInt() * 0.3, 'f', 1));
    const QStringList crossings = ReportValue(report, "crossings").split(',');
    for (int particle = 0; particle < kParticleCount; ++particle) {
        const QString line = LinacParticleLine(report, particle + 1);
        QVERIFY2(!line.isEmpty(), report.constData());
        QCOMPARE(cell(RecordColumn::FlightTime1, particle),
                 line.section(QStringLiteral("flight_ns="), 1));
        if (particle == 2)
            QCOMPARE(cell(RecordColumn::Energy),
                     line.section(QStringLiteral("energy_mev="), 1).section(' ', 0, 0));
        QCOMPARE(cell(RecordColumn::CrossingInMillimetres1, particle),
                 QString::number(crossings[particle].toInt() * 0.3, 'f', 1));
    }
    // The table shows the same columns under the language's headings.
    const QTableWidget *linacTable = form->RecordSection->StringGrid3;
    QCOMPARE(linacTable->columnCount(), static_cast<int>(RecordColumns(form->record()).size()));
    QCOMPARE(linacTable->horizontalHeaderItem(linacTable->columnCount() - 1)->text(),
             QStringLiteral("Flugzeit Elektron 5 (ns)"));
    QCOMPARE(Cell(linacTable, 0, linacTable->columnCount() - 1),
             cell(RecordColumn::FlightTime5).replace('.', ','));

    // Off, the screen's table is in pixels again.
    form->MenuItem21->trigger();
    QCOMPARE(Cell(form->Crossings->StringGrid2, 0, 1), QStringLiteral("285"));
    QCOMPARE(form->Crossings->StringGrid2->horizontalHeaderItem(1)->text(),
             QStringLiteral("Spalte"));
}

// The saved curve is the tracer's --scan for the same settings, byte for
// byte.
void LessonTest::hitCurveSavedAsTheTracersScan()
{
    auto form = ShowActiveForm();
    fixtures::ScriptedDialogs dialogs(*form);
    fixtures::SetSliders(*form, 2011, 60, 20, 450);
    QVERIFY(WaitForCurve(*form));
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Trefferkurve.csv"));
    dialogs.answers << path;
    form->MenuItem17->trigger();
    QStringList settings = fixtures::TracerSettings(0, 60, 20, 450).mid(2);
    QCOMPARE(ReadAll(path), Traced(QStringList{"--scan"} + settings).output);
}

// The printed sheet: one A4 page, portrait, its words (pdftotext) and its
// colours (the page drawn by pdftoppm), mostly white paper with dark words.
void LessonTest::worksheetIsALightSheetWithItsWords()
{
    auto form = ShowActiveForm();
    fixtures::ScriptedDialogs dialogs(*form);
    ExperimentEntry(*form, ExperimentOf(ExperimentId::Achromatic))->trigger();
    QTest::keyClick(form.get(), Qt::Key_M);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    dialogs.answers << pdf;
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(dialogs.questions.last().suggestedName, QStringLiteral("Arbeitsblatt.pdf"));
    QVERIFY(ReadAll(pdf).startsWith("%PDF"));

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    const TaskCard card = TaskCardOf(ExperimentId::Achromatic, CurrentWords());
    for (const QString &expected :
         {ToQString(card.title), QStringLiteral("Magnetfeld B: B = 2,011"),
          QStringLiteral("Schritt 8,0 %, ±16,0 %"), QStringLiteral("Im Target: 5 von 5"),
          QStringLiteral("Maßstab"), QStringLiteral("Aufgabe"), QStringLiteral("Messreihe"),
          QStringLiteral("Breite am Schirm"), QStringLiteral("0,240")})
        QVERIFY2(words.contains(expected), qPrintable(expected + " not in:\n" + words));
    QVERIFY(!words.contains(QStringLiteral("Zurücksetzen"))); // no buttons on paper

    QProcess draw;
    draw.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf,
                folder.filePath(QStringLiteral("sheet"))});
    QVERIFY(draw.waitForFinished(30000));
    const QDir pages(folder.path(), QStringLiteral("sheet*.png"));
    QCOMPARE(pages.count(), 1u);
    const QImage sheet(pages.absoluteFilePath(pages[0]));
    QVERIFY(sheet.height() > sheet.width()); // portrait
    int white = 0;
    int dark = 0;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const int grey = qGray(sheet.pixel(x, y));
            white += grey > 240;
            dark += grey < 80;
        }
    }
    const int all = sheet.width() * sheet.height();
    QVERIFY2(white > all * 6 / 10, qPrintable(QString::number(white * 100 / all) + " % white"));
    QVERIFY(dark > 0);
}

// A record with the screen's and the linac view's columns, 28 of them,
// prints every heading and every number whole.
void LessonTest::worksheetRecordOfManyColumnsPrintsWhole()
{
    auto form = ShowActiveForm();
    fixtures::ScriptedDialogs dialogs(*form);
    ExperimentEntry(*form, ExperimentOf(ExperimentId::Achromatic))->trigger();
    form->MenuItem21->trigger();
    QTest::keyClick(form.get(), Qt::Key_M);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    dialogs.answers << pdf;
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    const QTableWidget *table = form->RecordSection->StringGrid3;
    QCOMPARE(table->columnCount(), 28);
    for (int c = 0; c < table->columnCount(); ++c) {
        for (const QString &expected :
             {table->horizontalHeaderItem(c)->text(), table->item(0, c)->text()})
            QVERIFY2(words.contains(expected.simplified()),
                     qPrintable(expected + " not whole in:\n" + words));
    }
}

void LessonTest::guideShowsItsHeadingsAndFollowsItsLinks()
{
    GuideDialog guide(QStringLiteral("de"));
    QVERIFY(guide.text()->toPlainText().startsWith("Quorastel im Unterricht"));
    QVERIFY(guide.text()->toHtml().contains("name=\"messen-und-festhalten\""));
    emit guide.text()->anchorClicked(QUrl(QStringLiteral("teacher-guide.en.md")));
    QVERIFY(guide.text()->toPlainText().startsWith("Quorastel in the classroom"));
    GuideDialog english(QStringLiteral("fr"));
    QVERIFY(english.text()->toPlainText().startsWith("Quorastel in the classroom"));
}

// --experiment with the tracer's names and messages, the settings given
// over the experiment's wherever they stand.
void LessonTest::experimentOnTheCommandLine()
{
    const std::vector<std::string> languages{"de", "en"};
    const auto parse = [&](std::initializer_list<std::string_view> arguments) {
        const std::vector<std::string_view> list(arguments);
        return ParseWindowArguments(list, languages);
    };
    const WindowOptions focus = parse({"--target-top", "492", "--experiment", "focus"});
    QCOMPARE(focus.experiment, &ExperimentOf(ExperimentId::Focus));
    BeamSettings expected = ExperimentOf(ExperimentId::Focus).settings;
    expected.target.top = 492;
    QCOMPARE(focus.settings->target.top, 492);
    QCOMPARE(focus.settings->dispersion, expected.dispersion);
    QCOMPARE(parse({"--experiment=band", "--screen-column", "470"}).screen,
             std::optional(Screen{ScreenOrientation::Vertical, 470}));
    const auto refused = [&](std::initializer_list<std::string_view> arguments) {
        try {
            parse(arguments);
        } catch (const CommandLineError &error) {
            return QString::fromStdString(error.what());
        }
        return QString();
    };
    QCOMPARE(refused({"--experiment", "nope"}),
             QStringLiteral("--experiment \"nope\" is not one of the experiments: band, "
                            "single-sector, achromatic, divergence, focus and loops"));
    QVERIFY(refused({"--experiment", "band", "--experiment", "loops"}).contains("twice"));
    QVERIFY(refused({"--screen-row", "570"}).contains("--screen-row"));

    auto form = ShowActiveForm();
    form->showExperiment(*focus.experiment);
    form->showSettings(*focus.settings);
    QCOMPARE(form->Shape1->y(), 500);
    QCOMPARE(form->cardShown(), std::optional(ExperimentId::Focus));
}

// An experiment may want the linac view and its flight played: the view
// comes on before the run, which it then shows in its units, and the
// flight plays after it. One that does not leaves the view as it was.
void LessonTest::experimentThatWantsTheLinacViewAndThePlay()
{
    auto form = ShowActiveForm();
    Experiment wanting = ExperimentOf(ExperimentId::Achromatic);
    wanting.views.linacView = true;
    wanting.views.play = true;
    form->showExperiment(wanting);
    QVERIFY(form->MenuItem21->isChecked());
    QVERIFY(form->linacView()->quantities());
    QVERIFY(form->motion().player().units().nanosecondsPerStep);
    QVERIFY(form->motion().player().isPlaying());

    form->showExperiment(ExperimentOf(ExperimentId::Band));
    QVERIFY(form->MenuItem21->isChecked());
}

QTEST_MAIN(LessonTest)
#include "lesson_test.moc"
