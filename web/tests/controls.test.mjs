// The controls behave as the window's: one run for every new slider
// position, whatever moves it (keys, mouse, finger); the target moved
// before its run; the info page with the keyboard kept inside, its second
// page and back; Zurücksetzen; the program's keys; Ende.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  fingerOn, launchBrowser, openPage, pathPixelCount, recordPositions, runs, setSliders,
} from './browser.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

function value(page, id) {
  return page.evaluate((id) => document.getElementById(id).valueAsNumber, id);
}

function text(page, id) {
  return page.evaluate((id) => document.getElementById(id).textContent, id);
}


// The distinct positions among those recorded, in order: each is one run.
async function newPositions(page, start) {
  const seen = await page.evaluate(() => window.seenPositions);
  const distinct = [];
  let last = start;
  for (const position of seen) {
    if (position !== last) distinct.push(position);
    last = position;
  }
  return distinct;
}

test('each key that moves a slider runs the beam once', async () => {
  const { page, errors } = await openPage(browser.context);
  // [slider, key, position after it]: the small and large changes, the ends,
  // and a key at an end that changes nothing.
  const cases = [
    ['ScrollBar1', 'ArrowRight', 2012],
    ['ScrollBar1', 'ArrowUp', 2011],
    ['ScrollBar1', 'PageDown', 2021],
    ['ScrollBar1', 'PageUp', 2011],
    ['ScrollBar1', 'ArrowLeft', 2010],
    ['ScrollBar1', 'End', 3600],
    ['ScrollBar1', 'ArrowRight', 3600],
    ['ScrollBar1', 'Home', 0],
    ['ScrollBar2', 'ArrowRight', 3],
    ['ScrollBar2', 'PageDown', 6],
    ['ScrollBar2', 'ArrowLeft', 3],
    ['ScrollBar4', 'ArrowDown', 1],
    ['ScrollBar4', 'PageDown', 2],
    ['ScrollBar3', 'ArrowDown', 501],
    ['ScrollBar3', 'PageUp', 500],
    ['ScrollBar3', 'Home', 255],
    ['ScrollBar3', 'ArrowUp', 255],
  ];
  for (const [id, key, expected] of cases) {
    await page.focus(`#${id}`);
    const before = [await value(page, id), await runs(page)];
    await page.keyboard.press(key);
    const moved = expected !== before[0];
    assert.deepEqual([await value(page, id), await runs(page)],
      [expected, before[1] + (moved ? 1 : 0)], `${id} ${key}`);
  }
  assert.equal(await text(page, 'Label7'), 'Schritt 0,1 %, ±0,2 %');
  assert.equal(await page.evaluate(() => document.getElementById('Shape1').style.top), '255px');
  assert.deepEqual(errors, []);
  await page.close();
});

// The middle of a slider's thumb on the page, and which way its value grows.
function thumb(page, id) {
  return page.evaluate((id) => {
    const slider = document.getElementById(id);
    const box = slider.getBoundingClientRect();
    const fraction = (slider.valueAsNumber - slider.min) / (slider.max - slider.min);
    const thumbLength = 17;
    if (box.height > box.width) {
      return { x: box.left + box.width / 2,
        y: box.top + thumbLength / 2 + fraction * (box.height - thumbLength), dx: 0, dy: 1 };
    }
    return { x: box.left + thumbLength / 2 + fraction * (box.width - thumbLength),
      y: box.top + box.height / 2, dx: 1, dy: 0 };
  }, id);
}

test('dragging a thumb with the mouse runs the beam once for each new position', async () => {
  const { page, errors } = await openPage(browser.context);
  for (const id of ['ScrollBar1', 'ScrollBar3']) {
    const start = await value(page, id);
    const runsBefore = await runs(page);
    await recordPositions(page, id);
    const { x, y, dx, dy } = await thumb(page, id);
    await page.mouse.move(x, y);
    await page.mouse.down();
    // Along the slider, then back a little, so that the value rises and falls.
    for (let i = 1; i <= 12; ++i) await page.mouse.move(x - 3 * i * dx, y - 3 * i * dy);
    for (let i = 11; i >= 8; --i) await page.mouse.move(x - 3 * i * dx, y - 3 * i * dy);
    const positions = await newPositions(page, start);
    const runsBeforeRelease = await runs(page);
    await page.mouse.up();
    assert.ok(positions.length >= 8, `${id}: ${positions.length} positions`);
    assert.equal(runsBeforeRelease - runsBefore, positions.length, id);
    assert.equal(await runs(page), runsBeforeRelease, `${id}: releasing runs nothing more`);
    assert.ok((await value(page, id)) < start, `${id}: dragged towards its minimum`);
  }
  // The vertical slider's minimum is at the top: dragging up moved the
  // target up with it.
  const top = await page.evaluate(() => parseInt(document.getElementById('Shape1').style.top, 10));
  assert.equal(top, await value(page, 'ScrollBar3'));
  assert.ok(top < 500);
  assert.deepEqual(errors, []);
  await page.close();
});

