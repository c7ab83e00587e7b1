// What the page says of the target, as the window does: each run's hits
// and spot under the picture, against the tracer's report; the plot of the
// hits over the field slider, computed in a worker, against the tracer's
// --scan, never shown for settings that have changed since, or said in
// words to be unavailable where the browser cannot compute it; a press or
// drag in the plot as a move of the field slider, which then has the
// keyboard; and what a screen reader hears once the sliders rest.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { kPageUrl, launchBrowser, openPage, runs, setSliders } from './browser.mjs';
import { seededRandom } from './seeded_random.mjs';
import { tracedHits, tracedScan } from './tracer.mjs';

let browser;
let page;
let errors;
before(async () => {
  browser = await launchBrowser();
  ({ page, errors } = await openPage(browser.context));
});
after(() => browser.close());

const kStartup = { field: 2011, dispersion: 0, divergence: 0, target: 500 };

function text(id) {
  return page.evaluate((id) => document.getElementById(id).textContent, id);
}

// The hits that the plot shows at each field slider position, once it
// shows the curve of the settings on show.
async function shownCurve() {
  await page.waitForSelector('#PaintBox2[data-state="current"]');
  return page.evaluate(() => document.getElementById('PaintBox2').dataset.curve);
}

// The tracer's scan as the plot shows it: the number of hits at each
// position.
function tracedCounts(positions) {
  return tracedScan(positions).map((mask) => {
    let count = 0;
    for (let bits = mask; bits; bits >>= 1) count += bits & 1;
    return count;
  }).join('');
}

test('a run\'s hits and spot under the picture are the tracer\'s', async () => {
  const random = seededRandom(584);
  const settings = [
    { ...kStartup, field: 2012 },
    // The path crosses the target's right border there, which is no hit.
    { ...kStartup, field: 2810 },
    { field: 2011, dispersion: 240, divergence: 0, target: 500 },
  ];
  for (let i = 0; i < 3; ++i) {
    settings.push({ field: random(3601), dispersion: random(241), divergence: random(201),
      target: 255 + random(306) });
  }
  for (const positions of settings) {
    await setSliders(page, positions);
    const { count, spotWidth } = tracedHits(positions);
    assert.deepEqual([await text('Label10'), await text('Label11')],
      [`Im Target: ${count} von 5`, spotWidth === null ? '' : `Fleckbreite ${spotWidth} px`],
      JSON.stringify(positions));
  }
  await setSliders(page, { ...kStartup, field: 2810 });
  assert.equal(await text('Label10'), 'Im Target: 0 von 5');
  assert.deepEqual(errors, []);
});

test('the plot\'s curve is the tracer\'s --scan for seeded random settings', async () => {
  const random = seededRandom(2810);
  const settings = [{ ...kStartup }, { ...kStartup, dispersion: 240, divergence: 200 }];
  for (let i = 0; i < 2; ++i) {
    settings.push({ ...kStartup, dispersion: random(241), divergence: random(201),
      target: 255 + random(306) });
  }
  for (const positions of settings) {
    await setSliders(page, positions);
    assert.equal(await shownCurve(), tracedCounts(positions), JSON.stringify(positions));
  }
  assert.deepEqual(errors, []);
});

