// The window's lesson: the experiments of the picture's menu and their task
// cards, the measuring screen and its crossings, the record, the hit
// curve's file, the worksheet and the teacher's guide. The window's
// controls and handlers of these, TForm1's as the rest (Unit1.h), kept
// together here.

#include "ui/Unit1.h"

#include "scene/qt_text.h"
#include "sim/builtin_field.h"
#include "texts/control_texts.h"
#include "texts/lesson_texts.h"
#include "texts/lesson_view_texts.h"
#include "translations/languages.h"
#include "ui/command_keys.h"
#include "ui/guide_dialog.h"
#include "ui/linac_view.h"
#include "ui/worksheet.h"
#include "view/controls.h"
#include "view/measuring_screen.h"
#include "view/scan_csv.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTableWidget>

using namespace quorastel;

namespace {

std::size_t IndexOf(ScreenOrientation orientation)
{
    return orientation == ScreenOrientation::Horizontal ? 0 : 1;
}

QAction *MakeLessonItem(QWidget *owner, const QString &name, const design::KeyStroke *key)
{
    auto *item = new QAction(owner);
    item->setObjectName(name);
    if (key)
        item->setShortcut(KeyOf(*key));
    return item;
}

} // namespace

void TForm1::makeLessonControls()
{
    PaintBox5 = new ScreenView(this);
    PaintBox5->stackUnder(Panel1); // over the paths, under the panels
    connect(PaintBox5, &ScreenView::moveAsked, this, &TForm1::PaintBox5Change);
    m_screenPlaces = {measuringscreen::kFirstHorizontal, measuringscreen::kFirstVertical};

    TaskCard = new TaskCardSection;
    Panel4->setSection(design::SidePanelSection::TaskCard, TaskCard);
    Crossings = new CrossingsSection;
    Panel4->setSection(design::SidePanelSection::ScreenCrossings, Crossings);
    RecordSection = new quorastel::RecordSection;
    Panel4->setSection(design::SidePanelSection::Record, RecordSection);
    RecordSection->showRecord(m_record);
    connect(TaskCard->Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    // Esc closes the card while it shows; under the info page, whose Zurück
    // takes Esc, the panel is disabled and the card's key rests.
    auto *closeKey = new QShortcut(CommandKey(Command::Back), TaskCard->Button10);
    connect(closeKey, &QShortcut::activated, TaskCard->Button10, &QAbstractButton::click);
    connect(RecordSection->Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(RecordSection->Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
    connect(RecordSection->Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
    connect(RecordSection->Button14, &QPushButton::clicked, this, &TForm1::Button14Click);

    // The experiments first in the picture's menu, the lesson's entries
    // after the colours.
    MenuItem13 = new QMenu(PopupMenu1);
    MenuItem13->setObjectName(QStringLiteral("MenuItem13"));
    for (const Experiment &experiment : kExperiments) {
        QAction *entry = MenuItem13->addAction(QString());
        entry->setObjectName(QStringLiteral("MenuItem13_") + ToQString(experiment.name));
        connect(entry, &QAction::triggered, this,
                [this, id = experiment.id] { MenuItem13Click(id); });
    }
    PopupMenu1->insertMenu(PopupMenu1->actions().constFirst(), MenuItem13);
    PopupMenu1->insertSeparator(PopupMenu1->actions().at(1));

    MenuItem14 = MakeLessonItem(Image1, QStringLiteral("MenuItem14"), &design::kScreenKey);
    MenuItem14->setCheckable(true);
    MenuItem15 = MakeLessonItem(Image1, QStringLiteral("MenuItem15"), &design::kTurnScreenKey);
    MenuItem16 = MakeLessonItem(Image1, QStringLiteral("MenuItem16"), &design::kTakeMeasurementKey);
    MenuItem20 = MakeLessonItem(Image1, QStringLiteral("MenuItem20"), nullptr);
    MenuItem20->setCheckable(true);
    MenuItem17 = MakeLessonItem(Image1, QStringLiteral("MenuItem17"), nullptr);
    MenuItem18 = MakeLessonItem(Image1, QStringLiteral("MenuItem18"), &design::kPrintKey);
    MenuItem19 = MakeLessonItem(Image1, QStringLiteral("MenuItem19"), nullptr);
    // Before the language's submenu, the last entry.
    QAction *language = MenuItem5->menuAction();
    PopupMenu1->insertActions(language, {MenuItem14, MenuItem15});
    PopupMenu1->insertSeparator(language);
    PopupMenu1->insertActions(language, {MenuItem16, MenuItem20, MenuItem17});
    PopupMenu1->insertSeparator(language);
    PopupMenu1->insertActions(language, {MenuItem18, MenuItem19});
    PopupMenu1->insertSeparator(language);
    Image1->addActions({MenuItem14, MenuItem15, MenuItem16, MenuItem18});
    connect(MenuItem14, &QAction::triggered, this, &TForm1::MenuItem14Click);
    connect(MenuItem15, &QAction::triggered, this, &TForm1::MenuItem15Click);
    connect(MenuItem16, &QAction::triggered, this, &TForm1::MenuItem16Click);
    connect(MenuItem20, &QAction::triggered, this, &TForm1::MenuItem20Click);
    connect(MenuItem17, &QAction::triggered, this, &TForm1::MenuItem17Click);
    connect(MenuItem18, &QAction::triggered, this, &TForm1::MenuItem18Click);
    connect(MenuItem19, &QAction::triggered, this, &TForm1::MenuItem19Click);
}

// After the design's controls: the screen, then the side panel's.
void TForm1::orderLessonKeys()
{
    QWidget *order[] = {Button2,
                        PaintBox5,
                        TaskCard->Button10,
                        RecordSection->StringGrid3,
                        RecordSection->Button11,
                        RecordSection->Button12,
                        RecordSection->Button13,
                        RecordSection->Button14};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The linac table's section lies between the card and the record.
    m_linac->placeInKeyboardOrder(TaskCard->Button10, RecordSection->StringGrid3);
}

void TForm1::retranslateLesson()
{
    const Language &words = CurrentWords();
    MenuItem13->setTitle(ToQString(ExperimentsMenuCaption(words)));
    const QList<QAction *> experiments = MenuItem13->actions();
    for (const Experiment &experiment : kExperiments)
        experiments[static_cast<qsizetype>(experiment.id)]->setText(
            ToQString(TaskCardOf(experiment.id, words).title));
    const std::pair<QAction *, LessonEntry> entries[] = {
        {MenuItem14, LessonEntry::Screen},          {MenuItem15, LessonEntry::TurnScreen},
        {MenuItem16, LessonEntry::TakeMeasurement}, {MenuItem20, LessonEntry::Record},
        {MenuItem17, LessonEntry::SaveHitCurve},    {MenuItem18, LessonEntry::Print},
        {MenuItem19, LessonEntry::Guide},
    };
    for (const auto &[item, entry] : entries) {
        item->setText(ToQString(LessonEntryCaption(entry, words)));
        item->setStatusTip(ToQString(LessonEntryDescription(entry, words)));
    }

    TaskCard->setAccessibleName(ToQString(TaskCardName(words)));
    QPushButton *close = TaskCard->Button10;
    close->setText(ToQString(CloseCardCaption(words)));
    close->setAccessibleName(close->text());
    close->setToolTip(ToQString(CloseCardToolTip(words)));
    if (m_card)
        TaskCard->setCard(TaskCardOf(*m_card, words), TaskCardHeadingsIn(words));
    else
        close->setAccessibleDescription(ToQString(CloseCardDescription(words)));

    PaintBox5->setAccessibleName(ToQString(ScreenName(words)));
    RecordSection->retranslate();
    RecordSection->showRecord(m_record);
    showScreenCrossings();
}

void TForm1::showExperiment(const Experiment &experiment)
{
    m_ownMagnet.reset();
    m_builtinMagnet = experiment.magnet;
    {
        // One run below, for everything at once.
        const QSignalBlocker quiet(Button1);
        showMagnet(std::nullopt, {});
    }
    showColoursBySpeed(experiment.views.coloursBySpeed);
    showScreen(experiment.views.screen);
    showOtherViews(experiment.views);
    m_card = experiment.id;
    TaskCard->setCard(TaskCardOf(experiment.id, CurrentWords()),
                      TaskCardHeadingsIn(CurrentWords()));
    Panel4->showSection(design::SidePanelSection::TaskCard, true);
    showSettings(experiment.settings);
    if (experiment.views.play && !m_motion->player().isPlaying())
        Button7->click();
    // A screen reader hears the card from its button.
    if (isVisible())
        TaskCard->Button10->setFocus(Qt::OtherFocusReason);
}

// An experiment that wants the linac view turns it on before its run,
// which then is watched for the path lengths; one that does not leaves it
// as the user has it. Its flight plays after the run.
void TForm1::showOtherViews(const ExperimentViews &views)
{
    if (!views.linacView || m_linac->isOn())
        return;
    MenuItem21->setChecked(true);
    m_linac->setOn(true);
    describeControls();
    fitTexts();
}

void TForm1::MenuItem13Click(ExperimentId experiment)
{
    showExperiment(ExperimentOf(experiment));
}

void TForm1::Button10Click()
{
    m_card.reset();
    Panel4->showSection(design::SidePanelSection::TaskCard, false);
}

void TForm1::showScreen(const std::optional<Screen> &screen)
{
    m_screen = screen ? std::optional(measuringscreen::Clamped(*screen)) : std::nullopt;
    if (m_screen)
        m_screenPlaces[IndexOf(m_screen->orientation)] = *m_screen;
    MenuItem14->setChecked(m_screen.has_value());
    PaintBox5->setVisible(m_screen.has_value());
    Panel4->showSection(design::SidePanelSection::ScreenCrossings, m_screen.has_value());
    showScreenCrossings();
}

// The last run's crossings, worked out again from its paths: moving the
// screen runs nothing.
void TForm1::showScreenCrossings()
{
    if (!m_screen)
        return;
    const ScreenCrossings crossings =
        PaintBox1->hasPaths() ? CrossingsOf(m_run, *m_screen) : ScreenCrossings{};
    const ScreenUnits units = m_linac->isOn() ? ScreenUnits::Millimetres : ScreenUnits::Pixels;
    PaintBox5->standOn(*m_screen, crossings);
    Crossings->showCrossings(*m_screen, crossings, units);
    const Language &words = CurrentWords();
    PaintBox5->setAccessibleDescription(
        ToQString(ScreenValueText(*m_screen, crossings, units, words)) + QLatin1Char(' ') +
        ToQString(ScreenDescription(words)));
}

void TForm1::MenuItem14Click()
{
    showScreen(m_screen ? std::nullopt : std::optional(m_screenPlaces[0]));
    if (m_screen)
        PaintBox5->setFocus(Qt::OtherFocusReason);
}

void TForm1::MenuItem15Click()
{
    const ScreenOrientation turned =
        m_screen && m_screen->orientation == ScreenOrientation::Horizontal
            ? ScreenOrientation::Vertical
            : ScreenOrientation::Horizontal;
    showScreen(m_screenPlaces[IndexOf(turned)]);
    PaintBox5->setFocus(Qt::OtherFocusReason);
}

void TForm1::PaintBox5Change(const Screen &screen)
{
    showScreen(screen);
}

void TForm1::takeMeasurement()
{
    if (!PaintBox1->hasPaths())
        Button1->click();
    // In the linac view the row carries the run's real numbers too.
    m_record.push_back(MeasurementOf(SettingsFromControls(ScrollBar1->value(), ScrollBar2->value(),
                                                          ScrollBar4->value(), Shape1->y()),
                                     m_run, m_screen, m_linac->quantities()));
    RecordSection->showRecord(m_record);
    showRecordSection(true);
}

void TForm1::showRecordSection(bool shown)
{
    MenuItem20->setChecked(shown);
    Panel4->showSection(design::SidePanelSection::Record, shown);
}

void TForm1::MenuItem16Click()
{
    takeMeasurement();
}

void TForm1::MenuItem20Click()
{
    showRecordSection(MenuItem20->isChecked());
}

void TForm1::Button11Click()
{
    takeMeasurement();
}

void TForm1::Button12Click()
{
    if (m_record.empty())
        return;
    const std::size_t row = RecordSection->chosenRow().value_or(m_record.size() - 1);
    m_record.erase(m_record.begin() + static_cast<std::ptrdiff_t>(row));
    RecordSection->showRecord(m_record);
}

void TForm1::Button13Click()
{
    QGuiApplication::clipboard()->setText(ToQString(RecordClipboardText(m_record, CurrentWords())));
}

void TForm1::Button14Click()
{
    const std::string csv = RecordCsv(m_record);
    m_files->askToSaveLessonFile(LessonFile::Record,
                                 [csv] { return QByteArray::fromStdString(csv); });
}

void TForm1::MenuItem17Click()
{
    if (PaintBox2->isPending() || PaintBox2->curve().empty())
        return; // saved once it is there
    m_files->askToSaveLessonFile(LessonFile::HitCurve,
                                 [text = ScanCsv(0, PaintBox2->curve(), PaintBox2->loops())] {
                                     return QByteArray::fromStdString(text);
                                 });
}

QByteArray TForm1::worksheetPdf() const
{
    const Language &words = CurrentWords();
    Worksheet sheet;
    sheet.title = m_card ? ToQString(TaskCardOf(*m_card, words).title) : windowTitle();
    sheet.picture = pictureArea();
    sheet.lines = {
        ToQString(SettingsLineText(
            {ScrollBar1->value(), ScrollBar2->value(), ScrollBar4->value(), Shape1->y()}, words)),
        Label10->text() + QStringLiteral("   ·   ") + Label11->text(),
        ToQString(PictureScaleText(words))};
    sheet.cardHeading = ToQString(TaskCardName(words));
    if (m_card)
        sheet.card = TaskCardOf(*m_card, words);
    sheet.cardHeadings = TaskCardHeadingsIn(words);
    sheet.recordHeading = ToQString(RecordSectionHeading(words));
    const std::vector<RecordColumn> columns = RecordColumns(m_record);
    for (const RecordColumn column : columns)
        sheet.recordColumns.append(ToQString(RecordHeading(column, words)));
    for (const Measurement &row : m_record) {
        QStringList cells;
        for (const RecordColumn column : columns)
            cells.append(ToQString(RecordCell(row, column, words.decimalSeparator)));
        sheet.recordRows.append(cells);
    }
    return WorksheetPdf(sheet);
}

void TForm1::MenuItem18Click()
{
    if (!PaintBox1->hasPaths())
        Button1->click();
    m_files->askToSaveLessonFile(LessonFile::Worksheet, [this] { return worksheetPdf(); });
}

void TForm1::MenuItem19Click()
{
    GuideDialog guide(CurrentLanguage(), this);
    guide.exec();
}
