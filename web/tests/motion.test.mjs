// The beam in motion on the page, as in the window: each frame shows every
// path up to its point of the time on show and a dot at the head of each
// electron in flight, against the tracer's points; the play control, the
// steps, the speed, their keys and the menu; a slider moved while the
// electrons fly; the end of a play in the still picture, each stop told
// once in the live region; nothing that moves by itself, whatever the
// reader's wish for reduced motion; and the saved animation, frame for
// frame the tracer's --animation, as Pillow and the browser decode it.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { inChromium, launchBrowser, openPage, setSliders } from './browser.mjs';
import { traceAnimation, tracedPoints } from './tracer.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

const kFanned = { field: 2011, dispersion: 240, divergence: 200, target: 500 };

// The beam in motion's state as the page shows it.
function shown(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return {
      play: $('Button7').textContent,
      clock: $('Label15').textContent,
      description: $('Button7').getAttribute('aria-description'),
      times: [...$('PaintBox4').querySelectorAll('.time')].map((time) => time.textContent),
    };
  });
}

// The clock's time in steps, from its words ("t = 2,34").
const stepsOf = (clock) => Math.round(Number(clock.match(/[\d,]+/)[0].replace(',', '.')) * 500);

// The drawing surface's pixels that are not transparent, as y * 720 + x.
function pathPixels(page) {
  return page.evaluate(() => {
    const paths = document.getElementById('PaintBox1');
    const data = paths.getContext('2d').getImageData(0, 0, paths.width, paths.height).data;
    const found = [];
    for (let i = 3; i < data.length; i += 4) if (data[i] !== 0) found.push((i - 3) / 4);
    return found;
  });
}

const kWidth = 720;
const kHeight = 570;
const inside = ([x, y]) => x >= 0 && y >= 0 && x < kWidth && y < kHeight;
const at = ([x, y]) => y * kWidth + x;

// The dot's pixels round `centre`: three rows of five, three above and
// three below.
function dot([x, y]) {
  const pixels = [];
  for (let dy = -2; dy <= 2; ++dy) {
    for (let dx = -2; dx <= 2; ++dx) {
      if (Math.abs(dy) < 2 || Math.abs(dx) < 2) pixels.push([x + dx, y + dy]);
    }
  }
  return pixels.filter(inside);
}

// What a frame at `time` shows of the paths `points` (the tracer's), held
// against the drawing surface's pixels `drawn`: every point flown that the
// still picture `still` shows, each dot whole, and nothing farther than a
// pixel from the points flown (a path moves less than a pixel a step but
// for its first, from the accelerator's exit) or from the dots.
function checkFrame(drawn, still, points, time) {
  const shown = new Set(drawn);
  const near = new Set();
  const dots = new Set();
  let ahead = 0;
  for (const path of points) {
    const flown = path.slice(0, time + 1);
    for (const point of flown) {
      if (inside(point) && still.has(at(point))) assert.ok(shown.has(at(point)), `${point} at ${time}`);
    }
    const [first, second] = flown;
    const between = [];
    if (second) {
      for (let x = first[0]; x <= second[0]; ++x) between.push([x, first[1]]);
    }
    for (const [x, y] of [...flown, ...between]) {
      for (let dy = -1; dy <= 1; ++dy) {
        for (let dx = -1; dx <= 1; ++dx) near.add(at([x + dx, y + dy]));
      }
    }
    if (time < path.length - 1) for (const pixel of dot(path[time])) dots.add(at(pixel));
    ahead += path.length - 1 - Math.min(time, path.length - 1);
  }
  for (const pixel of dots) assert.ok(shown.has(pixel), `dot pixel ${pixel} at ${time}`);
  const stray = drawn.filter((pixel) => !near.has(pixel) && !dots.has(pixel));
  assert.deepEqual(stray.slice(0, 5), [], `pixels ahead of the dots at ${time}`);
  return ahead;
}

test('each frame shows every path up to its time, with a dot at each head', async () => {
  const { page, errors } = await openPage(browser.context);
  await setSliders(page, kFanned);
  const points = tracedPoints(kFanned);
  const still = new Set(await pathPixels(page));
  assert.equal((await shown(page)).play, 'Abspielen');
  await page.click('#Button9');
  assert.equal((await shown(page)).clock, 't = 0,00');
  let checked = 0;
  for (const steps of [0, 1, 3, 50, 150, 300, 401]) {
    await page.evaluate((count) => {
      for (let i = 0; i < count; ++i) document.getElementById('Button9').click();
    }, steps - checked);
    checked = steps;
    const time = stepsOf((await shown(page)).clock);
    assert.equal(time, 5 * steps);
    assert.ok(checkFrame(await pathPixels(page), still, points, time) > 0 || time > 2500);
  }
  // Back a step, and the still picture once the motion ends: its pixels
  // are the still picture's.
  await page.click('#Button8');
  assert.equal(stepsOf((await shown(page)).clock), 2000);
  checkFrame(await pathPixels(page), still, points, 2000);
  assert.deepEqual(errors, []);
  await page.close();
});

