// The page's address carries the settings with the tracer's option names:
// it follows the sliders once they rest, without a history entry for each
// position; a page opened with it shows them and runs once; what cannot be
// used is named in a notice and the rest applies. "Link kopieren" copies it.
// A notice speaks the page's language, lies over the picture, is never
// printed and goes by itself.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { kPageUrl, launchBrowser, openPage, runs, setSliders } from './browser.mjs';

let browser;
before(async () => {
  browser = await launchBrowser({ permissions: ['clipboard-read', 'clipboard-write'] });
});
after(() => browser.close());

function positions(page) {
  return page.evaluate(() => Object.fromEntries(['ScrollBar1', 'ScrollBar2', 'ScrollBar4',
    'ScrollBar3'].map((id) => [id, document.getElementById(id).valueAsNumber])));
}

test('a link round trip: the address follows the rested sliders and opens to the same run', async () => {
  const { page, errors } = await openPage(browser.context, `${kPageUrl}#lang=en`);
  const historyLength = await page.evaluate(() => history.length);
  await setSliders(page, { field: 1234, dispersion: 37, divergence: 5, target: 300 });
  await page.waitForFunction(() => location.hash.includes('field='));
  const hash = await page.evaluate(() => location.hash);
  assert.equal(hash, '#field=1.234&dispersion=0.037&divergence=0.005&target-top=292&lang=en');
  assert.equal(await page.evaluate(() => history.length), historyLength);
  const shown = await page.evaluate(() => document.getElementById('Label10').textContent);

  const { page: opened } = await openPage(browser.context, `${kPageUrl}${hash}`);
  assert.deepEqual(await positions(opened),
    { ScrollBar1: 1234, ScrollBar2: 37, ScrollBar4: 5, ScrollBar3: 300 });
  assert.equal(await runs(opened), 1);
  assert.equal(await opened.evaluate(() => document.getElementById('Label10').textContent), shown);
  assert.equal(await opened.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await opened.evaluate(() => document.getElementById('Shape1').style.top), '300px');
  assert.equal(await opened.isHidden('#LinkNotice'), true);

  // The example, as a teacher would type it.
  const { page: typed } = await openPage(browser.context,
    `${kPageUrl}#field=2.011&dispersion=0.040&divergence=0.050&target-top=492`);
  assert.deepEqual(await positions(typed),
    { ScrollBar1: 2011, ScrollBar2: 40, ScrollBar4: 50, ScrollBar3: 500 });
  assert.deepEqual(errors, []);
});

// One table of links: what each setting makes of the sliders, or that it
// is left out, by the tracer's and the window's reading of the option of
// the same name (options/link_settings.h; tests/options holds the same
// values as options). A value is read whole, never rounded before its
// range is checked, and a NUL byte in it is a byte like any other.
test('bad and out-of-range values are left out with a notice, and the rest applies', async () => {
  const cases = [
    ['field=3.7&dispersion=0.1', { ScrollBar1: 2011, ScrollBar2: 100 }, ['field=3.7']],
    ['field=-1&divergence=0.2', { ScrollBar1: 2011, ScrollBar4: 200 }, ['field=-1']],
    ['field=2,5&dispersion=1e-2&target-top=600&divergence=.1',
      { ScrollBar1: 2011, ScrollBar2: 0, ScrollBar3: 500, ScrollBar4: 100 },
      ['field=2,5', 'dispersion=1e-2', 'target-top=600']],
    ['target-top=246.5&field=0&colour=red', { ScrollBar3: 500, ScrollBar1: 0 },
      ['target-top=246.5', 'colour=red']],
    ['target-top=247&field=3.6', { ScrollBar3: 255, ScrollBar1: 3600 }, []],
    ['field=3.6004', { ScrollBar1: 2011 }, ['field=3.6004']],
    ['dispersion=0.2404', { ScrollBar2: 0 }, ['dispersion=0.2404']],
    ['divergence=0.2004', { ScrollBar4: 0 }, ['divergence=0.2004']],
    ['field=3.6000000000000005', { ScrollBar1: 2011 }, ['field=3.6000000000000005']],
    ['field=-0&dispersion=-0.000', { ScrollBar1: 0, ScrollBar2: 0 }, []],
    ['field=2.0115', { ScrollBar1: 2011 }, []],
    ['field=2%00junk&divergence=0.05', { ScrollBar1: 2011, ScrollBar4: 50 }, ['field=2\\x00junk']],
    ['lang=fr&field=1', { ScrollBar1: 1000 }, ['lang=fr']],
    // The linac view's energy, as --energy takes it (options/energy_setting.h).
    ['energy=30&field=1', { ScrollBar1: 1000 }, ['energy=30']],
    ['energy=6,5&energy=0.99&energy=', {}, ['energy=6,5', 'energy=0.99', 'energy=']],
    ['energy=25&field=3.6', { ScrollBar1: 3600 }, []],
  ];
  for (const [hash, expected, ignored] of cases) {
    const { page, errors } = await openPage(browser.context, `${kPageUrl}#${hash}`);
    const shown = await positions(page);
    for (const [slider, position] of Object.entries(expected)) {
      assert.equal(shown[slider], position, `${hash}: ${slider}`);
    }
    const notice = await page.evaluate(() => {
      const element = document.getElementById('LinkNotice');
      return element.hidden ? '' : element.textContent;
    });
    if (ignored.length === 0) assert.equal(notice, '', hash);
    else assert.equal(notice, `Aus dem Link nicht übernommen: ${ignored.join(', ')}`, hash);
    assert.deepEqual(errors, [], hash);
    await page.close();
  }
});

