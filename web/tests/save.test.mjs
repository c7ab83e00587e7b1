// Saving from the page: Ctrl+S and the picture's menu download the picture
// area as a PNG whose pixels are the tracer's --png for the same settings
// (--colours while the paths are coloured by speed), under a name that
// carries the settings; "Magnetbild speichern …" downloads the magnet
// picture on show. The download is the browser's own, from a blob, under
// the page's security policy.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { kPageUrl, launchBrowser, openPage, setSliders } from './browser.mjs';
import { readBmp, readPng } from './pictures.mjs';
import { tracedPicture } from './tracer.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

// The file that `save` makes the page download: its name and pixels.
async function downloaded(page, save) {
  const [download] = await Promise.all([page.waitForEvent('download'), save()]);
  assert.equal(await download.failure(), null);
  return { name: download.suggestedFilename(), pixels: readPng(await download.path()) };
}

const byKey = (page) => page.keyboard.press('Control+S');
const byMenu = async (page) => {
  await page.click('#Image1', { button: 'right', position: { x: 300, y: 200 } });
  await page.click('#MenuItem1');
};

// Where the pixels differ, the first few, for the failure's message.
function differences(actual, expected) {
  const found = [];
  for (let i = 0; i < expected.width * expected.height && found.length < 5; ++i) {
    const [a, e] = [actual.rgba.subarray(i * 4, i * 4 + 3), expected.rgba.subarray(i * 4, i * 4 + 3)];
    if (a.some((value, c) => value !== e[c])) {
      found.push(`(${i % expected.width}, ${Math.floor(i / expected.width)}): ${a} not ${e}`);
    }
  }
  return found;
}

const kCases = [
  { what: 'start-up settings, by Ctrl+S', save: byKey,
    positions: { field: 2011, dispersion: 0, divergence: 0, target: 500 },
    name: 'Strahlengang-field=2.011-dispersion=0.000-divergence=0.000-target-top=492.png' },
  { what: 'a fanned beam at the target\'s top, by the menu', save: byMenu,
    positions: { field: 1500, dispersion: 240, divergence: 200, target: 255 },
    name: 'Strahlengang-field=1.500-dispersion=0.240-divergence=0.200-target-top=247.png' },
  { what: 'colours by speed with the legend', save: byKey, colours: true,
    positions: { field: 2400, dispersion: 37, divergence: 50, target: 560 },
    name: 'Strahlengang-field=2.400-dispersion=0.037-divergence=0.050-target-top=552-colours.png' },
];

for (const { what, save, positions, colours, name } of kCases) {
  test(`the saved picture is the tracer's: ${what}`, async () => {
    const { page, errors } = await openPage(browser.context);
    await page.click('#Button1');
    if (colours) await page.keyboard.press('f');
    await setSliders(page, positions);
    const saved = await downloaded(page, () => save(page));
    assert.equal(saved.name, name);
    const traced = tracedPicture(positions, colours ? ['--colours'] : []);
    assert.equal(saved.pixels.width, traced.width);
    assert.equal(saved.pixels.height, traced.height);
    assert.deepEqual(differences(saved.pixels, traced), []);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('in English the saved picture has the English read-out and legend over the same scene',
  async () => {
    const { page, errors } = await openPage(browser.context, `${kPageUrl}#lang=en`);
    const positions = { field: 2011, dispersion: 120, divergence: 0, target: 500 };
    await page.click('#Button1');
    await page.keyboard.press('f');
    await setSliders(page, positions);
    const saved = await downloaded(page, () => byKey(page));
    assert.match(saved.name, /-field=2\.011-dispersion=0\.120-divergence=0\.000-target-top=492-colours\.png$/);
    // The tracer words its picture in German: outside the words' boxes
    // everything is the same.
    const traced = tracedPicture(positions, ['--colours']);
    const boxes = await page.evaluate(() => ['Label5', 'PaintBox3'].map((id) => {
      const element = document.getElementById(id);
      return { left: element.offsetLeft - 8, top: element.offsetTop - 8 };
    }));
    const inWords = (x, y) => boxes.some(({ left, top }) =>
      x >= left && y >= top && x < left + 260 && y < top + 24);
    let differentInWords = 0;
    for (let i = 0; i < traced.width * traced.height; ++i) {
      const [x, y] = [i % traced.width, Math.floor(i / traced.width)];
      const same = [0, 1, 2].every((c) => saved.pixels.rgba[i * 4 + c] === traced.rgba[i * 4 + c]);
      if (inWords(x, y)) differentInWords += !same;
      else assert.ok(same, `(${x}, ${y}) differs outside the words`);
    }
    assert.ok(differentInWords > 50, `${differentInWords} pixels of the words differ from German`);
    assert.deepEqual(errors, []);
    await page.close();
  });

test('"Magnetbild speichern …" saves the magnet picture on show, as the page carries it',
  async () => {
    const { page, errors } = await openPage(browser.context);
    assert.equal(await page.evaluate(() => document.getElementById('MenuItem3').textContent),
      'Magnetbild speichern …');
    await page.click('#Image1', { button: 'right' });
    const saved = await downloaded(page, () => page.click('#MenuItem3'));
    assert.equal(saved.name, 'Magnetbild.png');
    const field = readBmp(fileURLToPath(new URL('../../assets/field.bmp', import.meta.url)));
    assert.deepEqual(differences(saved.pixels, field), []);
    assert.deepEqual(errors, []);
    await page.close();
  });

test('under the info page Ctrl+S saves nothing, as in the window',
  async () => {
    const { page, errors } = await openPage(browser.context);
    await page.click('#Button2');
    let downloads = 0;
    page.on('download', () => ++downloads);
    await page.keyboard.press('Control+S');
    await page.waitForTimeout(300);
    assert.equal(downloads, 0);
    assert.deepEqual(errors, []);
    await page.close();
  });

test('without CompressionStream Ctrl+S and the menu say why they save nothing, in the page\'s language',
  async () => {
    await browser.context.addInitScript(() => {
      if (location.search === '?without-compression') delete window.CompressionStream;
    });
    const { page, errors } = await openPage(browser.context,
      `${kPageUrl}?without-compression#lang=en`);
    let downloads = 0;
    page.on('download', () => ++downloads);
    for (const save of [byKey, () => page.click('#MenuItem3', { force: true })]) {
      if (save !== byKey) await page.click('#Image1', { button: 'right' });
      await save(page);
      await page.waitForSelector('#MessageBox[open]');
      assert.deepEqual(await page.evaluate(() => ['MessageHeading', 'MessageText']
        .map((id) => document.getElementById(id).textContent)), [
        'This browser cannot save pictures.',
        'It lacks CompressionStream, with which the page packs the PNG file. Every current '
          + 'browser, such as Chrome, Edge, Firefox or Safari, has it.',
      ]);
      await page.click('#MessageOk');
    }
    assert.equal(downloads, 0);
    assert.deepEqual(errors, []);
    await page.close();
  });
