// The page in each of its languages: the browser's (German where the page
// has none), the one that the address asks for, switched from the picture's
// menu while it runs with everything else kept; and, in the
// pseudo-translation, every word from the translations and whole in its box.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  kPage, kPageUrl, launchBrowser, openPage, pathPixelCount, runs, setSliders,
} from './browser.mjs';

const kRoot = new URL('../../', import.meta.url).pathname;

// Launching a browser costs seconds (Firefox about five), more than most
// checks here: so the checks under the default launch options (German, the
// window's size) share one browser, each on a fresh page of its own.
const kDefaultOptions = { locale: 'de-DE' };
let defaultBrowser;
before(async () => {
  defaultBrowser = await launchBrowser(kDefaultOptions);
});
after(() => defaultBrowser?.close());

// Opens the page in `context`, hands it to `check`, and closes the page
// whatever happens.
async function onPage(context, check, url) {
  const { page, errors } = await openPage(context, url);
  try {
    await check(page);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
}

// Opens the page in a browser launched with `options`: the shared one for
// the default options, else one of its own, closed whatever happens.
async function withPage(options, check, url = kPageUrl) {
  if (options === kDefaultOptions) return onPage(defaultBrowser.context, check, url);
  const browser = await launchBrowser(options);
  try {
    await onPage(browser.context, check, url);
  } finally {
    await browser.close();
  }
}

// The words that show, and the language the page says it is in.
function words(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return {
      lang: document.documentElement.lang,
      caption: $('Label1').textContent,
      readOut: $('Label5').textContent,
      divergence: $('Label8').textContent,
      target: $('Label9').textContent,
      end: $('Button3').textContent,
      endToolTip: $('Button3').title,
      menu: $('MenuItem5').textContent,
      checked: document.querySelector('#MenuItem5Menu [aria-checked="true"]')?.id,
    };
  });
}

const kGerman = {
  lang: 'de',
  caption: 'Magnetfeld B',
  readOut: 'Geschwindigkeitsdispersion: 4,0 %',
  divergence: '±33,3 mrad',
  target: 'Zeile 492',
  end: 'Ende',
  endToolTip: 'Beendet das Programm. (Strg+Q)',
  menu: 'Sprache / Language',
  checked: 'MenuItem5_de',
};
const kEnglish = {
  lang: 'en',
  caption: 'Magnetic field B',
  readOut: 'Velocity dispersion: 4.0%',
  divergence: '±33.3 mrad',
  target: 'Row 492',
  end: 'Quit',
  endToolTip: 'Quits the program. (Ctrl+Q)',
  menu: 'Sprache / Language',
  checked: 'MenuItem5_en',
};

const kSettings = { field: 2011, dispersion: 120, divergence: 50, target: 500 };

for (const [options, expected] of [
  [kDefaultOptions, kGerman], [{ locale: 'en-US' }, kEnglish], [{ locale: 'fr-FR' }, kGerman]]) {
  const language = expected.lang === 'de' ? 'German' : 'English';
  test(`under a browser in ${options.locale} the page is ${language}`,
    () => withPage(options, async (page) => {
      await setSliders(page, kSettings);
      assert.deepEqual(await words(page), expected);
    }));
}

test('#lang= in the address chooses the language, beside other settings', async () => {
  await withPage(kDefaultOptions, async (page) => {
    await setSliders(page, kSettings);
    assert.deepEqual(await words(page), kEnglish);
  }, `${kPageUrl}#B=2.011&lang=en`);
  // A language that the page does not speak leaves it to the browser's.
  await withPage({ locale: 'en-GB' }, async (page) => {
    await setSliders(page, kSettings);
    assert.deepEqual(await words(page), kEnglish);
  }, `${kPageUrl}#lang=fr`);
});

// Pixels of a canvas on the page, as their bytes. They cross from the page
// as one base64 text: a million numbers as a list take seconds there.
async function canvasPixels(page, id) {
  const base64 = await page.evaluate((id) => {
    const canvas = document.getElementById(id);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
    }
    return btoa(binary);
  }, id);
  return Buffer.from(base64, 'base64');
}

