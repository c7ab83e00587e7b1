// Magnet pictures of one's own in the page, as in the window: chosen with
// Ctrl+O or the picture's menu, or dropped anywhere on the page (not under
// the message box or the info page); read by the window's rules, refused
// with the window's messages (a PNG bomb among them, inflated no further
// than its rows), opened with its warning where the white is lost; the
// built-in magnet back with "Standardmagnet". The picture's menu opens by a
// long press too.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { deflateSync } from 'node:zlib';

import { launchBrowser, openPage, runs, setSliders } from './browser.mjs';
import {
  bmpFile, chunk, fieldFree, kMagnetHeight, kMagnetWidth, oneBlock, pngFile, zlibWithZerosAfter,
} from './magnet_files.mjs';
import { kTracer, traceArguments } from './tracer.mjs';

let browser;
let folder;
before(async () => {
  browser = await launchBrowser();
  folder = mkdtempSync(join(tmpdir(), 'quorastel-open-'));
});
after(async () => {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
});

const W = kMagnetWidth;
const H = kMagnetHeight;

// Opens `bytes` as the file `name`, as if chosen in the page's file
// chooser.
async function choose(page, name, bytes) {
  await page.setInputFiles('#MagnetFile',
    { name, mimeType: 'application/octet-stream', buffer: bytes });
}

test('Ctrl+O and the picture menu open the file chooser for a magnet picture', async () => {
  const { page } = await openPage(browser.context);
  // Playwright has Chromium catch file choosers once a test listens for
  // them, without waiting until it does, and a key may reach the page
  // first: listening from the start, and a script that the page runs after
  // the order to catch them, keeps the first Ctrl+O's chooser caught.
  page.on('filechooser', () => {});
  await page.evaluate(() => 0);
  await page.bringToFront();
  for (const open of [
    () => page.keyboard.press('Control+O'),
    async () => {
      await page.click('#Image1', { button: 'right' });
      assert.equal(await page.textContent('#MenuItem2'), 'Magnetbild laden …');
      await page.click('#MenuItem2');
    },
  ]) {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), open()]);
    assert.equal(chooser.isMultiple(), false);
    await chooser.setFiles({ name: 'free.bmp', mimeType: 'image/bmp',
      buffer: bmpFile(W, H, fieldFree) });
    await waitForTitle(page, 'Quorastel – free.bmp');
    await page.evaluate(() => document.getElementById('MenuItem4').click());
    await waitForTitle(page, 'Quorastel');
  }
  await page.close();
});

// What the page's magnet picture shows, as one string of its RGB bytes'
// checksum, and its title.
function magnetOnShow(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('Image1');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let sum = 0;
    for (let i = 0; i < data.length; ++i) sum = (sum * 31 + data[i]) >>> 0;
    return { sum, title: document.title };
  });
}

function waitForTitle(page, title) {
  return page.waitForFunction((title) => document.title === title, title);
}

// The message box once it shows: its heading, its text and its detail.
async function message(page) {
  await page.waitForSelector('#MessageBox[open]');
  return page.evaluate(() => Object.fromEntries(['MessageHeading', 'MessageText', 'MessageDetail']
    .map((id) => [id, document.getElementById(id).textContent])));
}

