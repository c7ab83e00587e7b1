// Magnets of one's own: opening a magnet picture by key, menu, drop and
// command line; every kind of file that is refused, with its message and
// the magnet on show kept; the title; when the beam runs again; the paths
// over a magnet against the tracer's over the same file.

#include "sim/builtin_field.h"
#include "tests/support/magnet_files.h"
#include "tests/support/png_fixtures.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/tracer_process.h"
#include "tests/support/waiting_pipes.h"
#include "tests/support/window_fixtures.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "ui/embedded_pictures.h"
#include "view/controls.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace quorastel;
using fixtures::NameBytes;
using fixtures::Type;

namespace {

// Writes a file into a folder and returns its name.
using FileMaker = std::function<QString(const QDir &folder)>;

// The window, shown and active, with a folder for its files.
struct Classroom
{
    std::unique_ptr<TForm1> form = fixtures::ShowActiveForm();
    fixtures::ScriptedDialogs dialogs{*form};
    QTemporaryDir folder;

    QString path(const QString &name) const { return folder.filePath(name); }
};

QString ExpectedTitle(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("Quorastel") : QStringLiteral("Quorastel – ") + name;
}

// A 720 x 570 PNG of the given colour type whose every pixel is `pixel`
// (its bytes), except the first, which is `first`.
QByteArray PngOfPixels(int colourType, int bitDepth, const fixtures::Bytes &pixel,
                       const fixtures::Bytes &first)
{
    fixtures::HandMadePng png;
    png.width = design::kPictureWidth;
    png.height = design::kPictureHeight;
    png.colourType = colourType;
    png.bitDepth = bitDepth;
    for (int y = 0; y < png.height; ++y) {
        fixtures::Bytes row;
        for (int x = 0; x < png.width; ++x)
            row.insert(row.end(), (x == 0 && y == 0 ? first : pixel).begin(),
                       (x == 0 && y == 0 ? first : pixel).end());
        png.rows.push_back(std::move(row));
    }
    const fixtures::Bytes file = png.file();
    return QByteArray(reinterpret_cast<const char *>(file.data()),
                      static_cast<qsizetype>(file.size()));
}

// A drag carrying these addresses, as a file manager's.
std::unique_ptr<QMimeData> Dragging(const QList<QUrl> &urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

// Drags `data` over the window's point `at` and drops it there if the
// window takes it; returns whether it did.
bool DropOn(TForm1 &form, const QMimeData &data, QPoint at)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    return drop.isAccepted();
}

// The paths of a run as the window draws them: each particle's points with
// consecutive repeats left out, from the tracer's --points CSV.
BeamPolylines PolylinesFromPoints(const QByteArray &csv)
{
    BeamPolylines polylines;
    const QList<QByteArray> lines = csv.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(',');
        if (fields.size() != 4)
            continue;
        std::vector<PixelPoint> &polyline = polylines[fields[0].toInt() - 1];
        const PixelPoint point{fields[2].toInt(), fields[3].toInt()};
        if (polyline.empty() || polyline.back() != point)
            polyline.push_back(point);
    }
    return polylines;
}

} // namespace

Q_DECLARE_METATYPE(FileMaker)
Q_DECLARE_METATYPE(FieldPicture)

class OwnMagnetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void openedByKeyAndMenu();
    void refusedFileKeepsTheMagnet_data();
    void refusedFileKeepsTheMagnet();
    void titleNamesTheMagnet();
    void runsAgainOnlyIfPathsShow();
    void dropOpensTheMagnet();
    void messageWaitsUntilTheWindowShows();
    void warnsOfAMagnetWithoutExactWhite();
    void keysRestOnTheInfoPage();

    void pathsAreTheTracers_data();
    void pathsAreTheTracers();
};

void OwnMagnetTest::initTestCase()
{
    qRegisterMetaType<FileMaker>();
}

