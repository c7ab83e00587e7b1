#include "ui/Unit1.h"

#include "scene/qt_colour.h"
#include "scene/qt_text.h"
#include "scene/read_out.h"
#include "scene/scene.h"
#include "scene/scene_font.h"
#include "sim/builtin_field.h"
#include "sim/dispersion_percent.h"
#include "sim/linac_quantities.h"
#include "sim/magnet_design.h"
#include "texts/control_texts.h"
#include "texts/file_names.h"
#include "texts/info_page_text.h"
#include "texts/language_texts.h"
#include "texts/linac_texts.h"
#include "texts/motion_control_texts.h"
#include "texts/motion_texts.h"
#include "texts/text_boxes.h"
#include "texts/window_texts.h"
#include "translations/languages.h"
#include "ui/command_keys.h"
#include "ui/designed_controls.h"
#include "ui/embedded_pictures.h"
#include "ui/focus_mark.h"
#include "ui/side_panel.h"
#include "ui/vector_registers.h"
#include "view/controls.h"
#include "view/hit_curve_plot.h"
#include "view/motion_player.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextDocumentFragment>

#include <algorithm>
#include <utility>

using namespace quorastel;

namespace {

// How long the sliders must rest before the hits are told to assistive
// technology: long enough that a drag or a held key says nothing until it
// ends, short enough to follow at once.
constexpr int kRestMilliseconds = 500;

QAction *MakeMenuItem(QWidget *parent, const QString &name)
{
    auto *item = new QAction(parent);
    item->setObjectName(name);
    return item;
}

// The width that `text` needs in `font`.
int Needed(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// `font`, or smaller, down to `smallest` pixels, until each of `texts`
// fits `width`.
QFont FittingFont(design::Font font, int smallest, const QStringList &texts, int width)
{
    const auto fits = [&] {
        return std::all_of(texts.begin(), texts.end(), [&](const QString &text) {
            return Needed(ToQFont(font), text) <= width;
        });
    };
    while (font.pixelSize > smallest && !fits())
        --font.pixelSize;
    return ToQFont(font);
}

// `label`'s font, set smaller than its design's until its words fit its box.
void ShrinkToFit(QLabel *label, design::Font font)
{
    label->setFont(FittingFont(font, kSmallestCaptionPixels, {label->text()}, label->width()));
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , m_hitCurve(new HitCurveWorker(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQString(windowtext::kTitle));
    setWindowIcon(ProgramIcon());
    SetColour(this, QPalette::Window, ToQColor(design::kWindowColour));
    setFont(ToQFont(design::kWindowFont));
    // The designed bounds. Maximised, the layout stays in the top-left corner;
    // where no window manager maximises it, the window keeps this size.
    move(design::kWindowBounds.left, design::kWindowBounds.top);
    resize(design::kWindowBounds.width, design::kWindowBounds.height);

    // Every control as the window's design describes it, in its order.
    Image1 = MakeControl<PictureView>(this, design::kImage1);
    Image1->setImage(PictureImage(magnet()));
    PaintBox1 = MakeControl<PathView>(this, design::kPaintBox1, Image1->size());
    Shape1 = MakeControl<TargetShape>(this, design::kShape1);
    Label5 = MakeControl<ReadOutLabel>(this, design::kLabel5, QString());
    PaintBox3 = MakeControl<SpeedLegendView>(this, design::kPaintBox3);

    Panel1 = MakePanel(this, design::kPanel1);
    Label1 = MakeCaption(this, design::kLabel1);
    Label2 = MakeCaption(this, design::kLabel2);
    Label3 = MakeCaption(this, design::kLabel3);
    Label4 = MakeCaption(this, design::kLabel4);
    ScrollBar1 = MakeScrollBar(this, design::kScrollBar1);
    ScrollBar2 = MakeScrollBar(this, design::kScrollBar2);
    ScrollBar4 = MakeScrollBar(this, design::kScrollBar4);
    ScrollBar3 = MakeScrollBar(this, design::kScrollBar3);
    // Their words, and the captions' and buttons', come with the language.
    Label6 = MakeValueLabel(this, design::kLabel6);
    Label7 = MakeValueLabel(this, design::kLabel7);
    Label8 = MakeValueLabel(this, design::kLabel8);
    Label9 = MakeValueLabel(this, design::kLabel9);
    Button7 = MakeButton(this, design::kButton7);
    Button8 = MakeButton(this, design::kButton8);
    Button9 = MakeButton(this, design::kButton9);
    Label16 = MakeCaption(this, design::kLabel16);
    ComboBox2 = MakeControl<QComboBox>(this, design::kComboBox2);
    for (std::size_t i = 0; i < kPlaySpeeds.size(); ++i)
        ComboBox2->addItem(QString());
    ComboBox2->setCurrentIndex(static_cast<int>(PlaySpeed::Normal));
    Label15 = MakeCaption(this, design::kLabel15);
    PaintBox4 = MakeControl<FlightTimesView>(this, design::kPaintBox4);

    Panel2 = MakePanel(this, design::kPanel2);
    Button1 = MakeButton(this, design::kButton1);
    Button3 = MakeButton(this, design::kButton3);
    Button2 = MakeButton(this, design::kButton2);
    Button5 = MakeButton(this, design::kButton5);
    Label10 = MakeHitReadOut(this, design::kLabel10);
    Label11 = MakeHitReadOut(this, design::kLabel11);
    PaintBox2 = MakeControl<HitCurvePlot>(this, design::kPaintBox2);
    PaintBox2->setMarker(ScrollBar1->value());

    Panel4 = new SidePanel(this);
    connect(Panel4, &SidePanel::shownChanged, this, &TForm1::makeRoomForSidePanel);
    m_linac = new LinacView(Panel4, {ScrollBar1, ScrollBar2, ScrollBar4}, {Label6, Label7, Label8},
                            ScrollBar3);

    Panel3 = MakePanel(this, design::kPanel3);
    Image2 = MakeControl<PictureView>(this, design::kImage2);
    Button4 = MakeButton(this, design::kButton4);
    Button6 = MakeButton(this, design::kButton6);

    // The paths go over the target and the read-out, under the panels.
    PaintBox1->stackUnder(Panel1);
    m_motion = new MotionControls(m_run, {PaintBox1, Button7, Label15, PaintBox4}, this);

    makePictureMenu();
    makeLessonControls();
    makeMotionMenu();
    retranslate();
    bindKeys();
    m_files = new FileCommands(
        {this, [this] { return pictureArea(); }, [this] { return PictureImage(magnet()); },
         [this] {
             SceneAnimation animation =
                 SceneAnimationOf(sceneOnShow(), m_run, MenuItem6->isChecked());
             animation.paces = m_motion->player().units().paces;
             return animation;
         },
         [this] {
             return ToQString(
                 AnimationFileName({ScrollBar1->value(), ScrollBar2->value(), ScrollBar4->value(),
                                    TargetTopInPicture(Shape1->y()), MenuItem6->isChecked()},
                                   CurrentWords()));
         },
         [this](FieldPicture opened, const QString &name) { showMagnet(std::move(opened), name); },
         [this] { return !Panel3->isVisible(); }});
    new FocusMark(this, Panel1); // owned by the window

    SetKeyboardOrder(this);
    orderLessonKeys();

    // Connected only now that every control holds its design value, so that
    // building the window runs nothing.
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox2Change);
    // Tracking is on, so each position that a dragged thumb passes counts.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm1::ScrollBar4Change);
    connect(PaintBox2, &HitCurvePlot::mouseDown, this, &TForm1::PaintBox2MouseDown);
    connect(PaintBox2, &HitCurvePlot::mouseMove, this, &TForm1::PaintBox2MouseMove);

    connect(m_hitCurve, &HitCurveWorker::computed, this, &TForm1::showHitCurve);
    m_restTimer.setSingleShot(true);
    m_restTimer.setInterval(kRestMilliseconds);
    connect(&m_restTimer, &QTimer::timeout, this, &TForm1::announceHits);
    connect(this, &TForm1::hitsAnnounced, m_linac, &LinacView::announce);
    connect(m_linac, &LinacView::energyChanged, this, &TForm1::followMotionUnits);
}

QString TForm1::dispersionText(int position)
{
    return quorastel::DispersionText(DispersionPercent(position), CurrentWords());
}

void TForm1::retranslate()
{
    const Language &words = CurrentWords();
    for (QLabel *caption : {Label1, Label2, Label3, Label4})
        caption->setText(ToQString(SliderCaption(DesignOf(*caption).slider.value(), words)));
    for (QPushButton *button : {Button1, Button3, Button2, Button5, Button4, Button6})
        button->setText(ToQString(CommandCaption(DesignOf(*button).command.value(), words)));
    MenuItem1->setText(Translated(windowtext::kSavePicture));
    MenuItem2->setText(Translated(windowtext::kOpenMagnet));
    MenuItem3->setText(Translated(windowtext::kSaveMagnet));
    MenuItem4->setText(Translated(windowtext::kBuiltinMagnet));
    MenuItem6->setText(ToQString(SpeedColoursCaption(words)));
    Label16->setText(ToQString(MotionCaption(MotionCommand::Speed, MotionState::Still, words)));
    MenuItem11->setTitle(Label16->text());
    for (std::size_t i = 0; i < kPlaySpeeds.size(); ++i) {
        const QString speed = ToQString(SpeedCaption(kPlaySpeeds[i], words));
        ComboBox2->setItemText(static_cast<int>(i), speed);
        MenuItem11->actions()[static_cast<qsizetype>(i)]->setText(speed);
    }
    for (PushButton *step : {Button8, Button9})
        step->setText(
            ToQString(MotionCaption(DesignOf(*step).motion.value(), MotionState::Still, words)));
    MenuItem9->setText(Button9->text());
    MenuItem10->setText(Button8->text());
    MenuItem12->setText(ToQString(SaveAnimationEntry(words)));
    m_motion->retranslate();
    MenuItem8->setText(Button7->text());
    MenuItem21->setText(ToQString(LinacViewCaption(words)));
    MenuItem21->setToolTip(ToQString(LinacViewDescription(words)));
    MenuItem5->setTitle(Translated(kLanguageMenu));
    for (QAction *entry : MenuItem5->actions())
        entry->setChecked(entry->data().toString() == CurrentLanguage());
    m_linac->retranslate();
    describeControls();
    showDispersion();
    PaintBox3->setWords(SpeedLegendWordsIn(words));
    if (PaintBox1->hasPaths())
        showHits();
    // The info page in the new language, if it has been shown.
    if (!Image2->image().isNull())
        Image2->setImage(InfoPageImage(CurrentLanguage(), m_infoPage));
    retranslateLesson();
    fitTexts();
}

// Assistive technology reads each slider by its caption and each button by
// its label, with a sentence on what it does. Each slider's value shows in
// its value label, and in words in its tooltip, at every position.
void TForm1::describeControls()
{
    const Language &words = CurrentWords();
    const auto describeSlider = [&words](ScrollBar *slider, QLabel *caption, QLabel *value) {
        const Slider setting = DesignOf(*slider).slider.value();
        caption->setBuddy(slider);
        slider->setAccessibleName(caption->text());
        slider->setAccessibleDescription(ToQString(SliderDescription(setting, words)));
        using TextOf = std::string (*)(Slider, int, const Language &);
        // The language of the moment: a slider keeps its words until the
        // next change of language describes it anew.
        const auto inWords = [setting, &words](TextOf text) -> ScrollBar::ValueText {
            return [text, setting, language = words](int position) {
                return ToQString(text(setting, position, language));
            };
        };
        slider->setValueText(inWords(SliderValueText));
        slider->setValueLabel(value, inWords(SliderValueLabel));
    };
    describeSlider(ScrollBar1, Label1, Label6);
    describeSlider(ScrollBar2, Label2, Label7);
    describeSlider(ScrollBar4, Label3, Label8);
    describeSlider(ScrollBar3, Label4, Label9);
    m_linac->describeSliders(); // in real units while the linac view is on

    for (QPushButton *button : {Button1, Button3, Button2, Button5, Button4, Button6}) {
        const Command command = DesignOf(*button).command.value();
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(ToQString(CommandDescription(command, words)));
        button->setToolTip(ToQString(CommandToolTip(command, words)));
    }

    Image1->setAccessibleName(Translated(windowtext::kPictureName));
    Image1->setAccessibleDescription(Translated(windowtext::kPictureDescription) +
                                     QLatin1Char(' ') +
                                     Translated(windowtext::kPictureMenuDescription));
    describeInfoPage();
    describeMotion();
    PaintBox2->setAccessibleName(ToQString(HitCurvePlotLabel(hitcurveplot::Label::Caption, words)));
    describeHitCurve();
}

// The words' boxes: each the design's, or wider where the language needs
// it; a caption still too long for the panel is set smaller.
void TForm1::fitTexts()
{
    const Language &words = CurrentWords();
    QLabel *captions[] = {Label1, Label2, Label3, Label4};
    QLabel *values[] = {Label6, Label7, Label8, Label9};
    QPushButton *buttons[] = {Button1, Button3, Button2, Button4, Button5}; // by Command

    TextWidths needed;
    for (std::size_t i = 0; i < needed.captions.size(); ++i) {
        const auto slider = static_cast<Slider>(i);
        const SliderRange range = RangeOf(slider);
        needed.captions[i] = Needed(ToQFont(design::kCaptionFont), captions[i]->text());
        for (const int position : {range.minimum, range.maximum})
            needed.values[i] = std::max(
                needed.values[i],
                Needed(values[i]->font(), ToQString(SliderValueLabel(slider, position, words))));
        needed.values[i] =
            std::max(needed.values[i], m_linac->widestValueLabel(slider, values[i]->font()));
    }
    for (std::size_t i = 0; i < needed.buttons.size(); ++i)
        needed.buttons[i] = Needed(buttons[i]->font(), buttons[i]->text());

    const TextBoxes boxes = FitTextBoxes(needed);
    for (std::size_t i = 0; i < boxes.captions.size(); ++i) {
        captions[i]->setGeometry(ToQRect(boxes.captions[i]));
        ShrinkToFit(captions[i], design::kCaptionFont);
        values[i]->setGeometry(ToQRect(boxes.values[i]));
    }
    for (std::size_t i = 0; i < boxes.buttons.size(); ++i)
        buttons[i]->setGeometry(ToQRect(boxes.buttons[i]));
    Button6->setGeometry(
        ToQRect(SecondInfoPageButtonBox(Needed(Button6->font(), Button6->text()),
                                        boxes.buttons[static_cast<std::size_t>(Command::Back)])));

    // The beam in motion's words in their design's boxes, set smaller where
    // a language's do not fit.
    const auto fitButton = [](PushButton *button, int smallest, const QStringList &texts) {
        button->setFont(FittingFont(DesignOf(*button).font, smallest, texts,
                                    button->width() - 2 * kButtonMargin));
    };
    fitButton(Button7, kSmallestCaptionPixels,
              {ToQString(PlayCaption(MotionState::Still, words)),
               ToQString(PlayCaption(MotionState::Playing, words))});
    fitButton(Button8, design::kSmallestStepPixels, {Button8->text()});
    fitButton(Button9, design::kSmallestStepPixels, {Button9->text()});
    ShrinkToFit(Label16, design::kLabel16.font);

    // The two read-outs in one size, so that they look alike.
    Label10->setGeometry(ToQRect(boxes.hitReadOuts[0]));
    Label11->setGeometry(ToQRect(boxes.hitReadOuts[1]));
    const std::array<std::string, 2> widest = WidestHitReadOuts(words);
    const QFont readOutFont = FittingFont(design::kHitReadOutFont, kSmallestHitReadOutPixels,
                                          {ToQString(widest[0]), ToQString(widest[1])},
                                          std::min(Label10->width(), Label11->width()));
    Label10->setFont(readOutFont);
    Label11->setFont(readOutFont);
    PaintBox2->setGeometry(ToQRect(boxes.hitCurvePlot));
}

// The menu's entries belong to the picture too, so that their keys work
// while it is visible and enabled, as a button's do.
void TForm1::makePictureMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    MenuItem1 = MakeMenuItem(Image1, QStringLiteral("MenuItem1"));
    MenuItem2 = MakeMenuItem(Image1, QStringLiteral("MenuItem2"));
    MenuItem3 = MakeMenuItem(Image1, QStringLiteral("MenuItem3"));
    MenuItem4 = MakeMenuItem(Image1, QStringLiteral("MenuItem4"));
    MenuItem1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MenuItem2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuItem4->setEnabled(false); // the built-in magnet is on show
    MenuItem6 = MakeMenuItem(Image1, QStringLiteral("MenuItem6"));
    MenuItem6->setCheckable(true);
    MenuItem6->setShortcut(KeyOf(design::kSpeedColoursKey));
    MenuItem21 = MakeMenuItem(Image1, QStringLiteral("MenuItem21"));
    MenuItem21->setCheckable(true);
    MenuItem21->setShortcut(KeyOf(design::kLinacViewKey));
    PopupMenu1->addAction(MenuItem1);
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({MenuItem2, MenuItem3, MenuItem4});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({MenuItem6, MenuItem21});
    Image1->addActions({MenuItem1, MenuItem2, MenuItem3, MenuItem4, MenuItem6, MenuItem21});
    connect(MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);
    connect(MenuItem2, &QAction::triggered, this, &TForm1::MenuItem2Click);
    connect(MenuItem3, &QAction::triggered, this, &TForm1::MenuItem3Click);
    connect(MenuItem4, &QAction::triggered, this, &TForm1::MenuItem4Click);
    connect(MenuItem6, &QAction::triggered, this, &TForm1::MenuItem6Click);
    connect(MenuItem21, &QAction::triggered, this, &TForm1::MenuItem21Click);
    makeLanguageMenu();
}

// The motion's entries show their keys, which belong to the window and not
// to the entries (keyPressEvent): a focused button keeps Space for itself.
// The speeds are a choice of one, as ComboBox2. After the lesson's
// entries, before the language's submenu, the last entry.
void TForm1::makeMotionMenu()
{
    MenuItem8 = MakeMenuItem(PopupMenu1, QStringLiteral("MenuItem8"));
    MenuItem9 = MakeMenuItem(PopupMenu1, QStringLiteral("MenuItem9"));
    MenuItem10 = MakeMenuItem(PopupMenu1, QStringLiteral("MenuItem10"));
    const std::pair<QAction *, MotionCommand> keyed[] = {{MenuItem8, MotionCommand::PlayOrPause},
                                                         {MenuItem9, MotionCommand::StepForward},
                                                         {MenuItem10, MotionCommand::StepBack}};
    for (const auto &[item, command] : keyed) {
        item->setShortcut(KeyOf(design::KeyOf(command).value()));
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    QAction *language = MenuItem5->menuAction();
    PopupMenu1->insertActions(language, {MenuItem8, MenuItem9, MenuItem10});
    connect(MenuItem8, &QAction::triggered, this, &TForm1::MenuItem8Click);
    connect(MenuItem9, &QAction::triggered, this, &TForm1::MenuItem9Click);
    connect(MenuItem10, &QAction::triggered, this, &TForm1::MenuItem10Click);

    MenuItem11 = new QMenu(PopupMenu1);
    MenuItem11->setObjectName(QStringLiteral("MenuItem11"));
    auto *choice = new QActionGroup(MenuItem11);
    for (std::size_t i = 0; i < kPlaySpeeds.size(); ++i) {
        QAction *entry = MenuItem11->addAction(QString());
        entry->setObjectName(QStringLiteral("MenuItem11_%1").arg(i));
        entry->setCheckable(true);
        entry->setChecked(kPlaySpeeds[i] == m_motion->player().clock().speed());
        choice->addAction(entry);
        const int index = static_cast<int>(i);
        connect(entry, &QAction::triggered, this, [this, index] { MenuItem11Click(index); });
    }
    PopupMenu1->insertMenu(language, MenuItem11);
    MenuItem12 = MakeMenuItem(Image1, QStringLiteral("MenuItem12"));
    PopupMenu1->insertAction(language, MenuItem12);
    PopupMenu1->insertSeparator(language);
    connect(MenuItem12, &QAction::triggered, this, &TForm1::MenuItem12Click);
    // The play entry's words follow the play control's.
    connect(m_motion, &MotionControls::frameShown, this,
            [this] { MenuItem8->setText(Button7->text()); });
}

// One entry for each language, named in that language, so that whoever
// reads it finds their own.
void TForm1::makeLanguageMenu()
{
    MenuItem5 = new QMenu(PopupMenu1);
    MenuItem5->setObjectName(QStringLiteral("MenuItem5"));
    auto *choice = new QActionGroup(MenuItem5);
    for (const QString &language : AvailableLanguages()) {
        QAction *entry = MenuItem5->addAction(LanguageName(language));
        entry->setObjectName(QStringLiteral("MenuItem5_") + language);
        entry->setData(language);
        entry->setCheckable(true);
        choice->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, language] { MenuItem5Click(language); });
    }
    PopupMenu1->addSeparator();
    PopupMenu1->addMenu(MenuItem5);
}