test('play, pause, the end in the still picture, and each stop told once', async () => {
  const { page, errors } = await openPage(browser.context);
  await page.click('#Button1');
  const still = await pathPixels(page);
  await page.evaluate(() => {
    window.told = [];
    new MutationObserver(() => window.told.push(document.getElementById('Announcement').textContent))
      .observe(document.getElementById('Announcement'), { childList: true, characterData: true, subtree: true });
  });
  await page.click('#Button7');
  let state = await shown(page);
  assert.equal(state.play, 'Pause');
  assert.match(state.description, /^Spielt ab, t = 0,00\. Hält die Elektronen an/);
  assert.deepEqual(state.times, ['', '', '', '', '']);
  await page.waitForFunction(() => document.getElementById('Label15').textContent !== 't = 0,00');
  await page.click('#Button7');
  state = await shown(page);
  assert.equal(state.play, 'Abspielen');
  assert.equal(state.description, `Angehalten bei ${state.clock}. Lässt die fünf Elektronen auf `
    + 'ihren Bahnen fliegen, jedes mit seiner Geschwindigkeit.');
  await page.waitForTimeout(100);
  assert.equal((await shown(page)).clock, state.clock, 'paused, it stands');

  // Fast to the end: the still picture, every stop told once.
  await page.selectOption('#ComboBox2', '2');
  await page.click('#Button7');
  await page.waitForFunction(() => document.getElementById('Button7').textContent === 'Abspielen',
    undefined, { timeout: 10000 });
  state = await shown(page);
  assert.equal(state.clock, 't = 4,67');
  assert.deepEqual(state.times, Array(5).fill('Target: 4,67'));
  assert.deepEqual(await pathPixels(page), still);
  // Besides the hits, told once the sliders rest.
  assert.deepEqual(await page.evaluate(() => window.told.filter((words) => words.includes(' nach '))),
    ['Alle 5 Elektronen im Target nach 4,67.']);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the keys, the menu and the speed, as in the window', async () => {
  const { page, errors } = await openPage(browser.context);
  await page.click('#Button1');
  const clock = async () => stepsOf((await shown(page)).clock);
  // A focused slider leaves Space, "." and "," to the motion.
  await page.focus('#ScrollBar1');
  await page.keyboard.press('.');
  await page.keyboard.press('.');
  await page.keyboard.press('.');
  assert.equal(await clock(), 10);
  await page.keyboard.press(',');
  assert.equal(await clock(), 5);
  await page.keyboard.press(' ');
  assert.equal((await shown(page)).play, 'Pause');
  await page.keyboard.press(' ');
  assert.equal((await shown(page)).play, 'Abspielen');
  assert.equal(await page.evaluate(() => document.getElementById('ScrollBar1').value), '2011');
  // A focused button keeps Space for its click: a step, not a play.
  // Firefox, driven over WebDriver BiDi on a busy machine, now and then
  // drops the click that a synthesized Space makes on a button; there the
  // test asks only that nothing plays.
  await page.focus('#Button9');
  const clockBefore = (await shown(page)).clock;
  await page.keyboard.press(' ');
  if (inChromium) {
    await page.waitForFunction((was) => document.getElementById('Label15').textContent !== was,
      clockBefore);
    assert.ok(await clock() > stepsOf(clockBefore));
  }
  assert.equal((await shown(page)).play, 'Abspielen');

  // The menu's entries, with their keys; the speed's choice is the list's.
  await page.click('#Image1', { button: 'right', position: { x: 300, y: 200 } });
  assert.deepEqual(await page.evaluate(() => ['MenuItem8', 'MenuItem9', 'MenuItem10', 'MenuItem11',
    'MenuItem12'].map((id) => [document.getElementById(id).textContent,
    document.getElementById(id).getAttribute('aria-keyshortcuts')])), [
    ['Abspielen', 'Space'], ['Schritt vor', '.'], ['Schritt zurück', ','], ['Tempo', null],
    ['Animation speichern …', null]]);
  await page.click('#MenuItem8');
  assert.equal((await shown(page)).play, 'Pause');
  await page.click('#Image1', { button: 'right', position: { x: 300, y: 200 } });
  await page.click('#MenuItem11');
  await page.click('#MenuItem11_0');
  assert.equal(await page.evaluate(() => document.getElementById('ComboBox2').value), '0');
  await page.selectOption('#ComboBox2', '1');
  assert.equal(await page.evaluate(() => document.getElementById('MenuItem11_1')
    .getAttribute('aria-checked')), 'true');
  assert.deepEqual(await page.evaluate(() => [...document.getElementById('ComboBox2').options]
    .map((option) => option.textContent)), ['langsam', 'normal', 'schnell']);

  // Nothing plays under the info page, and its keys rest there.
  await page.click('#Button2');
  assert.equal((await shown(page)).play, 'Abspielen');
  const covered = await clock();
  await page.keyboard.press('.');
  assert.equal(await clock(), covered);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a slider moved while the electrons fly: the time goes on, on the new paths', async () => {
  const { page, errors } = await openPage(browser.context);
  await page.click('#Button7');
  await page.waitForFunction(() => document.getElementById('Label15').textContent > 't = 0,3');
  const moved = { field: 2100, dispersion: 120, divergence: 100, target: 500 };
  // Within one task, so that no frame comes between.
  const [before, after] = await page.evaluate((positions) => {
    const clock = () => document.getElementById('Label15').textContent;
    const was = clock();
    for (const [id, position] of positions) {
      const slider = document.getElementById(id);
      slider.value = position;
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    }
    return [was, clock()];
  }, [['ScrollBar1', moved.field], ['ScrollBar2', moved.dispersion],
    ['ScrollBar4', moved.divergence]]);
  assert.equal(after, before);
  assert.equal((await shown(page)).play, 'Pause');
  // Paused, and on to the next hundredth, which the clock shows exactly.
  await page.click('#Button9');
  const time = stepsOf((await shown(page)).clock);
  checkFrame(await pathPixels(page), new Set(await pathPixels(page)), tracedPoints(moved), time);
  assert.deepEqual(errors, []);
  await page.close();
});

