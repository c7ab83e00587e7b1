// Printed, the page is a light worksheet on one A4 page, in the
// orientation asked for: white paper, dark paths and words, the picture at
// its own size with the settings, the hits and the scale under it, the
// experiment's task card, the screen's crossings and the record; no
// slider, button, plot or menu. Its words are read from the PDF as
// pdftotext finds them, its colours from the page as pdftoppm draws it.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { inflateSync } from 'node:zlib';

import { kPageUrl, launchBrowser, openPage, setSliders } from './browser.mjs';

// A4 in points, portrait.
const kA4 = [595, 842];
// The picture is printed at its own size, 96 CSS pixels to the inch, on
// portrait paper, and at four fifths of it on landscape paper: its scale
// in points for a pixel. Along rows 236 to 240 its upper magnets reach
// from column 217 to 692, their fill inside the outline.
const kPictureScale = { portrait: 72 / 96, landscape: (0.8 * 72) / 96 };
const kMagnetRows = [236, 240];
const kMagnets = [217, 692];

let browser;
let folder;
before(async () => {
  browser = await launchBrowser();
  folder = mkdtempSync(join(tmpdir(), 'quorastel-print-'));
});
after(async () => {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
});

// The experiment achromatic with two rows in its record.
async function preparedPage() {
  const opened = await openPage(browser.context, `${kPageUrl}#experiment=achromatic`);
  const { page } = opened;
  await page.waitForSelector('#PaintBox2[data-state="current"]');
  for (const key of ['m', 'm']) await page.keyboard.press(key);
  await page.waitForFunction(() => document.querySelectorAll('#StringGrid3 tbody tr').length === 2);
  return opened;
}

// The PDF's pages, each as the size of its paper in points: from its
// objects as written and from its compressed streams, where Firefox keeps
// its objects.
function pdfPages(pdf) {
  const texts = [pdf.toString('latin1')];
  for (const { index, 0: start } of texts[0].matchAll(/stream\r?\n/g)) {
    const from = index + start.length;
    try {
      texts.push(inflateSync(pdf.subarray(from, texts[0].indexOf('endstream', from)))
        .toString('latin1'));
    } catch {
      // Not deflated: a picture's or a font's bytes.
    }
  }
  return texts.flatMap((text) => [...text.matchAll(
    /\/Type\s*\/Page(?!s)[^]*?\/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)/g)]
    .map(([, left, bottom, right, top]) => [right - left, top - bottom].map(Math.round)));
}

// The page drawn by pdftoppm at 72 dots to the inch, a pixel a point, as
// its RGB bytes.
function drawnPage(file) {
  const ppm = execFileSync('pdftoppm', ['-r', '72', '-f', '1', '-l', '1', file],
    { maxBuffer: 64 << 20 });
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.toString('latin1', 0, 40));
  return { width: Number(header[1]), height: Number(header[2]),
    rgb: ppm.subarray(header[0].length) };
}

