// The page draws exactly the desktop's path pixels: the set of blue
// (0, 0, 255) pixels of the picture area equals the tracer's, whose export
// is drawn by the window's own painter.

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