test('a change of the settings while a curve is computed leaves no stale curve', async () => {
  await setSliders(page, kStartup);
  await shownCurve();
  // Every curve shown from now on, with the settings on show then; and
  // whether the plot went pending at once with each change.
  const pendingAtOnce = await page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const plot = $('PaintBox2');
    window.shownCurves = [];
    new MutationObserver(() => {
      if (plot.dataset.state !== 'current') return;
      window.shownCurves.push({
        settings: ['ScrollBar2', 'ScrollBar4', 'ScrollBar3'].map((id) => $(id).valueAsNumber),
        curve: plot.dataset.curve,
      });
    }).observe(plot, { attributes: true, attributeFilter: ['data-state', 'data-curve'] });
    const pending = [];
    for (let dispersion = 3; dispersion <= 30; dispersion += 3) {
      $('ScrollBar2').value = dispersion;
      $('ScrollBar2').dispatchEvent(new Event('input', { bubbles: true }));
      pending.push(plot.dataset.state === 'pending');
    }
    $('ScrollBar3').value = 400;
    $('ScrollBar3').dispatchEvent(new Event('input', { bubbles: true }));
    pending.push(plot.dataset.state === 'pending');
    return pending;
  });
  assert.ok(pendingAtOnce.every((pending) => pending), JSON.stringify(pendingAtOnce));
  const expected = { dispersion: 30, divergence: 0, target: 400 };
  assert.equal(await shownCurve(), tracedCounts(expected));
  await page.waitForTimeout(100); // nothing further comes
  const shown = await page.evaluate(() => window.shownCurves);
  assert.deepEqual(shown.map(({ settings }) => settings), [[30, 0, 400]]);
  // The field alone leaves the curve as it is.
  await setSliders(page, { field: 1700, ...expected });
  assert.equal(await page.evaluate(() => document.getElementById('PaintBox2').dataset.state),
    'current');
  assert.deepEqual(errors, []);
});

// A point of the plot on the page, `x` pixels from its left edge, in the
// bars' height.
function inPlot(x) {
  return page.evaluate((x) => {
    const box = document.getElementById('PaintBox2').getBoundingClientRect();
    return { x: box.left + x + 0.5, y: box.top + 30 };
  }, x);
}

function fieldPosition() {
  return page.evaluate(() => document.getElementById('ScrollBar1').valueAsNumber);
}

test('a press in the plot moves the field slider and runs once; a drag once a new position', async () => {
  await setSliders(page, kStartup);
  await page.focus('#Button1');
  const before = await runs(page);
  // Column 208 of the bars, which start 20 pixels from the plot's left.
  const at = await inPlot(20 + 208);
  await page.mouse.click(at.x, at.y);
  assert.equal(await fieldPosition(), 2504);
  assert.equal(await runs(page), before + 1);
  // The field slider has the keyboard, so that the arrows fine-tune.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'ScrollBar1');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await fieldPosition(), 2504);
  assert.equal(await runs(page), before + 3);
  assert.equal(await page.evaluate(() => document.getElementById('PaintBox2').dataset.marker),
    '2504');
  assert.equal(await text('Label6'), 'B = 2,504');
  // Where it already is: nothing runs.
  await page.mouse.click(at.x, at.y);
  assert.equal(await runs(page), before + 3);

  // Dragged to the left, past the plot's edge, and back a little.
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  for (const x of [200, 150, 100, 50, 20, -5]) {
    const point = await inPlot(x);
    await page.mouse.move(point.x, point.y);
  }
  assert.equal(await fieldPosition(), 0);
  const back = await inPlot(23);
  await page.mouse.move(back.x, back.y);
  await page.mouse.up();
  assert.equal(await fieldPosition(), 36);
  // The click, the two keys, five new places of the drag (the last two both
  // at the left end) and one on the way back.
  assert.equal(await runs(page), before + 9);
  assert.deepEqual(errors, []);
});

test('a tap in the plot sets the field too', async () => {
  const touch = await launchBrowser({ hasTouch: true });
  try {
    const { page: touchPage, errors: touchErrors } = await openPage(touch.context);
    const at = await touchPage.evaluate(() => {
      const box = document.getElementById('PaintBox2').getBoundingClientRect();
      return { x: box.left + 20 + 100 + 0.5, y: box.top + 30 };
    });
    await touchPage.touchscreen.tap(at.x, at.y);
    // Column 100 of the bars.
    assert.equal(await touchPage.evaluate(() =>
      document.getElementById('ScrollBar1').valueAsNumber), 1204);
    assert.equal(await runs(touchPage), 1);
    assert.deepEqual(touchErrors, []);
  } finally {
    await touch.close();
  }
});