// The words' boxes in points, as pdftotext finds them.
function words(file) {
  const html = execFileSync('pdftotext', ['-bbox', file, '-']).toString('utf8');
  return [...html.matchAll(
    /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
    .map(([, left, top, right, bottom, text]) =>
      ({ box: [left, top, right, bottom].map(Number), text }));
}

for (const orientation of ['portrait', 'landscape']) {
  test(`printed ${orientation}, a light worksheet on one page`, async () => {
    const { page, errors } = await preparedPage();
    const landscape = orientation === 'landscape';
    const file = join(folder, `${orientation}.pdf`);
    const pdf = await page.pdf({ format: 'A4', landscape,
      margin: { top: '10mm', bottom: '10mm', left: '10mm', right: '10mm' } });
    writeFileSync(file, pdf);
    // One sheet, in the orientation asked for.
    const pages = pdfPages(pdf);
    assert.equal(pages.length, 1, `${pages.length} pages`);
    const paper = landscape ? [...kA4].reverse() : kA4;
    assert.ok(pages[0].every((side, i) => Math.abs(side - paper[i]) <= 1), `${pages[0]} points`);

    // Its words: the settings, the hits, the scale, the card, the
    // crossings and the record, and none of a control's.
    const text = execFileSync('pdftotext', ['-layout', file, '-']).toString('utf8');
    const settings = await page.textContent('#Settings');
    const expected = [...settings.split('   ·   '), await page.textContent('#Label10'),
      await page.textContent('#Label11'), await page.textContent('#Scale'),
      await page.textContent('#Label17'), await page.textContent('#Label19'),
      await page.textContent('#Label20'), 'Breite am Schirm', '0,240'];
    const flat = text.replace(/\s+/g, ' ');
    for (const words of expected) assert.ok(flat.includes(words), `"${words}" in:\n${text}`);
    for (const control of ['Zurücksetzen', 'Schließen', 'Messwert übernehmen', 'Treffer über B']) {
      assert.ok(!flat.includes(control), `"${control}" printed`);
    }

    // Its colours: white paper, the picture at its own size, and every
    // word of the settings line in dark ink on it.
    const { width, height, rgb } = drawnPage(file);
    const at = (x, y) => [0, 1, 2].map((i) => rgb[(Math.round(y) * width + Math.round(x)) * 3 + i]);
    const scale = kPictureScale[orientation];
    const margin = (10 * 72) / 25.4;
    let white = 0;
    let left = width;
    let right = 0;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const [r, g, b] = at(x, y);
        if (r > 245 && g > 245 && b > 245) ++white;
        // The magnets' fill, in the picture.
        const inRows = y >= margin + kMagnetRows[0] * scale && y <= margin + kMagnetRows[1] * scale;
        if (inRows && x < margin + 720 * scale && r === 184 && g === 184 && b === 184) {
          left = Math.min(left, x);
          right = Math.max(right, x);
        }
      }
    }
    assert.ok(white > 0.7 * width * height, `${Math.round((100 * white) / (width * height))} % white`);
    const magnets = kMagnets.map((column) => margin + column * scale);
    assert.ok(Math.abs(left - magnets[0]) <= 3 && Math.abs(right - magnets[1]) <= 3,
      `the magnets from ${left} to ${right} points, not ${magnets.map(Math.round)}`);
    const settingsWords = words(file).filter(({ text: word }) => word === 'Magnetfeld');
    assert.equal(settingsWords.length, 1);
    const [x0, y0, x1, y1] = settingsWords[0].box;
    let dark = 0;
    for (let y = y0; y <= y1; ++y) {
      for (let x = x0; x <= x1; ++x) dark += Math.max(...at(x, y)) < 120;
    }
    assert.ok(dark > 5, 'the settings line is dark on the paper');
    assert.deepEqual(errors, []);
    await page.close();
  });
}

// A record with the screen's and the linac view's columns, 28 of them,
// prints every heading and every number whole, each on its line.
test('a record of many columns prints its headings and numbers whole', async () => {
  const { page, errors } = await openPage(browser.context,
    `${kPageUrl}#experiment=achromatic&energy=6`);
  await page.waitForSelector('#PaintBox2[data-state="current"]');
  await page.keyboard.press('m');
  await page.waitForFunction(() => document.querySelectorAll('#StringGrid3 thead th').length === 28);
  const [headings, cells] = await page.evaluate(() => [
    [...document.querySelectorAll('#StringGrid3 thead th')].map((cell) => cell.textContent),
    [...document.querySelectorAll('#StringGrid3 tbody td')].map((cell) => cell.textContent)]);
  const file = join(folder, 'wide-record.pdf');
  writeFileSync(file, await page.pdf({ format: 'A4',
    margin: { top: '10mm', bottom: '10mm', left: '10mm', right: '10mm' } }));
  const printed = execFileSync('pdftotext', ['-layout', file, '-']).toString('utf8')
    .replace(/\s+/g, ' ');
  for (const words of [...headings, ...cells].filter(Boolean)) {
    assert.ok(printed.includes(words), `"${words}" whole in:\n${printed}`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('the settings line follows the sliders and the language', async () => {
  const { page, errors } = await openPage(browser.context);
  await setSliders(page, { field: 2011, dispersion: 240, divergence: 20, target: 500 });
  assert.equal(await page.textContent('#Settings'), [
    'Magnetfeld B: B = 2,011', 'Dispersion der Geschwindigkeit: Schritt 8,0 %, ±16,0 %',
    'Divergenz des Strahlenbündels: ±13,3 mrad', 'Position des Targets: Zeile 492',
  ].join('   ·   '));
  await setSliders(page, { field: 1000, dispersion: 0, divergence: 0, target: 300 });
  await page.evaluate(() => document.getElementById('MenuItem5_en')?.click());
  const line = await page.textContent('#Settings');
  assert.ok(line.includes('B = 1.000'), line);
  assert.ok(line.includes('292'), line);
  assert.ok((await page.textContent('#Scale')).startsWith('Scale'));
  assert.deepEqual(errors, []);
  await page.close();
});
