#include "ui/lesson_sections.h"

#include "scene/qt_colour.h"
#include "scene/qt_text.h"
#include "scene/scene_font.h"
#include "texts/control_texts.h"
#include "translations/languages.h"
#include "ui/designed_controls.h"
#include "view/window_design.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorastel {

namespace {

// A label of the side panel: white on the panel's colour, in the slider
// panel's fonts, wrapped to the panel's width.
QLabel *MakeLabel(QWidget *parent, const QString &name, design::Font font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(ToQFont(font));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    SetColour(label, QPalette::WindowText, ToQColor(design::kCaptionColour));
    return label;
}

PushButton *MakeSectionButton(QWidget *parent, const QString &name)
{
    auto *button = new PushButton(parent);
    button->setObjectName(name);
    button->setFont(ToQFont(design::kButtonFont));
    button->setMinimumHeight(design::kButton1.box.height);
    return button;
}

// A table of the panel's width that shows all its rows: it grows with them
// up to `rows` and scrolls beyond.
QTableWidget *MakeTable(QWidget *parent, const QString &name)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setFont(ToQFont(design::kValueFont));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setFont(ToQFont(design::kValueFont));
    table->setWordWrap(false);
    return table;
}

QTableWidgetItem *Cell(const std::string &text, Qt::Alignment alignment = Qt::AlignRight)
{
    auto *item = new QTableWidgetItem(ToQString(text));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// As tall as its rows, up to `most` of them.
void FitHeight(QTableWidget *table, int most)
{
    const int rows = std::min(table->rowCount(), most);
    int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
    for (int row = 0; row < rows; ++row)
        height += table->rowHeight(row);
    if (table->horizontalScrollBar()->isVisible() ||
        table->horizontalHeader()->length() > table->viewport()->width())
        height += table->horizontalScrollBar()->sizeHint().height();
    table->setFixedHeight(height);
}

constexpr int kRecordRowsInView = 8;

} // namespace

TaskCardSection::TaskCardSection(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TaskCard"));
    Label17 = MakeLabel(this, QStringLiteral("Label17"), design::kCaptionFont);
    Label18 = MakeLabel(this, QStringLiteral("Label18"), design::kValueFont);
    Label18->setTextFormat(Qt::RichText);
    Button10 = MakeSectionButton(this, QStringLiteral("Button10"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Label17);
    column->addWidget(Label18);
    column->addWidget(Button10, 0, Qt::AlignRight);
}

void TaskCardSection::setCard(const TaskCard &card, const TaskCardHeadings &headings)
{
    const auto part = [](const std::string &heading, const std::string &text) {
        return QStringLiteral("<p><b>%1</b><br>%2</p>")
            .arg(ToQString(heading).toHtmlEscaped(), ToQString(text).toHtmlEscaped());
    };
    Label17->setText(ToQString(card.title));
    Label18->setText(part(headings.task, card.task) + part(headings.watch, card.watch) +
                     part(headings.question, card.question));
    setAccessibleName(ToQString(card.title));
    // What a screen reader says on reaching the card's button.
    Button10->setAccessibleDescription(
        ToQString(card.title + ". " + headings.task + ": " + card.task + " " + headings.watch +
                  ": " + card.watch + " " + headings.question + ": " + card.question));
}

CrossingsSection::CrossingsSection(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ScreenCrossings"));
    Label19 = MakeLabel(this, QStringLiteral("Label19"), design::kCaptionFont);
    StringGrid2 = MakeTable(this, QStringLiteral("StringGrid2"));
    StringGrid2->setColumnCount(2);
    StringGrid2->setRowCount(kParticleCount + 1);
    StringGrid2->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Label19);
    column->addWidget(StringGrid2);
}

