// The window from the keyboard: each command's key, Return and Space on a
// focused button, the mark round the focused control, the info page, which
// takes the keyboard while it covers the other controls, and Ctrl+Q, which
// ends the program at once even while a file keeps it waiting.

#include "scene/qt_text.h"
#include "tests/support/magnet_files.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/waiting_pipes.h"
#include "tests/support/window_fixtures.h"
#include "texts/control_texts.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "ui/command_keys.h"
#include "ui/focus_mark.h"
#include "view/controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace quorastel;
using fixtures::ShowActiveForm;
using fixtures::Type;

namespace {

const QColor kPanelColour{60, 60, 60};

// Key strokes, typed one after another wherever the focus is.
struct Keys
{
    QList<QKeyCombination> strokes;
};

// The four sliders' positions: B, b, c, the target's.
QList<int> Positions(const TForm1 &form)
{
    return {form.ScrollBar1->value(), form.ScrollBar2->value(), form.ScrollBar4->value(),
            form.ScrollBar3->value()};
}

// How a file came to keep the window waiting.
enum class Waiting
{
    CommandLine, // a pipe named on the command line, whose writer never writes
    Opening,     // Ctrl+O on such a pipe
    Saving,      // Ctrl+S onto a pipe that nobody reads
};

} // namespace

Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Waiting)

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void keysAreNamedInTheToolTips_data();
    void keysAreNamedInTheToolTips();
    void keysWorkWhereverTheFocusIs_data();
    void keysWorkWhereverTheFocusIs();
    void returnAndSpacePressTheFocusedButton_data();
    void returnAndSpacePressTheFocusedButton();

    void infoPageKeepsTheKeyboard_data();
    void infoPageKeepsTheKeyboard();
    void onlyEscAndEndWorkOnTheInfoPage();
    void escapeDoesNothingOnTheSimulation();
    void endsWhileAFileKeepsItWaiting_data();
    void endsWhileAFileKeepsItWaiting();

    void focusMarkShows_data();
    void focusMarkShows();
    void focusMarkGoesWithTheWindowsActivation();
};

void KeyboardTest::initTestCase()
{
    QVERIFY(UseLanguage(kGermanCode));
}

void KeyboardTest::keysAreNamedInTheToolTips_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("key"); // as a German keyboard labels it
    QTest::newRow("Start") << "Button1" << Command::Start << "F5";
    QTest::newRow("Ende") << "Button3" << Command::End << "Strg+Q";
    QTest::newRow("Info") << "Button2" << Command::Info << "F1";
    QTest::newRow("Zurücksetzen") << "Button5" << Command::Reset << "Strg+0";
    QTest::newRow("Zurück") << "Button4" << Command::Back << "Esc";
    QTest::newRow("Im echten Beschleuniger")
        << "Button6" << Command::SecondInfoPage << "Bild abwärts";
}

void KeyboardTest::keysAreNamedInTheToolTips()
{
    QFETCH(QString, button);
    QFETCH(Command, command);
    QFETCH(QString, key);

    // The key that works is the key that the words name, as Qt's German
    // texts name it.
    QCOMPARE(CommandKey(command).toString(QKeySequence::NativeText), key);
    QCOMPARE(ToQString(CommandShortcut(command, CurrentWords())), key);

    TForm1 form;
    auto *control = form.findChild<QPushButton *>(button);
    QVERIFY(control);
    QCOMPARE(control->toolTip(), ToQString(CommandToolTip(command, CurrentWords())));
    QVERIFY(control->toolTip().endsWith(QStringLiteral(" (") + key + QLatin1Char(')')));
}

void KeyboardTest::keysWorkWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    for (const char *control : {"ScrollBar1", "ScrollBar3", "Button1", "Button3", "Button5"})
        QTest::newRow(control) << control;
}

