#include "Unit1.h"

#include "beam_controls.h"
#include "builtin_field.h"
#include "command_keys.h"
#include "control_texts.h"
#include "dispersion_percent.h"
#include "embedded_pictures.h"
#include "file_writer.h"
#include "focus_mark.h"
#include "load_picture.h"
#include "magnet_design.h"
#include "png_codec.h"
#include "qt_text.h"
#include "read_out.h"
#include "scene.h"
#include "scene_font.h"
#include "slider_range.h"
#include "window_texts.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <new>
#include <utility>

using namespace quorastel;

namespace {

const QColor kWindowColour{65, 65, 65};
const QColor kPanelColour{60, 60, 60};

void SetColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A panel: a raised frame with a 1-pixel bevel, filled with its colour.
QFrame *MakePanel(QWidget *parent, const QString &name, const QRect &bounds)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    SetColour(panel, QPalette::Window, kPanelColour);
    panel->setAutoFillBackground(true);
    panel->setGeometry(bounds);
    return panel;
}

// A caption on the slider panel: bold, white on the panel's colour.
QLabel *MakeSliderCaption(QWidget *parent, const QString &name, Slider slider, const QRect &bounds)
{
    auto *label = new QLabel(ToQString(SliderCaption(slider)), parent);
    label->setObjectName(name);
    label->setFont(SansSerif(13, true));
    SetColour(label, QPalette::WindowText, Qt::white);
    label->setGeometry(bounds);
    return label;
}

// A slider at its start-up position: the large change is a click in the
// track or Page Up/Down. Scroll bars refuse the keyboard focus by default;
// these take it, so that Tab reaches them and the arrows, Page Up/Down, Home
// and End move them.
ScrollBar *MakeSlider(QWidget *parent, const QString &name, Qt::Orientation orientation,
                      const QRect &bounds, const SliderRange &range)
{
    auto *slider = new ScrollBar(orientation, parent);
    slider->setObjectName(name);
    slider->setGeometry(bounds);
    slider->setRange(range.minimum, range.maximum);
    slider->setSingleStep(range.smallChange);
    slider->setPageStep(range.largeChange);
    slider->setValue(range.startup);
    slider->setFocusPolicy(Qt::StrongFocus);
    return slider;
}

// A slider's value on the slider panel: white, regular, right-aligned, so
// that its last digit stays put while the value changes.
QLabel *MakeValueLabel(QWidget *parent, const QString &name, const QRect &bounds)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(SansSerif(13, false));
    SetColour(label, QPalette::WindowText, Qt::white);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(bounds);
    return label;
}

PushButton *MakeButton(QWidget *parent, const QString &name, Command command, const QRect &bounds)
{
    auto *button = new PushButton(ToQString(CommandCaption(command)), parent);
    button->setObjectName(name);
    button->setGeometry(bounds);
    return button;
}

QAction *MakeMenuItem(QWidget *parent, const QString &name, std::string_view caption)
{
    auto *item = new QAction(ToQString(caption), parent);
    item->setObjectName(name);
    return item;
}

