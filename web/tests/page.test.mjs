// The packed page as a whole: its layout at scale 1, its state at start,
// its pictures, its size, and that it asks no network for anything.

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { statSync } from 'node:fs';
import { after, before, test } from 'node:test';

import {
  inChromium, kPage, kPageUrl, kWindowDesign, launchBrowser, openPage, pathPixelCount, runs,
  setSliders, whenReady,
} from './browser.mjs';
import { readBmp } from './pictures.mjs';

const kAssets = new URL('../../assets/', import.meta.url).pathname;

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

// Each element's box relative to the window's, and its font and colours, as
// the browser lays it out.
function laidOut(page) {
  return page.evaluate(() => {
    // To measure them.
    document.getElementById('Panel3').hidden = false;
    document.getElementById('Panel4').hidden = false;
    document.getElementById('PaintBox3').hidden = false;
    const origin = document.getElementById('Form1').getBoundingClientRect();
    const round = (v) => Math.round(v * 100) / 100;
    const all = {};
    for (const element of document.querySelectorAll('#Form1 [id]')) {
      const r = element.getBoundingClientRect();
      const style = getComputedStyle(element);
      all[element.id] = {
        box: [r.left - origin.left, r.top - origin.top, r.width, r.height].map(round),
        font: [style.fontSize, style.fontWeight, style.fontFamily.split(',')[0]],
        fill: style.backgroundColor,
        ink: element.id === 'Shape1' ? style.borderTopColor : style.color,
      };
    }
    return all;
  });
}

// "#408080" as the browser computes it, "rgb(64, 128, 128)".
function cssColour(hex) {
  const [r, g, b] = [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
  return `rgb(${r}, ${g}, ${b})`;
}

test('every control has the design\'s box, font and colours at scale 1', async () => {
  const { page, errors } = await openPage(browser.context);
  const actual = await laidOut(page);
  const origin = { Form1: [0, 0] };
  for (const { name, kind, parent, box, font, fill, ink } of kWindowDesign.controls) {
    const [parentLeft, parentTop] = origin[parent];
    origin[name] = [parentLeft + box.left, parentTop + box.top];
    const { box: [left, top, width, height], ...look } = actual[name];
    assert.deepEqual([left, top, height], [...origin[name], box.height], name);
    if (kind === 'readOut' || kind === 'speedLegend') {
      // It sizes itself to its words from its top-left corner.
      assert.ok(Math.abs(width - box.width) < 16, `${name} width ${width}`);
    } else {
      assert.equal(width, box.width, name);
    }
    assert.deepEqual(look.font, [`${font.size}px`, font.bold ? '700' : '400',
      `"${kWindowDesign.fontFamilies[0]}"`], name);
    if (fill) assert.equal(look.fill, cssColour(fill), name);
    if (ink) assert.equal(look.ink, cssColour(ink), name);
  }
  // The window's colour round the layout, set by the stylesheet, so also
  // while the page starts.
  assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor),
    cssColour(kWindowDesign.window.fill));
  assert.deepEqual(errors, []);
  await page.close();
});

// The side panel shows while one of its sections does, beside the slider
// panel, the page then fitted to the wider layout; and goes with its last
// section, leaving the layout as it was.
test('the side panel shows beside the rest while a section does', async () => {
  const { page, errors } = await openPage(browser.context);
  const { width, height } = kWindowDesign.framedSizeWithSidePanel;
  const state = () => page.evaluate(() => {
    const panel = document.getElementById('Panel4');
    const box = panel.getBoundingClientRect();
    const form = document.getElementById('Form1').getBoundingClientRect();
    return { hidden: panel.hidden, left: box.left - form.left, width: box.width, frame: form.width };
  });
  assert.equal((await state()).hidden, true);
  const before = (await state()).frame;
  await page.setViewportSize({ width, height });
  await page.evaluate(() => {
    const section = document.createElement('section');
    section.id = 'TestSection';
    section.textContent = 'Versuch';
    document.getElementById('Panel4').append(section);
  });
  await page.waitForFunction(() => !document.getElementById('Panel4').hidden);
  const shown = await state();
  const panel = kWindowDesign.controls.find(({ name }) => name === 'Panel4').box;
  assert.deepEqual([shown.left, shown.width], [panel.left, panel.width]);
  // At this size the wider layout fits at scale 1.
  assert.equal(shown.frame, width);
  await page.evaluate(() => { document.getElementById('TestSection').hidden = true; });
  await page.waitForFunction(() => document.getElementById('Panel4').hidden);
  assert.ok((await state()).frame < width);
  assert.equal(before, kWindowDesign.framedSize.width);
  assert.deepEqual(errors, []);
});

