#pragma once

// The linac view ("Linac-Größen") in the window, while the picture menu's
// MenuItem21 is checked: the run in a real accelerator's units. Its section
// of the side panel holds the chooser of the central electron's energy and
// the table of the five electrons, with the picture's scale, the central
// path's radius and the spot's width under it; the value labels of the
// field, dispersion and divergence sliders (Label6 to Label8) show tesla,
// the momentum's step and spread and the largest start angle. Off, the
// window is as it is without the view. The words are texts/linac_view_texts.h's,
// which the browser edition shows too.

#include "sim/beam_run.h"
#include "sim/field_picture.h"
#include "sim/linac_quantities.h"
#include "sim/path_length.h"
#include "ui/scroll_bar.h"
#include "view/window_design.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QTableWidget;

namespace quorastel {

class SidePanel;

// How the window asks for an energy of one's own and refuses one it cannot
// take: a dialog and a message box, which a test replaces.
struct EnergyEntryDialogs
{
    // The words typed, or none if the user cancelled; given the prompt and
    // the energy on show.
    std::function<std::optional<QString>(QWidget *parent, const QString &prompt,
                                         const QString &current)>
        ask;
    std::function<void(QWidget *parent, const QString &message)> refuse;
};

EnergyEntryDialogs StandardEnergyEntryDialogs();

class LinacView : public QWidget
{
    Q_OBJECT
public:
    // The section LinacTable of `panel`, hidden; `sliders` and `values` are
    // the field, dispersion and divergence sliders and their value labels,
    // and `target` the target slider, in the order of Slider.
    LinacView(SidePanel *panel, std::array<ScrollBar *, 3> sliders, std::array<QLabel *, 3> values,
              ScrollBar *target);

    // The section's controls.
    QLabel *Label12;           // "Energie des mittleren Elektrons", ComboBox1's caption
    QComboBox *ComboBox1;      // the clinical energies, and "Andere Energie …"
    QTableWidget *StringGrid1; // the five electrons, one row each
    QLabel *Label13;           // the picture's scale, the central path's radius, the spot
    QLabel *Label14;           // what the headings' symbols stand for, and the signs

    bool isOn() const { return m_on; }
    // Shows or hides the section; the sliders' words follow at the next
    // describeSliders(), the numbers at the next run.
    void setOn(bool on);

    // The central electron's kinetic energy in hundredths of an MeV
    // (options/energy_setting.h), and in MeV.
    int energyPosition() const { return m_energy; }
    double energy() const;
    // Another energy: the chooser, the sliders' words and the numbers of the
    // last run follow.
    void setEnergy(int position);

    // Runs the beam, watched for the path lengths while the view is on.
    void run(const BeamSettings &settings, const FieldPicture &magnet, BeamRun &run,
             std::size_t stepLimit);
    // The numbers of `run`, made by run() with `settings`; `run` must live
    // until the next.
    void showRun(const BeamSettings &settings, const BeamRun &run);

    // While the view is on, the sliders' words in real units: their value
    // labels, tooltips and accessible values, in the application's language.
    void describeSliders();
    // The widest value label of slider `slider` in `font`, at any energy
    // and setting; 0 while off, and for the target's slider, which keeps
    // its words.
    int widestValueLabel(Slider slider, const QFont &font) const;

    // Every word in the application's language.
    void retranslate();
    // The view's numbers in words to assistive technology, once the sliders
    // rest (with the hits).
    void announce();

    void setEnergyEntryDialogs(EnergyEntryDialogs dialogs);

    // Tab reaches the section's controls between `before` and `after`.
    void placeInKeyboardOrder(QWidget *before, QWidget *after);

    // The last run's numbers at the energy on show; none while the view is
    // off or before its first run.
    const std::optional<LinacQuantities> &quantities() const { return m_quantities; }

signals:
    // The energy on show changed, from the chooser or by setEnergy().
    void energyChanged();

private:
    void makeTable();
    void fillChooser();
    void chooseEnergy(int index); // the chooser's entry `index` was chosen
    void askForEnergy();
    void findQuantities(); // anew, for a run, an energy or the view on or off
    void showQuantities();
    void showValueLabels();
    ControlPositions controls() const;

    SidePanel *m_panel;
    std::array<ScrollBar *, 3> m_sliders;
    std::array<QLabel *, 3> m_values;
    ScrollBar *m_target;
    bool m_on = false;
    int m_energy;
    EnergyEntryDialogs m_dialogs;
    // The last run's, for the numbers at another energy.
    PathLengths m_lengths;
    std::optional<BeamSettings> m_settings;
    const BeamRun *m_run = nullptr;
    std::optional<LinacQuantities> m_quantities; // of m_run, while the view is on
};

} // namespace quorastel
