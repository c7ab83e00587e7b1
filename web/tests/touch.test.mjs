// A finger on a tablet or a phone: every control is large enough to hit,
// shown whole, without sideways scrolling, in portrait and in landscape;
// a long press on the picture opens its menu beside the finger, and the
// lift chooses nothing; a finger drags each slider from anywhere on its
// area, and a tap, on a slider or beside it, moves nothing.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  fingerOn, kWindowDesign, launchBrowser, openPage, recordPositions, runs,
} from './browser.mjs';

const kScreens = [
  { name: 'portrait tablet', width: 768, height: 1024 },
  { name: 'phone', width: 390, height: 844 },
  { name: 'landscape tablet', width: 1024, height: 768 },
];
const kFinger = 44; // CSS pixels
// Those on show at start; the info page's button is tried on it.
const kHiddenAtStart = new Set(kWindowDesign.controls
  .filter(({ hiddenAtStart }) => hiddenAtStart).map(({ name }) => name));
const kControls = kWindowDesign.controls
  .filter(({ kind, parent }) => ['scrollBar', 'button', 'hitCurvePlot'].includes(kind)
    && !kHiddenAtStart.has(parent))
  .map(({ name }) => name);

async function onScreen({ width, height }, check) {
  const touch = await launchBrowser({ viewport: { width, height }, hasTouch: true, isMobile: true });
  try {
    const { page, errors } = await openPage(touch.context);
    await check(page);
    assert.deepEqual(errors, []);
  } finally {
    await touch.close();
  }
}

// Each control's box on the screen, and whether a finger's square round
// its middle hits it everywhere: the browser's own hit test at the square's
// corners and edges.
function fingerHits(page, names, finger) {
  return page.evaluate(([names, finger]) => Object.fromEntries(names.map((name) => {
    const control = document.getElementById(name);
    const box = control.getBoundingClientRect();
    const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
    const reach = finger / 2 - 1;
    const missed = [];
    for (const dx of [-reach, 0, reach]) {
      for (const dy of [-reach, 0, reach]) {
        const hit = document.elementFromPoint(x + dx, y + dy);
        if (!control.contains(hit)) missed.push([dx, dy, hit?.id]);
      }
    }
    return [name, { box: [box.left, box.top, box.right, box.bottom], missed }];
  })), [names, finger]);
}

for (const screen of kScreens) {
  test(`${screen.name}: every control is whole on the screen and a finger hits it`, async () => {
    await onScreen(screen, async (page) => {
      const scroll = await page.evaluate(() => [document.documentElement.scrollWidth,
        document.getElementById('Viewport').scrollWidth]);
      assert.ok(scroll.every((width) => width <= screen.width), `scroll width ${scroll}`);
      const hits = await fingerHits(page, kControls, kFinger);
      for (const [name, { box: [left, top, right, bottom], missed }] of Object.entries(hits)) {
        assert.ok(left >= 0 && top >= 0 && right <= screen.width && bottom <= screen.height,
          `${name} at ${[left, top, right, bottom]}`);
        assert.deepEqual(missed, [], name);
      }
      // The picture's menu and the info page's button too.
      await page.evaluate(() => {
        const picture = document.getElementById('Image1').getBoundingClientRect();
        document.getElementById('Image1').dispatchEvent(new MouseEvent('contextmenu',
          { bubbles: true, cancelable: true, clientX: picture.left + 20, clientY: picture.top + 20 }));
      });
      const entries = await page.evaluate(() => [...document.querySelectorAll('.menu-item')]
        .filter((entry) => entry.offsetParent).map((entry) => entry.getBoundingClientRect().height));
      assert.ok(entries.length > 0 && entries.every((height) => height >= kFinger - 0.01),
        `menu entries ${entries}`);
      await page.keyboard.press('Escape');
      await page.evaluate(() => document.getElementById('Button2').click());
      await page.waitForSelector('#Button4', { state: 'visible' });
      const info = await fingerHits(page, ['Button4'], kFinger);
      assert.deepEqual(info.Button4.missed, [], `${info.Button4.box}`);
    });
  });
}

// Long presses at places of the picture, each lifted: the menu stands
// inside the screen and half a finger or more away from where the finger
// was, and is still open, nothing chosen; a tap then chooses an entry.
const kLandscapePhone = { name: 'landscape phone', width: 844, height: 390 };
test('landscape phone: a long press opens the picture menu beside the finger; the lift chooses nothing',
  () => onScreen(kLandscapePhone, (page) => longPressesOnThePicture(page, kLandscapePhone)));

