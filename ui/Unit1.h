#pragma once

// The main window: the field picture with the beam's paths over it, the
// target, the dispersion read-out, the slider panel, the button panel and
// the hidden info page; the picture's context menu saves it, opens or
// saves a magnet picture and chooses the language. Every word is in the
// application's language (translations/languages.h), and changes with it.

#include "scene/scene.h"
#include "sim/beam_run.h"
#include "sim/builtin_magnet.h"
#include "sim/field_picture.h"
#include "sim/hit_curve.h"
#include "ui/embedded_pictures.h"
#include "ui/file_commands.h"
#include "ui/flight_times_view.h"
#include "ui/hit_curve_plot.h"
#include "ui/hit_curve_worker.h"
#include "ui/lesson_sections.h"
#include "ui/linac_view.h"
#include "ui/motion_controls.h"
#include "ui/push_button.h"
#include "ui/scene_widgets.h"
#include "ui/screen_view.h"
#include "ui/scroll_bar.h"
#include "ui/side_panel.h"
#include "view/experiments.h"
#include "view/measurement_record.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // The controls, in the order they are created and stacked (later ones
    // over earlier ones); the window owns them all. Positions are in the
    // parent's coordinates; the picture's lie 8 pixels right of and below
    // the window's.
    quorastel::PictureView *Image1;        // the field picture, 720 x 570, unscaled at (8, 8)
    quorastel::PathView *PaintBox1;        // the last run's paths, exactly over Image1;
                                           // raised over Shape1 and Label5
    quorastel::TargetShape *Shape1;        // the target, 97 x 12; its top follows ScrollBar3
    quorastel::ReadOutLabel *Label5;       // the dispersion read-out over the picture
    quorastel::SpeedLegendView *PaintBox3; // which path colour is which particle, while
                                           // MenuItem6 is checked; hidden at start
    QFrame *Panel1;                        // the slider panel, right of the picture
    QLabel *Label1;                        // caption "Magnetfeld B"
    QLabel *Label2;                        // caption "Dispersion der Geschwindigkeit"
    QLabel *Label3;                        // caption "Divergenz des Strahlenbündels"
    QLabel *Label4;                        // caption "Position des Targets"
    quorastel::ScrollBar *ScrollBar1;      // field strength B = position / 1000, 0–3.6
    quorastel::ScrollBar *ScrollBar2;      // velocity dispersion b = position / 1000, 0–0.24
    quorastel::ScrollBar *ScrollBar4;      // divergence c = position / 1000, 0–0.2
    quorastel::ScrollBar *ScrollBar3;      // the target's top in the window, 255–560
    QLabel *Label6;                        // ScrollBar1's value, "B = 2,011", below it
    QLabel *Label7;                        // ScrollBar2's value as a percentage, "4,0 %", below it
    QLabel *Label8;                        // ScrollBar4's value, "c = 0,050", below it
    QLabel *Label9;                        // the target's top as a picture row, "Zeile 492",
                                           // on Label4's row
    // The beam in motion, right of ScrollBar3, below Label4:
    quorastel::PushButton *Button7; // "Abspielen" or "Pause": the electrons fly along their paths
    quorastel::PushButton *Button8; // "Schritt zurück": the motion a single step earlier
    quorastel::PushButton *Button9; // "Schritt vor": the motion a single step later
    QLabel *Label16;                // caption "Tempo", of ComboBox2
    QComboBox *ComboBox2;           // the motion's speed: "langsam", "normal", "schnell"
    QLabel *Label15;                // the clock, "t = 2,34"
    quorastel::FlightTimesView *PaintBox4; // each electron's colour and, once it has
                                           // stopped, its time of flight
    QFrame *Panel2;                        // the button panel, below the picture
    quorastel::PushButton *Button1;        // "Start": runs the beam and draws its paths
    quorastel::PushButton *Button3;        // "Ende": closes the window, ending the program
    quorastel::PushButton *Button2;        // "Info": shows the info page
    quorastel::PushButton *Button5;        // "Zurücksetzen": all sliders to their start-up
                                           // positions, left of Start
    QLabel *Label10;                       // the last run's hits, "Im Target: 3 von 5", left of
                                           // the buttons
    QLabel *Label11;                       // the width of their spot, "Fleckbreite 41 px"
    quorastel::HitCurvePlot *PaintBox2;    // "Treffer über B": the hits at every field strength;
                                           // a click or drag in it sets ScrollBar1
    quorastel::SidePanel *Panel4;          // beside the slider panel, what a lesson shows
                                           // in its sections; hidden while none shows
    QFrame *Panel3;                        // the info page, over everything; hidden at start
    quorastel::PictureView *Image2;        // the info picture of the page shown, 988 x 577,
                                           // unscaled
    quorastel::PushButton *Button4;        // "Zurück": leaves the info page, or its second
                                           // page for the first
    quorastel::PushButton *Button6;        // "Im echten Beschleuniger": the info page's second
                                           // page; right of Zurück, on the first page only
    QMenu *PopupMenu1;                     // the picture's context menu, with these entries:
    QAction *MenuItem1;  // "Bild speichern …" (Ctrl+S): the picture area as a PNG
    QAction *MenuItem2;  // "Magnetbild laden …" (Ctrl+O): a magnet of one's own
    QAction *MenuItem3;  // "Magnetbild speichern …": the magnet picture as a PNG
    QAction *MenuItem4;  // "Standardmagnet": the built-in magnet again
    QMenu *MenuItem5;    // "Sprache / Language": one entry for each language,
                         // by its own name, the current one checked
    QAction *MenuItem6;  // "Farben nach Geschwindigkeit" (F): checked, each
                         // particle's path in its colour by speed
    QAction *MenuItem21; // "Linac-Größen" (L): checked, the run in a real
                         // accelerator's units (the side panel's LinacTable)
    QAction *MenuItem8;  // "Abspielen" or "Pause" (Space), as Button7
    QAction *MenuItem9;  // "Schritt vor" (.), as Button9
    QAction *MenuItem10; // "Schritt zurück" (,), as Button8
    QMenu *MenuItem11;   // "Tempo": the three speeds, the one chosen checked, as ComboBox2
    QAction *MenuItem12; // "Animation speichern …": the run in motion as an animated PNG

    // A lesson's controls: the measuring screen over the picture, and the
    // side panel's sections (Panel4) with the task card, the screen's
    // crossings and the record.
    quorastel::ScreenView *PaintBox5;        // the screen, a line over the picture and the
                                             // paths; hidden while MenuItem14 is unchecked
    quorastel::TaskCardSection *TaskCard;    // Label17 the title, Label18 the card's words,
                                             // Button10 "Schließen" (Esc)
    quorastel::CrossingsSection *Crossings;  // Label19 where the screen stands, StringGrid2
                                             // the crossings and the width
    quorastel::RecordSection *RecordSection; // Label20, Label21, StringGrid3 the rows,
                                             // Button11 to Button14
    QMenu *MenuItem13;   // "Versuche": one entry for each experiment, by its title
    QAction *MenuItem14; // "Schirm" (S): checked while the screen shows
    QAction *MenuItem15; // "Schirm drehen" (Shift+S)
    QAction *MenuItem16; // "Messwert übernehmen" (M)
    QAction *MenuItem20; // "Messreihe": checked while the record's section shows
    QAction *MenuItem17; // "Trefferkurve speichern …": the hit curve as CSV
    QAction *MenuItem18; // "Drucken …" (Ctrl+P): the worksheet as a PDF
    QAction *MenuItem19; // "Leitfaden für Lehrkräfte": the teacher's guide

    // The read-out's text for a dispersion slider position, in the
    // application's language.
    static QString dispersionText(int position);

    // The magnet picture that the runs read: the user's own, or the built-in one.
    const quorastel::FieldPicture &magnet() const;
    // The picture area as the window shows it (picture, target, read-out,
    // paths), one pixel per picture pixel at any scale factor, drawn as the
    // tracer's --png draws it; a null image if there is not memory enough.
    QImage pictureArea() const;

    // The beam in motion: its player, in a real accelerator's units while
    // the linac view is on.
    quorastel::MotionControls &motion() const { return *m_motion; }

    // Puts the sliders and the target where `settings` want them, each
    // slider at its nearest position, and runs once: the command line's
    // settings, and Zurücksetzen's.
    void showSettings(const quorastel::BeamSettings &settings);

    // Each takes a file's name as its bytes (from a QString, through
    // QFile::encodeName) and returns whether it succeeded; if not, a message
    // says why and everything stays as it was. A message for a window not
    // yet on the screen waits until it is shown. A file that may make the
    // window wait, such as a named pipe, is read or written on a thread of
    // its own: these return false at once, and files().finished() tells the
    // outcome (see FileCommands).
    //
    // The magnet picture in `path` (720 x 570, BMP or PNG) in place of the
    // current one, named in the title. Paths on the screen were drawn over
    // the old magnet, so the beam runs again over the new one; without
    // paths, nothing runs.
    bool openMagnet(const std::string &path);
    // The picture area, as a PNG.
    bool savePicture(const std::string &path);
    // The run in motion, as an animated PNG of the picture area, made and
    // written on a thread of its own: files().finished() tells the outcome.
    bool saveAnimation(const std::string &path);
    // The magnet picture, as a PNG to draw a magnet of one's own on.
    bool saveMagnet(const std::string &path);

    // The linac view on, for a central electron of `energyPosition`
    // hundredths of an MeV: the command line's --energy.
    void showLinacView(int energyPosition);
    quorastel::LinacView *linacView() const { return m_linac; }
    // `experiment` on show: its magnet, its settings (the sliders and the
    // target, then one run), its views and its task card.
    void showExperiment(const quorastel::Experiment &experiment);
    // The measuring screen on `screen`, or none.
    void showScreen(const std::optional<quorastel::Screen> &screen);
    const std::optional<quorastel::Screen> &measuringScreen() const { return m_screen; }
    // The experiment whose card shows, if one does.
    const std::optional<quorastel::ExperimentId> &cardShown() const { return m_card; }
    const quorastel::MeasurementRecord &record() const { return m_record; }
    // The worksheet as a PDF, as "Drucken …" writes it.
    QByteArray worksheetPdf() const;

    // The file dialogs and message boxes; a test puts its own in their place.
    void setFileDialogs(quorastel::FileDialogs dialogs);
    // The file menu's work, drops and the command line's file.
    quorastel::FileCommands &files() const { return *m_files; }