test('BMP and PNG of every kind open to the same magnet, and Standardmagnet brings back the built-in one', async () => {
  const { page, errors } = await openPage(browser.context);
  const builtin = await magnetOnShow(page);
  assert.equal(builtin.title, 'Quorastel');
  await choose(page, 'block.bmp', bmpFile(W, H, oneBlock));
  await waitForTitle(page, 'Quorastel – block.bmp');
  const expected = (await magnetOnShow(page)).sum;
  assert.notEqual(expected, builtin.sum);

  const rgb = (x, y) => oneBlock(x, y);
  const grey = (x, y) => [oneBlock(x, y)[0]];
  const palette = chunk('PLTE', [255, 255, 255, 184, 184, 184, 0, 0, 0]);
  const kinds = {
    'RGB, no filter': { colourType: 2, samplesOf: rgb },
    'RGB, every filter': { colourType: 2, samplesOf: rgb, filterOf: (row) => row % 5 },
    'RGB, interlaced, every filter': {
      colourType: 2, samplesOf: rgb, interlaced: true, filterOf: (row) => (row * 3) % 5,
    },
    'grey': { colourType: 0, samplesOf: grey, filterOf: (row) => 4 - (row % 5) },
    'grey and alpha': { colourType: 4, samplesOf: (x, y) => [...grey(x, y), 255] },
    'RGBA': { colourType: 6, samplesOf: (x, y) => [...rgb(x, y), 255], filterOf: () => 4 },
    'palette, 2 bits, interlaced': {
      colourType: 3, bitDepth: 2, extra: [palette], interlaced: true,
      samplesOf: (x, y) => [oneBlock(x, y)[0] === 255 ? 0 : 1],
    },
    'palette with an opaque tRNS': {
      colourType: 3, extra: [palette, chunk('tRNS', [255, 255])],
      samplesOf: (x, y) => [oneBlock(x, y)[0] === 255 ? 0 : 1],
    },
  };
  for (const [kind, options] of Object.entries(kinds)) {
    await page.evaluate(() => document.getElementById('MenuItem4').click());
    await waitForTitle(page, 'Quorastel');
    await choose(page, 'block.png', pngFile({ width: W, height: H, ...options }));
    await waitForTitle(page, 'Quorastel – block.png');
    assert.equal((await magnetOnShow(page)).sum, expected, kind);
  }
  // A greyscale picture of one bit: black and white.
  await choose(page, 'mono.png', pngFile({
    width: W, height: H, colourType: 0, bitDepth: 1,
    samplesOf: (x, y) => [oneBlock(x, y)[0] === 255 ? 1 : 0],
  }));
  await waitForTitle(page, 'Quorastel – mono.png');
  const mono = await page.evaluate(() => [...document.getElementById('Image1').getContext('2d')
    .getImageData(500, 300, 1, 1).data]);
  assert.deepEqual(mono, [0, 0, 0, 255]);

  await page.evaluate(() => document.getElementById('MenuItem4').click());
  await waitForTitle(page, 'Quorastel');
  assert.equal((await magnetOnShow(page)).sum, builtin.sum);
  assert.equal(await page.getAttribute('#MenuItem4', 'aria-disabled'), 'true');
  // Each had its white: no warning.
  assert.equal(await page.evaluate(() => document.getElementById('MessageBox').open), false);
  assert.deepEqual(errors, []);
});

// A 16-colour PNG keeps its free space in 254, 254, 254, which is field.
test('a magnet without exact white opens as it is, with the window\'s warning', async () => {
  const { page, errors } = await openPage(browser.context);
  const nearWhite = (x, y) => oneBlock(x, y).map((channel) => (channel === 255 ? 254 : channel));
  await choose(page, 'pal.png', pngFile({ width: W, height: H, samplesOf: nearWhite }));
  assert.deepEqual(await message(page), {
    MessageHeading: 'Das Bild „pal.png“ enthält kein reines Weiß oder fast keines.',
    MessageText: 'Nur rein weiße Pixel (Rot, Grün und Blau je 255) sind frei von Feld; alle anderen '
      + 'liegen im Feld, auch fast weiße. In diesem Bild sind viele Pixel fast weiß: Wurde es mit '
      + 'weniger Farben gespeichert, etwa als PNG mit 16 Farben, so speichern Sie es mit allen '
      + 'Farben neu. Das Magnetbild ist geladen und wird gezeigt, wie es ist.',
    MessageDetail: 'pal.png: 0 of 410400 pixels are exactly white, 295200 near white (every '
      + 'channel 240 or more); only exactly white pixels are free of field',
  });
  assert.equal((await magnetOnShow(page)).title, 'Quorastel – pal.png');
  assert.deepEqual(errors, []);
  await page.close();
});

test("a run over a magnet of one's own hits as the tracer's over the same file", async () => {
  const { page } = await openPage(browser.context);
  const file = join(folder, 'block.bmp');
  const bytes = bmpFile(W, H, oneBlock);
  writeFileSync(file, bytes);
  await choose(page, 'block.bmp', bytes);
  await waitForTitle(page, 'Quorastel – block.bmp');
  for (const positions of [
    { field: 2011, dispersion: 0, divergence: 0, target: 500 },
    { field: 900, dispersion: 120, divergence: 60, target: 300 },
    { field: 3600, dispersion: 240, divergence: 200, target: 560 },
  ]) {
    await setSliders(page, positions);
    await page.click('#Button1');
    const report = execFileSync(kTracer, [...traceArguments(positions), '--picture', file],
      { encoding: 'utf8' });
    const hits = Number(report.match(/^hits=(\d+)$/m)[1]);
    const shown = await page.evaluate(() => document.getElementById('Label10').textContent);
    assert.match(shown, new RegExp(`\\b${hits} von 5`), JSON.stringify(positions));
  }
});