void OwnMagnetTest::openedByKeyAndMenu()
{
    Classroom room;
    TForm1 &form = *room.form;
    const QString sector =
        fixtures::WriteBmp(room.path("sector.bmp"), fixtures::SingleSectorMagnet());
    const QString free = fixtures::WritePng(room.path("free.png"), fixtures::FieldFreeMagnet());

    // Ctrl+O asks for a magnet picture, BMP or PNG, and opens it.
    room.dialogs.answers << sector;
    Type(Qt::CTRL | Qt::Key_O);
    QCOMPARE(room.dialogs.questions.size(), 1);
    const FileQuestion asked = room.dialogs.questions.constLast();
    QCOMPARE(asked.purpose, FileQuestion::Purpose::Open);
    QCOMPARE(asked.caption, QStringLiteral("Magnetbild laden"));
    QCOMPARE(asked.filters, QStringList({QStringLiteral("Magnetbilder (*.bmp *.png)"),
                                         QStringLiteral("Alle Dateien (*)")}));
    QVERIFY(form.magnet() == fixtures::SingleSectorMagnet());
    QVERIFY(form.Image1->image() == PictureImage(fixtures::SingleSectorMagnet()));

    // The menu's entry does the same, starting in the folder last used.
    room.dialogs.answers << free;
    form.MenuItem2->trigger();
    QCOMPARE(QDir(room.dialogs.questions.constLast().folder), QDir(room.folder.path()));
    QVERIFY(form.magnet() == fixtures::FieldFreeMagnet());

    // A cancelled dialog changes nothing.
    form.MenuItem2->trigger();
    QCOMPARE(room.dialogs.questions.size(), 3);
    QVERIFY(form.magnet() == fixtures::FieldFreeMagnet());

    // "Standardmagnet" brings back the built-in one.
    form.MenuItem4->trigger();
    QVERIFY(form.magnet() == BuiltinFieldPicture());
    QVERIFY(form.Image1->image() == PictureImage(BuiltinFieldPicture()));
    QVERIFY(room.dialogs.messages.isEmpty());
}

