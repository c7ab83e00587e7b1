#pragma once

// The side panel's sections of a lesson in the window (Panel4, SidePanel):
// the experiment's task card, the measuring screen's crossings and the
// record of measurements. Each is a column of labels, a table and buttons
// in the panel's colours; the window fills in their words and handles
// their buttons.

#include "sim/screen_crossings.h"
#include "texts/lesson_texts.h"
#include "texts/lesson_view_texts.h"
#include "ui/push_button.h"
#include "view/measurement_record.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace quorastel {

// The task card: its title, what to do, what to watch and the question,
// and the button that closes it.
class TaskCardSection : public QWidget
{
    Q_OBJECT
public:
    explicit TaskCardSection(QWidget *parent = nullptr);
    void setCard(const TaskCard &card, const TaskCardHeadings &headings);

    QLabel *Label17;      // the title
    QLabel *Label18;      // the task, what to watch, the question, under their headings
    PushButton *Button10; // "Schließen" (Esc)
};

// Where each electron crosses the screen, and the beam's width there.
class CrossingsSection : public QWidget
{
    Q_OBJECT
public:
    explicit CrossingsSection(QWidget *parent = nullptr);
    // The words for `screen` and `crossings` in the application's language,
    // the numbers in `units` (millimetres in the linac view).
    void showCrossings(const Screen &screen, const ScreenCrossings &crossings, ScreenUnits units);

    QLabel *Label19;           // where the screen stands, "Schirm auf Zeile 361"
    QTableWidget *StringGrid2; // electron and place, then the width
};

// The record: its table, the newest row in view, and its buttons.
class RecordSection : public QWidget
{
    Q_OBJECT
public:
    explicit RecordSection(QWidget *parent = nullptr);
    // The rows of `record` in the application's language, the newest in view.
    void showRecord(const MeasurementRecord &record);
    // The row chosen in the table, if one is.
    std::optional<std::size_t> chosenRow() const;
    void retranslate();

    QLabel *Label20;           // "Messreihe"
    QLabel *Label21;           // what it says while it is empty
    QTableWidget *StringGrid3; // the rows
    PushButton *Button11;      // "Messwert übernehmen" (M)
    PushButton *Button12;      // "Zeile löschen"
    PushButton *Button13;      // "Kopieren"
    PushButton *Button14;      // "Speichern …"
};

} // namespace quorastel
