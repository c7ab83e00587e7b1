// The words of the window's first paint in each language, as the module
// says them, by the Core method that the page asks and its arguments, so
// that the window shows before the module has compiled
// (web/page/start_words.js). assemble.mjs packs them into the page.

import { Core } from '../page/core.js';

// The separator of a number's decimals, as the page's Languages has it
// from Intl.
function decimalSeparator(code) {
  try {
    return new Intl.NumberFormat(code).formatToParts(0.5).find((part) => part.type === 'decimal')?.value ?? '.';
  } catch {
    return '.';
  }
}

// What the first paint asks the module: the calls of Form1.retranslate,
// showValue, showReadOut, the plot's retranslate and the beam in motion's
// words at the start-up positions of the window's `design`.
function firstPaintCalls(design) {
  const sliders = design.controls.filter(({ kind }) => kind === 'scrollBar');
  const commands = design.controls.filter(({ kind, command }) => kind === 'button' &&
    command !== undefined);
  const motions = design.controls.filter(({ motion }) => motion !== undefined);
  return [
    ...sliders.flatMap(({ slider, range }) => [
      ['sliderCaption', slider], ['sliderDescription', slider],
      ['sliderValueLabel', slider, range.startup], ['sliderValueText', slider, range.startup],
    ]),
    ...sliders.filter(({ name }) => name === 'ScrollBar2')
      .map(({ range }) => ['dispersionReadOut', range.startup]),
    ...commands.flatMap(({ command }) => [
      ['commandCaption', command], ['commandToolTip', command], ['commandDescription', command],
    ]),
    ...design.hitCurvePlot.labels.map(({ label }) => ['plotLabel', label]),
    ['plotDescription', true],
    ...[0, 1, 2, 3].map((entry) => ['fileMenuEntry', entry]),
    ['speedColoursCaption'], ['speedColoursShortcut'], ['linacViewCaption'], ['linacViewDescription'],
    ['backToFirstInfoPage', 0], ['backToFirstInfoPage', 1],
    // The beam in motion as it stands at start: the still picture, before
    // any run.
    ...motions.flatMap(({ motion }) => [['motionCaption', motion, 0], ['motionToolTip', motion, 0]]),
    ['motionWords'], ['flightTimesName'], ['saveAnimationEntry'],
    ...[1, 2, 3, 4, 5].map((particle) => ['pathColour', particle]),
    ...[0, 1, 2].map((speed) => ['speedCaption', speed]),
  ];
}

// { LANGUAGE: { METHOD: { ARGUMENTS: WORDS } } } for each of `catalogues`,
// from `module`, an instance of the module's node edition.
export function startWords(module, layouts, design, catalogues) {
  const core = new Core(module, layouts);
  const calls = firstPaintCalls(design);
  const words = {};
  for (const [code, phrases] of Object.entries(catalogues)) {
    core.setLanguage(phrases, decimalSeparator(code));
    words[code] = {};
    for (const [method, ...args] of calls) {
      words[code][method] ??= {};
      words[code][method][args.join()] = core[method](...args);
    }
  }
  return words;
}