test('at start the window shows its design values and no paths', async () => {
  const { page, errors } = await openPage(browser.context);
  const state = await page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const slider = (id) => {
      const s = $(id);
      return [s.min, s.max, s.value, s.getAttribute('aria-valuetext'), s.labels[0].textContent]
        .map(String);
    };
    return {
      sliders: ['ScrollBar1', 'ScrollBar2', 'ScrollBar4', 'ScrollBar3'].map(slider),
      values: ['Label6', 'Label7', 'Label8', 'Label9'].map((id) => $(id).textContent),
      readOut: $('Label5').textContent,
      targetTop: $('Shape1').style.top,
      infoHidden: $('Panel3').hidden,
      buttons: ['Button1', 'Button3', 'Button2', 'Button5', 'Button4'].map((id) => [
        $(id).textContent, $(id).title,
      ]),
      focusOrder: [...document.querySelectorAll('input, button, select')].map((e) => e.id),
    };
  });
  assert.deepEqual(state.sliders, [
    ['0', '3600', '2011', 'B = 2,011', 'Magnetfeld B'],
    ['0', '240', '0', 'Dispersion b = 0,000: Geschwindigkeitsschritt 0,0 % zwischen benachbarten '
      + 'Elektronen, insgesamt ±0,0 %', 'Dispersion der Geschwindigkeit'],
    ['0', '200', '0', 'Divergenz c = 0,000: größter Startwinkel ±0,0 mrad (0,00°) ohne Dispersion',
      'Divergenz des Strahlenbündels'],
    ['255', '560', '500', 'Oberkante des Targets in Bildzeile 492', 'Position des Targets'],
  ]);
  assert.deepEqual(state.values,
    ['B = 2,011', 'Schritt 0,0 %, ±0,0 %', '±0,0 mrad', 'Zeile 492']);
  assert.equal(state.readOut, 'monoenergetisch');
  assert.equal(state.targetTop, '500px');
  assert.equal(state.infoHidden, true);
  assert.deepEqual(state.buttons.map(([caption]) => caption),
    ['Start', 'Ende', 'Info', 'Zurücksetzen', 'Zurück']);
  for (const [caption, toolTip] of state.buttons) {
    assert.match(toolTip, /\.\s\((F5|Strg\+Q|F1|Strg\+0|Esc)\)$/, caption);
  }
  // The beam in motion's controls beside the target's slider from the top,
  // then the buttons from left to right as drawn: Zurücksetzen, Start,
  // Ende, Info.
  assert.deepEqual(state.focusOrder, ['ScrollBar1', 'ScrollBar2', 'ScrollBar4', 'ScrollBar3',
    'Button7', 'Button8', 'Button9', 'ComboBox2', 'Button5', 'Button1', 'Button3', 'Button2',
    // The side panel's, hidden with it: the task card's, the linac table's
    // and the record's.
    'Button10', 'ComboBox1', 'Button11', 'Button12', 'Button13', 'Button14', 'Button4', 'Button6',
    // The message box's, the guide's and the energy entry's, closed, and
    // the magnet's file chooser, hidden.
    'MessageLink', 'MessageOk', 'GuideClose', 'EnergyEntryText', 'EnergyEntryOk',
    'EnergyEntryCancel', 'MagnetFile', 'Restart']);
  assert.equal(await runs(page), 0);
  assert.equal(await pathPixelCount(page), 0);
  assert.deepEqual(errors, []);
  await page.close();
});

function sha256(bytes) {
  return createHash('sha256').update(bytes).digest('hex');
}

// Pixels of a canvas on the page, hashed there.
function canvasHash(page, id) {
  return page.evaluate(async (id) => {
    const canvas = document.getElementById(id);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const digest = await crypto.subtle.digest('SHA-256', data);
    return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
  }, id);
}

test('the pictures are the committed ones, byte for byte and pixel for pixel', async () => {
  const { page, errors } = await openPage(browser.context);
  // What the page carries unpacks to the very pixels of the file, which the
  // window shows before the module has compiled.
  const unpacked = await page.evaluate(async () => {
    const text = document.querySelector('script[data-picture="field"]').textContent;
    const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
    const digest = await crypto.subtle.digest('SHA-256', await new Response(stream).arrayBuffer());
    return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
  });
  assert.equal(unpacked, sha256(readBmp(kAssets + 'field.bmp').rgba));
  // And it shows unchanged.
  assert.equal(await canvasHash(page, 'Image1'), sha256(readBmp(kAssets + 'field.bmp').rgba));
  await page.click('#Button2');
  // The info page's figure, the window's very pixels.
  await page.waitForSelector('#InfoFigure[data-painted]');
  assert.equal(await canvasHash(page, 'InfoFigure'),
    sha256(readBmp(kAssets + 'info_figure.bmp').rgba));
  assert.deepEqual(errors, []);
  await page.close();
});