test('a notice speaks the page\'s language, lies over the picture, is not printed and goes by itself', async () => {
  const { page, errors } = await openPage(browser.context, `${kPageUrl}#field=9`);
  const notice = () => page.evaluate(() => {
    const element = document.getElementById('LinkNotice');
    const box = element.getBoundingClientRect();
    const picture = document.getElementById('Image1').getBoundingClientRect();
    return { text: element.textContent, role: element.getAttribute('role'),
      live: element.getAttribute('aria-live'),
      overThePicture: box.height > 0 && box.left >= picture.left && box.right <= picture.right
        && box.top >= picture.top && box.bottom <= picture.bottom };
  });
  assert.deepEqual(await notice(), { text: 'Aus dem Link nicht übernommen: field=9',
    role: 'status', live: 'polite', overThePicture: true });
  // In English at once, and not told again.
  await page.evaluate(() => document.getElementById('MenuItem5_en').click());
  assert.deepEqual(await notice(), { text: 'Not taken from the link: field=9',
    role: 'status', live: 'off', overThePicture: true });
  await page.waitForFunction(() => document.getElementById('LinkNotice').textContent === '',
    null, { timeout: 15000 });
  assert.equal(await page.isHidden('#LinkNotice'), true);
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.evaluate(() =>
    getComputedStyle(document.getElementById('LinkNotice')).display), 'none');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a value left out is named with the tracer\'s message, a language with the window\'s', async () => {
  const { page } = await openPage(browser.context,
    `${kPageUrl}#field=3.6004&field=2%00junk&target-top=246.5&colour=red&lang=fr&energy=0`);
  assert.deepEqual((await page.getAttribute('#LinkNotice', 'title')).split('\n'), [
    '--field "3.6004" is out of range: it must lie between 0 and 3.6',
    '--field needs a decimal number such as 2.011, not "2\\x00junk"',
    '--target-top needs a whole number, not "246.5"',
    'unknown setting "colour"',
    '--lang takes de or en, not "fr"',
    '--energy "0" is out of range: it must lie between 1 and 25',
  ]);
  await page.close();
});

test('"Link kopieren" puts the address with the settings on show on the clipboard', async () => {
  const { page } = await openPage(browser.context);
  await setSliders(page, { field: 1500, dispersion: 0, divergence: 20, target: 400 });
  await page.evaluate(() => {
    const picture = document.getElementById('Image1');
    picture.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, clientX: 50, clientY: 50 }));
  });
  assert.equal(await page.textContent('#MenuItem7'), 'Link kopieren');
  await page.click('#MenuItem7');
  await page.waitForFunction(() =>
    document.getElementById('LinkNotice').textContent === 'Der Link ist kopiert.');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied,
    `${kPageUrl}#field=1.500&dispersion=0.000&divergence=0.020&target-top=392`);

  // Where the browser will not copy, the link is shown to be copied.
  await page.evaluate(() => {
    Object.defineProperty(navigator, 'clipboard', { value: undefined });
    document.getElementById('MenuItem7').click();
  });
  await page.waitForSelector('#MessageBox[open]');
  assert.equal(await page.inputValue('#MessageLink'), copied);
});