void KeyboardTest::keysWorkWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    auto form = ShowActiveForm();
    auto *control = form->findChild<QWidget *>(focus);
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    QSignalSpy runs(form.get(), &TForm1::beamRun);

    // F5: Start.
    Type(QKeyCombination(Qt::Key_F5));
    QCOMPARE(runs.count(), 1);
    QVERIFY(form->PaintBox1->hasPaths());

    // Ctrl+0: Zurücksetzen, with one run.
    form->ScrollBar1->setValue(3000);
    form->ScrollBar2->setValue(240);
    QCOMPARE(runs.count(), 3);
    Type(Qt::CTRL | Qt::Key_0);
    QCOMPARE(runs.count(), 4);
    QCOMPARE(Positions(*form), QList<int>({kFieldPositionStartup, 0, 0, 500}));

    // F1: Info, and Esc back, with the focus where it was.
    Type(QKeyCombination(Qt::Key_F1));
    QVERIFY(form->Panel3->isVisible());
    QCOMPARE(runs.count(), 4);
    Type(QKeyCombination(Qt::Key_Escape));
    QVERIFY(!form->Panel3->isVisible());
    QCOMPARE(runs.count(), 5);
    QCOMPARE(QApplication::focusWidget(), control);

    // Ctrl+Q: Ende.
    Type(Qt::CTRL | Qt::Key_Q);
    QVERIFY(!form->isVisible());
    QCOMPARE(runs.count(), 5);
}

void KeyboardTest::returnAndSpacePressTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void KeyboardTest::returnAndSpacePressTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    auto form = ShowActiveForm();
    QSignalSpy runs(form.get(), &TForm1::beamRun);

    form->Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Button1, key);
    QCOMPARE(runs.count(), 1);

    form->ScrollBar4->setValue(200);
    form->Button5->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Button5, key);
    QCOMPARE(runs.count(), 3);
    QCOMPARE(form->ScrollBar4->value(), 0);

    form->Button2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Button2, key);
    QVERIFY(form->Panel3->isVisible());
    QCOMPARE(QApplication::focusWidget(), form->Button4);
    QTest::keyClick(form->Button4, key);
    QVERIFY(!form->Panel3->isVisible());
    QCOMPARE(runs.count(), 4);
    // The focus is back on Info. A key held down presses once: its repeats
    // do not open the page again.
    QCOMPARE(QApplication::focusWidget(), form->Button2);
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(form->Button2, &repeat);
    QVERIFY(!form->Panel3->isVisible());

    form->Button3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->Button3, key);
    QVERIFY(!form->isVisible());
}

void KeyboardTest::infoPageKeepsTheKeyboard_data()
{
    QTest::addColumn<bool>("byKey"); // F1 from a slider, or a click on Info
    QTest::addColumn<Keys>("keys");  // typed on the info page
    const Keys fromTheReport{{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_End, Qt::Key_Tab, Qt::Key_End}};
    const Keys backwards{{Qt::Key_Backtab, Qt::Key_Home, Qt::Key_Backtab, Qt::Key_PageUp,
                          Qt::Key_Backtab, Qt::Key_Left}};
    const Keys arrows{{Qt::Key_Right, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_End}};
    Keys allAround;
    for (int control = 0; control < 12; ++control)
        allAround.strokes << Qt::Key_Tab << Qt::Key_End << Qt::Key_Right;
    QTest::newRow("Info, Tab Tab End Tab End") << false << fromTheReport;
    QTest::newRow("F1, Tab Tab End Tab End") << true << fromTheReport;
    QTest::newRow("Info, backwards") << false << backwards;
    QTest::newRow("F1, arrows") << true << arrows;
    QTest::newRow("F1, Tab round every control") << true << allAround;
}