test('the picture\'s menu switches the language and keeps everything else', () =>
  withPage(kDefaultOptions, async (page) => {
    await setSliders(page, { field: 1900, dispersion: 240, divergence: 120, target: 320 });
    const paths = await canvasPixels(page, 'PaintBox1');
    const runsBefore = await runs(page);
    assert.ok(await pathPixelCount(page) > 0);

    // A right click on the picture, then the language's submenu.
    await page.click('#Image1', { button: 'right', position: { x: 300, y: 200 } });
    await page.waitForSelector('#PopupMenu1:not([hidden])');
    await page.hover('#MenuItem5');
    await page.click('#MenuItem5_en');
    assert.equal(await page.isHidden('#PopupMenu1'), true);
    const english = await words(page);
    assert.equal(english.readOut, 'Velocity dispersion: 8.0%');
    assert.equal(english.checked, 'MenuItem5_en');
    assert.match(await page.evaluate(() => location.hash), /lang=en/);

    const kept = await page.evaluate(() => ['ScrollBar1', 'ScrollBar2', 'ScrollBar4', 'ScrollBar3']
      .map((id) => document.getElementById(id).valueAsNumber)
      .concat(document.getElementById('Shape1').style.top));
    assert.deepEqual(kept, [1900, 240, 120, 320, '320px']);
    assert.deepEqual(await canvasPixels(page, 'PaintBox1'), paths);
    assert.equal(await runs(page), runsBefore);

    // The info page in English.
    await page.click('#Button2');
    assert.equal(await page.textContent('#InfoHeading'), 'THE 270°\u00a0BENDING MAGNET');
    assert.equal(await page.textContent('#Button4'), 'Back');
    await page.click('#Button4');

    // Back to German by the keys: Shift+F10 opens the menu.
    await page.keyboard.press('Shift+F10');
    await page.waitForSelector('#PopupMenu1:not([hidden])');
    await page.keyboard.press('End'); // the language's entry, the last
    await page.keyboard.press('ArrowRight'); // into its submenu
    await page.keyboard.press('Home');
    await page.keyboard.press('Enter');
    const german = await words(page);
    assert.equal(german.readOut, 'Geschwindigkeitsdispersion: 8,0 %');
    assert.equal(german.lang, 'de');
    assert.deepEqual(await canvasPixels(page, 'PaintBox1'), paths);
  }));

// The page with the pseudo-translation besides the real ones, packed once
// for the suite from what the page's build made beside it (the module, the
// layout, the bundled script) and the pseudo-translation that the desktop
// build made (QUORASTEL_PSEUDO_TS); its address, and the folder that holds it.
let pseudoPageUrl;
let pseudoFolder;
before(() => {
  if (!process.env.QUORASTEL_PSEUDO_TS) return;
  pseudoFolder = mkdtempSync(join(tmpdir(), 'quorastel-pseudo-'));
  const output = join(pseudoFolder, 'quorastel.html');
  const built = (name) => join(dirname(kPage), name);
  execFileSync(process.execPath, [
    `${kRoot}web/tools/assemble.mjs`,
    '--page', `${kRoot}web/page/quorastel.html`,
    '--core', built('quorastel_core.js'),
    '--wasm', built('quorastel_core.wasm'),
    '--tool', built('quorastel_core_tool.js'),
    '--boundary', built('boundary.json'),
    '--design', built('window_design.json'),
    '--layout', built('window_layout.css'),
    '--script', built('quorastel_page.js'),
    '--field', `${kRoot}assets/field.bmp`,
    '--single-sector', `${kRoot}assets/single_sector.bmp`,
    '--texts', `${kRoot}assets/text_strips.bin`,
    '--figure', `${kRoot}assets/info_figure.bmp`,
    '--guide', `de=${kRoot}docs/teacher-guide.de.md`,
    '--guide', `en=${kRoot}docs/teacher-guide.en.md`,
    '--translation', `${kRoot}translations/quorastel_en.ts`,
    '--translation', process.env.QUORASTEL_PSEUDO_TS,
    '--output', output,
  ], { stdio: 'ignore' });
  pseudoPageUrl = pathToFileURL(output).href;
});
after(() => {
  if (pseudoFolder) rmSync(pseudoFolder, { recursive: true, force: true });
});

