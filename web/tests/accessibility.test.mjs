// What a screen reader on the desktop finds on the page, read from the
// browser's accessibility tree over AT-SPI as Orca reads it, in Chromium and
// in Firefox: each slider named by its caption, valued by the number its
// value label shows and in the label's words, the target slider vertical and
// in picture rows, after a move by the keys and at the ends of the ranges;
// one live region, which tells the hits once the sliders rest, while a
// slider's moves are told by the slider alone; the picture's name and
// description; and the info page's two pages, read as their text, in the
// page's language. Runs
// under `xvfb-run -a dbus-run-session --` (screen_reader.mjs).

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { kPageUrl, openPage, setSliders } from './browser.mjs';
import { equalTo, launchForScreenReader, once, screenReaderTree } from './screen_reader.mjs';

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
    ['Dispersion der Geschwindigkeit', 0, 0, 0.24, 'Dispersion b = 0,000: Geschwindigkeitsschritt '
      + '0,0 % zwischen benachbarten Elektronen, insgesamt ±0,0 %', 'horizontal'],
    ['Divergenz des Strahlenbündels', 0, 0, 0.2,
      'Divergenz c = 0,000: größter Startwinkel ±0,0 mrad (0,00°) ohne Dispersion', 'horizontal'],
    // Position 500 of the slider is the target's top in picture row 492.
    ['Position des Targets', 492, 247, 552, 'Oberkante des Targets in Bildzeile 492', 'vertical'],
  ];
  assert.deepEqual(await once(sliders, equalTo(atStart)), atStart);

  // A key moves the focused slider, and the tree says the new value.
  await page.focus('#ScrollBar1');
  await page.keyboard.press('ArrowRight');
  const afterKey = [['Magnetfeld B', 2.012, 0, 3.6, 'B = 2,012', 'horizontal'], ...atStart.slice(1)];
  assert.deepEqual(await once(sliders, equalTo(afterKey)), afterKey);

  // At the ends of the ranges.
  await setSliders(page, { field: 3600, dispersion: 240, divergence: 1, target: 255 });
  const atEnds = [
    ['Magnetfeld B', 3.6, 0, 3.6, 'B = 3,600', 'horizontal'],
    ['Dispersion der Geschwindigkeit', 0.24, 0, 0.24,
      'Dispersion b = 0,240: Geschwindigkeitsschritt 8,0 % zwischen benachbarten Elektronen, '
        + 'insgesamt ±16,0 %',
      'horizontal'],
    ['Divergenz des Strahlenbündels', 0.001, 0, 0.2,
      'Divergenz c = 0,001: größter Startwinkel ±0,7 mrad (0,04°) ohne Dispersion', 'horizontal'],
    ['Position des Targets', 247, 247, 552, 'Oberkante des Targets in Bildzeile 247', 'vertical'],
  ];
  assert.deepEqual(await once(sliders, equalTo(atEnds)), atEnds);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the hits\' announcement is the one live region: ten steps of a slider are told once', async () => {
  const { page, errors } = await openPage(browser.context);
  await page.focus('#ScrollBar1');
  for (let step = 0; step < 10; ++step) await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => document.getElementById('Announcement').textContent !== '');
  const told = await page.evaluate(() => document.getElementById('Announcement').textContent);
  const regions = () => screenReaderTree('Quorastel', ['live region']).then(
    (found) => found.map(({ text, live }) => ({ text, live })));
  const expected = [{ text: told, live: 'polite' }];
  assert.deepEqual(await once(regions, equalTo(expected)), expected);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the vertical target slider has its minimum at the top', async () => {
  const { page, errors } = await openPage(browser.context);
  const box = await page.evaluate(() => {
    const { x, y, width, height } = document.getElementById('ScrollBar3').getBoundingClientRect();
    return { x, y, width, height };
  });
  assert.ok(box.height > 10 * box.width, `${box.width} x ${box.height}`);
  await page.mouse.click(box.x + box.width / 2, box.y + 2);
  assert.equal(await page.evaluate(() => document.getElementById('ScrollBar3').valueAsNumber),
    255);
  await page.mouse.click(box.x + box.width / 2, box.y + box.height - 2);
  assert.equal(await page.evaluate(() => document.getElementById('ScrollBar3').valueAsNumber),
    560);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the picture has a name and a short description', async () => {
  const { page, errors } = await openPage(browser.context);
  const picture = { role: 'image', name: 'Magnetbild',
    description: 'Die Magnete mit den Bahnen der Elektronen.' };
  const pictures = () => screenReaderTree('Quorastel', ['image']).then(
    (images) => images.filter(({ name }) => name === picture.name));
  assert.deepEqual(await once(pictures, equalTo([picture])), [picture]);
  assert.deepEqual(errors, []);
  await page.close();
});

// The info page's heading and the text of its paragraphs, and the pictures
// a screen reader would meet.
async function infoPageText() {
  const tree = await screenReaderTree('Quorastel', ['heading', 'paragraph', 'image']);
  const of = (wanted) => tree.filter(({ role }) => role === wanted);
  return { heading: of('heading')[0]?.name, text: of('paragraph').map(({ text }) => text).join(' '),
    images: of('image') };
}

test('the info page is read as its text, in the page\'s language', async () => {
  const { page, errors } = await openPage(browser.context);
  const imagesBefore = (await once(infoPageText,
    ({ images }) => images.some(({ name }) => name === 'Magnetbild'))).images.length;
  await page.click('#Button2');
  const heading = 'DER 270°\u2011UMLENKMAGNET';
  const german = await once(infoPageText, (answer) => answer.heading === heading);
  assert.equal(german.heading, heading);
  for (const words of ['Medizinische Linearbeschleuniger für die Bestrahlung',
    'auf ein Target (meist aus Wolfram) gelenkt, in dem',
    'ob die Impulse der Elektronen voneinander abweichen',
    'in den Bildzeilen 354\u00A0bis\u00A0362, bei Divergenz in den Zeilen 250\u00A0bis\u00A0280',
    'deren Geschwindigkeiten sich um je 8\u202F% unterscheiden:']) {
    assert.ok(german.text.includes(words), words);
  }
  assert.ok(!german.text.includes('\u00AD'), 'no soft hyphen is read out');
  // The figure is not read as a picture of its own: its caption tells it.
  assert.ok(german.images.length <= imagesBefore, JSON.stringify(german.images));
  // The second page, and the first again.
  await page.click('#Button6');
  const secondHeading = 'IM ECHTEN BESCHLEUNIGER';
  const second = await once(infoPageText, (answer) => answer.heading === secondHeading);
  for (const words of ['heißt magnetische Steifigkeit', 'Warum drei 90°\u2011Sektoren?',
    'Was das Modell weglässt:']) {
    assert.ok(second.text.includes(words), words);
  }
  assert.ok(!second.text.includes('Medizinische'), 'the first page is gone');
  await page.click('#Button4');
  assert.equal((await once(infoPageText, (answer) => answer.heading === heading)).heading, heading);
  await page.close();

  const english = await openPage(browser.context, `${kPageUrl}#lang=en`);
  await english.page.click('#Button2');
  const { heading: englishHeading, text } = await once(infoPageText,
    (answer) => answer.heading !== undefined);
  assert.notEqual(englishHeading, heading);
  assert.ok(text.includes('Medical linear'), text.slice(0, 80));
  assert.ok(!text.includes('Elektronen'));
  assert.deepEqual([...errors, ...english.errors], []);
  await english.page.close();
});