test('dragging a thumb with a finger runs the beam once for each new position', async () => {
  const touch = await launchBrowser({ hasTouch: true });
  const { page, errors } = await openPage(touch.context);
  const finger = await fingerOn(page);
  for (const id of ['ScrollBar1', 'ScrollBar2', 'ScrollBar4', 'ScrollBar3']) {
    const start = await value(page, id);
    const runsBefore = await runs(page);
    await recordPositions(page, id);
    const { x, y, dx, dy } = await thumb(page, id);
    // Towards the maximum, except for the field, which starts near it.
    const sign = id === 'ScrollBar1' ? -1 : 1;
    await finger.down(x, y);
    for (let i = 1; i <= 10; ++i) await finger.move(x + sign * 4 * i * dx, y + sign * 4 * i * dy);
    const positions = await newPositions(page, start);
    const runsBeforeRelease = await runs(page);
    await finger.up();
    assert.ok(positions.length >= 5, `${id}: ${positions.length} positions`);
    assert.equal(runsBeforeRelease - runsBefore, positions.length, id);
    assert.equal(await runs(page), runsBeforeRelease, `${id}: lifting the finger runs nothing more`);
    assert.notEqual(await value(page, id), start, id);
  }
  assert.deepEqual(errors, []);
  await touch.close();
});

test('the target moves before the beam runs against it', async () => {
  const { page, errors } = await openPage(browser.context);
  await page.evaluate(() => {
    // Where the target is when Start's click begins, before its handler.
    window.targetAtRun = [];
    document.addEventListener('click', (event) => {
      if (event.target.id === 'Button1') {
        window.targetAtRun.push(document.getElementById('Shape1').style.top);
      }
    }, true);
  });
  await page.focus('#ScrollBar3');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('End');
  assert.deepEqual(await page.evaluate(() => window.targetAtRun), ['501px', '560px']);
  assert.deepEqual(errors, []);
  await page.close();
});

