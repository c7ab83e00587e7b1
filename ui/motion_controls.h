#pragma once

// The beam in motion in the window: the player (view/motion_player.h) over
// the window's run, driven by a timer of the wall clock while it plays,
// its frames shown on the paths' surface (PathView::showFrame) as a run's
// paths are, the clock (Label15), the times of flight beside the colours
// (PaintBox4) and the play control's words, and each electron's stop told
// to assistive technology once, as the hits are told: PaintBox4's
// description changes to the sentence, and a screen reader hears it.
//
// While nothing plays the still picture shows, and a run shows its paths as
// ever; while the motion shows (playing, or paused at a time), a run shows
// them at the time on show.

#include "texts/motion_texts.h"
#include "ui/flight_times_view.h"
#include "ui/scene_widgets.h"
#include "view/motion_player.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QAbstractButton;
class QLabel;

namespace quorastel {

class MotionControls : public QObject
{
    Q_OBJECT
public:
    // What the motion shows on and in.
    struct Controls
    {
        PathView *paths = nullptr;
        QAbstractButton *play = nullptr;  // Button7
        QLabel *clock = nullptr;          // Label15
        FlightTimesView *times = nullptr; // PaintBox4
    };

    // The motion of `run`, which the window refills with each run and then
    // tells runChanged(); the still picture shows.
    MotionControls(const BeamRun &run, Controls controls, QObject *parent = nullptr);

    const MotionPlayer &player() const { return m_player; }
    // Whether the motion shows rather than the still picture.
    bool showsMotion() const { return m_player.showsMotion(); }

    // The play control, a single step and the speed (MotionPlayer).
    void playOrPause();
    void step(StepDirection direction);
    void setSpeed(PlaySpeed speed);

    // What the timer does at each frame: moves a play on by `seconds` of the
    // wall clock (MotionPlayer::advance) and shows the new time. Returns
    // whether it showed anything.
    bool advance(double seconds);

    // The run was made anew, or shows in other units: its paths show at the
    // time on show, or whole while nothing plays (PathView::showPaths). The
    // units are those the motion keeps time in: a real accelerator's
    // (RealMotionUnits, from the linac view's quantities of the run), each
    // electron at its own pace and the clock in nanoseconds, or the model's
    // own (MotionUnits{}).
    void runChanged(const MotionUnits &units);
    // The paths' colours, for the swatches beside the times of flight.
    void setColoursBySpeed(bool bySpeed);
    // The words anew, in the application's language.
    void retranslate();

signals:
    // A frame of the motion, or the still picture after it, is on the
    // screen.
    void frameShown();
    // Electrons stopped as the motion passed them, told in `sentence`.
    void stopsTold(const QString &sentence);

private:
    void tick();          // the timer's frame
    void show();          // the time on show: its frame, or the still picture
    void showWords();     // the clock, the times of flight, the play control
    void tellStops();     // the stops that the time on show passed, once
    void followPlaying(); // the timer runs while the motion plays
    ClockUnit clockUnit() const;

    const BeamRun &m_run;
    Controls m_controls;
    MotionPlayer m_player;
    bool m_coloursBySpeed = false;
    QTimer m_timer; // a child, so that a benchmark finds it
    QElapsedTimer m_sinceFrame;
    // When the play control's words were set, and for which state and time.
    QElapsedTimer m_sinceDescribed;
    MotionState m_describedState = MotionState::Still;
    MotionTime m_describedTime = 0;
};

} // namespace quorastel
