// Starts the browser edition: the window with every control, shown at once
// in the language that the address or the browser asks for, in the words of
// its first paint, over the magnet's pixels as the page carries them. Once
// it has painted, the module compiles beside it and takes over, and the
// plot's worker starts; a slider moved meanwhile runs then. A link with
// settings shows the window once the module has read them.

import boundaryLayouts from 'boundary.json';

import { instantiateCore } from './core.js';
import { fitToWindow } from './fit.js';
import { Form1 } from './form.js';
import { connectKeys } from './keys.js';
import { Languages } from './language.js';
import { hasSettings, readLink } from './link.js';
import { unpackBytes, unpackPicture } from './pictures.js';
import { keepSettingsLine } from './print.js';
import { followSections } from './side_panel.js';
import { connectTouchSliders } from './touch.js';

function supported() {
  return typeof WebAssembly === 'object' && typeof DecompressionStream === 'function';
}

// Chosen before anything else, so that a page that cannot start says so in
// the reader's language.
const languages = Languages.fromPage();
const language = languages.choose(location.hash, navigator.languages);
document.documentElement.lang = language;

function tell(name, detail = '') {
  const notice = document.getElementById('Unsupported');
  notice.textContent = languages.phrase(language, 'BrowserPage', name).replace('%1', detail);
  notice.hidden = false;
}

// A file dropped anywhere on the page opens as a magnet picture, where one
// may be opened now (not under the info page or the message box, as in the
// window); the browser never leaves the page for it.
function takeDroppedFiles(form) {
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = form.mayOpenMagnet() ? 'copy' : 'none';
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const [file] = event.dataTransfer?.files ?? [];
    if (file && form.mayOpenMagnet()) form.openMagnet(file);
  });
}

// The experiment and the settings that the address carries are on show,
// the settings over the experiment's, the linac view's energy with them,
// and run once; what cannot be used is named in a short notice.
async function applyLink(form, core) {
  const { experiment, positions, energy, ignored } = readLink(core, location.hash, languages.codes());
  if (experiment !== null) await form.lesson.showExperiment(experiment);
  if (Object.keys(positions).length > 0 || energy !== null) form.applySettings(positions, energy);
  if (ignored.length > 0) {
    form.tellNotice('link ignored', ignored.map(({ setting }) => setting).join(', '),
      ignored.map(({ reason }) => reason).join('\n'));
  }
}

// Shown before it is fitted, so that its panels can be measured; nothing
// is painted in between.
function show(form) {
  form.Form1.hidden = false;
  const fit = fitToWindow(form.Form1, (picture, controls) => {
    form.plot.setScale(controls);
    form.legend.setScale(picture);
  });
  followSections(form.Panel4, fit);
  performance.mark('quorastel-shown');
}

// The module, compiled from the WebAssembly that the page carries, off the
// page's thread where the browser can; the page's security policy forbids
// the module's script to fetch it.
async function takeOver(form) {
  if (document.readyState === 'loading') {
    await new Promise((parsed) => document.addEventListener('DOMContentLoaded', parsed));
  }
  const wasm = await WebAssembly.compile(await unpackBytes('core'));
  const core = await instantiateCore(wasm, boundaryLayouts);
  form.useCore(core, wasm);
  await applyLink(form, core);
  performance.mark('quorastel-ready');
}

// The frame that paints the window has passed.
function painted() {
  return new Promise((done) => requestAnimationFrame(() => {
    performance.mark('quorastel-painted');
    setTimeout(done, 0);
  }));
}

async function start() {
  if (!supported()) {
    tell('unsupported');
    return;
  }
  performance.mark('quorastel-start');
  const field = await unpackPicture('field');
  const form = new Form1(field, () => unpackPicture('figure'), languages, language);
  connectKeys(form);
  connectTouchSliders(form.sliders.map(({ input }) => input));
  keepSettingsLine(form);
  takeDroppedFiles(form);
  if (hasSettings(location.hash)) {
    await takeOver(form);
    show(form);
    await painted();
  } else {
    show(form);
    await painted();
    await takeOver(form);
  }
  setTimeout(() => form.infoPage.prepare(), 0);
}

start().catch((error) => tell('start failed', error.message));
