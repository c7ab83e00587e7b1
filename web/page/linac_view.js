// The linac view ("Linac-Größen"), the window's: while the picture menu's
// entry is ticked, the run in a real accelerator's units. Its section of the
// side panel, LinacTable, holds the chooser of the central electron's
// energy (ComboBox1: the clinical energies and an energy of one's own,
// typed into a small dialog) and the table of the five electrons
// (StringGrid1), each beside its colour by speed, with the picture's scale,
// the central path's radius and the spot's width (Label13) and what the
// headings' symbols stand for (Label14) under it; the field, dispersion and
// divergence sliders' values show tesla, the momentum's step and spread and
// the largest start angle. A screen reader hears the table in words once
// the sliders rest. Every word and number is the module's
// (texts/linac_view_texts.h), as in the window.

import { setText } from './set_text.js';

const byId = (id) => document.getElementById(id);

// A number of the chooser that asks for an energy of one's own.
const kOwnEnergy = '-1';

export class LinacView {
  // The view of `form` (Form1), off, at the start-up energy: 6 MeV, in
  // hundredths of an MeV as the module takes it.
  constructor(form) {
    this.form = form;
    this.core = null;
    this.on = false;
    this.energy = 600;
    this.words = null;
    for (const id of ['LinacTable', 'Label12', 'ComboBox1', 'StringGrid1', 'Label13', 'Label14',
      'EnergyEntry', 'EnergyEntryPrompt', 'EnergyEntryText', 'EnergyEntryOk',
      'EnergyEntryCancel']) {
      this[id] = byId(id);
    }
    this.ComboBox1.addEventListener('change', () => this.ComboBox1Change());
    this.EnergyEntry.addEventListener('close', () => this.entered());
  }

  useCore(core) {
    this.core = core;
  }

  // Every word in the page's language, with the table's rows beside the
  // electrons' colours, while the view shows; the numbers follow at once.
  retranslate() {
    if (!this.on) return;
    const words = (this.words = this.core.linacWords());
    this.LinacTable.setAttribute('aria-label', words.caption);
    this.Label12.textContent = words.chooserCaption;
    this.ComboBox1.title = words.chooserDescription;
    this.ComboBox1.setAttribute('aria-description', words.chooserDescription);
    this.StringGrid1.querySelector('caption').textContent = words.caption;
    const heading = this.StringGrid1.tHead.rows[0];
    heading.replaceChildren(...words.symbols.map((symbol, column) => {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.title = words.headings[column];
      cell.setAttribute('aria-label', words.headings[column]);
      cell.append(symbol);
      if (words.units[column]) cell.append(document.createElement('br'), words.units[column]);
      return cell;
    }));
    const body = this.StringGrid1.tBodies[0];
    // Each cell's words in a box of their own, which a run lays out alone.
    body.replaceChildren(...words.colours.map((colour) => {
      const row = document.createElement('tr');
      row.append(...words.symbols.map(() => {
        const cell = document.createElement('td');
        cell.append(document.createElement('span'));
        return cell;
      }));
      row.style.setProperty('--colour', colour);
      return row;
    }));
    this.Label14.textContent = `${words.legend} ${words.note}`;
    this.EnergyEntryPrompt.textContent = words.prompt;
    this.EnergyEntryOk.textContent = this.form.languages.phrase(this.form.language, 'BrowserPage', 'ok');
    this.EnergyEntryCancel.textContent = words.cancel;
    this.fillChooser();
    this.showRun();
  }

  // The clinical energies, the one on show among them, and the entry that
  // asks for one's own.
  fillChooser() {
    const options = this.core.energyChoices(this.energy).map(({ position, words }) =>
      new Option(words, String(position), false, position === this.energy));
    options.push(new Option(this.words.ownChoice, kOwnEnergy));
    this.ComboBox1.replaceChildren(...options);
    this.ComboBox1.value = String(this.energy);
  }

  // On or off; on, the module watches the runs for the paths' lengths. The
  // beam in motion keeps time in the view's units.
  setOn(on) {
    this.on = on;
    this.form.motion.show(this.core.setLinacView(on ? this.energy : null));
    this.retranslate();
    this.LinacTable.hidden = !on;
  }

  // Another energy: the chooser, the sliders' words, the last run's
  // numbers and the address follow; the run itself is the same.
  setEnergy(energy) {
    this.energy = energy;
    if (!this.on) return;
    this.form.motion.show(this.core.setLinacView(energy));
    this.fillChooser();
    this.showRun();
    this.form.rememberSettings();
  }

  ComboBox1Change() {
    const chosen = this.ComboBox1.value;
    if (chosen === kOwnEnergy) {
      this.ComboBox1.value = String(this.energy);
      this.EnergyEntryText.value = this.core.energyChoices(this.energy)
        .find(({ position }) => position === this.energy).words;
      this.EnergyEntry.returnValue = '';
      this.EnergyEntry.showModal();
      this.EnergyEntryText.select();
    } else {
      this.setEnergy(Number(chosen));
    }
  }

  // The energy typed, taken as the module reads it, or refused in the
  // page's message box; the energy on show stays then.
  entered() {
    if (this.EnergyEntry.returnValue !== 'ok') return;
    const { energy, refusal } = this.core.energyFromEntry(this.EnergyEntryText.value);
    if (refusal) {
      this.form.showMessage({ heading: refusal, text: '' });
      return;
    }
    this.setEnergy(energy);
    this.ComboBox1.focus();
  }

  // The last run's numbers in the table and under it, and the sliders'
  // values; the divergence's largest angle follows the dispersion too.
  showRun() {
    if (!this.on || !this.core) return;
    for (const entry of this.form.sliders) this.form.showValue(entry);
    if (!this.form.runs) return;
    const { cells, radius, spotWidth } = this.core.linacTable();
    const columns = this.words.symbols.length;
    [...this.StringGrid1.tBodies[0].rows].forEach((row, i) => {
      [...row.cells].forEach((cell, column) => {
        setText(cell.firstChild, cells[i * columns + column]);
      });
    });
    setText(this.Label13, [this.words.scale, radius, spotWidth].filter(Boolean).join('\n'));
  }

  // The value label's words and their longer form for `slider` at the
  // sliders' positions; null while off, and for the target's slider, whose
  // row stays.
  sliderWords({ slider }) {
    if (!this.on || !this.core) return null;
    const positions = ['ScrollBar1', 'ScrollBar2', 'ScrollBar4', 'ScrollBar3']
      .map((name) => this.form[name].valueAsNumber);
    const label = this.core.linacSliderValueLabel(slider, positions);
    return label ? { label, text: this.core.linacSliderValueText(slider, positions) } : null;
  }

  // The words whose width a value label's box must have room for while the
  // view is on.
  widestValueLabels({ slider }) {
    return this.on ? this.core.linacWidestValueLabels(slider) : [];
  }

  // What a screen reader is told of the run after its hits while the view
  // is on, or nothing.
  description() {
    return this.on && this.core && this.form.runs ? this.core.linacDescription() : '';
  }
}