// The one local file that a drag brings, or an empty string: a magnet is
// one picture.
QString DraggedFile(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

std::string FileNameBytes(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

// Asks where to save a PNG, offering `name`.
FileQuestion SavingQuestion(std::string_view caption, std::string_view name)
{
    return {FileQuestion::Purpose::Save,
            ToQString(caption),
            {},
            ToQString(name),
            {ToQString(windowtext::kPngFiles)}};
}

// Where the file dialogs start until the user has chosen a folder.
QString FirstFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

TForm1::TForm1(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_locale(locale)
    , m_dialogs(StandardFileDialogs(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQString(windowtext::kTitle));
    setWindowIcon(ProgramIcon());
    SetColour(this, QPalette::Window, kWindowColour);
    setFont(SansSerif(11, false));
    // The designed bounds. Maximised, the layout stays in the top-left corner;
    // where no window manager maximises it, the window keeps this size.
    move(175, 150);
    resize(1097, 797);

    Image1 = new PictureView(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kPictureOffset, kPictureOffset, design::kPictureWidth,
                        design::kPictureHeight);
    Image1->setImage(PictureImage(magnet()));

    PaintBox1 = new PathView(Image1->size(), this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(Image1->geometry());

    Shape1 = new TargetShape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(kTargetWindowLeft, kTargetPositionStartup, kTargetWidth, kTargetHeight);

    Label5 = new ReadOutLabel(dispersionText(kDispersionPositionStartup, m_locale), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->move(kReadOutTopLeft + QPoint(kPictureOffset, kPictureOffset));
    Label5->adjustSize();

    Panel1 = MakePanel(this, QStringLiteral("Panel1"), {736, 8, 265, 569});
    Label1 = MakeSliderCaption(Panel1, QStringLiteral("Label1"), Slider::Field, {16, 40, 92, 16});
    Label2 =
        MakeSliderCaption(Panel1, QStringLiteral("Label2"), Slider::Dispersion, {16, 104, 220, 16});
    Label3 =
        MakeSliderCaption(Panel1, QStringLiteral("Label3"), Slider::Divergence, {16, 168, 217, 16});
    Label4 =
        MakeSliderCaption(Panel1, QStringLiteral("Label4"), Slider::TargetTop, {16, 248, 145, 16});
    ScrollBar1 = MakeSlider(Panel1, QStringLiteral("ScrollBar1"), Qt::Horizontal, {16, 64, 233, 12},
                            RangeOf(Slider::Field));
    ScrollBar2 = MakeSlider(Panel1, QStringLiteral("ScrollBar2"), Qt::Horizontal,
                            {16, 128, 233, 12}, RangeOf(Slider::Dispersion));
    ScrollBar4 = MakeSlider(Panel1, QStringLiteral("ScrollBar4"), Qt::Horizontal,
                            {16, 192, 233, 12}, RangeOf(Slider::Divergence));
    // Its minimum is at the top: moving the thumb down moves the target down.
    ScrollBar3 = MakeSlider(Panel1, QStringLiteral("ScrollBar3"), Qt::Vertical, {40, 272, 12, 265},
                            RangeOf(Slider::TargetTop));
    // Each horizontal slider's value below it, the target's on its caption's
    // row; they are filled in by describeControls().
    Label6 = MakeValueLabel(Panel1, QStringLiteral("Label6"), {149, 80, 100, 16});
    Label7 = MakeValueLabel(Panel1, QStringLiteral("Label7"), {149, 144, 100, 16});
    Label8 = MakeValueLabel(Panel1, QStringLiteral("Label8"), {149, 208, 100, 16});
    Label9 = MakeValueLabel(Panel1, QStringLiteral("Label9"), {149, 248, 100, 16});

    Panel2 = MakePanel(this, QStringLiteral("Panel2"), {8, 584, 993, 81});
    Panel2->setFont(SansSerif(13, true)); // its buttons take it over
    SetColour(Panel2, QPalette::WindowText, Qt::black);
    Button1 = MakeButton(Panel2, QStringLiteral("Button1"), Command::Start, {680, 24, 83, 25});
    Button3 = MakeButton(Panel2, QStringLiteral("Button3"), Command::End, {776, 24, 83, 25});
    Button2 = MakeButton(Panel2, QStringLiteral("Button2"), Command::Info, {872, 24, 83, 25});
    Button5 = MakeButton(Panel2, QStringLiteral("Button5"), Command::Reset, {570, 24, 97, 25});

    Panel3 = MakePanel(this, QStringLiteral("Panel3"), {8, 8, 993, 657});
    Image2 = new PictureView(Panel3);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(3, 16, 988, 577);
    Button4 = MakeButton(Panel3, QStringLiteral("Button4"), Command::Back, {456, 616, 83, 25});
    Button4->setFont(SansSerif(13, true));
    Panel3->hide();

    // The paths go over the target and the read-out, under the panels.
    PaintBox1->stackUnder(Panel1);

    makePictureMenu();
    describeControls();
    bindKeys();
    setAcceptDrops(true);
    new FocusMark(this, Panel1); // owned by the window

    setTabOrder(ScrollBar1, ScrollBar2);
    setTabOrder(ScrollBar2, ScrollBar4);
    setTabOrder(ScrollBar4, ScrollBar3);
    setTabOrder(ScrollBar3, Button1);
    setTabOrder(Button1, Button3);
    setTabOrder(Button3, Button2);
    setTabOrder(Button2, Button5);
    setTabOrder(Button5, Button4);

    // Connected only now that every control holds its design value, so that
    // building the window runs nothing.
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    // Tracking is on, so each position that a dragged thumb passes counts.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm1::ScrollBar4Change);
}

QString TForm1::dispersionText(int position, const QLocale &locale)
{
    return quorastel::DispersionText(DispersionPercent(position), locale);
}

// Assistive technology reads each slider by its caption and each button by
// its label, with a sentence on what it does. Each slider's value shows in
// its value label, and in words in its tooltip, at every position.
void TForm1::describeControls()
{
    const std::string separator = DecimalSeparator(m_locale);
    const auto describeSlider = [&separator](ScrollBar *slider, QLabel *caption, QLabel *value,
                                             Slider setting) {
        caption->setBuddy(slider);
        slider->setAccessibleName(caption->text());
        slider->setAccessibleDescription(ToQString(SliderDescription(setting, separator)));
        using Words = std::string (*)(Slider, int, std::string_view);
        const auto inWords = [setting, separator](Words words) -> ScrollBar::ValueText {
            return [words, setting, separator](int position) {
                return ToQString(words(setting, position, separator));
            };
        };
        slider->setValueText(inWords(SliderValueText));
        slider->setValueLabel(value, inWords(SliderValueLabel));
    };
    describeSlider(ScrollBar1, Label1, Label6, Slider::Field);
    describeSlider(ScrollBar2, Label2, Label7, Slider::Dispersion);
    describeSlider(ScrollBar4, Label3, Label8, Slider::Divergence);
    describeSlider(ScrollBar3, Label4, Label9, Slider::TargetTop);

    const auto describeButton = [](QPushButton *button, Command command) {
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(ToQString(CommandDescription(command)));
        button->setToolTip(ToQString(CommandToolTip(command)));
    };
    describeButton(Button1, Command::Start);
    describeButton(Button3, Command::End);
    describeButton(Button2, Command::Info);
    describeButton(Button4, Command::Back);
    describeButton(Button5, Command::Reset);

    Image1->setAccessibleName(ToQString(windowtext::kPictureName));
    Image1->setAccessibleDescription(ToQString(windowtext::kPictureDescription));
}

// The menu's entries belong to the picture too, so that their keys work
// while it is visible and enabled, as a button's do.
void TForm1::makePictureMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    MenuItem1 = MakeMenuItem(Image1, QStringLiteral("MenuItem1"), windowtext::kSavePicture);
    MenuItem2 = MakeMenuItem(Image1, QStringLiteral("MenuItem2"), windowtext::kOpenMagnet);
    MenuItem3 = MakeMenuItem(Image1, QStringLiteral("MenuItem3"), windowtext::kSaveMagnet);
    MenuItem4 = MakeMenuItem(Image1, QStringLiteral("MenuItem4"), windowtext::kBuiltinMagnet);
    MenuItem1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MenuItem2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuItem4->setEnabled(false); // the built-in magnet is on show
    PopupMenu1->addAction(MenuItem1);
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({MenuItem2, MenuItem3, MenuItem4});
    Image1->addActions({MenuItem1, MenuItem2, MenuItem3, MenuItem4});
    connect(MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);
    connect(MenuItem2, &QAction::triggered, this, &TForm1::MenuItem2Click);
    connect(MenuItem3, &QAction::triggered, this, &TForm1::MenuItem3Click);
    connect(MenuItem4, &QAction::triggered, this, &TForm1::MenuItem4Click);
}

// Each button's key belongs to the button, and Qt lets a key work only
// while its widget is visible and enabled: so the keys of the controls under
// the info page rest while it shows, and Esc works only there. Ending the
// program works everywhere.
void TForm1::bindKeys()
{
    for (const auto &[button, command] :
         {std::pair{Button1, Command::Start}, std::pair{Button2, Command::Info},
          std::pair{Button5, Command::Reset}, std::pair{Button4, Command::Back}}) {
        auto *shortcut = new QShortcut(CommandKey(command), button);
        connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    }
    auto *end = new QShortcut(CommandKey(Command::End), this);
    connect(end, &QShortcut::activated, this, &TForm1::Button3Click);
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
    Image1->setEnabled(!covered); // the keys of its menu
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
    // step limit bounds every run.
    RunBeam(settings, magnet(), m_run, StepLimitFor(m_ownMagnet.has_value()));
    // The new paths replace the old ones on the screen at once: only where
    // either lies is painted again.
    PaintBox1->repaint(PaintBox1->setPaths(m_run));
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

void TForm1::Button3Click()
{
    close();
}

void TForm1::Button2Click()
{
    // Decoded when first needed, which keeps it out of the start-up time.
    if (Image2->image().isNull())
        Image2->setImage(InfoPageImage());
    Panel3->show();
    coverControls(true);
}

// The uncovered window repaints before the run draws onto it.
void TForm1::Button4Click()
{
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
    {
        const QSignalBlocker field(ScrollBar1);
        const QSignalBlocker dispersion(ScrollBar2);
        const QSignalBlocker divergence(ScrollBar4);
        const QSignalBlocker target(ScrollBar3);
        ScrollBar1->setValue(RangeOf(Slider::Field).startup);
        ScrollBar2->setValue(RangeOf(Slider::Dispersion).startup);
        ScrollBar4->setValue(RangeOf(Slider::Divergence).startup);
        ScrollBar3->setValue(RangeOf(Slider::TargetTop).startup);
    }
    Shape1->move(Shape1->x(), ScrollBar3->value());
    Button1->click();
    showDispersion();
}

void TForm1::showDispersion()
{
    Label5->setText(dispersionText(ScrollBar2->value(), m_locale));
    Label5->adjustSize();
}

void TForm1::MenuItem1Click()
{
    const std::string path =
        askFileName(SavingQuestion(windowtext::kSavePictureCaption, windowtext::kPictureFileName));
    if (!path.empty())
        savePicture(path);
}

void TForm1::MenuItem2Click()
{
    const std::string path =
        askFileName({FileQuestion::Purpose::Open,
                     ToQString(windowtext::kOpenMagnetCaption),
                     {},
                     {},
                     {ToQString(windowtext::kMagnetFiles), ToQString(windowtext::kAllFiles)}});
    if (!path.empty())
        openMagnet(path);
}

void TForm1::MenuItem3Click()
{
    const std::string path =
        askFileName(SavingQuestion(windowtext::kSaveMagnetCaption, windowtext::kMagnetFileName));
    if (!path.empty())
        saveMagnet(path);
}

void TForm1::MenuItem4Click()
{
    showMagnet(std::nullopt, {});
}

const FieldPicture &TForm1::magnet() const
{
    return m_ownMagnet ? *m_ownMagnet : BuiltinFieldPicture();
}

QImage TForm1::pictureArea() const
{
    Scene scene;
    scene.picture = Image1->image();
    scene.target = Shape1->geometry().translated(-kPictureOffset, -kPictureOffset);
    scene.readOut = Label5->text();
    scene.paths = PaintBox1->layer();
    return RenderScene(scene);
}

bool TForm1::openMagnet(const std::string &path)
{
    std::optional<FieldPicture> opened;
    const std::optional<WindowMessage> failure = TryFileTask(FileTask::OpenMagnet, path, [&] {
        opened = LoadFieldPicture(path, PictureSize{design::kPictureWidth, design::kPictureHeight});
    });
    if (failure) {
        tell(*failure);
        return false;
    }
    rememberFolder(path);
    showMagnet(std::move(opened), DisplayName(path));
    return true;
}

bool TForm1::savePicture(const std::string &path)
{
    return writePng(FileTask::SavePicture, path, [this] { return pictureArea(); });
}

bool TForm1::saveMagnet(const std::string &path)
{
    return writePng(FileTask::SaveMagnet, path, [this] { return PictureImage(magnet()); });
}

void TForm1::setFileDialogs(FileDialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

// The paths on the screen were made over the old magnet; a teacher who
// opens another one wants to see the beam go through it, so they are made
// anew. Without paths the new magnet shows as the window starts: bare.
void TForm1::showMagnet(std::optional<FieldPicture> magnet, const QString &name)
{
    m_ownMagnet = std::move(magnet);
    Image1->setImage(PictureImage(this->magnet()));
    const QString title = ToQString(windowtext::kTitle);
    setWindowTitle(name.isEmpty() ? title : title + ToQString(windowtext::kTitleSeparator) + name);
    MenuItem4->setEnabled(m_ownMagnet.has_value());
    if (PaintBox1->hasPaths())
        Button1->click();
}

std::string TForm1::askFileName(FileQuestion question)
{
    question.folder = m_folder.isEmpty() ? FirstFolder() : m_folder;
    const QString name = m_dialogs.askFileName(question);
    return name.isEmpty() ? std::string() : FileNameBytes(name);
}

bool TForm1::writePng(FileTask task, const std::string &path, const std::function<QImage()> &draw)
{
    const std::optional<WindowMessage> failure = TryFileTask(task, path, [&] {
        const QImage image = draw();
        if (image.isNull())
            throw std::bad_alloc();
        WriteFileSafely(path, BytesOf(EncodePng(image)));
    });
    if (failure) {
        tell(*failure);
        return false;
    }
    rememberFolder(path);
    return true;
}

void TForm1::tell(const WindowMessage &message)
{
    if (isVisible())
        m_dialogs.showMessage(message);
    else
        m_untoldMessage = message;
}

void TForm1::rememberFolder(const std::string &path)
{
    m_folder = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).absolutePath();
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

QString TForm1::draggedMagnet(const QDropEvent *event) const
{
    return Panel3->isVisible() ? QString() : DraggedFile(event->mimeData());
}

// Anywhere on the simulation, so that a teacher need not aim.
void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (draggedMagnet(event).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

// Opened once the drop has ended: the drag's source waits until this
// returns, and a message box would keep it waiting.
void TForm1::dropEvent(QDropEvent *event)
{
    const QString file = draggedMagnet(event);
    if (file.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, path = FileNameBytes(file)] { openMagnet(path); });
}

// A message about a file named on the command line shows once the window
// does, over it.
void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_untoldMessage)
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_untoldMessage && isVisible())
            m_dialogs.showMessage(*std::exchange(m_untoldMessage, std::nullopt));
    });
}
