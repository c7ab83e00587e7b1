// The sliders as a screen reader on the desktop finds them in the
// browser's accessibility tree, Chromium's or Firefox's: each named by its
// caption, valued by the number its value label shows and in the label's
// words, the target slider vertical and in picture rows; after a move by
// the keys and at the ends of the ranges. Runs under `xvfb-run -a dbus-run-session --` (screen_reader.mjs).

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openPage, setSliders } from './browser.mjs';
import { launchForScreenReader, screenReaderTree, settled } from './screen_reader.mjs';

let browser;
before(async () => {
  browser = await launchForScreenReader();
});
after(() => browser.close());

// Chromium hands the numbers over in single precision: 2.011 arrives as
// 2.010999917984009.
const single = (number) => Number(number.toPrecision(6));

async function sliders() {
  return (await screenReaderTree('Quorastel', ['slider'])).map(
    ({ name, value, minimum, maximum, valuetext, orientation }) =>
      [name, single(value), single(minimum), single(maximum), valuetext, orientation]);
}

test('each slider says its caption, its number and its value in words', async () => {
  const { page, errors } = await openPage(browser.context);
  const atStart = [
    ['Magnetfeld B', 2.011, 0, 3.6, 'B = 2,011', 'horizontal'],
    ['Dispersion der Geschwindigkeit', 0, 0, 0.24, 'Dispersion b = 0,000 (0,0 %)', 'horizontal'],
    ['Divergenz des Strahlenbündels', 0, 0, 0.2, 'Divergenz c = 0,000', 'horizontal'],
    // Position 500 of the slider is the target's top in picture row 492.
    ['Position des Targets', 492, 247, 552, 'Oberkante des Targets in Bildzeile 492', 'vertical'],
  ];
  assert.deepEqual(await settled(sliders, atStart), atStart);

  // A key moves the focused slider, and the tree says the new value.
  await page.focus('#ScrollBar1');
  await page.keyboard.press('ArrowRight');
  const afterKey = [['Magnetfeld B', 2.012, 0, 3.6, 'B = 2,012', 'horizontal'], ...atStart.slice(1)];
  assert.deepEqual(await settled(sliders, afterKey), afterKey);

  // At the ends of the ranges.
  await setSliders(page, { field: 3600, dispersion: 240, divergence: 1, target: 255 });
  const atEnds = [
    ['Magnetfeld B', 3.6, 0, 3.6, 'B = 3,600', 'horizontal'],
    ['Dispersion der Geschwindigkeit', 0.24, 0, 0.24, 'Dispersion b = 0,240 (8,0 %)', 'horizontal'],
    ['Divergenz des Strahlenbündels', 0.001, 0, 0.2, 'Divergenz c = 0,001', 'horizontal'],
    ['Position des Targets', 247, 247, 552, 'Oberkante des Targets in Bildzeile 247', 'vertical'],
  ];
  assert.deepEqual(await settled(sliders, atEnds), atEnds);
  assert.deepEqual(errors, []);
  await page.close();
});