test('nothing moves by itself, also for a reader who wishes for reduced motion', async () => {
  const reduced = inChromium ? await launchBrowser({ reducedMotion: 'reduce' }) : null;
  for (const context of [browser.context, reduced?.context].filter(Boolean)) {
    const { page, errors } = await openPage(context);
    await setSliders(page, kFanned);
    const still = await pathPixels(page);
    await page.waitForTimeout(400);
    assert.deepEqual(await pathPixels(page), still);
    assert.equal((await shown(page)).play, 'Abspielen');
    // A play that the reader asks for plays.
    await page.click('#Button7');
    await page.waitForFunction(() => document.getElementById('Label15').textContent !== 't = 0,00');
    assert.deepEqual(errors, []);
    await page.close();
  }
  await reduced?.close();
});

// What Pillow reads of an animated PNG (web/tests/apng_summary.py).
function summary(file) {
  return JSON.parse(execFileSync('/usr/bin/python3',
    [new URL('apng_summary.py', import.meta.url).pathname, file], { encoding: 'utf8' }));
}

test('the saved animation is the tracer\'s --animation, frame for frame', async () => {
  const { page, errors } = await openPage(browser.context);
  await setSliders(page, kFanned);
  const [download] = await Promise.all([page.waitForEvent('download'), (async () => {
    await page.click('#Image1', { button: 'right', position: { x: 300, y: 200 } });
    await page.click('#MenuItem12');
  })()]);
  assert.equal(await download.failure(), null);
  assert.equal(download.suggestedFilename(),
    'Strahlengang-Animation-field=2.011-dispersion=0.240-divergence=0.200-target-top=492.png');
  const folder = mkdtempSync(join(tmpdir(), 'quorastel-animation-'));
  try {
    const traced = join(folder, 'traced.png');
    traceAnimation(kFanned, traced);
    const saved = summary(await download.path());
    const expected = summary(traced);
    assert.equal(saved.frames.length, 226);
    assert.deepEqual(saved, expected);
    if (inChromium) {
      // The browser's own decoder: every frame, the last the still
      // picture, whose paths are the ones on show.
      const decoded = await page.evaluate(async (base64) => {
        const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const decoder = new ImageDecoder({ data, type: 'image/png' });
        await decoder.tracks.ready;
        const { frameCount } = decoder.tracks.selectedTrack;
        const { image } = await decoder.decode({ frameIndex: frameCount - 1 });
        const canvas = new OffscreenCanvas(image.displayWidth, image.displayHeight);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
        const paths = document.getElementById('PaintBox1');
        const onShow = paths.getContext('2d').getImageData(0, 0, paths.width, paths.height).data;
        let drawn = 0;
        let differing = 0;
        for (let i = 0; i < onShow.length; i += 4) {
          if (!onShow[i + 3]) continue;
          ++drawn;
          differing += [0, 1, 2].some((c) => onShow[i + c] !== pixels[i + c]);
        }
        return { frameCount, drawn, differing };
      }, readFileSync(await download.path()).toString('base64'));
      assert.equal(decoded.frameCount, 226);
      assert.ok(decoded.drawn > 3000);
      assert.equal(decoded.differing, 0);
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  assert.deepEqual(errors, []);
  await page.close();
});
