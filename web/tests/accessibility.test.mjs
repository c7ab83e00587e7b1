// What a screen reader finds on the page, read from the tree that Chromium's
// own protocol shows: the picture's name and description, and the info
// page's text, which the page otherwise only shows as a picture; and that
// the target slider, vertical to a screen reader, is vertical on the screen
// with its minimum at the top. The sliders' values in words are read from
// the desktop's accessibility bus (screen_reader.test.mjs), where Chromium
// hands them to screen readers; its protocol's tree leaves them out.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { kPageUrl, launchBrowser, openPage } from './browser.mjs';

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