void OwnMagnetTest::refusedFileKeepsTheMagnet_data()
{
    QTest::addColumn<FileMaker>("make");
    QTest::addColumn<QString>("why"); // the German reason, before what is kept
    QTest::addColumn<QString>("detail");

    const QString unsupported = QStringLiteral(
        "Diese Art von Bild liest das Programm nicht: Ein Magnetbild ist ein BMP mit 24 Bit je "
        "Pixel ohne Kompression oder ein PNG mit höchstens 8 Bit je Farbkanal, ohne Transparenz.");
    const auto wrongSize = [](const QString &size) {
        return "Das Bild ist " + size +
               " Pixel groß; ein Magnetbild muss genau 720 × 570 Pixel "
               "groß sein.";
    };
    const auto write = [](const QString &name, const QByteArray &bytes) -> FileMaker {
        return [name, bytes](const QDir &folder) {
            const QString path = folder.filePath(name);
            return fixtures::WriteBytes(path, bytes) ? path : QString();
        };
    };
    const auto bmp = [](const FieldPicture &picture) {
        const std::vector<std::uint8_t> bytes = fixtures::BmpOf(picture);
        return QByteArray(reinterpret_cast<const char *>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    };
    const QByteArray whole = bmp(fixtures::FieldFreeMagnet());

    QTest::newRow("a BMP one column too wide")
        << write("wide.bmp", bmp(fixtures::UniformPicture(721, 570, kWhite)))
        << wrongSize("721 × 570")
        << "wide.bmp: not a usable picture: it has 721 x 570 pixels, not the 720 x 570 that are "
           "needed";
    QTest::newRow("a PNG of the size of the info picture")
        << write("info.png", EncodePng(QImage(988, 577, QImage::Format_RGB32)))
        << wrongSize("988 × 577")
        << "info.png: not a usable picture: it has 988 x 577 pixels, not the 720 x 570 that "
           "are needed";
    QTest::newRow("a pixel with alpha below 255")
        << write("alpha.png", PngOfPixels(6, 8, {255, 255, 255, 255}, {255, 255, 255, 254}))
        << unsupported
        << "alpha.png: not a usable picture: the pixel at column 0, row 0 is not opaque (alpha "
           "254 of 255); a magnet picture must be opaque throughout";
    QTest::newRow("16 bits per channel")
        << write("deep.png", PngOfPixels(0, 16, {255, 255}, {0, 0})) << unsupported << "";
    QTest::newRow("a truncated BMP")
        << write("half.bmp", whole.left(whole.size() / 2))
        << QStringLiteral("Die Datei ist beschädigt oder unvollständig.") << "";
    QTest::newRow("text")
        << write("notes.png", "B = 2,011\n")
        << QStringLiteral("Die Datei ist kein Bild im Format BMP oder PNG.")
        << "notes.png: not a usable picture: the file is neither a BMP nor a PNG (it starts with "
           "neither \"BM\" nor the PNG signature)";
    QTest::newRow("an empty file")
        << write("empty.bmp", {})
        << QStringLiteral("Die Datei ist kein Bild im Format BMP oder PNG.")
        << "empty.bmp: not a usable picture: the file is empty";
    QTest::newRow("a folder") << FileMaker([](const QDir &folder) {
        folder.mkdir(QStringLiteral("magnets.bmp"));
        return folder.filePath(QStringLiteral("magnets.bmp"));
    }) << QStringLiteral("Das ist ein Ordner, keine Datei.")
                              << "";
    QTest::newRow("a missing file")
        << FileMaker([](const QDir &folder) { return folder.filePath(QStringLiteral("gone.png")); })
        << QStringLiteral("Die Datei gibt es nicht.") << "";
    // Not from the window's own connections, whose bytes are Qt's.
    QTest::newRow("a link to a pipe of the window's own")
        << FileMaker([](const QDir &folder) {
               static int ends[2] = {-1, -1};
               if (ends[0] < 0 && ::pipe2(ends, O_CLOEXEC) != 0)
                   return QString();
               const QString path = folder.filePath(QStringLiteral("own.png"));
               const std::string link = "/proc/self/fd/" + std::to_string(ends[0]);
               return ::symlink(link.c_str(), NameBytes(path).c_str()) == 0 ? path : QString();
           })
        << QStringLiteral("Der Name führt zu keiner Datei, sondern zu einer Verbindung, die das "
                          "Programm selbst offen hält.")
        << "";
    // Read on a thread of its own, until the window stops waiting for it.
    const auto silent = std::make_shared<std::unique_ptr<fixtures::SilentPipe>>();
    QTest::newRow("a pipe whose writer never writes")
        << FileMaker([silent](const QDir &folder) {
               const QString path = folder.filePath(QStringLiteral("silent.png"));
               *silent = std::make_unique<fixtures::SilentPipe>(NameBytes(path));
               return (*silent)->isReady() ? path : QString();
           })
        << QStringLiteral("Aus der Datei kamen zu lange keine Daten; das Programm wartet nicht "
                          "länger auf sie.")
        << "";
}

void OwnMagnetTest::refusedFileKeepsTheMagnet()
{
    QFETCH(FileMaker, make);
    QFETCH(QString, why);
    QFETCH(QString, detail);
    Classroom room;
    TForm1 &form = *room.form;
    const QString path = make(QDir(room.folder.path()));
    QVERIFY(!path.isEmpty());

    // A magnet of one's own on show, with its paths.
    const FieldPicture sector = fixtures::SingleSectorMagnet();
    QVERIFY(form.openMagnet(NameBytes(fixtures::WriteBmp(room.path("sector.bmp"), sector))));
    form.Button1->click();
    const BeamPolylines paths = form.PaintBox1->paths();
    const QImage shown = form.grab().toImage();
    QSignalSpy runs(&form, &TForm1::beamRun);

    room.dialogs.answers << path;
    form.files().setWaitLimit(std::chrono::milliseconds(200));
    Type(Qt::CTRL | Qt::Key_O);

    QTRY_COMPARE(room.dialogs.messages.size(), 1);
    const WindowMessage message = room.dialogs.messages.constFirst();
    // A file that is no picture at all is called a file.
    const QString what = why.startsWith(QStringLiteral("Die Datei ist kein Bild"))
                             ? QStringLiteral("Die Datei")
                             : QStringLiteral("Das Magnetbild");
    QCOMPARE(message.text, what + " „" + QFileInfo(path).fileName() + "“ wurde nicht geladen.");
    QCOMPARE(message.informativeText,
             why + QStringLiteral(" Der Magnet im Fenster bleibt unverändert."));
    // The English detail names the file, as the tracer's message does.
    if (!detail.isEmpty())
        QCOMPARE(message.detail, room.path(detail));
    QVERIFY(message.detail.contains(QFileInfo(path).fileName()));

    QVERIFY(form.magnet() == sector);
    QCOMPARE(form.windowTitle(), ExpectedTitle(QStringLiteral("sector.bmp")));
    QCOMPARE(runs.count(), 0);
    QVERIFY(form.PaintBox1->paths() == paths);
    QCOMPARE(form.grab().toImage(), shown);
}

void OwnMagnetTest::titleNamesTheMagnet()
{
    Classroom room;
    TForm1 &form = *room.form;
    QCOMPARE(form.windowTitle(), ExpectedTitle({}));
    QVERIFY(!form.MenuItem4->isEnabled());

    QVERIFY(form.openMagnet(
        NameBytes(fixtures::WritePng(room.path("Übung 3.png"), fixtures::FieldFreeMagnet()))));
    QCOMPARE(form.windowTitle(), ExpectedTitle(QStringLiteral("Übung 3.png")));
    QVERIFY(form.MenuItem4->isEnabled());

    // A name with a line break is shown on one line, escaped.
    QVERIFY(form.openMagnet(
        NameBytes(fixtures::WriteBmp(room.path("a\nb.bmp"), fixtures::FieldFreeMagnet()))));
    QCOMPARE(form.windowTitle(), ExpectedTitle(QStringLiteral("a\\nb.bmp")));

    form.MenuItem4->trigger();
    QCOMPARE(form.windowTitle(), ExpectedTitle({}));
    QVERIFY(!form.MenuItem4->isEnabled());
}

// Opening a magnet in a bare window leaves it bare, as at start-up; over
// paths, the beam runs again through the new magnet, once.
void OwnMagnetTest::runsAgainOnlyIfPathsShow()
{
    Classroom room;
    TForm1 &form = *room.form;
    const std::string free =
        NameBytes(fixtures::WriteBmp(room.path("free.bmp"), fixtures::FieldFreeMagnet()));
    QSignalSpy runs(&form, &TForm1::beamRun);

    QVERIFY(form.openMagnet(free));
    QCOMPARE(runs.count(), 0);
    QVERIFY(!form.PaintBox1->hasPaths());

    form.MenuItem4->trigger();
    QCOMPARE(runs.count(), 0);
    Type(QKeyCombination(Qt::Key_F5));
    QCOMPARE(runs.count(), 1);
    QCOMPARE(form.PaintBox1->paths()[2].back(), (PixelPoint{286, 493})); // in the target

    QVERIFY(form.openMagnet(free));
    QCOMPARE(runs.count(), 2);
    QCOMPARE(form.PaintBox1->paths()[2].back(), (PixelPoint{721, 428})); // straight on

    form.MenuItem4->trigger();
    QCOMPARE(runs.count(), 3);
    QCOMPARE(form.PaintBox1->paths()[2].back(), (PixelPoint{286, 493}));
}

void OwnMagnetTest::dropOpensTheMagnet()
{
    Classroom room;
    TForm1 &form = *room.form;
    const QString free = fixtures::WritePng(room.path("free.png"), fixtures::FieldFreeMagnet());
    const QString text = room.path("notes.txt");
    QVERIFY(fixtures::WriteBytes(text, QByteArray("B = 2,011\n")));
    const QPoint onPicture = form.Image1->geometry().center();
    const QPoint onTarget = form.Shape1->geometry().center();

    // Only one local file is taken.
    const auto both = Dragging({QUrl::fromLocalFile(free), QUrl::fromLocalFile(text)});
    QVERIFY(!DropOn(form, *both, onPicture));
    const auto remote = Dragging({QUrl(QStringLiteral("https://example.org/magnet.png"))});
    QVERIFY(!DropOn(form, *remote, onPicture));

    // Opened once the drop is over, wherever it lands on the simulation.
    const auto magnet = Dragging({QUrl::fromLocalFile(free)});
    QVERIFY(DropOn(form, *magnet, onTarget));
    QVERIFY(form.magnet() == BuiltinFieldPicture());
    QTRY_VERIFY(form.magnet() == fixtures::FieldFreeMagnet());
    QCOMPARE(form.windowTitle(), ExpectedTitle(QStringLiteral("free.png")));

    // A file that is no magnet picture is named in a message.
    const auto notes = Dragging({QUrl::fromLocalFile(text)});
    QVERIFY(DropOn(form, *notes, form.Panel1->geometry().center()));
    QTRY_COMPARE(room.dialogs.messages.size(), 1);
    QCOMPARE(room.dialogs.messages.constFirst().text,
             QStringLiteral("Die Datei „notes.txt“ wurde nicht geladen."));
    QVERIFY(form.magnet() == fixtures::FieldFreeMagnet());

    // Nothing is taken while a message box waits, as Ctrl+O is not.
    form.MenuItem4->trigger();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorastel"), QStringLiteral("…"),
                    QMessageBox::Ok, &form);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(!DropOn(form, *magnet, onPicture));
    box.close();
    QTest::qWait(20);
    QVERIFY(form.magnet() == BuiltinFieldPicture());

    // Nor while the info page covers the picture.
    form.Button2->click();
    QVERIFY(!DropOn(form, *magnet, onPicture));
}