// Each button's key belongs to the button, and Qt lets a key work only
// while its widget is visible and enabled: so the keys of the controls under
// the info page rest while it shows, and Esc works only there. A key of the
// whole window (ending the program) belongs to the window and works
// everywhere: it clicks its button even while the button is covered.
void TForm1::bindKeys()
{
    for (PushButton *button : {Button1, Button3, Button2, Button5, Button4, Button6}) {
        const Command command = DesignOf(*button).command.value();
        if (design::KeyOf(command).windowWide) {
            auto *shortcut = new QShortcut(CommandKey(command), this);
            // As a click, which a covered, disabled button would refuse.
            connect(shortcut, &QShortcut::activated, button, [button] { emit button->clicked(); });
        } else {
            auto *shortcut = new QShortcut(CommandKey(command), button);
            connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
        }
    }
}

// The info page covers every other control, so it takes the keyboard too:
// the covered controls can neither be tabbed to nor changed by their keys
// until it goes, and the focus waits on Zurück meanwhile.
void TForm1::coverControls(bool covered)
{
    if (covered)
        m_focusBeforeInfoPage = focusWidget();
    Panel1->setEnabled(!covered);
    Panel2->setEnabled(!covered);
    Panel4->setEnabled(!covered); // beside the info page, which does not cover it
    Image1->setEnabled(!covered); // the keys of its menu
    PaintBox5->setEnabled(!covered);
    if (covered)
        Button4->setFocus(Qt::OtherFocusReason);
    else if (m_focusBeforeInfoPage)
        m_focusBeforeInfoPage->setFocus(Qt::OtherFocusReason);
}

