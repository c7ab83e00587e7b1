// Saving pictures as the window's menu does: the picture area (Ctrl+S,
// "Bild speichern …"), the beam in motion ("Animation speichern …") and the
// magnet picture on show ("Magnetbild speichern …"), as PNG files under the
// names that the module suggests.
// The module makes the pixels and the file round them; the browser
// compresses the rows (CompressionStream('deflate') makes the zlib stream
// that a PNG's image data is) and takes the file as a download from a blob
// of the page's own memory: nothing is fetched, nothing leaves the page but
// the file.

import { unpackBytes } from './pictures.js';

// Whether the browser can pack a PNG file's rows.
export const canSavePictures = () => typeof CompressionStream === 'function';

async function deflated(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// Hands `bytes` (a file of `type`, a PNG unless told) to the browser as a
// file named `name`, as a click on a download link would.
export function download(bytes, name, type = 'image/png') {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // Some browsers read the blob only after the click's task; a minute is
  // ample, and a picture's bytes are little to keep meanwhile.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

export class PictureFiles {
  constructor(core) {
    this.core = core;
    this.textStrips = null; // a promise, unpacked on the first save
  }

  // The picture area with these positions of the sliders and the target's
  // top, as the window saves it.
  async savePicture({ field, dispersion, divergence, targetTop }) {
    await this.loadTextStrips();
    const name = this.core.pictureFileName(field, dispersion, divergence, targetTop);
    download(await this.core.pictureAreaPng(dispersion, targetTop, deflated), name);
    return name;
  }

  // The beam in motion with these settings, as the window saves it: an
  // animated PNG whose frames the browser compresses one after the other,
  // so that the page goes on meanwhile. A second save waits for the first,
  // since the module makes one animation at a time.
  saveAnimation({ field, dispersion, divergence, targetTop }) {
    const save = async () => {
      await this.loadTextStrips();
      const name = this.core.animationFileName(field, dispersion, divergence, targetTop);
      download(await this.core.animationPng(dispersion, targetTop, deflated), name);
      return name;
    };
    this.animationSaved = (this.animationSaved ?? Promise.resolve()).catch(() => {}).then(save);
    return this.animationSaved;
  }

  // The texts over the picture, unpacked into the module on the first save.
  loadTextStrips() {
    this.textStrips ??= unpackBytes('texts').then((bytes) => this.core.loadTextStrips(bytes));
    return this.textStrips;
  }

  async saveMagnet() {
    const name = this.core.magnetFileName();
    download(await this.core.magnetPng(deflated), name);
    return name;
  }
}