// A file named on the command line is opened before the window shows; if
// it cannot be, the window shows the built-in magnet with the message over
// it.
void OwnMagnetTest::messageWaitsUntilTheWindowShows()
{
    const QTemporaryDir folder;
    TForm1 form;
    fixtures::ScriptedDialogs dialogs(form);
    QVERIFY(!form.openMagnet(NameBytes(folder.filePath(QStringLiteral("gone.bmp")))));
    QVERIFY(dialogs.messages.isEmpty());

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.constFirst().informativeText,
             QStringLiteral("Die Datei gibt es nicht. Der Magnet im Fenster bleibt unverändert."));
    QVERIFY(form.magnet() == BuiltinFieldPicture());
    QCOMPARE(form.windowTitle(), ExpectedTitle({}));
    // Told once only.
    form.hide();
    form.show();
    QTest::qWait(20);
    QCOMPARE(dialogs.messages.size(), 1);
}

// A picture whose white became near white, as a PNG of 16 colours has it,
// is all field: it opens and shows as it is, with a warning that says why.
// The built-in magnet, saved, opens without one.
void OwnMagnetTest::warnsOfAMagnetWithoutExactWhite()
{
    Classroom room;
    TForm1 &form = *room.form;
    FieldPicture reduced = BuiltinFieldPicture();
    for (int y = 0; y < reduced.height(); ++y)
        for (int x = 0; x < reduced.width(); ++x)
            if (reduced.pixel(x, y) == kWhite)
                reduced.setPixel(x, y, Rgb(254, 254, 254));
    const QString saved = fixtures::WritePng(room.path("magnet.png"), BuiltinFieldPicture());
    const QString sixteen = fixtures::WritePng(room.path("16 colours.png"), reduced);

    QVERIFY(form.openMagnet(NameBytes(saved)));
    QVERIFY(room.dialogs.messages.isEmpty());

    QVERIFY(form.openMagnet(NameBytes(sixteen)));
    QVERIFY(form.magnet() == reduced);
    QCOMPARE(form.windowTitle(), ExpectedTitle(QStringLiteral("16 colours.png")));
    QCOMPARE(room.dialogs.messages.size(), 1);
    const WindowMessage message = room.dialogs.messages.constFirst();
    QCOMPARE(
        message.text,
        QStringLiteral("Das Bild „16 colours.png“ enthält kein reines Weiß oder fast keines."));
    QVERIFY(message.informativeText.startsWith(
        QStringLiteral("Nur rein weiße Pixel (Rot, Grün und Blau je 255) sind frei von Feld")));
    QCOMPARE(message.detail, sixteen + ": 0 of 410400 pixels are exactly white, 310910 near "
                                       "white (every channel 240 or more); only exactly white "
                                       "pixels are free of field");
}