signals:
    // At the end of every run, once its paths are on the screen.
    void beamRun();
    // PaintBox2 shows the curve of the settings on show, just computed.
    void hitCurveShown();
    // The hits of the last run were told to assistive technology, the
    // sliders having rested.
    void hitsAnnounced();

public slots:
    // Each control's event has one handler; every run goes through Button1Click.
    void Button1Click();     // runs the beam with the controls' settings, shows its paths
    void ScrollBar1Change(); // a new field strength: runs the beam
    void ScrollBar2Change(); // a new dispersion: runs the beam, then rewrites the read-out
    void ScrollBar3Change(); // a new target height: moves the target, then runs the beam
    void ScrollBar4Change(); // a new divergence: runs the beam
    void Button3Click();     // closes the window
    void Button2Click();     // shows the info page; no run
    void Button4Click();     // on the second page, shows the first; on the first, hides the
                             // info page, lets the window repaint, runs the beam
    void Button5Click();     // all sliders to their start-up positions, then one run
    void Button6Click();     // shows the info page's second page
    void MenuItem1Click();   // asks for a file and saves the picture area there
    void MenuItem2Click();   // asks for a magnet picture and opens it
    void MenuItem3Click();   // asks for a file and saves the magnet picture there
    void MenuItem4Click();   // shows the built-in magnet
    void MenuItem5Click(const QString &language); // speaks `language` from now on
    void MenuItem6Click();          // the paths in colours by speed, or all blue again
    void MenuItem21Click();         // the linac view on, with a run, or off again
    void PaintBox2MouseDown(int x); // sets ScrollBar1 to the field under the pointer
    void PaintBox2MouseMove(int x); // ... and follows the pointer while the button is down
    void Button7Click(); // plays the motion, from the start if it ended; pauses it playing
    void Button8Click(); // the motion a single step back
    void Button9Click(); // the motion a single step forward
    void ComboBox2Change(int index); // the motion's speed, in the order of kPlaySpeeds
    void MenuItem8Click();           // as Button7
    void MenuItem9Click();           // as Button9
    void MenuItem10Click();          // as Button8
    void MenuItem11Click(int index); // as ComboBox2
    void MenuItem12Click();          // asks for a file and saves the run in motion there
    void MenuItem13Click(quorastel::ExperimentId experiment); // shows the experiment
    void Button10Click();                                     // closes the task card
    void MenuItem14Click();                                   // shows the screen, or hides it
    void MenuItem15Click();                                   // turns the screen, showing it
    void PaintBox5Change(const quorastel::Screen &screen);    // the screen moved by a key or a drag
    void MenuItem16Click(); // takes the last run's measurement into the record
    void MenuItem20Click(); // shows the record's section, or hides it
    void Button11Click();   // as MenuItem16
    void Button12Click();   // deletes the chosen row of the record, or the newest
    void Button13Click();   // copies the record for a spreadsheet
    void Button14Click();   // asks for a file and saves the record there as CSV
    void MenuItem17Click(); // asks for a file and saves the hit curve there as CSV
    void MenuItem18Click(); // asks for a file and prints the worksheet there as a PDF
    void MenuItem19Click(); // shows the teacher's guide