test("the window's refused files are refused with its messages, and the magnet stays", async () => {
  const { page } = await openPage(browser.context);
  await choose(page, 'sector.bmp', bmpFile(W, H, oneBlock));
  await waitForTitle(page, 'Quorastel – sector.bmp');
  await setSliders(page, { field: 2011, dispersion: 0, divergence: 0, target: 500 });
  const before = await magnetOnShow(page);
  const runsBefore = await runs(page);

  const unsupported = 'Diese Art von Bild liest das Programm nicht: Ein Magnetbild ist ein BMP ' +
    'mit 24 Bit je Pixel ohne Kompression oder ein PNG mit höchstens 8 Bit je Farbkanal, ohne ' +
    'Transparenz.';
  const wrongSize = (width, height) =>
    `Das Bild ist ${width} × ${height} Pixel groß; ein Magnetbild muss genau 720 × 570 Pixel groß sein.`;
  const damaged = 'Die Datei ist beschädigt oder unvollständig.';
  const palette = chunk('PLTE', [255, 255, 255, 184, 184, 184, 0, 0, 0]);
  const notAPicture = 'Die Datei ist kein Bild im Format BMP oder PNG.';
  const whole = bmpFile(W, H, fieldFree);
  const goodPng = pngFile({ width: W, height: H, samplesOf: fieldFree });
  const cases = [
    ['wide.bmp', bmpFile(721, 570, fieldFree), wrongSize(721, 570),
      'wide.bmp: not a usable picture: it has 721 x 570 pixels, not the 720 x 570 that are needed'],
    ['info.png', pngFile({ width: 988, height: 577, samplesOf: fieldFree }), wrongSize(988, 577),
      'info.png: not a usable picture: it has 988 x 577 pixels, not the 720 x 570 that are needed'],
    ['alpha.png', pngFile({ width: W, height: H, colourType: 6,
      samplesOf: (x, y) => [255, 255, 255, x === 3 && y === 2 ? 254 : 255] }), unsupported,
    'alpha.png: not a usable picture: the pixel at column 3, row 2 is not opaque (alpha 254 of ' +
      '255); a magnet picture must be opaque throughout'],
    ['key.png', pngFile({ width: W, height: H, colourType: 0, extra: [chunk('tRNS', [0, 7])],
      samplesOf: (x) => [x === 5 ? 7 : 255] }), unsupported,
    'key.png: not a usable picture: the pixel at column 5, row 0 is not opaque (alpha 0 of 255); ' +
      'a magnet picture must be opaque throughout'],
    ['deep.png', pngFile({ width: W, height: H, colourType: 0, bitDepth: 16,
      samplesOf: () => [] }), unsupported, null],
    ['half.bmp', whole.subarray(0, whole.length / 2), damaged, null],
    ['cut.png', goodPng.subarray(0, goodPng.length - 40), damaged, null],
    ['broken.png', pngFile({ width: W, height: H, samplesOf: fieldFree,
      compress: (raw) => { const z = deflateSync(raw); z[2] ^= 0x06; return z; } }), damaged,
    "broken.png: not a usable picture: the PNG's compressed pixel data is damaged"],
    ['short.png', pngFile({ width: W, height: H, samplesOf: fieldFree,
      compress: (raw) => deflateSync(raw.subarray(0, raw.length - 100)) }), damaged, null],
    // A bomb: 2.2 MB that inflate to its rows and 2.25 GB of zeros after them.
    ['bomb.png', pngFile({ width: W, height: H, samplesOf: fieldFree,
      compress: (raw) => zlibWithZerosAfter(raw, 2.25e9) }), damaged,
    "bomb.png: not a usable picture: the PNG's compressed pixel data goes on past the 1231770 "
      + 'bytes of its rows; such data is not read'],
    ['palettes.png', pngFile({ width: W, height: H, colourType: 3, extra: [palette, palette],
      samplesOf: () => [0] }), damaged,
    'palettes.png: not a usable picture: the PNG has a second palette (PLTE)'],
    ['long.bmp', Buffer.concat([whole, Buffer.alloc(1 << 21)]),
      'Die Datei ist zu groß für ein Magnetbild.', null],
    ['notes.png', Buffer.from('B = 2,011\n'), notAPicture,
      'notes.png: not a usable picture: the file is neither a BMP nor a PNG (it starts with ' +
      'neither "BM" nor the PNG signature)'],
    ['empty.bmp', Buffer.alloc(0), notAPicture, 'empty.bmp: not a usable picture: the file is empty'],
  ];
  for (const [name, bytes, why, detail] of cases) {
    await choose(page, name, bytes);
    const shown = await message(page);
    // A file that is no picture at all was never a magnet picture.
    const what = why === notAPicture ? 'Die Datei' : 'Das Magnetbild';
    assert.equal(shown.MessageHeading, `${what} „${name}“ wurde nicht geladen.`, name);
    assert.equal(shown.MessageText, `${why} Der Magnet im Fenster bleibt unverändert.`, name);
    if (detail) assert.equal(shown.MessageDetail, detail, name);
    assert.ok(shown.MessageDetail.startsWith(`${name}: `), name);
    await page.click('#MessageOk');
    await page.waitForSelector('#MessageBox:not([open])', { state: 'attached' });
    assert.deepEqual(await magnetOnShow(page), before, name);
  }
  assert.equal(await runs(page), runsBefore);
});