// The window's layout, and the portrait one of a phone and a tablet.
const kTouchScreen = { ...kDefaultOptions, hasTouch: true, isMobile: true };
for (const [layout, options] of [['', kDefaultOptions],
  [' on a phone', { ...kTouchScreen, viewport: { width: 390, height: 844 } }],
  [' on a portrait tablet', { ...kTouchScreen, viewport: { width: 768, height: 1024 } }]]) {
test(`in the pseudo-translation every word is a translation's, whole and clear of the others${layout}`,
  { skip: !process.env.QUORASTEL_PSEUDO_TS && 'QUORASTEL_PSEUDO_TS is not set' }, async () => {
    await withPage(options, async (page) => {
      // The widest numbers, and the read-out with its longest words.
      await setSliders(page, { field: 3600, dispersion: 240, divergence: 200, target: 560 });
      await page.click('#Image1', { button: 'right', position: { x: 300, y: 200 } });
      await page.hover('#MenuItem5');
      const found = await page.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        const shown = [
          'Label1', 'Label2', 'Label3', 'Label4', 'Label6', 'Label7', 'Label8', 'Label9',
          'Label5', 'Button1', 'Button3', 'Button2', 'Button5', 'Button4', 'MenuItem5',
          'Label10', 'Label11',
        ];
        const told = [...document.querySelectorAll('#Form1 [title], #Form1 [aria-description]')]
          .flatMap((e) => [e.title, e.getAttribute('aria-description')]).filter(Boolean);
        const unbracketed = [...shown.map((id) => $(id).textContent), ...told]
          .filter((text) => !/^\[.*\]$/s.test(text));
        // Where each word stands: the extent of its text, not its box.
        const extent = (id) => {
          const range = document.createRange();
          range.selectNodeContents($(id));
          return range.getBoundingClientRect();
        };
        // Where a control is drawn: a slider's hit area round it is not.
        const drawn = (id) => {
          const box = $(id).getBoundingClientRect();
          const scale = box.width / $(id).offsetWidth;
          const border = parseFloat(getComputedStyle($(id)).borderLeftWidth) * scale;
          return new DOMRect(box.left + border, box.top + border,
            box.width - 2 * border, box.height - 2 * border);
        };
        const cut = shown.filter((id) => $(id).scrollWidth > $(id).clientWidth);
        const overlaps = [];
        const groups = [
          ['Label1', 'Label2', 'Label3', 'Label4', 'Label6', 'Label7', 'Label8', 'Label9',
            'ScrollBar1', 'ScrollBar2', 'ScrollBar4', 'ScrollBar3'],
          ['Button5', 'Button1', 'Button3', 'Button2', 'Label10', 'Label11', 'PaintBox2'],
        ];
        for (const group of groups) {
          for (const a of group) {
            for (const b of group) {
              if (a >= b) continue;
              const [ra, rb] = [a, b].map((id) =>
                (/^(ScrollBar|PaintBox)/.test(id) ? drawn(id) : extent(id)));
              if (ra.left < rb.right - 0.5 && rb.left < ra.right - 0.5 &&
                  ra.top < rb.bottom - 0.5 && rb.top < ra.bottom - 0.5) overlaps.push(`${a}/${b}`);
            }
          }
        }
        const inside = (id, parent) => {
          const [r, p] = [$(id).getBoundingClientRect(), $(parent).getBoundingClientRect()];
          return r.left >= p.left && r.right <= p.right && r.top >= p.top && r.bottom <= p.bottom;
        };
        const outside = [
          ...['Label1', 'Label2', 'Label3', 'Label4', 'Label6', 'Label7', 'Label8', 'Label9']
            .filter((id) => !inside(id, 'Panel1')),
          ...['Button5', 'Button1', 'Button3', 'Button2', 'Label10', 'Label11', 'PaintBox2']
            .filter((id) => !inside(id, 'Panel2')),
          ...(inside('Label5', 'Image1') ? [] : ['Label5']),
        ];
        return { unbracketed, cut, overlaps, outside };
      });
      assert.deepEqual(found, { unbracketed: [], cut: [], overlaps: [], outside: [] });
    }, `${pseudoPageUrl}#lang=xx`);
  });
}