async function longPressesOnThePicture(page, screen) {
  const finger = await fingerOn(page, { radius: 10 });
  const picture = await page.evaluate(() => {
    const { left, top, width, height } = document.getElementById('Image1').getBoundingClientRect();
    return { left, top, width, height };
  });
  const menuBox = () => page.evaluate(() => {
    const menu = document.getElementById('PopupMenu1');
    const { left, top, right, bottom } = menu.getBoundingClientRect();
    return { open: !menu.hidden, left, top, right, bottom };
  });
  for (const [across, down] of [[0.2, 0.2], [0.7, 0.5], [0.3, 0.9]]) {
    const [x, y] = [picture.left + across * picture.width, picture.top + down * picture.height];
    const where = `${screen.name}, a long press at ${[x, y].map(Math.round)}`;
    await finger.down(x, y);
    await page.waitForTimeout(700);
    await finger.up();
    await page.waitForTimeout(200);
    const { open, left, top, right, bottom } = await menuBox();
    assert.ok(open, `${where}: the lift chose an entry`);
    assert.ok(left >= 0 && top >= 0 && right <= screen.width && bottom <= screen.height,
      `${where}: the menu at ${[left, top, right, bottom].map(Math.round)}`);
    const away = Math.max(left - x, x - right, top - y, y - bottom);
    assert.ok(away >= kFinger / 2, `${where}: the menu ${Math.round(away)} px from the finger`);
    await page.keyboard.press('Escape');
  }
  await finger.down(picture.left + 20, picture.top + 20);
  await page.waitForTimeout(700);
  await finger.up();
  const entry = await page.evaluate(() => {
    const { left, top, width, height } = document.getElementById('MenuItem6').getBoundingClientRect();
    return [left + width / 2, top + height / 2];
  });
  await finger.down(...entry);
  await finger.up();
  await page.waitForFunction(() =>
    document.getElementById('MenuItem6').getAttribute('aria-checked') === 'true');
}

// The slider's middle, its direction along its length, and the thumb's
// place along it.
function geometry(page, id) {
  return page.evaluate((id) => {
    const slider = document.getElementById(id);
    const box = slider.getBoundingClientRect();
    const upright = box.height > box.width;
    const fraction = (slider.valueAsNumber - slider.min) / (slider.max - slider.min);
    return { x: box.left + box.width / 2, y: box.top + box.height / 2, upright, fraction,
      value: slider.valueAsNumber };
  }, id);
}

for (const screen of kScreens.slice(0, 2)) {
  test(`${screen.name}: a finger drags each slider from anywhere on its area; a tap moves nothing`,
    async () => {
      await onScreen(screen, async (page) => {
        const finger = await fingerOn(page, { radius: 10 });
        const tap = async (x, y) => {
          await finger.down(x, y);
          await finger.up();
        };
        for (const { name: id } of kWindowDesign.controls.filter(({ kind }) => kind === 'scrollBar')) {
          const { x, y, upright, value } = await geometry(page, id);
          // Off the drawn track, beside its middle, across and along.
          const [across, along] = upright ? [[1, 0], [0, 1]] : [[0, 1], [1, 0]];
          const beside = kFinger / 2 - 4;
          const runsBefore = await runs(page);
          // Taps on its area and just beside it, away from the thumb.
          for (const offset of [0, beside, beside + 8, -beside - 8]) {
            await tap(x + across[0] * offset - along[0] * 30, y + across[1] * offset - along[1] * 30);
          }
          assert.deepEqual([(await geometry(page, id)).value, await runs(page)],
            [value, runsBefore], `${id}: taps`);
          // A drag from beside the track, towards the minimum and back.
          await recordPositions(page, id);
          const start = [x + across[0] * beside, y + across[1] * beside];
          await finger.down(...start);
          for (const step of [-1, -2, -3, -4, -5, -6, -5, -4]) {
            await finger.move(start[0] + along[0] * 10 * step, start[1] + along[1] * 10 * step);
          }
          await finger.up();
          const seen = await page.evaluate(() => window.seenPositions);
          assert.ok(seen.length >= 6, `${id}: ${seen}`);
          assert.equal(await runs(page) - runsBefore, seen.length, `${id}: one run a position`);
          // Down with the finger, then up again.
          const lowest = Math.min(...seen);
          assert.ok(seen[0] > lowest && seen.at(-1) > lowest && seen.indexOf(lowest) >= 4,
            `${id}: ${seen}`);
        }
      });
    });
}
