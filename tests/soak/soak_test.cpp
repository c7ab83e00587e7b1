// Long use of the main window: twenty thousand random actions of a user,
// drawn from a fixed seed, must neither crash the program nor make it leak.

#include "tests/support/window_fixtures.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <random>
#include <string>

#if defined(QUORASTEL_SANITIZED)
// The sanitizer runtime's count of live bytes, declared here as the
// compilers ship it (GCC has no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

constexpr std::mt19937::result_type kSeed = 270;
constexpr int kActions = 20'000;
// By then every way through the window has been taken many times and the
// caches of Qt and of the allocator are warm, so later growth is a leak.
constexpr int kWarmUpActions = 1'000;
constexpr long kGrowthLimitKiB = 5 * 1024;

// What the program holds on the heap now, in KiB: the bytes it allocated and
// has not freed. Unlike resident memory this does not count what the
// allocator keeps for later (per-thread arenas, a sanitizer's quarantine),
// which depends on the machine and the timing of its threads, not on a leak.
long LiveHeapKiB()
{
#if defined(QUORASTEL_SANITIZED)
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024); // small blocks + mapped ones
#endif
}

// The live heap once the window is idle and Qt's bounded caches are empty:
// the pixmap cache may hold up to ten megabytes of drawn controls, which is
// a cache filling, not a leak.
long SettledHeapKiB()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QPixmapCache::clear();
    return LiveHeapKiB();
}

// This process's resident memory as the kernel counts it, in KiB; reported
// beside the live heap, for a reader of the log.
long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6)); // "VmRSS:     51234 kB"
    }
    qFatal("no VmRSS in /proc/self/status");
}

// A user who does at random what the window lets them do, and counts the
// runs that this ought to raise: one for each new slider position, for each
// Start, for each Zurück and for each Zurücksetzen, for each experiment, for
// the linac view turned on and for the colours by speed switched while
// paths show, and for Abspielen or a step before the first run.
class RandomUser
{
public:
    RandomUser(TForm1 &form, std::mt19937::result_type seed)
        : m_form(form)
        , m_random(seed)
    {}

    void act();
    int expectedRuns() const { return m_expectedRuns; }

private:
    void moveSlider(QScrollBar *slider);
    void click(QPushButton *button);
    void switchLanguage();
    void useLessonOrMotion(int what);

    TForm1 &m_form;
    std::mt19937 m_random;
    // Which control: the four sliders, Start, Info, Zurücksetzen, the
    // language menu; then the linac view, Abspielen, a step, the colours by
    // speed, the measuring screen, an experiment and another energy.
    std::discrete_distribution<int> m_control{20, 20, 20, 20, 12, 8, 4, 2, 3, 4, 3, 2, 2, 1, 1};
    static constexpr int kFirstLessonOrMotion = 8;
    // How a slider moves: one arrow key, a jump, or to where it already is.
    std::discrete_distribution<int> m_move{50, 40, 10};
    std::bernoulli_distribution m_towardsMaximum;
    bool m_readingInfo = false;
    int m_expectedRuns = 0;
};

void RandomUser::act()
{
    // The info page covers every control but its own Zurück.
    if (m_readingInfo) {
        click(m_form.Button4);
        m_readingInfo = false;
        ++m_expectedRuns;
        return;
    }
    const std::array sliders{m_form.ScrollBar1, m_form.ScrollBar2, m_form.ScrollBar4,
                             m_form.ScrollBar3};
    const int control = m_control(m_random);
    if (control < int(sliders.size())) {
        moveSlider(sliders[control]);
    } else if (control == int(sliders.size())) {
        click(m_form.Button1);
        ++m_expectedRuns;
    } else if (control == int(sliders.size()) + 1) {
        click(m_form.Button2);
        m_readingInfo = true;
    } else if (control == int(sliders.size()) + 2) {
        click(m_form.Button5); // one run, however many sliders it moves
        ++m_expectedRuns;
    } else if (control == int(sliders.size()) + 3) {
        switchLanguage(); // no run
    } else {
        useLessonOrMotion(control - kFirstLessonOrMotion);
    }
}