protected:
    // The context menu on the picture, not while the info page shows.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A new language: every word anew, and the boxes of the words fitted.
    void changeEvent(QEvent *event) override;
    // The first curve of the plot, once the window has been painted.
    void paintEvent(QPaintEvent *event) override;
    // The beam in motion's keys, where the control that has the keyboard
    // does not use them: Space plays or pauses, "." and "," step.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslate();      // every word in the application's language
    void describeControls(); // names, descriptions and tooltips for every control
    void fitTexts();         // boxes for the words, as FitTextBoxes() says
    void showDispersion();   // rewrites the read-out for ScrollBar2's position
    void showHits();         // the last run's hits and spot under the picture
    void announceHits();     // ... and to assistive technology
    // Has the hit curve computed anew if the settings it depends on changed.
    void updateHitCurve();
    void showHitCurve(const std::vector<quorastel::HitMask> &curve,
                      const std::vector<quorastel::HitMask> &loops);
    void describeHitCurve(); // the plot's curve in words
    // The magnet that the runs read, shared with the hit curve's thread.
    std::shared_ptr<const quorastel::FieldPicture> sharedMagnet() const;
    void bindKeys();                       // each command's key
    void coverControls(bool covered);      // while the info page shows, it alone takes the keys
    void makeRoomForSidePanel(bool shown); // the window's width for Panel4
    // `page` of the info page in Image2, with its words for a screen reader.
    void showInfoPage(quorastel::InfoPage page);
    void describeInfoPage();               // Image2 and Zurück as the page shown has them
    void makePictureMenu();                // the context menu's entries and their keys
    void makeLanguageMenu();               // MenuItem5 and its entries
    void makeMotionMenu();                 // MenuItem8 to MenuItem12
    void describeMotion();                 // the steps', the speed's and the times' words
    void showColoursBySpeed(bool bySpeed); // the paths, the legend, the motion's swatches
    // The units the beam in motion keeps time in: a real accelerator's
    // while the linac view shows the run, the model's otherwise; and the
    // motion on show in them.
    quorastel::MotionUnits motionUnits() const;
    void followMotionUnits();
    void makeLessonControls();  // the screen, the side panel's sections, their menu entries
    void retranslateLesson();   // their words
    void orderLessonKeys();     // where Tab reaches them
    void showScreenCrossings(); // the last run's crossings on the screen and in its table
    void showRecordSection(bool shown);
    void takeMeasurement();
    // The linac view and the flight played as an experiment wants them,
    // where the window has them.
    void showOtherViews(const quorastel::ExperimentViews &views);
    // The picture area as it shows, its paths from the layer on show.
    quorastel::Scene sceneOnShow() const;
    // `magnet` (the built-in one if none) on show and for the runs, named
    // `name` in the title.
    void showMagnet(std::optional<quorastel::FieldPicture> magnet, const QString &name);

    // The user's magnet, if one is open; shared with the hit curve's thread.
    std::shared_ptr<const quorastel::FieldPicture> m_ownMagnet;
    // The built-in magnet on show without one of the user's own.
    quorastel::BuiltinMagnet m_builtinMagnet = quorastel::BuiltinMagnet::ThreeSectors;
    std::optional<quorastel::ExperimentId> m_card; // whose task card shows
    std::optional<quorastel::Screen> m_screen;     // the measuring screen, while it shows
    // Where the screen stood last along a row and down a column.
    std::array<quorastel::Screen, 2> m_screenPlaces;
    quorastel::MeasurementRecord m_record;
    std::uint64_t m_magnetsShown = 0;        // counts the magnets shown, to tell them apart
    quorastel::BeamRun m_run;                // refilled by every run, so its storage is reused
    QPointer<QWidget> m_focusBeforeInfoPage; // gets the focus back when the page goes
    // The info page's page in Image2: the first until the second is shown.
    quorastel::InfoPage m_infoPage = quorastel::InfoPage::First;
    quorastel::FileCommands *m_files;      // owned by the window
    quorastel::HitCurveWorker *m_hitCurve; // owned by the window
    quorastel::LinacView *m_linac;         // the side panel's section
    // What the curve on show, or in work, was computed for.
    std::optional<quorastel::HitCurveKey> m_hitCurveFor;
    QTimer m_restTimer;                  // the sliders have rested since the last run
    quorastel::MotionControls *m_motion; // owned by the window
};
