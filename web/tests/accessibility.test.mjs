// What a screen reader finds on the page, read from Chromium's own
// accessibility tree: each slider by its caption with the number that its
// value label shows (the target slider vertical, in picture rows), the
// picture's name and description, and the info page's text, which the page
// otherwise only shows as a picture.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { kPageUrl, launchBrowser, openPage, setSliders } from './browser.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

// The nodes of the page's accessibility tree that a screen reader meets.
async function accessibilityTree(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value,
    name: node.name?.value ?? '',
    description: node.description?.value ?? '',
    value: node.value?.value,
    ...Object.fromEntries((node.properties ?? []).map(({ name, value }) => [name, value.value])),
  }));
}

// Chromium keeps a range's numbers in single precision: 2.011 comes back
// as 2.010999917984009.
const single = (number) => Number(number.toPrecision(6));

async function sliders(page) {
  return (await accessibilityTree(page)).filter(({ role }) => role === 'slider')
    .map(({ name, value, valuemin, valuemax, orientation }) =>
      [name, single(value), single(valuemin), single(valuemax), orientation]);
}

// In words, as the value labels and tooltips say them.
function valueTexts(page) {
  return page.evaluate(() => ['ScrollBar1', 'ScrollBar2', 'ScrollBar4', 'ScrollBar3'].map(
    (id) => document.getElementById(id).getAttribute('aria-valuetext')));
}

test('each slider is named by its caption and valued as its label shows it', async () => {
  const { page, errors } = await openPage(browser.context);
  assert.deepEqual(await sliders(page), [
    ['Magnetfeld B', 2.011, 0, 3.6, 'horizontal'],
    ['Dispersion der Geschwindigkeit', 0, 0, 0.24, 'horizontal'],
    ['Divergenz des Strahlenbündels', 0, 0, 0.2, 'horizontal'],
    // Position 500 of the slider is the target's top in picture row 492.
    ['Position des Targets', 492, 247, 552, 'vertical'],
  ]);
  assert.deepEqual(await valueTexts(page), ['B = 2,011', 'Dispersion b = 0,000 (0,0 %)',
    'Divergenz c = 0,000', 'Oberkante des Targets in Bildzeile 492']);

  // At the ends of their ranges, and after a move.
  await setSliders(page, { field: 3600, dispersion: 240, divergence: 1, target: 255 });
  assert.deepEqual((await sliders(page)).map(([, value]) => value), [3.6, 0.24, 0.001, 247]);
  assert.deepEqual(await valueTexts(page), ['B = 3,600', 'Dispersion b = 0,240 (8,0 %)',
    'Divergenz c = 0,001', 'Oberkante des Targets in Bildzeile 247']);
  assert.equal(await page.evaluate(() => document.getElementById('Label9').textContent),
    'Zeile 247');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the vertical target slider has its minimum at the top', async () => {
  const { page, errors } = await openPage(browser.context);
  const box = await page.locator('#ScrollBar3').boundingBox();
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
  const pictures = (await accessibilityTree(page)).filter(({ role }) => role === 'image');
  assert.deepEqual(pictures.find(({ name }) => name === 'Magnetbild'),
    { role: 'image', name: 'Magnetbild', description: 'Die Magnete mit den Bahnen der Teilchen.',
      value: undefined });
  assert.deepEqual(errors, []);
  await page.close();
});

// The text of the nodes under the info page's dialog, in order.
async function infoPageText(page) {
  const tree = await accessibilityTree(page);
  const heading = tree.find(({ role }) => role === 'heading');
  const text = tree.filter(({ role }) => role === 'StaticText').map(({ name }) => name).join(' ');
  return { heading: heading?.name, text, images: tree.filter(({ role }) => role === 'image') };
}

test('the info page is read as its text, in the page\'s language', async () => {
  const { page, errors } = await openPage(browser.context);
  const imagesBefore = (await infoPageText(page)).images.length;
  await page.click('#Button2');
  const german = await infoPageText(page);
  assert.equal(german.heading, 'DER 270°\u2011UMLENKMAGNET');
  for (const words of ['Medizinische Linearbeschleuniger für die Bestrahlung',
    'auf ein Target (meist aus Wolfram) gelenkt, in dem',
    'ob die Impulse der Elektronen voneinander abweichen',
    'bei Dispersion etwa in Bildzeile 354\u00A0bis\u00A0362, bei Divergenz in 250\u00A0bis\u00A0280',
    'mit 8\u202F% Geschwindigkeitsdispersion:']) {
    assert.ok(german.text.includes(words), words);
  }
  assert.ok(!german.text.includes('\u00AD'), 'no soft hyphen is read out');
  // The picture of the text is not read as well.
  assert.ok(german.images.length <= imagesBefore, JSON.stringify(german.images));
  await page.close();

  const english = await openPage(browser.context, `${kPageUrl}#lang=en`);
  await english.page.click('#Button2');
  const { heading, text } = await infoPageText(english.page);
  assert.notEqual(heading, german.heading);
  assert.ok(text.includes('Medical linear'), text.slice(0, 80));
  assert.ok(!text.includes('Elektronen'));
  assert.deepEqual([...errors, ...english.errors], []);
  await english.page.close();
});
