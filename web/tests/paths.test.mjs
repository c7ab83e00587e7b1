// The page draws exactly the desktop's path pixels: the set of blue
// (0, 0, 255) pixels of the picture area equals the tracer's, whose export
// is drawn by the window's own painter; so do the pixels of each colour of
// the paths in colours by speed.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  launchBrowser, openPage, pathPixelCount, pictureAreaPixelsOf, runs, setSliders,
} from './browser.mjs';
import { seededRandom } from './seeded_random.mjs';
import { tracedPicture } from './tracer.mjs';

const kBlue = [0, 0, 255];
const kStartup = { field: 2011, dispersion: 0, divergence: 0, target: 500 };

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

async function assertSameBluePixels(page, positions, what) {
  const expected = tracedPicture(positions).indicesOf(kBlue);
  const actual = await pictureAreaPixelsOf(page, kBlue);
  if (actual.length === expected.length && actual.every((index, i) => index === expected[i])) {
    return;
  }
  const wanted = new Set(expected);
  const drawn = new Set(actual);
  const where = (i) => `(${i % 720}, ${Math.floor(i / 720)})`;
  const missing = expected.filter((i) => !drawn.has(i));
  const extra = actual.filter((i) => !wanted.has(i));
  assert.fail(
    `${what}: ${missing.length} blue pixels missing (${missing.slice(0, 5).map(where).join(' ')})` +
      `, ${extra.length} extra (${extra.slice(0, 5).map(where).join(' ')})`,
  );
}

test('Start draws the start-up paths', async () => {
  const { page, errors } = await openPage(browser.context);
  assert.equal(await pathPixelCount(page), 0, 'nothing is drawn at start');
  await page.click('#Button1');
  assert.equal(await runs(page), 1);
  await assertSameBluePixels(page, kStartup, 'start-up settings');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the paths of seeded random settings are the tracer\'s', async () => {
  const { page, errors } = await openPage(browser.context);
  const random = seededRandom(2011);
  for (let i = 0; i < 40; ++i) {
    // A few without dispersion and divergence, where the five paths coincide.
    const plain = i < 5;
    const positions = {
      field: random(3601),
      dispersion: plain ? 0 : random(241),
      divergence: plain ? 0 : random(201),
      target: 255 + random(306),
    };
    await setSliders(page, positions);
    await assertSameBluePixels(page, positions, JSON.stringify(positions));
  }
  assert.deepEqual(errors, []);
  await page.close();
});

// The five colours by speed, slowest first, as the tracer's --colours
// draws them.
const kSpeedColours = [[13, 8, 135], [86, 1, 164], [145, 14, 163], [191, 57, 132], [225, 100, 98]];

test('F colours the paths by speed, with a legend, as the tracer\'s --colours; again, blue', async () => {
  const { page, errors } = await openPage(browser.context);
  const fanned = { field: 2011, dispersion: 240, divergence: 200, target: 500 };
  await setSliders(page, fanned);
  const runsBefore = await runs(page);
  await page.keyboard.press('f');
  assert.equal(await runs(page), runsBefore + 1, 'the paths are made anew');
  const legend = await page.evaluate(() => {
    const element = document.getElementById('PaintBox3');
    const box = element.getBoundingClientRect();
    return { hidden: element.hidden, words: element.dataset.words, left: box.left, top: box.top,
      width: box.width, height: box.height,
      ticked: document.getElementById('MenuItem6').getAttribute('aria-checked') };
  });
  assert.equal(legend.hidden, false);
  assert.equal(legend.words, 'langsam schnell');
  assert.equal(legend.ticked, 'true');
  // The tracer draws the legend into its picture: its place is left out.
  const inLegend = (i) => {
    const [x, y] = [i % 720, Math.floor(i / 720)];
    return x >= legend.left - 8 && x < legend.left - 8 + legend.width &&
      y >= legend.top - 8 && y < legend.top - 8 + legend.height;
  };
  const traced = tracedPicture(fanned, ['--colours']);
  for (const colour of kSpeedColours) {
    const expected = traced.indicesOf(colour).filter((i) => !inLegend(i));
    const actual = await pictureAreaPixelsOf(page, colour);
    assert.ok(expected.length > 300, `${colour}: ${expected.length} pixels`);
    assert.deepEqual(actual, expected, `${colour}`);
  }
  assert.deepEqual(await pictureAreaPixelsOf(page, [0, 0, 255]),
    traced.indicesOf([0, 0, 255]), 'only the centre mark is blue');

  await page.keyboard.press('f');
  assert.equal(await page.evaluate(() => document.getElementById('PaintBox3').hidden), true);
  await assertSameBluePixels(page, fanned, 'blue again');
  assert.deepEqual(errors, []);
  await page.close();
});