test('Info covers everything and keeps the keyboard; Esc and Zurück return and run', async () => {
  const { page, errors } = await openPage(browser.context);
  const focused = () => page.evaluate(() => document.activeElement.id);
  const infoShown = () => page.evaluate(() => !document.getElementById('Panel3').hidden);
  for (const leave of ['Escape', 'Zurück']) {
    await page.click('#Button2');
    assert.equal(await infoShown(), true);
    assert.equal(await focused(), 'Button4');
    assert.equal(await page.evaluate(() => document.getElementById('Panel1').inert), true);
    // Tab goes between Zurück and the way to the second page; the covered
    // buttons' keys rest.
    for (const [key, at] of [['Tab', 'Button6'], ['Shift+Tab', 'Button4'], ['Tab', 'Button6'],
      ['F5', 'Button6'], ['F1', 'Button6'], ['Control+0', 'Button6']]) {
      await page.keyboard.press(key);
      assert.equal(await focused(), at, key);
    }
    const runsBefore = await runs(page);
    if (leave === 'Escape') await page.keyboard.press('Escape');
    else await page.click('#Button4');
    assert.equal(await infoShown(), false, leave);
    assert.equal(await runs(page), runsBefore + 1, `${leave} runs the beam`);
    assert.ok((await pathPixelCount(page)) > 0);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

// The second page and back, by the buttons and by the keys, as in the
// window: Page Down and Button6 lead there, Esc and Zurück back to the
// first page, whose Zurück then leaves; the text is each page's own.
test('the info page\'s second page, and back to the first and to the window', async () => {
  const { page, errors } = await openPage(browser.context);
  const state = () => page.evaluate(() => ({
    shown: !document.getElementById('Panel3').hidden,
    heading: document.getElementById('InfoHeading').textContent,
    second: document.getElementById('Button6').hidden,
    figure: !document.getElementById('InfoFigure').hidden,
    focused: document.activeElement.id,
    back: document.getElementById('Button4').title,
  }));
  const first = { shown: true, heading: 'DER 270°\u2011UMLENKMAGNET', second: false, figure: true };
  const second = { shown: true, heading: 'IM ECHTEN BESCHLEUNIGER', second: true, figure: false };
  for (const [there, back] of [['click', 'click'], ['PageDown', 'Escape']]) {
    await page.click('#Button2');
    const atFirst = await state();
    assert.deepEqual({ ...atFirst, focused: undefined, back: undefined },
      { ...first, focused: undefined, back: undefined });
    if (there === 'click') await page.click('#Button6');
    else await page.keyboard.press(there);
    const atSecond = await state();
    assert.deepEqual({ ...atSecond, back: undefined }, { ...second, focused: 'Button4', back: undefined },
      there);
    assert.notEqual(atSecond.back, atFirst.back, 'Zurück says that it leads to the first page');
    // Page Down has nowhere further to go; Tab stays on Zurück.
    for (const key of ['PageDown', 'Tab']) {
      await page.keyboard.press(key);
      assert.equal((await state()).heading, second.heading, key);
      assert.equal((await state()).focused, 'Button4', key);
    }
    const runsBefore = await runs(page);
    if (back === 'click') await page.click('#Button4');
    else await page.keyboard.press(back);
    assert.deepEqual({ ...(await state()), back: undefined },
      { ...first, focused: 'Button6', back: undefined }, back);
    assert.equal(await runs(page), runsBefore, 'the first page again runs nothing');
    await page.click('#Button4');
    assert.equal((await state()).shown, false);
    assert.equal(await runs(page), runsBefore + 1);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('Zurücksetzen puts every slider back and runs once', async () => {
  const { page, errors } = await openPage(browser.context);
  await setSliders(page, { field: 3000, dispersion: 240, divergence: 200, target: 300 });
  const runsBefore = await runs(page);
  await page.click('#Button5');
  assert.equal(await runs(page), runsBefore + 1);
  const state = await page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return [
      ...['ScrollBar1', 'ScrollBar2', 'ScrollBar4', 'ScrollBar3'].map((id) => $(id).valueAsNumber),
      ...['Label6', 'Label7', 'Label8', 'Label9', 'Label5'].map((id) => $(id).textContent),
      $('Shape1').style.top,
    ];
  });
  assert.deepEqual(state, [2011, 0, 0, 500, 'B = 2,011', 'Schritt 0,0 %, ±0,0 %', '±0,0 mrad',
    'Zeile 492', 'monoenergetisch', '500px']);
  assert.deepEqual(errors, []);
  await page.close();
});

test('F5, F1 and Ctrl+0 act from anywhere in the window', async () => {
  const { page, errors } = await openPage(browser.context);
  await page.keyboard.press('F5');
  assert.equal(await runs(page), 1, 'F5 is Start, not a reload');
  await setSliders(page, { field: 1500, dispersion: 30, divergence: 20, target: 400 });
  await page.keyboard.press('Control+0');
  assert.equal(await value(page, 'ScrollBar1'), 2011, 'Ctrl+0 is Zurücksetzen');
  assert.equal(await runs(page), 6);
  await page.keyboard.press('F1');
  assert.equal(await page.evaluate(() => document.getElementById('Panel3').hidden), false);
  assert.deepEqual(errors, []);
  await page.close();
});

test('Ende ends the program, with a way to start again where the tab stays open', async () => {
  // Where the browser refuses to close the tab.
  await browser.context.addInitScript(() => {
    window.close = () => {
      window.closeAsked = true;
    };
  });
  // Ctrl+Q ends it from the info page too.
  for (const end of ['click', 'Control+q', 'Control+q on the info page']) {
    const { page, errors } = await openPage(browser.context);
    await page.click('#Button1');
    if (end === 'click') await page.click('#Button3');
    if (end.endsWith('info page')) await page.click('#Button2');
    if (end.startsWith('Control+q')) await page.keyboard.press('Control+q');
    const ended = await page.evaluate(() => ({
      closeAsked: window.closeAsked,
      windowShown: !document.getElementById('Form1').hidden,
      notice: document.getElementById('Ended').innerText.trim().split('\n')[0],
      focused: document.activeElement.id,
    }));
    assert.deepEqual(ended, { closeAsked: true, windowShown: false,
      notice: 'Quorastel wurde beendet.', focused: 'Restart' }, end);
    await Promise.all([page.waitForEvent('load'), page.click('#Restart')]);
    await page.waitForSelector('#Form1:not([hidden])');
    assert.equal(await runs(page), 0, 'started again from the start-up state');
    assert.deepEqual(errors, []);
    await page.close();
  }
});