void CrossingsSection::showCrossings(const Screen &screen, const ScreenCrossings &crossings,
                                     ScreenUnits units)
{
    const Language &words = CurrentWords();
    const CrossingsTable table = CrossingsTableOf(screen, crossings, units, words);
    Label19->setText(ToQString(ScreenPositionText(screen, words)));
    StringGrid2->setHorizontalHeaderLabels(
        {ToQString(CrossingsElectronHeading(words)), ToQString(table.placeHeading)});
    for (int particle = 0; particle < kParticleCount; ++particle) {
        StringGrid2->setItem(particle, 0,
                             Cell(CrossingsElectron(particle + 1, words), Qt::AlignLeft));
        StringGrid2->setItem(particle, 1, Cell(table.cells[static_cast<std::size_t>(particle)]));
    }
    StringGrid2->setItem(kParticleCount, 0, Cell(CrossingsWidthHeading(words), Qt::AlignLeft));
    StringGrid2->setItem(kParticleCount, 1, Cell(table.width));
    StringGrid2->setAccessibleName(ToQString(ScreenValueText(screen, crossings, units, words)));
    FitHeight(StringGrid2, kParticleCount + 1);
}

RecordSection::RecordSection(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Record"));
    Label20 = MakeLabel(this, QStringLiteral("Label20"), design::kCaptionFont);
    Label21 = MakeLabel(this, QStringLiteral("Label21"), design::kValueFont);
    StringGrid3 = MakeTable(this, QStringLiteral("StringGrid3"));
    StringGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    Button11 = MakeSectionButton(this, QStringLiteral("Button11"));
    Button12 = MakeSectionButton(this, QStringLiteral("Button12"));
    Button13 = MakeSectionButton(this, QStringLiteral("Button13"));
    Button14 = MakeSectionButton(this, QStringLiteral("Button14"));
    auto *buttons = new QGridLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(Button11, 0, 0, 1, 2);
    buttons->addWidget(Button12, 1, 0, 1, 2);
    buttons->addWidget(Button13, 2, 0);
    buttons->addWidget(Button14, 2, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Label20);
    column->addWidget(Label21);
    column->addWidget(StringGrid3);
    column->addLayout(buttons);
}

void RecordSection::retranslate()
{
    const Language &words = CurrentWords();
    Label20->setText(ToQString(RecordSectionHeading(words)));
    Label21->setText(ToQString(RecordEmptyText(words)));
    StringGrid3->setAccessibleName(Label20->text());
    const auto describe = [](PushButton *button, const std::string &caption,
                             const std::string &description, const std::string &toolTip) {
        button->setText(ToQString(caption));
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(ToQString(description));
        button->setToolTip(ToQString(toolTip));
    };
    const std::string take = LessonEntryDescription(LessonEntry::TakeMeasurement, words);
    describe(Button11, LessonEntryCaption(LessonEntry::TakeMeasurement, words), take,
             ToolTipWithKey(take, design::kTakeMeasurementKey, words));
    for (const auto &[button, command] :
         {std::pair{Button12, RecordCommand::DeleteRow}, std::pair{Button13, RecordCommand::Copy},
          std::pair{Button14, RecordCommand::Save}}) {
        const std::string description = RecordCommandDescription(command, words);
        describe(button, RecordCommandCaption(command, words), description, description);
    }
}

void RecordSection::showRecord(const MeasurementRecord &record)
{
    const Language &words = CurrentWords();
    const std::vector<RecordColumn> columns = RecordColumns(record);
    StringGrid3->setColumnCount(static_cast<int>(columns.size()));
    QStringList headings;
    for (const RecordColumn column : columns)
        headings.append(ToQString(RecordHeading(column, words)));
    StringGrid3->setHorizontalHeaderLabels(headings);
    StringGrid3->setRowCount(static_cast<int>(record.size()));
    for (std::size_t row = 0; row < record.size(); ++row) {
        for (std::size_t column = 0; column < columns.size(); ++column)
            StringGrid3->setItem(
                static_cast<int>(row), static_cast<int>(column),
                Cell(RecordCell(record[row], columns[column], words.decimalSeparator)));
    }
    StringGrid3->resizeColumnsToContents();
    Label21->setVisible(record.empty());
    StringGrid3->setVisible(!record.empty());
    Button12->setEnabled(!record.empty());
    Button13->setEnabled(!record.empty());
    Button14->setEnabled(!record.empty());
    FitHeight(StringGrid3, kRecordRowsInView);
    if (!record.empty())
        StringGrid3->scrollToBottom();
}

std::optional<std::size_t> RecordSection::chosenRow() const
{
    const QList<QTableWidgetItem *> chosen = StringGrid3->selectedItems();
    if (chosen.isEmpty())
        return std::nullopt;
    return static_cast<std::size_t>(chosen.first()->row());
}

} // namespace quorastel
