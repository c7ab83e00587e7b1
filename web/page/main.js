// Starts the browser edition: the module and the field picture together,
// then the window with every control, shown at once. The info picture is
// unpacked after the window first shows.

import { loadCore } from './core.js';
import { fitToWindow } from './fit.js';
import { Form1 } from './form.js';
import { connectKeys } from './keys.js';
import { unpackPicture } from './pictures.js';

function supported() {
  return typeof WebAssembly === 'object' && typeof DecompressionStream === 'function';
}

async function start() {
  if (!supported()) {
    document.getElementById('Unsupported').hidden = false;
    return;
  }
  performance.mark('quorastel-start');
  // The picture unpacks while the module compiles.
  const field = unpackPicture('field');
  const core = await loadCore();
  performance.mark('quorastel-core');
  core.loadField(await field);
  performance.mark('quorastel-field');
  const form = new Form1(core, () => unpackPicture('info'));
  connectKeys(form);
  fitToWindow(form.Form1);
  form.Form1.hidden = false;
  performance.mark('quorastel-shown');
  requestAnimationFrame(() => {
    performance.mark('quorastel-painted');
    setTimeout(() => form.prepareInfoPicture(), 0);
  });
}

start().catch((error) => {
  const notice = document.getElementById('Unsupported');
  notice.textContent = `Quorastel konnte nicht starten: ${error.message}`;
  notice.hidden = false;
});