// Runs the beam with the controls' settings and shows its paths at once,
// before the next event is handled. The paths replace the previous run's.
void TForm1::Button1Click()
{
    // The same conversion as the tracer's: slider positions in thousandths,
    // the target's left and size fixed, its top where Shape1 stands.
    const BeamSettings settings = SettingsFromControls(ScrollBar1->value(), ScrollBar2->value(),
                                                       ScrollBar4->value(), Shape1->y());
    // Over a magnet of the user's own, whatever was drawn, the tracer's
    // step limit bounds every run. The painting before it leaves the
    // processor's vector registers in a state that would slow it.
    ClearUpperVectorHalves();
    m_linac->run(settings, magnet(), m_run, StepLimitFor(m_ownMagnet != nullptr));
    m_linac->showRun(settings, m_run);
    // The new paths replace the old ones on the screen at once: only the
    // pixels where either lies change. While the beam in motion shows, they
    // show at the time on show, in the linac view's units while it is on.
    m_motion->runChanged(motionUnits());
    // The rest follows at the next paint, after the paths.
    showHits();
    showScreenCrossings();
    m_restTimer.start();
    PaintBox2->setMarker(ScrollBar1->value());
    updateHitCurve();
    emit beamRun();
}

void TForm1::ScrollBar1Change()
{
    Button1->click();
}

