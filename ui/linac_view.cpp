#include "ui/linac_view.h"

#include "options/energy_setting.h"
#include "options/link_settings.h"
#include "scene/qt_box.h"
#include "scene/qt_colour.h"
#include "scene/qt_text.h"
#include "scene/scene_font.h"
#include "texts/linac_texts.h"
#include "texts/linac_view_texts.h"
#include "translations/languages.h"
#include "ui/designed_controls.h"
#include "ui/side_panel.h"
#include "view/path_colours.h"

#include <QAccessible>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quorastel {

namespace {

// The table's words are a size smaller than the sliders' values, so that
// its six columns fit the side panel at the design's widths.
constexpr design::Font kTableFont{12, false};
constexpr design::Font kHeadingFont{12, true};
constexpr design::Font kNoteFont{12, false};
constexpr int kRowHeight = 20;
constexpr int kCellPadding = 3; // each side of a cell's words
constexpr int kSwatchSize = 10; // the electron's colour beside its number

// The widest words each column shows, whatever the run: momenta and
// energies up to 30 MeV, angles beyond ±157 mrad, places within ±14.6 mm
// of the target's middle, times of flight up to 99 ns.
constexpr std::string_view kWidestCells[] = {"5", "88,888", "88,888", "-888,8", "-88,8", "88,888"};
static_assert(std::size(kWidestCells) == kLinacColumnCount);

// The sliders' positions at which their value labels are widest: each
// end of each range, at the lowest and the highest energy.
constexpr std::array<ControlPositions, 2> kCorners{{
    {0, 0, 0, kTargetPositionStartup},
    {kFieldPositionMax, kDispersionPositionMax, kDivergencePositionMax, kTargetPositionStartup},
}};

QLabel *SectionLabel(QWidget *parent, const QString &name, design::Font font, bool wrap)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(ToQFont(font));
    label->setWordWrap(wrap);
    SetColour(label, QPalette::WindowText, ToQColor(design::kCaptionColour));
    return label;
}

QIcon Swatch(Colour colour)
{
    QPixmap swatch(kSwatchSize, kSwatchSize);
    swatch.fill(ToQColor(colour));
    return QIcon(swatch);
}

int Width(const QFont &font, std::string_view text)
{
    return QFontMetrics(font).horizontalAdvance(ToQString(text));
}

} // namespace

EnergyEntryDialogs StandardEnergyEntryDialogs()
{
    return {[](QWidget *parent, const QString &prompt, const QString &current) {
                bool ok = false;
                const QString text =
                    QInputDialog::getText(parent, ToQString(LinacViewCaption(CurrentWords())),
                                          prompt, QLineEdit::Normal, current, &ok);
                return ok ? std::optional(text) : std::nullopt;
            },
            [](QWidget *parent, const QString &message) {
                QMessageBox::warning(parent, ToQString(LinacViewCaption(CurrentWords())), message);
            }};
}

