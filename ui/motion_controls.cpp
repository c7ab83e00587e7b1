#include "ui/motion_controls.h"

#include "scene/qt_colour.h"
#include "scene/qt_text.h"
#include "texts/motion_control_texts.h"
#include "translations/languages.h"
#include "view/path_colours.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>

namespace quorastel {

namespace {

// A frame of the screen's usual 60 a second; the clock moves on by the
// time that has really passed, whatever the timer's lateness.
constexpr int kFrameMilliseconds = 16;
// While it plays, the play control tells its time to assistive technology
// this often, not at every frame.
constexpr qint64 kDescribedMilliseconds = 1000;

} // namespace

MotionControls::MotionControls(const BeamRun &run, Controls controls, QObject *parent)
    : QObject(parent)
    , m_run(run)
    , m_controls(controls)
    , m_player(run)
    , m_timer(this)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kFrameMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &MotionControls::tick);
}

void MotionControls::playOrPause()
{
    const bool fromStill = !showsMotion();
    m_player.playOrPause();
    if (fromStill && showsMotion())
        m_controls.paths->followMotion(m_run);
    show();
    followPlaying();
}

void MotionControls::step(StepDirection direction)
{
    const bool fromStill = !showsMotion();
    m_player.step(direction);
    if (fromStill)
        m_controls.paths->followMotion(m_run);
    show();
    followPlaying();
}

void MotionControls::setSpeed(PlaySpeed speed)
{
    m_player.setSpeed(speed);
}

void MotionControls::runChanged(const MotionUnits &units)
{
    m_player.setUnits(units); // and the player follows the run
    if (showsMotion())
        m_controls.paths->followMotion(m_run);
    show();
    followPlaying();
}

void MotionControls::setColoursBySpeed(bool bySpeed)
{
    m_coloursBySpeed = bySpeed;
    showWords();
}

void MotionControls::retranslate()
{
    m_sinceDescribed.invalidate();
    showWords();
}

void MotionControls::tick()
{
    const double seconds = static_cast<double>(m_sinceFrame.nsecsElapsed()) * 1e-9;
    m_sinceFrame.start();
    advance(seconds);
}

bool MotionControls::advance(double seconds)
{
    const bool moved = m_player.advance(seconds);
    if (moved)
        show();
    followPlaying();
    return moved;
}

void MotionControls::show()
{
    if (showsMotion())
        m_controls.paths->showFrame(m_player.frame());
    else
        m_controls.paths->showPaths(m_run);
    tellStops();
    showWords();
    emit frameShown();
}

void MotionControls::followPlaying()
{
    if (m_player.isPlaying() && !m_timer.isActive()) {
        m_sinceFrame.start();
        m_timer.start();
    } else if (!m_player.isPlaying()) {
        m_timer.stop();
    }
}

ClockUnit MotionControls::clockUnit() const
{
    return ClockUnitOf(m_player.units());
}

void MotionControls::showWords()
{
    const Language &words = CurrentWords();
    const MotionClock &clock = m_player.clock();
    const ClockUnit unit = clockUnit();
    m_controls.clock->setText(ToQString(ClockText(clock.time(), unit, words)));

    FlightTimesView::Rows rows;
    const std::array<Colour, kParticleCount> colours = PathColours(m_coloursBySpeed);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].colour = ToQColor(colours[i]);
    for (const ParticleStop &stop : m_player.stopsShown())
        rows[static_cast<std::size_t>(stop.particle - 1)].text =
            ToQString(FlightTimeText(stop, unit, words));
    m_controls.times->setRows(rows);

    // The play control's words change with its state (or its language);
    // its time while it plays only now and then: a screen reader hears of
    // each new description.
    QAbstractButton *play = m_controls.play;
    const bool newState = clock.state() != m_describedState || !m_sinceDescribed.isValid();
    if (newState) {
        const QString caption =
            ToQString(MotionCaption(MotionCommand::PlayOrPause, clock.state(), words));
        play->setText(caption);
        play->setAccessibleName(caption);
        play->setToolTip(
            ToQString(MotionToolTip(MotionCommand::PlayOrPause, clock.state(), words)));
    }
    if (newState || (clock.isPlaying() && m_sinceDescribed.hasExpired(kDescribedMilliseconds)) ||
        (clock.state() == MotionState::Paused && m_describedTime != clock.time())) {
        play->setAccessibleDescription(ToQString(PlayControlDescription(clock, unit, words)));
        m_sinceDescribed.start();
        m_describedState = clock.state();
        m_describedTime = clock.time();
    }
}

void MotionControls::tellStops()
{
    const std::vector<ParticleStop> stops = m_player.takeStops();
    if (stops.empty())
        return;
    const QString sentence = ToQString(StopAnnouncement(stops, clockUnit(), CurrentWords()));
    FlightTimesView *times = m_controls.times;
    if (times->accessibleDescription() != sentence) {
        times->setAccessibleDescription(sentence);
    } else {
        QAccessibleEvent told(times, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&told);
    }
    emit stopsTold(sentence);
}

} // namespace quorastel