void TForm1::ScrollBar2Change()
{
    Button1->click();
    showDispersion();
}

// The target moves first, so that the run meets it at its new place.
void TForm1::ScrollBar3Change()
{
    Shape1->move(Shape1->x(), ScrollBar3->value());
    Button1->click();
}

void TForm1::ScrollBar4Change()
{
    Button1->click();
}

// A window of its own size grows to show the side panel beside the rest; a
// maximised one has the room to the right of the layout already.
void TForm1::makeRoomForSidePanel(bool shown)
{
    const int needed = design::kLayoutExtentWithSidePanel.width + design::kLayoutMargin;
    if (shown && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        width() < needed)
        resize(needed, height());
}

void TForm1::Button3Click()
{
    close();
}

void TForm1::Button2Click()
{
    // Nothing plays under the info page.
    if (m_motion->player().isPlaying())
        m_motion->playOrPause();
    showInfoPage(InfoPage::First);
    Panel3->show();
    coverControls(true);
}

// From the second page back to the first; from the first back to the
// simulation, where the uncovered window repaints before the run draws onto
// it.
void TForm1::Button4Click()
{
    if (m_infoPage == InfoPage::Second) {
        showInfoPage(InfoPage::First);
        Button6->setFocus(Qt::OtherFocusReason);
        return;
    }
    Panel3->hide();
    coverControls(false);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Button1->click();
}

