// The settings in the page's address, after the hash, with the tracer's
// option names: "#field=2.011&dispersion=0.040&divergence=0.050&target-top=492",
// beside the language ("lang=en", the window's --lang), after an experiment
// while its card shows ("experiment=focus", the tracer's --experiment), and,
// while the linac view is on, its energy ("energy=6", the window's
// --energy, which turns the view on). The module reads and writes them by
// the options' rules (options/link_settings.h, options/energy_setting.h,
// options/language_option.h), so that a link and a command line mean the
// same run.

import design from 'window_design.json';

// Names that the address may carry besides the sliders' settings.
const kOtherNames = ['lang'];

// The slider's name by the number that the module gives it.
const sliderNamed = (slider) =>
  design.controls.find((control) => control.kind === 'scrollBar' && control.slider === slider).name;

const parts = (hash) => new URLSearchParams(hash.replace(/^#/, ''));

// Whether `hash` carries anything but the language.
export function hasSettings(hash) {
  return [...parts(hash).keys()].some((name) => !kOtherNames.includes(name));
}

// The experiment that `hash` names (its place in the menu, or null), the
// positions that it sets, by slider name, applied over the experiment's,
// the linac view's energy (hundredths of an MeV, or null), and what it
// carries that cannot be used ("field=9", "lang=fr"), each with the
// tracer's or the window's reason; the language is one of `languages` (the
// page has chosen it already, Languages.choose).
export function readLink(core, hash, languages) {
  const positions = {};
  const ignored = [];
  let experiment = null;
  let energy = null;
  for (const [name, value] of parts(hash)) {
    const read = core.linkSetting(name, value, languages);
    if (!read.taken) ignored.push({ setting: read.shown, reason: read.reason });
    else if (read.experiment !== null) experiment = read.experiment;
    else if (read.slider !== null) positions[sliderNamed(read.slider)] = read.position;
    else if (read.energy !== null) energy = read.energy;
  }
  return { experiment, positions, energy, ignored };
}

// `hash` with the settings of these slider positions, after the experiment
// `experiment` (its name, or null for none) while its card shows, with the
// linac view's `energy` (null while it is off, when the address carries
// none), its other parts kept.
export function linkWith(core, positions, hash, experiment = null, energy = null) {
  const settings = parts(core.linkSettings(
    positions.ScrollBar1, positions.ScrollBar2, positions.ScrollBar4, positions.ScrollBar3, energy));
  const kept = [...parts(hash)]
    .filter(([name]) => !settings.has(name) && name !== 'experiment' && name !== 'energy');
  const named = experiment === null ? [] : [['experiment', experiment]];
  return `#${new URLSearchParams([...named, ...settings, ...kept])}`;
}

// `hash` without the settings: the start-up state, in the same language.
export function linkWithoutSettings(hash) {
  return `#${new URLSearchParams([...parts(hash)].filter(([name]) => kOtherNames.includes(name)))}`;
}
