// The settings in the page's address, after the hash, with the tracer's
// option names: "#field=2.011&dispersion=0.040&divergence=0.050&target-top=492",
// beside the language ("lang=en"). The module reads and writes them by the
// tracer's rules, so that a link and a command line mean the same run.

// The address's names of the settings, by the slider each one sets.
const kSettingOf = {
  ScrollBar1: 'field',
  ScrollBar2: 'dispersion',
  ScrollBar4: 'divergence',
  ScrollBar3: 'target-top',
};
// Names that the address may carry besides the settings.
const kOtherNames = ['lang'];

// The positions that `hash` sets, by slider name, and what it carries that
// cannot be used ("field=9"), each with the tracer's reason.
export function readLink(core, hash) {
  const positions = {};
  const ignored = [];
  for (const [name, value] of new URLSearchParams(hash.replace(/^#/, ''))) {
    if (kOtherNames.includes(name)) continue;
    const slider = Object.keys(kSettingOf).find((id) => kSettingOf[id] === name);
    const { position, reason } = core.linkSetting(name, value);
    if (slider && position !== null) positions[slider] = position;
    else ignored.push({ setting: `${name}=${value}`, reason });
  }
  return { positions, ignored };
}

// `hash` with the settings of these slider positions, its other parts kept.
export function linkWith(core, positions, hash) {
  const kept = new URLSearchParams(hash.replace(/^#/, ''));
  const settings = new URLSearchParams(core.linkSettings(
    positions.ScrollBar1, positions.ScrollBar2, positions.ScrollBar4, positions.ScrollBar3));
  for (const name of Object.values(kSettingOf)) kept.delete(name);
  const all = new URLSearchParams([...settings, ...kept]);
  return `#${all}`;
}

// `hash` without the settings: the start-up state, in the same language.
export function linkWithoutSettings(hash) {
  const kept = new URLSearchParams(hash.replace(/^#/, ''));
  for (const name of Object.values(kSettingOf)) kept.delete(name);
  return `#${kept}`;
}
