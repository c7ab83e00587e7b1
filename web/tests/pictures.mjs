// Reading the pictures that the tests compare: the committed BMP files and
// the tracer's PNG export.

import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

// RGBA pixels, row by row from the top.
export class Pixels {
  constructor(width, height, rgba) {
    this.width = width;
    this.height = height;
    this.rgba = rgba;
  }

  // The indices (y * width + x) of the pixels of exactly this colour.
  indicesOf([red, green, blue]) {
    const found = [];
    for (let i = 0; i < this.width * this.height; ++i) {
      const p = i * 4;
      if (this.rgba[p] === red && this.rgba[p + 1] === green && this.rgba[p + 2] === blue) {
        found.push(i);
      }
    }
    return found;
  }
}

// An uncompressed 24-bit BMP, as the program's pictures are stored.
export function readBmp(file) {
  const bytes = readFileSync(file);
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const storedHeight = bytes.readInt32LE(22);
  if (bytes.readUInt16LE(28) !== 24) throw new Error(`${file}: not a 24-bit BMP`);
  const height = Math.abs(storedHeight);
  const stride = Math.ceil((width * 3) / 4) * 4;
  const rgba = new Uint8Array(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const row = offset + (storedHeight > 0 ? height - 1 - y : y) * stride;
    for (let x = 0; x < width; ++x) {
      const p = (y * width + x) * 4;
      rgba[p] = bytes[row + x * 3 + 2];
      rgba[p + 1] = bytes[row + x * 3 + 1];
      rgba[p + 2] = bytes[row + x * 3];
      rgba[p + 3] = 255;
    }
  }
  return new Pixels(width, height, rgba);
}

// A non-interlaced 8-bit RGB or RGBA PNG, as Qt writes the tracer's export.
export function readPng(file) {
  const bytes = readFileSync(file);
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  for (let at = 8; at < bytes.length; ) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colourType, , , interlace] = body.subarray(8, 13);
      channels = { 2: 3, 6: 4 }[colourType];
      if (depth !== 8 || !channels || interlace) throw new Error(`${file}: unexpected PNG kind`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = new Uint8Array(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const source = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = rows.subarray(y * stride, (y + 1) * stride);
    const above = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : new Uint8Array(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? row[i - channels] : 0;
      const b = above[i];
      const c = i >= channels ? above[i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[i] = (source[i] + predicted) & 0xff;
    }
  }
  const rgba = new Uint8Array(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    rgba.set(rows.subarray(i * channels, i * channels + 3), i * 4);
    rgba[i * 4 + 3] = channels === 4 ? rows[i * channels + 3] : 255;
  }
  return new Pixels(width, height, rgba);
}