// The sliders move without raising their change events, so that the beam
// runs once for all four; then, as their handlers would, the target moves,
// the beam runs and the read-out follows.
void TForm1::Button5Click()
{
    showSettings(StartupSettings());
}

// Zurück takes the focus before Button6, which the second page hides.
void TForm1::Button6Click()
{
    Button4->setFocus(Qt::OtherFocusReason);
    showInfoPage(InfoPage::Second);
}

// A page is decoded when first needed, which keeps it out of the start-up
// time, and again at each change of page. Button6 leads from the first page
// to the second only.
void TForm1::showInfoPage(InfoPage page)
{
    if (page != m_infoPage || Image2->image().isNull())
        Image2->setImage(InfoPageImage(CurrentLanguage(), page));
    m_infoPage = page;
    Button6->setVisible(page == InfoPage::First);
    describeInfoPage();
}

// The info page is a picture of its text; a screen reader reads the text
// that the page shown is set from. Zurück says where it leads.
void TForm1::describeInfoPage()
{
    const Language &words = CurrentWords();
    const auto plain = [](const Phrase &html) {
        return QTextDocumentFragment::fromHtml(Translated(html))
            .toPlainText()
            .remove(QChar::SoftHyphen);
    };
    const bool second = m_infoPage == InfoPage::Second;
    QStringList text{plain(second ? infotext::kSecondLeftColumn : infotext::kLeftColumn),
                     plain(second ? infotext::kSecondRightColumn : infotext::kRightColumn)};
    if (!second)
        text.append(plain(infotext::kFigureCaption));
    Image2->setAccessibleName(plain(second ? infotext::kSecondHeading : infotext::kHeading));
    Image2->setAccessibleDescription(text.join(QLatin1Char('\n')));
    Button4->setAccessibleDescription(ToQString(second ? BackToFirstInfoPageDescription(words)
                                                       : CommandDescription(Command::Back, words)));
    Button4->setToolTip(ToQString(second ? BackToFirstInfoPageToolTip(words)
                                         : CommandToolTip(Command::Back, words)));
}