void OwnMagnetTest::keysRestOnTheInfoPage()
{
    Classroom room;
    TForm1 &form = *room.form;
    const QString free = fixtures::WriteBmp(room.path("free.bmp"), fixtures::FieldFreeMagnet());
    room.dialogs.answers << free << free;

    Type(QKeyCombination(Qt::Key_F1));
    QVERIFY(form.Panel3->isVisible());
    Type(Qt::CTRL | Qt::Key_O);
    Type(Qt::CTRL | Qt::Key_S);
    QVERIFY(room.dialogs.questions.isEmpty());
    QVERIFY(form.magnet() == BuiltinFieldPicture());

    // The context menu does not open over the info page either.
    QContextMenuEvent covered(QContextMenuEvent::Mouse, form.Image1->geometry().center(),
                              form.mapToGlobal(form.Image1->geometry().center()));
    QApplication::sendEvent(&form, &covered);
    QVERIFY(!form.PopupMenu1->isVisible());

    Type(QKeyCombination(Qt::Key_Escape));
    Type(Qt::CTRL | Qt::Key_O);
    QCOMPARE(room.dialogs.questions.size(), 1);
    QVERIFY(form.magnet() == fixtures::FieldFreeMagnet());

    // The info page keeps its own picture.
    Type(QKeyCombination(Qt::Key_F1));
    QCOMPARE(form.Image2->image(), InfoPageImage(kGermanCode));
}

