// The browser that runs the page's tests: Debian's Chromium, driven by
// playwright-core, or with QUORASTEL_BROWSER=firefox Debian's Firefox ESR,
// driven by puppeteer-core (firefox.mjs); never a downloaded browser. Either
// way the tests get a Playwright context and pages.

import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

import { launchFirefox } from './firefox.mjs';

export const kEngine = process.env.QUORASTEL_BROWSER ?? 'chromium';
if (!['chromium', 'firefox'].includes(kEngine)) {
  throw new Error(`QUORASTEL_BROWSER is chromium or firefox, not "${kEngine}"`);
}
export const kChromium = process.env.QUORASTEL_CHROMIUM ?? '/usr/bin/chromium';

// Whether the tests drive Chromium: a test of what only Chromium's own
// protocol offers is made there only, so that no run skips a test.
export const inChromium = kEngine === 'chromium';

// The packed page, as `cmake --build build-web` makes it.
export const kPage = resolve(
  process.env.QUORASTEL_WEB_PAGE ?? new URL('../../build-web/quorastel.html', import.meta.url).pathname,
);
export const kPageUrl = pathToFileURL(kPage).href;

// The window's design as the build wrote it for the page, beside it.
export const kWindowDesign = JSON.parse(
  readFileSync(join(dirname(kPage), 'window_design.json'), 'utf8'));

// A fresh browser with a profile of its own, which quits no other and talks
// to no server.
// With `headless: false` in a window on the display; Chromium's further
// command-line switches in `args`.
export async function launchBrowser({ headless = true, args = [], ...options } = {}) {
  if (kEngine === 'firefox') {
    return launchFirefox({ viewport: kWindowDesign.framedSize, locale: 'de-DE', headless, ...options });
  }
  const profile = mkdtempSync(join(tmpdir(), 'quorastel-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: kChromium,
    headless,
    args: [
      // Chromium's sandbox will not start as root; for any other user it stays on.
      ...(headless ? ['--headless'] : []), ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
      '--disable-gpu', '--disable-quic',
      '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', ...args,
    ],
    // At this size the page's scale is 1.
    viewport: kWindowDesign.framedSize,
    locale: 'de-DE',
    ...options,
  });
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}

// One finger on a page of a browser launched with `hasTouch`: put down,
// moved and lifted at page coordinates. Playwright has only taps, so in
// Chromium its own protocol's touch events, with the finger's contact
// `radius` wide if given; puppeteer has the whole gesture, with a contact of
// its own size.
export async function fingerOn(page, { radius } = {}) {
  if (kEngine === 'firefox') {
    const screen = page.touchscreen;
    return {
      down: (x, y) => screen.touchStart(x, y),
      move: (x, y) => screen.touchMove(x, y),
      up: () => screen.touchEnd(),
    };
  }
  const session = await page.context().newCDPSession(page);
  const touch = (type, touchPoints) => session.send('Input.dispatchTouchEvent', { type, touchPoints });
  const contact = radius && { radiusX: radius, radiusY: radius };
  return {
    down: (x, y) => touch('touchStart', [{ x, y, ...contact }]),
    move: (x, y) => touch('touchMove', [{ x, y, ...contact }]),
    up: () => touch('touchEnd', []),
  };
}

// A page of the packed file in `context`; any script error fails the test
// that reads `errors`.
export async function openPage(context, url = kPageUrl) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(url);
  await whenReady(page);
  return { page, errors };
}

// The page shows its window and the module has taken over.
export async function whenReady(page) {
  await page.waitForSelector('#Form1:not([hidden])');
  await page.waitForFunction(() => performance.getEntriesByName('quorastel-ready').length > 0);
}

// How many beam runs the page has made.
export function runs(page) {
  return page.evaluate(() => Number(document.getElementById('PaintBox1').dataset.runs ?? 0));
}

// Sets the sliders as a user would, each new position by its own input event.
export function setSliders(page, { field, dispersion, divergence, target }) {
  return page.evaluate((positions) => {
    for (const [id, position] of positions) {
      const slider = document.getElementById(id);
      slider.value = position;
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    }
  }, [['ScrollBar1', field], ['ScrollBar2', dispersion], ['ScrollBar4', divergence],
    ['ScrollBar3', target]]);
}

// Every position that the page's slider `id` reports from now on, kept in
// window.seenPositions.
export function recordPositions(page, id) {
  return page.evaluate((id) => {
    window.seenPositions = [];
    document.getElementById(id).addEventListener('input', (event) => {
      window.seenPositions.push(event.target.valueAsNumber);
    });
  }, id);
}

// The pixels of the picture area, as the page shows it, that have exactly
// the colour `rgb`: the picture with the paths over it (the target and the
// read-out left out), as indices y * 720 + x.
export function pictureAreaPixelsOf(page, rgb) {
  return page.evaluate(([red, green, blue]) => {
    const picture = document.getElementById('Image1');
    const canvas = document.createElement('canvas');
    canvas.width = picture.width;
    canvas.height = picture.height;
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    context.drawImage(document.getElementById('PaintBox1'), 0, 0);
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    const found = [];
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] === red && data[i + 1] === green && data[i + 2] === blue) found.push(i / 4);
    }
    return found;
  }, rgb);
}

// How many pixels of the drawing surface are not transparent.
export function pathPixelCount(page) {
  return page.evaluate(() => {
    const paths = document.getElementById('PaintBox1');
    const data = paths.getContext('2d').getImageData(0, 0, paths.width, paths.height).data;
    let count = 0;
    for (let i = 3; i < data.length; i += 4) count += data[i] !== 0;
    return count;
  });
}

// A second instance of the page's own module, apart from the one the page
// runs, compiled from the WebAssembly that the page carries, with the
// magnet that the page carries shown in it: the page's global
// `secondCore`, for calling the module's functions directly, those that the
// page calls.
export function loadSecondCore(page) {
  return page.evaluate(async () => {
    const unpack = async (name) => {
      const element = document.querySelector(`script[data-picture="${name}"]`);
      const packed = Uint8Array.from(atob(element.textContent), (c) => c.charCodeAt(0));
      const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate'));
      return { element, bytes: new Uint8Array(await new Response(stream).arrayBuffer()) };
    };
    const wasm = await WebAssembly.compile((await unpack('core')).bytes);
    const core = await createQuorastelCore({
      instantiateWasm: (imports, ready) => {
        WebAssembly.instantiate(wasm, imports).then((instance) => ready(instance, wasm));
        return {};
      },
    });
    const { element, bytes } = await unpack('field');
    const pointer = core._malloc(bytes.length);
    core.HEAPU8.set(bytes, pointer);
    const shown = core._qs_show_magnet(pointer, bytes.length, Number(element.dataset.width),
      Number(element.dataset.height), 0);
    core._free(pointer);
    if (!shown) throw new Error('the page carries no magnet');
    globalThis.secondCore = core;
  });
}