// The play control describes itself as the motion goes (MotionControls);
// the steps and the speed say what they do and name their keys, and the
// times of flight are named, their sentences told as electrons stop.
void TForm1::describeMotion()
{
    const Language &words = CurrentWords();
    for (PushButton *step : {Button8, Button9}) {
        const MotionCommand command = DesignOf(*step).motion.value();
        step->setAccessibleName(step->text());
        step->setAccessibleDescription(ToQString(StepDescription(
            command == MotionCommand::StepBack ? StepDirection::Back : StepDirection::Forward,
            words)));
        step->setToolTip(ToQString(MotionToolTip(command, MotionState::Still, words)));
    }
    Label16->setBuddy(ComboBox2);
    ComboBox2->setAccessibleName(Label16->text());
    ComboBox2->setAccessibleDescription(
        ToQString(MotionToolTip(MotionCommand::Speed, MotionState::Still, words)));
    ComboBox2->setToolTip(ComboBox2->accessibleDescription());
    PaintBox4->setAccessibleName(ToQString(FlightTimesName(words)));
}

void TForm1::showSettings(const BeamSettings &settings)
{
    const ControlPositions positions = ControlsFromSettings(settings);
    const std::pair<ScrollBar *, int> moves[] = {{ScrollBar1, positions.field},
                                                 {ScrollBar2, positions.dispersion},
                                                 {ScrollBar4, positions.divergence},
                                                 {ScrollBar3, positions.targetWindowTop}};
    for (const auto &[slider, position] : moves) {
        const QSignalBlocker quiet(slider);
        slider->setValue(position);
    }
    Shape1->move(Shape1->x(), ScrollBar3->value());
    Button1->click();
    showDispersion();
}

