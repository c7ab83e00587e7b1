// Starts the browser edition: the module and the field picture together,
// then the window with every control, shown at once, in the language that
// the address or the browser asks for. After the window first shows, the
// plot's worker starts and the info picture is unpacked.

import { loadCore } from './core.js';
import { fitToWindow } from './fit.js';
import { Form1 } from './form.js';
import { connectKeys } from './keys.js';
import { Languages } from './language.js';
import { readLink } from './link.js';
import { unpackPicture } from './pictures.js';
import { keepSettingsLine } from './print.js';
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

// A file dropped anywhere on the page opens as a magnet picture; the
// browser never leaves the page for it.
function takeDroppedFiles(form) {
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const [file] = event.dataTransfer?.files ?? [];
    if (file && !form.ended()) form.openMagnet(file);
  });
}

// The settings that the address carries are on show, and run once; what
// cannot be used is named in a short notice.
function applyLink(form, core) {
  const { positions, ignored } = readLink(core, location.hash);
  if (Object.keys(positions).length > 0) form.applySettings(positions);
  if (ignored.length > 0) {
    const settings = ignored.map(({ setting }) => setting).join(', ');
    form.tellNotice(languages.phrase(form.language, 'BrowserPage', 'link ignored')
      .replace('%1', settings));
    form.LinkNotice.title = ignored.map(({ reason }) => reason).join('\n');
  }
}

async function start() {
  if (!supported()) {
    tell('unsupported');
    return;
  }
  performance.mark('quorastel-start');
  // The picture unpacks while the module compiles.
  const field = unpackPicture('field');
  const core = await loadCore();
  performance.mark('quorastel-core');
  const fieldBytes = await field;
  core.loadField(fieldBytes);
  performance.mark('quorastel-field');
  const form = new Form1(core, (code) => unpackPicture('info', code), languages, language);
  form.builtinField = fieldBytes;
  connectKeys(form);
  connectTouchSliders(form.sliders.map(({ input }) => input));
  keepSettingsLine(form);
  // Shown before it is fitted, so that its panels can be measured; nothing
  // is painted in between.
  form.Form1.hidden = false;
  fitToWindow(form.Form1, (picture, controls) => {
    form.plot.setScale(controls);
    form.legend.setScale(picture);
  });
  takeDroppedFiles(form);
  applyLink(form, core);
  performance.mark('quorastel-shown');
  requestAnimationFrame(() => {
    performance.mark('quorastel-painted');
    setTimeout(() => {
      form.startHitCurve(fieldBytes);
      form.prepareInfoPicture();
    }, 0);
  });
}

start().catch((error) => tell('start failed', error.message));