test('a file dropped anywhere opens, and never takes the page away', async () => {
  const { page, errors } = await openPage(browser.context);
  const address = page.url();
  const drop = (selector, name, bytes) => page.evaluate(([selector, name, base64]) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([data], name));
    const target = document.querySelector(selector);
    const over = new DragEvent('dragover', { dataTransfer: transfer, bubbles: true, cancelable: true });
    target.dispatchEvent(over);
    const dropped = new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true });
    target.dispatchEvent(dropped);
    return over.defaultPrevented && dropped.defaultPrevented;
  }, [selector, name, bytes.toString('base64')]);

  assert.ok(await drop('#Image1', 'free.bmp', bmpFile(W, H, fieldFree)));
  await waitForTitle(page, 'Quorastel – free.bmp');
  // Outside the picture, on a panel and on the page's ground.
  assert.ok(await drop('#Panel1', 'block.png', pngFile({ width: W, height: H, samplesOf: oneBlock })));
  await waitForTitle(page, 'Quorastel – block.png');
  assert.ok(await drop('body', 'notes.txt', Buffer.from('text')));
  assert.equal((await message(page)).MessageHeading, 'Die Datei „notes.txt“ wurde nicht geladen.');
  // Not while the message box shows, nor under the info page, as in the
  // window; still never taking the page away.
  const free = bmpFile(W, H, fieldFree);
  assert.ok(await drop('body', 'free.bmp', free));
  await page.click('#MessageOk');
  await page.click('#Button2');
  assert.ok(await drop('#Panel3', 'free.bmp', free));
  await page.click('#Button4');
  await page.waitForTimeout(300);
  assert.equal((await magnetOnShow(page)).title, 'Quorastel – block.png');
  assert.equal(await page.evaluate(() => document.getElementById('MessageBox').open), false);
  assert.equal(page.url(), address);
  assert.deepEqual(errors, []);
});

test('another file, or Ende, cancels a magnet picture under way', async () => {
  const { page, errors } = await openPage(browser.context);
  const bomb = pngFile({ width: W, height: H, samplesOf: fieldFree,
    compress: (raw) => zlibWithZerosAfter(raw, 2.25e9) });
  // Both chosen in one turn of the page, so that the second comes while
  // the first is read.
  const chooseOneAfterTheOther = (then) => page.evaluate(([base64, free, then]) => {
    const input = document.getElementById('MagnetFile');
    const open = (name, bytes) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0))], name));
      input.files = transfer.files;
      input.dispatchEvent(new Event('change'));
    };
    open('bomb.png', base64);
    if (then === 'free') open('free.bmp', free);
    window.close = () => {};
    if (then === 'Ende') document.getElementById('Button3').click();
  }, [bomb.toString('base64'), bmpFile(W, H, fieldFree).toString('base64'), then]);
  await chooseOneAfterTheOther('free');
  await waitForTitle(page, 'Quorastel – free.bmp');
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => document.getElementById('MessageBox').open), false);

  await chooseOneAfterTheOther('Ende');
  await page.waitForSelector('#Ended:not([hidden])');
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => document.getElementById('MessageBox').open), false);
  assert.equal((await magnetOnShow(page)).title, 'Quorastel – free.bmp');
  assert.deepEqual(errors, []);
});

test('the picture menu opens on a long press, not on a press that moves or is short', async () => {
  const { page } = await openPage(browser.context);
  const press = (holdMs, moveBy) => page.evaluate(async ([holdMs, moveBy]) => {
    const picture = document.getElementById('PaintBox1');
    const box = picture.getBoundingClientRect();
    const at = { clientX: box.left + 100, clientY: box.top + 100, pointerType: 'touch',
      pointerId: 7, bubbles: true, isPrimary: true };
    picture.dispatchEvent(new PointerEvent('pointerdown', at));
    if (moveBy) {
      picture.dispatchEvent(new PointerEvent('pointermove', { ...at, clientX: at.clientX + moveBy }));
    }
    await new Promise((resolve) => setTimeout(resolve, holdMs));
    picture.dispatchEvent(new PointerEvent('pointerup', at));
    const open = !document.getElementById('PopupMenu1').hidden;
    document.getElementById('PopupMenu1').dispatchEvent(
      new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    return open;
  }, [holdMs, moveBy]);
  assert.equal(await press(200, 0), false, 'a tap');
  assert.equal(await press(700, 30), false, 'a drag');
  assert.equal(await press(700, 4), true, 'a long press with a trembling finger');
});