void TForm1::showHits()
{
    const Language &words = CurrentWords();
    const TargetHits hits = TargetHitsOf(m_run);
    Label10->setText(ToQString(HitCountReadOut(hits.count, words)));
    Label11->setText(ToQString(SpotWidthReadOut(hits.spotWidth, words)));
}

// A screen reader hears the hits once a drag or a held key has ended, not
// at every run: the read-out's description changes only then. Qt tells of
// a new description itself; the same hits as before are told as well.
void TForm1::announceHits()
{
    const QString words = ToQString(HitAnnouncement(TargetHitsOf(m_run).count, CurrentWords()));
    if (Label10->accessibleDescription() != words) {
        Label10->setAccessibleDescription(words);
    } else {
        QAccessibleEvent told(Label10, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&told);
    }
    emit hitsAnnounced();
}

void TForm1::updateHitCurve()
{
    const BeamSettings settings =
        SettingsFromControls(0, ScrollBar2->value(), ScrollBar4->value(), Shape1->y());
    const std::size_t stepLimit = StepLimitFor(m_ownMagnet != nullptr);
    const HitCurveKey key = HitCurveKeyOf(settings, m_magnetsShown, stepLimit);
    if (m_hitCurveFor == key)
        return;
    m_hitCurveFor = key;
    PaintBox2->setPending();
    describeHitCurve();
    m_hitCurve->compute(settings, sharedMagnet(), stepLimit);
}

void TForm1::showHitCurve(const std::vector<HitMask> &curve, const std::vector<HitMask> &loops)
{
    PaintBox2->setCurve(curve, loops);
    describeHitCurve();
    emit hitCurveShown();
}

void TForm1::describeHitCurve()
{
    const Language &words = CurrentWords();
    PaintBox2->setAccessibleDescription(
        ToQString(PaintBox2->isPending()
                      ? HitCurvePending(words)
                      : HitCurveDescription(PaintBox2->curve(), PaintBox2->loops(), words)));
}

// The usual road: the slider's change runs the beam, once for each new
// position. The field slider has the focus then, so that the arrows
// fine-tune the field from there.
void TForm1::PaintBox2MouseDown(int x)
{
    ScrollBar1->setFocus(Qt::MouseFocusReason);
    ScrollBar1->setValue(hitcurveplot::PositionAt(x));
}

// A drag picks as a press does, at each new place.
void TForm1::PaintBox2MouseMove(int x)
{
    PaintBox2MouseDown(x);
}

void TForm1::showDispersion()
{
    Label5->setText(dispersionText(ScrollBar2->value()));
    Label5->adjustSize();
}

void TForm1::MenuItem1Click()
{
    m_files->askToSavePicture();
}

void TForm1::MenuItem2Click()
{
    m_files->askToOpenMagnet();
}

void TForm1::MenuItem3Click()
{
    m_files->askToSaveMagnet();
}

// The three sectors, also after an experiment's single sector.
void TForm1::MenuItem4Click()
{
    m_builtinMagnet = BuiltinMagnet::ThreeSectors;
    showMagnet(std::nullopt, {});
}

// The application's language changes; every window, this one too, hears of
// it through a LanguageChange event. The sliders, the target, the paths and
// the magnet stay as they are.
void TForm1::MenuItem5Click(const QString &language)
{
    UseLanguage(language);
}

// The paths on the screen take their new colours: as after another magnet,
// they are made anew; without paths, only the legend shows or goes.
void TForm1::MenuItem6Click()
{
    showColoursBySpeed(MenuItem6->isChecked());
    if (PaintBox1->hasPaths())
        Button1->click();
}

// The paths, the legend and the beam in motion's swatches beside the
// times of flight, all in the colours by speed or all blue.
void TForm1::showColoursBySpeed(bool bySpeed)
{
    MenuItem6->setChecked(bySpeed);
    PaintBox1->setColoursBySpeed(bySpeed);
    m_motion->setColoursBySpeed(bySpeed);
    PaintBox3->setVisible(bySpeed);
}

// On, the beam runs for the numbers, which need the run's own path
// lengths; off, the sliders' words and their boxes and the screen's
// numbers are the model's again, and the paths stay.
void TForm1::MenuItem21Click()
{
    m_linac->setOn(MenuItem21->isChecked());
    describeControls();
    fitTexts();
    if (m_linac->isOn()) {
        Button1->click();
        return;
    }
    followMotionUnits();
    showScreenCrossings();
}

MotionUnits TForm1::motionUnits() const
{
    const std::optional<LinacQuantities> &quantities = m_linac->quantities();
    return quantities ? RealMotionUnits(m_run, *quantities) : MotionUnits{};
}