void OwnMagnetTest::pathsAreTheTracers_data()
{
    QTest::addColumn<FieldPicture>("magnet");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("sliders"); // B, b, c, the target's top in the window

    const QList<int> startUp{kFieldPositionStartup, 0, 0, kTargetPositionStartup};
    const QList<int> fanned{kFieldPositionStartup, kDispersionPositionMax, kDivergencePositionMax,
                            kTargetPositionStartup};
    QTest::newRow("no field, BMP") << fixtures::FieldFreeMagnet() << "free.bmp" << fanned;
    QTest::newRow("one sector, BMP") << fixtures::SingleSectorMagnet() << "sector.bmp" << startUp;
    QTest::newRow("one sector, PNG, fanned")
        << fixtures::SingleSectorMagnet() << "sector.png" << fanned;
    QTest::newRow("one sector, strong field, PNG")
        << fixtures::SingleSectorMagnet() << "strong.png" << QList<int>{3300, 60, 20, 400};
    // A storage ring: the particles circle in the field, each circle a
    // little wider than the last (the Euler step gains speed), until they
    // leave the picture after 6,751 steps, the longest run of any field.
    QTest::newRow("a field everywhere, strongest field")
        << fixtures::StorageRingMagnet() << "ring.bmp"
        << QList<int>{kFieldPositionMax, 0, 0, kTargetPositionStartup};
}

void OwnMagnetTest::pathsAreTheTracers()
{
    QFETCH(FieldPicture, magnet);
    QFETCH(QString, name);
    QFETCH(QList<int>, sliders);
    Classroom room;
    TForm1 &form = *room.form;
    const QString file = name.endsWith(QStringLiteral(".png"))
                             ? fixtures::WritePng(room.path(name), magnet)
                             : fixtures::WriteBmp(room.path(name), magnet);
    QVERIFY(!file.isEmpty());

    const QStringList settings =
        fixtures::TracerSettings(sliders[0], sliders[1], sliders[2], sliders[3]);
    const QString tracerPicture = room.path(QStringLiteral("traced.png"));
    const QString tracer = QStringLiteral(QUORASTEL_TRACE_PROGRAM);
    const fixtures::TracerOutcome points =
        fixtures::RunTracer(tracer, QStringList{"--picture", file, "--points"} + settings);
    QVERIFY2(points.failure.isEmpty(), qPrintable(points.failure));
    const fixtures::TracerOutcome drawn = fixtures::RunTracer(
        tracer, QStringList{"--picture", file, "--png", tracerPicture} + settings);
    QVERIFY2(drawn.failure.isEmpty(), qPrintable(drawn.failure));

    room.dialogs.answers << file;
    Type(Qt::CTRL | Qt::Key_O);
    fixtures::SetSliders(form, sliders[0], sliders[1], sliders[2], sliders[3]);
    Type(QKeyCombination(Qt::Key_F5));

    QVERIFY(form.PaintBox1->paths() == PolylinesFromPoints(points.output));
    // Both warn of a picture without exact white, or neither does.
    QCOMPARE(room.dialogs.messages.size(), points.warnings.size());
    // The saved picture area is the tracer's picture, and at one device
    // pixel per picture pixel what the window shows.
    const QString saved = room.path(QStringLiteral("saved.png"));
    QVERIFY(form.savePicture(NameBytes(saved)));
    QString difference = fixtures::ImageDifference(QImage(saved), QImage(tracerPicture));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    if (form.devicePixelRatio() == 1.0) {
        difference = fixtures::ImageDifference(form.grab(form.Image1->geometry()).toImage(),
                                               QImage(tracerPicture));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

QTEST_MAIN(OwnMagnetTest)
#include "own_magnet_test.moc"