void KeyboardTest::infoPageKeepsTheKeyboard()
{
    QFETCH(bool, byKey);
    QFETCH(Keys, keys);
    auto form = ShowActiveForm();
    form->ScrollBar2->setValue(120);
    form->ScrollBar1->setFocus(Qt::TabFocusReason);
    const QList<int> before = Positions(*form);
    QSignalSpy runs(form.get(), &TForm1::beamRun);

    if (byKey)
        Type(QKeyCombination(Qt::Key_F1));
    else
        fixtures::ClickWindowAt(*form, form->Button2);
    QVERIFY(form->Panel3->isVisible());
    QCOMPARE(QApplication::focusWidget(), form->Button4);

    // Tab reaches only Zurück and the way to the second page.
    for (const QKeyCombination &stroke : keys.strokes) {
        Type(stroke);
        QVERIFY(QApplication::focusWidget() == form->Button4 ||
                QApplication::focusWidget() == form->Button6);
    }
    QCOMPARE(Positions(*form), before);
    QCOMPARE(runs.count(), 0);

    fixtures::ClickWindowAt(*form, form->Button4);
    QCOMPARE(Positions(*form), before);
    QCOMPARE(runs.count(), 1);
    QCOMPARE(QApplication::focusWidget(),
             byKey ? static_cast<QWidget *>(form->ScrollBar1) : form->Button2);
    // The controls answer the keys again.
    Type(QKeyCombination(Qt::Key_Tab));
    QVERIFY(QApplication::focusWidget() != form->Button4);
}

void KeyboardTest::onlyEscAndEndWorkOnTheInfoPage()
{
    auto form = ShowActiveForm();
    form->ScrollBar4->setValue(77);
    const QList<int> before = Positions(*form);
    form->Button2->click();
    QSignalSpy runs(form.get(), &TForm1::beamRun);

    // Start, Info and Zurücksetzen lie under the page: their keys do nothing.
    for (const QKeyCombination stroke :
         {QKeyCombination(Qt::Key_F5), QKeyCombination(Qt::Key_F1), Qt::CTRL | Qt::Key_0}) {
        Type(stroke);
        QVERIFY(form->Panel3->isVisible());
    }
    QCOMPARE(runs.count(), 0);
    QCOMPARE(Positions(*form), before);

    // Ending the program still works.
    Type(Qt::CTRL | Qt::Key_Q);
    QVERIFY(!form->isVisible());
    QCOMPARE(runs.count(), 0);
}

void KeyboardTest::endsWhileAFileKeepsItWaiting_data()
{
    QTest::addColumn<Waiting>("waiting");
    QTest::newRow("a pipe named on the command line") << Waiting::CommandLine;
    QTest::newRow("Ctrl+O, a pipe whose writer never writes") << Waiting::Opening;
    QTest::newRow("Ctrl+S, a pipe without a reader") << Waiting::Saving;
}

void KeyboardTest::endsWhileAFileKeepsItWaiting()
{
    QFETCH(Waiting, waiting);
    const QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("m.png"));
    std::optional<fixtures::SilentPipe> silent;
    if (waiting == Waiting::Saving) {
        QVERIFY(fixtures::MakeUnreadPipe(fixtures::NameBytes(pipe)));
    } else {
        silent.emplace(fixtures::NameBytes(pipe));
        QVERIFY(silent->isReady());
    }

    auto form = std::make_unique<TForm1>();
    fixtures::ScriptedDialogs dialogs(*form);
    if (waiting == Waiting::CommandLine)
        QVERIFY(!form->openMagnet(fixtures::NameBytes(pipe)));
    fixtures::ShowActive(*form); // the window shows meanwhile
    dialogs.answers << pipe;
    if (waiting == Waiting::Opening)
        Type(Qt::CTRL | Qt::Key_O);
    if (waiting == Waiting::Saving)
        Type(Qt::CTRL | Qt::Key_S);
    QVERIFY(form->files().isWaiting());

    // The window goes on answering, and takes one file at a time.
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    Type(QKeyCombination(Qt::Key_F5));
    QCOMPARE(runs.count(), 1);
    const qsizetype asked = dialogs.questions.size();
    Type(Qt::CTRL | Qt::Key_O);
    QCOMPARE(dialogs.questions.size(), asked);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.constFirst().text,
             QStringLiteral("Das Programm wartet noch auf die Datei „m.png“."));

    // Ctrl+Q ends it at once, without a word about the file.
    QElapsedTimer ending;
    ending.start();
    Type(Qt::CTRL | Qt::Key_Q);
    QVERIFY(!form->isVisible());
    form.reset();
    QVERIFY2(ending.elapsed() < 1000, qPrintable(QString::number(ending.elapsed()) + " ms"));
    QCOMPARE(dialogs.messages.size(), 1);
}