test('a screen reader hears the hits once the sliders rest, and the plot in words', async () => {
  await setSliders(page, kStartup);
  await shownCurve();
  const description = await page.evaluate(() =>
    document.getElementById('PaintBox2').getAttribute('aria-description'));
  assert.match(description, /^Treffer bei B von 1,641 bis 2,809, bei 2,811/);
  assert.equal(await page.evaluate(() =>
    document.getElementById('PaintBox2').getAttribute('aria-label')), 'Treffer über B');

  await page.waitForTimeout(700);
  const told = await page.evaluate(async () => {
    const region = document.getElementById('Announcement');
    const heard = [];
    new MutationObserver(() => heard.push(region.textContent))
      .observe(region, { childList: true, characterData: true, subtree: true });
    const slider = document.getElementById('ScrollBar1');
    for (let field = 2800; field <= 2810; ++field) {
      slider.value = field;
      slider.dispatchEvent(new Event('input', { bubbles: true }));
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    const whileMoving = heard.length;
    await new Promise((resolve) => setTimeout(resolve, 800));
    const afterRest = [...heard];
    // The same hits again, after another rest.
    document.getElementById('Button1').click();
    await new Promise((resolve) => setTimeout(resolve, 800));
    return { whileMoving, afterRest, again: heard.slice(afterRest.length), region: {
      role: region.getAttribute('role'), live: region.getAttribute('aria-live') } };
  });
  assert.equal(told.whileMoving, 0);
  assert.deepEqual(told.afterRest, ['0 von 5 Elektronen im Target']);
  assert.deepEqual(told.again.map((words) => words.trim()), ['0 von 5 Elektronen im Target']);
  assert.deepEqual(told.region, { role: 'status', live: 'polite' });

  // Said at once, in the same turn as the move: the new curve may come
  // from its worker before another look would.
  assert.equal(await page.evaluate(() => {
    const slider = document.getElementById('ScrollBar2');
    slider.value = 60;
    slider.dispatchEvent(new Event('input', { bubbles: true }));
    return document.getElementById('PaintBox2').getAttribute('aria-description');
  }), 'Die Treffer werden für die neuen Einstellungen berechnet.');
  assert.deepEqual(errors, []);
});

test('in English, the read-outs and the plot speak English, with a decimal point', async () => {
  const { page: english, errors: englishErrors } =
    await openPage(browser.context, `${kPageUrl}#lang=en`);
  await english.click('#Button1');
  await english.waitForSelector('#PaintBox2[data-state="current"]');
  const words = await english.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return [$('Label10').textContent, $('Label11').textContent,
      $('PaintBox2').getAttribute('aria-label'), $('PaintBox2').getAttribute('aria-description')];
  });
  assert.deepEqual(words.slice(0, 3), ['In the target: 5 of 5', 'Spot width 1 px', 'Hits over B']);
  assert.match(words[3], /^Hits at B from 1\.641 to 2\.809, at 2\.811/);
  assert.deepEqual(englishErrors, []);
  await english.close();
});

test('without Web Workers the plot says in words that it is unavailable, in the page\'s language',
  async () => {
    await browser.context.addInitScript(() => {
      if (location.search === '?without-workers') delete window.Worker;
    });
    const { page: bare, errors: bareErrors } =
      await openPage(browser.context, `${kPageUrl}?without-workers`);
    await bare.click('#Button1');
    assert.equal(await runs(bare), 1);
    const plot = () => bare.evaluate(() => {
      const canvas = document.getElementById('PaintBox2');
      // The words' ink across the plot's middle, where the bars would be.
      const { data } = canvas.getContext('2d')
        .getImageData(0, canvas.height / 2 - 3, canvas.width, 6);
      let inked = 0;
      for (let i = 0; i < data.length; i += 4) inked += data[i] > 200 && data[i + 2] > 200;
      return { state: canvas.dataset.state, inked,
        description: canvas.getAttribute('aria-description') };
    });
    await bare.waitForFunction(() => document.getElementById('PaintBox2').dataset.state === 'unavailable');
    await bare.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    const german = await plot();
    assert.equal(german.description, 'Die Treffer über B kann dieser Browser nicht berechnen: Ihm '
      + 'fehlen Web Worker, die jeder aktuelle Browser hat.');
    assert.ok(german.inked > 20, `${german.inked} pixels of words`);
    await bare.evaluate(() => document.getElementById('MenuItem5_en').click());
    assert.equal((await plot()).description, 'This browser cannot compute the hits over B: it '
      + 'lacks Web Workers, which every current browser has.');
    assert.deepEqual(bareErrors, []);
    await bare.close();
  });