// Firefox tells WebDriver BiDi of no request for a file: or blob: address,
// so there the page's own request could not show that requests are seen.
if (inChromium) {
  test('the page asks the network for nothing', async () => {
    const offline = await launchBrowser({ offline: true });
    const requests = [];
    offline.context.on('request', (request) => requests.push(request.url()));
    offline.context.on('requestfailed', (request) => requests.push(`failed: ${request.url()}`));
    try {
      const { page, errors } = await openPage(offline.context);
      await page.click('#Button1');
      await page.click('#Button2');
      await page.waitForSelector('#InfoFigure[data-painted]');
      await page.click('#Button4');
      await page.waitForSelector('#PaintBox2[data-state="current"]');
      // The page itself is the one request, which shows that requests are
      // seen; the plot's worker is made from the page's own text, as a blob.
      assert.deepEqual(requests.filter((url) => !url.startsWith('blob:')), [kPageUrl]);
      assert.equal(requests.filter((url) => url.startsWith('blob:')).length, 1);
      assert.deepEqual(errors, []);
    } finally {
      await offline.close();
    }
  });
}


// A school's slow line or a teacher's mail takes it at once. Most of it is
// the info picture in each language (about 165 KB each); the rest is the
// module, with the loader's PNG decoder and writer, the script, the words
// of every language (some 45 KB, the linac view's and the info page's
// second page's among them) and the words' strips for saved pictures.
// A lesson adds some 55 KB: the teacher's guide in two languages (19 KB
// packed), the single sector's picture (10 KB), and the lesson's code and
// words.
test('the file is at most 750 KB', () => {
  const size = statSync(kPage).size;
  assert.ok(size <= 750 * 1024, `${size} bytes`);
});

// Every word and the picture of the window, as a screen reader and the eye
// meet them.
function windowWords(page) {
  return page.evaluate(() => [...document.querySelectorAll('#Form1 [id]')]
    .filter((element) => element.children.length === 0).map((element) => [
    element.id, element.textContent, element.getAttribute('aria-label'),
    element.getAttribute('aria-description'), element.getAttribute('aria-valuetext'), element.title,
  ]));
}

test('the window shows before the module compiles, in its words, and what is moved meanwhile runs once it is there', async () => {
  // A browser of its own, in which the module's compilation waits until
  // the test lets it go on.
  const held = await launchBrowser();
  await held.context.addInitScript(() => {
    const compile = WebAssembly.compile;
    WebAssembly.compile = (bytes) => new Promise((resolve) => {
      window.releaseModule = () => resolve(compile(bytes));
    });
  });
  for (const hash of ['', '#lang=en']) {
    const page = await held.context.newPage();
    await page.goto(`${kPageUrl}${hash}`);
    await page.waitForSelector('#Form1:not([hidden])');
    await page.waitForFunction(() => typeof window.releaseModule === 'function');
    const words = await windowWords(page);
    const picture = await canvasHash(page, 'Image1');
    assert.equal(picture, sha256(readBmp(kAssets + 'field.bmp').rgba), hash);
    await setSliders(page, { field: 1500, dispersion: 30, divergence: 0, target: 500 });
    assert.equal(await runs(page), 0, hash);

    await page.evaluate(() => window.releaseModule());
    await whenReady(page);
    assert.equal(await runs(page), 1, `${hash}: the moves run once`);
    assert.ok(await pathPixelCount(page) > 0, hash);
    assert.equal(await page.textContent('#Label6'), hash ? 'B = 1.500' : 'B = 1,500');

    // The first paint's words are the module's own.
    await setSliders(page, { field: 2011, dispersion: 0, divergence: 0, target: 500 });
    // The run's hits, the plot and the clock of the still picture, its end.
    const changing = new Set(['Label10', 'Label11', 'PaintBox2', 'Label15']);
    // A lesson's controls and the printed lines, hidden until the module,
    // which has their words, is there: the side panel's and the picture
    // menu's, the settings and the scale.
    const lesson = new RegExp('^(Label1[7-9]|Label2[01]|Button1[0-4]|StringGrid[23]|PaintBox5|' +
      'MenuItem(1[3-9]|20)(_\\d+|Menu)?|Settings|Scale)$');
    const shown = (list) => list.filter(([id]) => !changing.has(id) && !lesson.test(id));
    assert.deepEqual(shown(await windowWords(page)), shown(words), hash);
    await page.close();
  }
  await held.close();
});
