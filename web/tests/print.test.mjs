// Printed, the window is whole on one A4 page, landscape as it asks, and
// portrait too: the picture with its paths, the target and the read-out,
// the sliders with their values, the hits and their plot, and a line with
// the settings.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { kWindowDesign, launchBrowser, openPage, setSliders } from './browser.mjs';

// A4 within the 10 mm margin of the page's @page rule, in CSS pixels.
const kMillimetre = 96 / 25.4;
const kLandscape = { width: 277 * kMillimetre, height: 190 * kMillimetre };
const kPortrait = { width: kLandscape.height, height: kLandscape.width };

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

function pdfPages(pdf) {
  return pdf.toString('latin1').match(/\/Type\s*\/Page(?!s)/g)?.length ?? 0;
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
    assert.equal(pdfPages(pdf), 1);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('the settings line follows the sliders and the language', async () => {
  const { page, errors } = await preparedPage();
  assert.equal(await page.textContent('#Settings'), [
    'Magnetfeld B: B = 2,011', 'Dispersion der Geschwindigkeit: 8,0 %',
    'Divergenz des Strahlenbündels: c = 0,020', 'Position des Targets: Zeile 492'].join('   ·   '));
  await setSliders(page, { field: 1000, dispersion: 0, divergence: 0, target: 300 });
  await page.evaluate(() => document.getElementById('MenuItem5_en')?.click());
  const line = await page.textContent('#Settings');
  assert.ok(line.includes('B = 1.000') || line.includes('B = 1,000'), line);
  assert.ok(line.includes('292'), line);
  assert.deepEqual(errors, []);
  await page.close();
});