LinacView::LinacView(SidePanel *panel, std::array<ScrollBar *, 3> sliders,
                     std::array<QLabel *, 3> values, ScrollBar *target)
    : QWidget(panel)
    , m_panel(panel)
    , m_sliders(sliders)
    , m_values(values)
    , m_target(target)
    , m_energy(EnergyPosition(kStartupEnergy))
    , m_dialogs(StandardEnergyEntryDialogs())
{
    setObjectName(QStringLiteral("LinacTable"));
    Label12 = SectionLabel(this, QStringLiteral("Label12"), design::kCaptionFont, true);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFont(ToQFont(design::kValueFont));
    ComboBox1->setFocusPolicy(Qt::StrongFocus);
    Label12->setBuddy(ComboBox1);
    makeTable();
    Label13 = SectionLabel(this, QStringLiteral("Label13"), design::kValueFont, true);
    Label14 = SectionLabel(this, QStringLiteral("Label14"), kNoteFont, true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (QWidget *part : std::initializer_list<QWidget *>{Label12, ComboBox1, StringGrid1})
        column->addWidget(part);
    column->addSpacing(4);
    column->addWidget(Label13);
    column->addWidget(Label14);

    panel->setSection(design::SidePanelSection::LinacTable, this);
    connect(ComboBox1, &QComboBox::activated, this, &LinacView::chooseEnergy);
    retranslate();
}

// A table of fixed columns, as wide as their widest words, that fits the
// side panel without scrolling; read, not edited.
void LinacView::makeTable()
{
    StringGrid1 = new QTableWidget(kParticleCount, kLinacColumnCount, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setFont(ToQFont(kTableFont));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::StrongFocus);
    StringGrid1->setShowGrid(false);
    StringGrid1->setFrameShape(QFrame::NoFrame);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setIconSize(QSize(kSwatchSize, kSwatchSize));
    StringGrid1->verticalHeader()->hide();
    QHeaderView *header = StringGrid1->horizontalHeader();
    header->setFont(ToQFont(kHeadingFont));
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setMinimumSectionSize(0);
    const QColor panel = ToQColor(design::kPanelColour);
    const QColor ink = ToQColor(design::kCaptionColour);
    for (const auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
        SetColour(StringGrid1, role, panel);
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        SetColour(StringGrid1, role, ink);
    header->setPalette(StringGrid1->palette());

    const std::array<Colour, kParticleCount> colours = PathColours(true);
    int width = 0;
    for (int column = 0; column < kLinacColumnCount; ++column) {
        const auto which = static_cast<LinacColumn>(column);
        const int words =
            std::max(Width(StringGrid1->font(), kWidestCells[column]) +
                         (which == LinacColumn::Electron ? kSwatchSize + kCellPadding : 0),
                     Width(header->font(), LinacColumnUnit(which)));
        header->resizeSection(column, words + 2 * kCellPadding);
        width += words + 2 * kCellPadding;
        StringGrid1->setHorizontalHeaderItem(column, new QTableWidgetItem);
        for (int row = 0; row < kParticleCount; ++row) {
            auto *cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (which == LinacColumn::Electron)
                cell->setIcon(Swatch(colours[static_cast<std::size_t>(row)]));
            StringGrid1->setItem(row, column, cell);
        }
    }
    for (int row = 0; row < kParticleCount; ++row)
        StringGrid1->setRowHeight(row, kRowHeight);
    const int headerHeight = 2 * QFontMetrics(header->font()).lineSpacing() + 2 * kCellPadding;
    header->setFixedHeight(headerHeight);
    StringGrid1->setFixedSize(width, headerHeight + kParticleCount * kRowHeight);
}

void LinacView::setOn(bool on)
{
    m_on = on;
    findQuantities();
    m_panel->showSection(design::SidePanelSection::LinacTable, on);
}

double LinacView::energy() const
{
    return EnergyAt(m_energy);
}

void LinacView::setEnergy(int position)
{
    m_energy = position;
    findQuantities();
    fillChooser();
    describeSliders();
    showQuantities();
    emit energyChanged();
}

void LinacView::findQuantities()
{
    m_quantities.reset();
    if (m_on && m_run)
        m_quantities = LinacQuantitiesOf(energy(), *m_settings, *m_run, m_lengths);
}

void LinacView::run(const BeamSettings &settings, const FieldPicture &magnet, BeamRun &run,
                    std::size_t stepLimit)
{
    if (!m_on) {
        RunBeam(settings, magnet, run, stepLimit);
        return;
    }
    m_lengths = PathLengths();
    RunBeam(settings, magnet, run, stepLimit, m_lengths);
}

void LinacView::showRun(const BeamSettings &settings, const BeamRun &run)
{
    if (!m_on)
        return;
    m_settings = settings;
    m_run = &run;
    findQuantities();
    showQuantities();
}

void LinacView::showQuantities()
{
    if (!m_on || !m_run)
        return;
    const Language &words = CurrentWords();
    const LinacViewTexts texts = LinacViewTextsOf(*quantities(), words);
    for (int row = 0; row < kParticleCount; ++row)
        for (int column = 0; column < kLinacColumnCount; ++column)
            StringGrid1->item(row, column)
                ->setText(ToQString(
                    texts.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
    QStringList lines{ToQString(LinacScale(words)), ToQString(texts.radius)};
    if (!texts.spotWidth.empty())
        lines.append(ToQString(texts.spotWidth));
    Label13->setText(lines.join(QLatin1Char('\n')));
    showValueLabels();
}

ControlPositions LinacView::controls() const
{
    return {m_sliders[0]->value(), m_sliders[1]->value(), m_sliders[2]->value(), m_target->value()};
}

// The divergence's largest angle follows the dispersion too, so each label
// is set anew after a run, whichever slider moved.
void LinacView::showValueLabels()
{
    const ControlPositions at = controls();
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(ToQString(
            LinacSliderValueLabel(static_cast<Slider>(i), at, energy(), CurrentWords()).value()));
}

// Each slider's words read the others' positions and the energy as they
// are when it moves, in the language of the moment.
void LinacView::describeSliders()
{
    if (!m_on)
        return;
    using Words =
        std::optional<std::string> (*)(Slider, const ControlPositions &, double, const Language &);
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        const auto slider = static_cast<Slider>(i);
        const auto inWords = [this, slider, language = CurrentWords()](Words text) {
            return [this, slider, text, language](int position) {
                ControlPositions at = controls();
                PositionOf(at, slider) = position;
                return ToQString(text(slider, at, energy(), language).value());
            };
        };
        m_sliders[i]->setValueText(inWords(LinacSliderValueText));
        m_sliders[i]->setValueLabel(m_values[i], inWords(LinacSliderValueLabel));
    }
}

int LinacView::widestValueLabel(Slider slider, const QFont &font) const
{
    if (!m_on || slider == Slider::TargetTop)
        return 0;
    int widest = 0;
    for (const ControlPositions &at : kCorners)
        for (const double energy : {kMinEnergy, kMaxEnergy})
            widest = std::max(
                widest, QFontMetrics(font).horizontalAdvance(ToQString(
                            LinacSliderValueLabel(slider, at, energy, CurrentWords()).value())));
    return widest;
}

void LinacView::retranslate()
{
    const Language &words = CurrentWords();
    setAccessibleName(ToQString(LinacViewCaption(words)));
    Label12->setText(ToQString(EnergyChooserCaption(words)));
    ComboBox1->setAccessibleName(Label12->text());
    ComboBox1->setAccessibleDescription(ToQString(EnergyChooserDescription(words)));
    ComboBox1->setToolTip(ComboBox1->accessibleDescription());
    StringGrid1->setAccessibleName(ToQString(LinacViewCaption(words)));
    for (int column = 0; column < kLinacColumnCount; ++column) {
        const auto which = static_cast<LinacColumn>(column);
        QTableWidgetItem *heading = StringGrid1->horizontalHeaderItem(column);
        QString symbol = ToQString(LinacColumnSymbol(which, words));
        if (const std::string_view unit = LinacColumnUnit(which); !unit.empty())
            symbol += QLatin1Char('\n') + ToQString(unit);
        heading->setText(symbol);
        heading->setToolTip(ToQString(LinacColumnHeading(which, words)));
        heading->setData(Qt::AccessibleTextRole, heading->toolTip());
    }
    Label14->setText(ToQString(LinacSymbolLegend(words)) + QLatin1Char(' ') +
                     ToQString(LinacTableNote(words)));
    fillChooser();
    describeSliders();
    showQuantities();
}

void LinacView::fillChooser()
{
    const Language &words = CurrentWords();
    ComboBox1->clear();
    for (const double choice : EnergyChoices(energy()))
        ComboBox1->addItem(ToQString(EnergyChoice(choice, words)), EnergyPosition(choice));
    ComboBox1->addItem(ToQString(OwnEnergyChoice(words)), -1);
    ComboBox1->setCurrentIndex(ComboBox1->findData(m_energy));
}

void LinacView::chooseEnergy(int index)
{
    const int position = ComboBox1->itemData(index).toInt();
    if (position < 0)
        askForEnergy();
    else if (position != m_energy)
        setEnergy(position);
}

// An energy of one's own, typed in either language's way; one the view
// cannot take is refused in a message, and the energy on show stays.
void LinacView::askForEnergy()
{
    const Language &words = CurrentWords();
    ComboBox1->setCurrentIndex(ComboBox1->findData(m_energy));
    const std::optional<QString> typed = m_dialogs.ask(
        window(), ToQString(EnergyEntryPrompt(words)), ToQString(EnergyChoice(energy(), words)));
    if (!typed)
        return;
    const QByteArray entry = typed->toUtf8();
    const std::optional<double> chosen =
        EnergyFromEntry({entry.constData(), std::size_t(entry.size())});
    if (!chosen) {
        m_dialogs.refuse(window(), ToQString(EnergyEntryRefusal(
                                       {entry.constData(), std::size_t(entry.size())}, words)));
        return;
    }
    setEnergy(EnergyPosition(*chosen));
}

// As the hits are told: the description changes only once the sliders
// rest, and the same words again are told as well.
void LinacView::announce()
{
    if (!m_on || !m_run)
        return;
    const QString words = ToQString(LinacDescription(*quantities(), CurrentWords()));
    if (StringGrid1->accessibleDescription() != words) {
        StringGrid1->setAccessibleDescription(words);
    } else {
        QAccessibleEvent told(StringGrid1, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&told);
    }
}

void LinacView::placeInKeyboardOrder(QWidget *before, QWidget *after)
{
    QWidget::setTabOrder(before, ComboBox1);
    QWidget::setTabOrder(ComboBox1, StringGrid1);
    QWidget::setTabOrder(StringGrid1, after);
}

void LinacView::setEnergyEntryDialogs(EnergyEntryDialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

} // namespace quorastel
