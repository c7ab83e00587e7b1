// Magnet picture files made in the test, byte by byte: 24-bit BMPs and PNGs
// of any colour type, filters and interlacing, so that the page's decoder
// meets what encoders write and what they never would.

import { constants, deflateRawSync, deflateSync } from 'node:zlib';

export const kMagnetWidth = 720;
export const kMagnetHeight = 570;

// A picture as a function of its pixel: (x, y) => [red, green, blue].
export const fieldFree = () => [255, 255, 255];
// The lower right sector's place filled, as a magnet of one's own might be.
export const oneBlock = (x, y) => (x >= 380 && x < 700 && y >= 200 && y < 560
  ? [184, 184, 184] : [255, 255, 255]);

export function bmpFile(width, height, colourOf) {
  const rowBytes = Math.ceil((width * 3) / 4) * 4;
  const bytes = Buffer.alloc(54 + rowBytes * height);
  bytes.write('BM', 0, 'latin1');
  bytes.writeUInt32LE(bytes.length, 2);
  bytes.writeUInt32LE(54, 10);
  bytes.writeUInt32LE(40, 14);
  bytes.writeInt32LE(width, 18);
  bytes.writeInt32LE(height, 22);
  bytes.writeUInt16LE(1, 26);
  bytes.writeUInt16LE(24, 28);
  bytes.writeUInt32LE(rowBytes * height, 34);
  for (let y = 0; y < height; ++y) {
    const row = 54 + (height - 1 - y) * rowBytes;
    for (let x = 0; x < width; ++x) {
      const [red, green, blue] = colourOf(x, y);
      bytes.set([blue, green, red], row + 3 * x);
    }
  }
  return bytes;
}

const kCrcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = kCrcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

export function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  Buffer.from(data).copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

const kAdam7 = [[0, 0, 8, 8], [4, 0, 8, 8], [0, 4, 4, 8], [2, 0, 4, 4], [0, 2, 2, 4],
  [1, 0, 2, 2], [0, 1, 1, 2]];

// A PNG whose pixel (x, y) has the samples `samplesOf(x, y)` (as many as
// the colour type has channels, each `bitDepth` bits), every row with the
// filter `filterOf(row)` (0 to 4), interlaced if asked; `extra` chunks
// before the image data (PLTE, tRNS).
export function pngFile({ width, height, colourType = 2, bitDepth = 8, samplesOf,
  filterOf = () => 0, interlaced = false, extra = [], compress = deflateSync }) {
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[colourType];
  const bitsPerPixel = channels * bitDepth;
  const pixelBytes = Math.max(1, bitsPerPixel / 8);
  const raw = [];
  for (const [firstX, firstY, stepX, stepY] of interlaced ? kAdam7 : [[0, 0, 1, 1]]) {
    const columns = Math.max(0, Math.ceil((width - firstX) / stepX));
    const rows = Math.max(0, Math.ceil((height - firstY) / stepY));
    if (columns === 0 || rows === 0) continue;
    let above = new Uint8Array(Math.ceil((columns * bitsPerPixel) / 8));
    for (let r = 0; r < rows; ++r) {
      const row = new Uint8Array(above.length);
      for (let c = 0; c < columns; ++c) {
        const samples = samplesOf(firstX + c * stepX, firstY + r * stepY);
        samples.forEach((sample, s) => {
          const bit = (c * channels + s) * bitDepth;
          row[bit >> 3] |= sample << (8 - bitDepth - (bit & 7));
        });
      }
      const filter = filterOf(r);
      const filtered = row.map((byte, i) => {
        const left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const up = above[i];
        const upLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
        const paeth = () => {
          const p = left + up - upLeft;
          const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
          return a <= b && a <= c ? left : b <= c ? up : upLeft;
        };
        const predicted = [0, left, up, (left + up) >> 1, paeth()][filter];
        return (byte - predicted) & 0xff;
      });
      raw.push(filter, ...filtered);
      above = row;
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([bitDepth, colourType, 0, 0, interlaced ? 1 : 0], 8);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    ...extra,
    chunk('IDAT', compress(Buffer.from(raw))),
    chunk('IEND', []),
  ]);
}

// A PNG bomb's image data: the zlib stream of `raw` and after it `zeros`
// zero bytes (whole mebibytes, rounded up), its checksum right, in a few
// bytes for each mebibyte. Deflate stores a run of zeros as
// back-references to the zero before, so one mebibyte of zeros deflated
// alone, as blocks that end on a byte, decodes alike wherever it stands.
export function zlibWithZerosAfter(raw, zeros) {
  const kPiece = 1 << 20;
  const blocks = { finishFlush: constants.Z_SYNC_FLUSH, level: constants.Z_BEST_COMPRESSION };
  const pieces = Math.ceil(zeros / kPiece);
  // Adler-32: zeros add nothing to its first sum, and the first sum to its
  // second once for each of them.
  const kModulus = 65521;
  let [a, b] = [1, 0];
  for (const byte of raw) {
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  b = (b + ((pieces * kPiece) % kModulus) * a) % kModulus;
  const checksum = Buffer.alloc(4);
  checksum.writeUInt32BE(((b << 16) | a) >>> 0);
  const piece = deflateRawSync(Buffer.alloc(kPiece), blocks);
  return Buffer.concat([
    Buffer.from([0x78, 0xda]),
    deflateRawSync(raw, blocks),
    ...Array(pieces).fill(piece),
    deflateRawSync(Buffer.alloc(0)), // the last block, empty
    checksum,
  ]);
}