void KeyboardTest::escapeDoesNothingOnTheSimulation()
{
    auto form = ShowActiveForm();
    form->Button1->setFocus(Qt::TabFocusReason);
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    Type(QKeyCombination(Qt::Key_Escape));
    QCOMPARE(runs.count(), 0);
    QVERIFY(form->isVisible());
    QVERIFY(!form->Panel3->isVisible());
}

void KeyboardTest::focusMarkShows_data()
{
    QTest::addColumn<QString>("control");
    for (const char *control : {"ScrollBar1", "ScrollBar2", "ScrollBar4", "ScrollBar3", "Button5",
                                "Button1", "Button3", "Button2", "Button4"})
        QTest::newRow(control) << control;
}

// Round the focused control, and only round it, a white frame two pixels
// wide lies one pixel clear of it.
void KeyboardTest::focusMarkShows()
{
    QFETCH(QString, control);
    auto form = ShowActiveForm();
    auto *focused = form->findChild<QWidget *>(control);
    QVERIFY(focused);
    if (focused == form->Button4)
        form->Button2->click();
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);
    auto *mark = form->findChild<FocusMark *>();
    QVERIFY(mark);
    QCOMPARE(mark->markedControl(), focused);

    const QImage shown = form->grab().toImage();
    const QRect bounds(focused->mapTo(form.get(), QPoint(0, 0)), focused->size());
    const QRect frame = bounds.adjusted(-2, -2, 2, 2); // the frame's inner line
    const QList<QPoint> onTheFrame{frame.topLeft(),
                                   frame.topRight(),
                                   frame.bottomLeft(),
                                   frame.bottomRight(),
                                   {frame.center().x(), frame.top() - 1},
                                   {frame.left() - 1, frame.center().y()}};
    for (const QPoint &at : onTheFrame)
        QVERIFY2(shown.pixelColor(at) == QColor(Qt::white),
                 qPrintable(QStringLiteral("(%1, %2) is not white").arg(at.x()).arg(at.y())));
    // The gap and the world beyond show the panel.
    for (const QPoint &at :
         {QPoint(frame.center().x(), bounds.top() - 1), QPoint(frame.center().x(), frame.top() - 2),
          QPoint(frame.right() + 2, frame.center().y())})
        QCOMPARE(shown.pixelColor(at), kPanelColour);

    // Elsewhere the mark is gone.
    QWidget *other =
        focused == form->Button1 ? static_cast<QWidget *>(form->Button3) : form->Button1;
    if (focused == form->Button4)
        other = nullptr;
    if (other) {
        other->setFocus(Qt::TabFocusReason);
        const QImage after = form->grab().toImage();
        for (const QPoint &at : onTheFrame)
            QCOMPARE(after.pixelColor(at), kPanelColour);
    }
}

void KeyboardTest::focusMarkGoesWithTheWindowsActivation()
{
    auto form = ShowActiveForm();
    form->ScrollBar2->setFocus(Qt::TabFocusReason);
    auto *mark = form->findChild<FocusMark *>();
    QVERIFY(mark);
    QCOMPARE(mark->markedControl(), form->ScrollBar2);

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(mark->markedControl(), nullptr);

    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(mark->markedControl(), form->ScrollBar2);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