// Before the first run there is no motion to show anew.
void TForm1::followMotionUnits()
{
    if (PaintBox1->hasPaths())
        m_motion->runChanged(motionUnits());
}

void TForm1::showLinacView(int energyPosition)
{
    m_linac->setEnergy(energyPosition);
    MenuItem21->setChecked(true);
    MenuItem21Click();
}

// Playing needs paths: before the first run, Play makes it, as Start does.
void TForm1::Button7Click()
{
    if (!PaintBox1->hasPaths())
        Button1->click();
    m_motion->playOrPause();
}

void TForm1::Button8Click()
{
    if (!PaintBox1->hasPaths())
        Button1->click();
    m_motion->step(StepDirection::Back);
}

void TForm1::Button9Click()
{
    if (!PaintBox1->hasPaths())
        Button1->click();
    m_motion->step(StepDirection::Forward);
}

// The menu's choice follows.
void TForm1::ComboBox2Change(int index)
{
    const PlaySpeed speed = kPlaySpeeds.at(static_cast<std::size_t>(index));
    m_motion->setSpeed(speed);
    MenuItem11->actions()[index]->setChecked(true);
}

void TForm1::MenuItem8Click()
{
    Button7->click();
}

void TForm1::MenuItem9Click()
{
    Button9->click();
}

void TForm1::MenuItem10Click()
{
    Button8->click();
}

void TForm1::MenuItem11Click(int index)
{
    ComboBox2->setCurrentIndex(index);
}

void TForm1::MenuItem12Click()
{
    if (!PaintBox1->hasPaths())
        Button1->click();
    m_files->askToSaveAnimation();
}

// Keys that the control with the keyboard does not use come here: a
// focused button takes Space for its click, the speed's list and the
// sliders theirs. Under the info page they rest with the panels.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!Panel3->isVisible() && modifiers == Qt::NoModifier) {
        const std::pair<int, PushButton *> keys[] = {
            {Qt::Key_Space, Button7}, {Qt::Key_Period, Button9}, {Qt::Key_Comma, Button8}};
        for (const auto &[key, button] : keys) {
            if (event->key() == key) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

const FieldPicture &TForm1::magnet() const
{
    return m_ownMagnet ? *m_ownMagnet : BuiltinFieldPicture(m_builtinMagnet);
}

std::shared_ptr<const FieldPicture> TForm1::sharedMagnet() const
{
    if (m_ownMagnet)
        return m_ownMagnet;
    // The built-in magnet lives as long as the program: shared, not owned.
    return {std::shared_ptr<const FieldPicture>(), &BuiltinFieldPicture(m_builtinMagnet)};
}

Scene TForm1::sceneOnShow() const
{
    Scene scene;
    scene.picture = Image1->image();
    scene.target = Shape1->geometry().translated(-kPictureOffset, -kPictureOffset);
    scene.readOut = Label5->text();
    if (PaintBox3->isVisibleTo(this))
        scene.speedLegend = PaintBox3->words();
    scene.paths = PaintBox1->layer();
    return scene;
}

QImage TForm1::pictureArea() const
{
    return RenderScene(sceneOnShow());
}

bool TForm1::openMagnet(const std::string &path)
{
    return m_files->openMagnet(path);
}

bool TForm1::savePicture(const std::string &path)
{
    return m_files->savePicture(path);
}

bool TForm1::saveAnimation(const std::string &path)
{
    return m_files->saveAnimation(path);
}

bool TForm1::saveMagnet(const std::string &path)
{
    return m_files->saveMagnet(path);
}

void TForm1::setFileDialogs(FileDialogs dialogs)
{
    m_files->setFileDialogs(std::move(dialogs));
}

// The paths on the screen were made over the old magnet; a teacher who
// opens another one wants to see the beam go through it, so they are made
// anew. Without paths the new magnet shows as the window starts: bare.
void TForm1::showMagnet(std::optional<FieldPicture> magnet, const QString &name)
{
    m_ownMagnet = magnet ? std::make_shared<const FieldPicture>(std::move(*magnet)) : nullptr;
    ++m_magnetsShown;
    Image1->setImage(PictureImage(this->magnet()));
    const QString title = ToQString(windowtext::kTitle);
    setWindowTitle(name.isEmpty() ? title : title + ToQString(windowtext::kTitleSeparator) + name);
    MenuItem4->setEnabled(m_ownMagnet != nullptr || m_builtinMagnet != BuiltinMagnet::ThreeSectors);
    if (PaintBox1->hasPaths())
        Button1->click();
    else
        updateHitCurve();
}

// The first curve once the window has first been painted, so that neither
// building nor showing it waits for the curve's threads.
void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_hitCurveFor)
        QTimer::singleShot(0, this, &TForm1::updateHitCurve);
}

// Only on the picture, and the target and read-out on it.
void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    if (Panel3->isVisible() || !Image1->geometry().contains(event->pos())) {
        event->ignore();
        return;
    }
    PopupMenu1->popup(event->globalPos());
}
