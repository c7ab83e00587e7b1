// Printed, the window is whole on one A4 page, landscape as it asks, and
// portrait too: the picture with its paths, the target and the read-out,
// the sliders with their values, the hits and their plot, and a line with
// the settings.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { inflateSync } from 'node:zlib';

import { kWindowDesign, launchBrowser, openPage, setSliders } from './browser.mjs';

// A4 within the 10 mm margin of the page's @page rule, in CSS pixels.
const kMillimetre = 96 / 25.4;
const kLandscape = { width: 277 * kMillimetre, height: 190 * kMillimetre };
const kPortrait = { width: kLandscape.height, height: kLandscape.width };
// A4 in points, landscape.
const kA4Landscape = [842, 595];

// What the paper must show; the info page's and the menus' stay off it.
const kPrinted = [...kWindowDesign.controls
  .filter(({ name, parent, hiddenAtStart }) => !hiddenAtStart && parent !== 'Panel3'
    && !name.startsWith('Panel'))
  .map(({ name }) => name), 'Settings'];

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

async function preparedPage() {
  const opened = await openPage(browser.context);
  await setSliders(opened.page, { field: 2011, dispersion: 240, divergence: 20, target: 500 });
  await opened.page.waitForSelector('#PaintBox2[data-state="current"]');
  return opened;
}

// Each printed element's box as laid out for paper of `paper`'s size.
async function printedBoxes(page, paper) {
  await page.setViewportSize({ width: Math.floor(paper.width), height: Math.floor(paper.height) });
  await page.emulateMedia({ media: 'print' });
  return page.evaluate((names) => Object.fromEntries(names.map((name) => {
    const element = document.getElementById(name);
    const box = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    return [name, { box: [box.left, box.top, box.right, box.bottom],
      shown: style.display !== 'none' && style.visibility !== 'hidden' && box.width > 0,
      colours: style.printColorAdjust }];
  })), kPrinted);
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

for (const [orientation, paper] of [['landscape', kLandscape], ['portrait', kPortrait]]) {
  test(`printed ${orientation}, the whole window with the settings is on the page`, async () => {
    const { page, errors } = await preparedPage();
    const boxes = await printedBoxes(page, paper);
    for (const [name, { box: [left, top, right, bottom], shown, colours }] of Object.entries(boxes)) {
      assert.ok(shown, `${name} is printed`);
      assert.ok(left >= 0 && top >= 0 && right <= paper.width && bottom <= paper.height,
        `${name} at ${[left, top, right, bottom].map(Math.round)} on ${Math.round(paper.width)} × ${
          Math.round(paper.height)}`);
      assert.equal(colours, 'exact', `${name}'s colours are printed`);
    }
    // The settings line sits under the window and says what the sliders do.
    const { Settings: settings, ...window } = boxes;
    assert.ok(settings.box[1] >= Math.max(...Object.values(window).map(({ box }) => box[3])) - 1);
    const line = await page.textContent('#Settings');
    for (const id of ['Label6', 'Label7', 'Label8', 'Label9']) {
      assert.ok(line.includes(await page.textContent(`#${id}`)), `${id} in "${line}"`);
    }
    const margin = { top: '10mm', bottom: '10mm', left: '10mm', right: '10mm' };
    const pdf = await page.pdf(orientation === 'landscape' ? { preferCSSPageSize: true }
      : { format: 'A4', landscape: false, margin });
    // Both browsers save on the paper that the page's @page rule asks
    // for, whatever paper they are given.
    const pages = pdfPages(pdf);
    assert.equal(pages.length, 1, `${pages.length} pages`);
    assert.ok(pages[0].every((side, i) => Math.abs(side - kA4Landscape[i]) <= 1),
      `${pages[0]} points`);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('the settings line follows the sliders and the language', async () => {
  const { page, errors } = await preparedPage();
  assert.equal(await page.textContent('#Settings'), [
    'Magnetfeld B: B = 2,011', 'Dispersion der Geschwindigkeit: Schritt 8,0 %, ±16,0 %',
    'Divergenz des Strahlenbündels: ±13,3 mrad', 'Position des Targets: Zeile 492',
  ].join('   ·   '));
  await setSliders(page, { field: 1000, dispersion: 0, divergence: 0, target: 300 });
  await page.evaluate(() => document.getElementById('MenuItem5_en')?.click());
  const line = await page.textContent('#Settings');
  assert.ok(line.includes('B = 1.000') || line.includes('B = 1,000'), line);
  assert.ok(line.includes('292'), line);
  assert.deepEqual(errors, []);
  await page.close();
});