void RandomUser::useLessonOrMotion(int what)
{
    const bool hadPaths = m_form.PaintBox1->hasPaths();
    switch (what) {
    case 0: { // the linac view runs the beam as it comes on
        const bool wasOn = m_form.MenuItem21->isChecked();
        m_form.MenuItem21->trigger();
        m_expectedRuns += wasOn ? 0 : 1;
        break;
    }
    case 1:
    case 2:
        click(what == 1 ? m_form.Button7 : m_form.Button9);
        m_expectedRuns += hadPaths ? 0 : 1;
        break;
    case 3:
        m_form.MenuItem6->trigger();
        m_expectedRuns += hadPaths ? 1 : 0;
        break;
    case 4:
        m_form.MenuItem14->trigger(); // the screen's crossings come from the run on show
        break;
    case 5: {
        const QList<QAction *> experiments = m_form.MenuItem13->actions();
        experiments[std::uniform_int_distribution<qsizetype>(0, experiments.size() - 1)(m_random)]
            ->trigger();
        ++m_expectedRuns;
        break;
    }
    default: // the numbers of the last run at another energy, without a run
        m_form.linacView()->setEnergy(std::uniform_int_distribution(100, 2500)(m_random));
        break;
    }
}

// The language menu's other language.
void RandomUser::switchLanguage()
{
    for (QAction *entry : m_form.MenuItem5->actions())
        if (!entry->isChecked()) {
            entry->trigger();
            return;
        }
}

void RandomUser::moveSlider(QScrollBar *slider)
{
    const int before = slider->value();
    int after = before;
    switch (m_move(m_random)) {
    case 0: {
        // At either end of the range, the key leaves the position as it is.
        const bool up = m_towardsMaximum(m_random);
        QTest::keyClick(slider, up ? Qt::Key_Right : Qt::Key_Left);
        after = std::clamp(before + (up ? 1 : -1) * slider->singleStep(), slider->minimum(),
                           slider->maximum());
        break;
    }
    case 1:
        // A jump to anywhere in the range.
        after = std::uniform_int_distribution(slider->minimum(), slider->maximum())(m_random);
        slider->setValue(after);
        break;
    default:
        slider->setValue(before);
        break;
    }
    if (after != before)
        ++m_expectedRuns;
}

// Clicks the window where the button lies: the click goes to whatever is on
// top there, as a user's would.
void RandomUser::click(QPushButton *button)
{
    quorastel::fixtures::ClickWindowAt(m_form, button);
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void longUseNeitherCrashesNorGrows();
};

void SoakTest::longUseNeitherCrashesNorGrows()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A plain counter: a QSignalSpy would keep a record of every run and grow.
    int runs = 0;
    connect(&form, &TForm1::beamRun, &form, [&runs] { ++runs; });

    qInfo("seed %u, %d actions", unsigned(kSeed), kActions);
    RandomUser user(form, kSeed);
    long warmKiB = 0;
    long warmResidentKiB = 0;
    QElapsedTimer clock;
    clock.start();
    for (int action = 1; action <= kActions; ++action) {
        user.act();
        // Back in the event loop, as after every real action: the window paints.
        QCoreApplication::processEvents();
        if (runs != user.expectedRuns()) {
            QFAIL(qPrintable(QStringLiteral("action %1: %2 runs, expected %3")
                                 .arg(action)
                                 .arg(runs)
                                 .arg(user.expectedRuns())));
        }
        if (action == kWarmUpActions) {
            warmKiB = SettledHeapKiB();
            warmResidentKiB = ResidentKiB();
        }
    }
    const long finalKiB = SettledHeapKiB();
    const long growthKiB = finalKiB - warmKiB;

    qInfo("live heap after %d actions: %ld KiB (resident %ld KiB)", kWarmUpActions, warmKiB,
          warmResidentKiB);
    qInfo("live heap after %d actions: %ld KiB (resident %ld KiB)", kActions, finalKiB,
          ResidentKiB());
    qInfo("growth: %ld KiB (limit %ld KiB)", growthKiB, kGrowthLimitKiB);
    qInfo("runs: %d, time: %.1f s", runs, clock.elapsed() / 1000.0);
    QVERIFY(form.isVisible());
    QVERIFY2(growthKiB <= kGrowthLimitKiB,
             qPrintable(QStringLiteral("the live heap grew by %1 KiB").arg(growthKiB)));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
