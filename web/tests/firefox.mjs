// Debian's Firefox ESR, driven by puppeteer-core over WebDriver BiDi, with
// the few words of Playwright's that the page's tests use: the tests are
// written once, and browser.mjs hands them this or Playwright's Chromium.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

import { catchDownloads, filePaths, playwrightChooser } from './firefox_files.mjs';

export const kFirefox = process.env.QUORASTEL_FIREFOX ?? '/usr/bin/firefox-esr';

// Playwright's launch options that mean something here. Any other fails at
// once, rather than a test passing without what it asked for.
// isMobile is Chromium's phone emulation; Firefox has none, and the page
// tells a phone by its size and its touch screen, which it gets.
const kUnderstood = new Set(['viewport', 'locale', 'hasTouch', 'isMobile', 'offline',
  'deviceScaleFactor', 'headless', 'env']);

// The permissions that Firefox gives by its preferences. Writing to the
// clipboard it allows on a user's gesture (a click the tests make) anyway;
// reading back it allows without its paste prompt only for what the same
// page wrote, and for any text by its testing switch.
const kPermissionPrefs = {
  'clipboard-read': { 'dom.events.testing.asyncClipboard': true },
  'clipboard-write': {},
};

// A fresh Firefox with a profile of its own (puppeteer's, removed on close)
// that quits no other and talks to no server; as a Playwright context.
export async function launchFirefox({ viewport, locale, hasTouch = false, offline = false,
  deviceScaleFactor, headless = true, env = {}, permissions = [], ...rest }) {
  const unknown = [...Object.keys(rest).filter((option) => !kUnderstood.has(option)),
    ...permissions.filter((permission) => !Object.hasOwn(kPermissionPrefs, permission))];
  if (unknown.length) throw new Error(`not supported in Firefox by the tests: ${unknown.join(', ')}`);
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: kFirefox,
    headless,
    env: { ...process.env, ...env },
    defaultViewport: { ...viewport, hasTouch, ...(deviceScaleFactor && { deviceScaleFactor }) },
    extraPrefsFirefox: {
      // navigator.languages, from which the page takes its language.
      ...(locale && { 'intl.accept_languages': locale, 'intl.locale.requested': locale }),
      // A touch screen as a page sees one: touch events and touch points.
      ...(hasTouch && {
        'dom.w3c_touch_events.enabled': 1, 'dom.w3c_touch_events.legacy_apis.enabled': true,
        'dom.maxtouchpoints.testing.value': 1, 'ui.allPointerCapabilities': 7,
      }),
      ...Object.assign({}, ...permissions.map((permission) => kPermissionPrefs[permission])),
    },
  });
  // The files given to choosers and the downloads, gone with the browser.
  const folder = mkdtempSync(join(tmpdir(), 'quorastel-firefox-'));
  const context = new FirefoxContext(browser, { offline, folder });
  await catchDownloads(browser, join(folder, 'downloads'), (id) => context.pageOf(id));
  const close = async () => {
    await browser.close();
    rmSync(folder, { recursive: true, force: true });
  };
  return { context, close };
}

// Pages of one browser, with the listeners and start-up scripts that
// Playwright keeps for a whole context given to each.
class FirefoxContext {
  #browser;
  #offline;
  #listeners = [];
  #initScripts = [];
  #pages = new Map(); // by their BiDi browsing context

  constructor(browser, { offline, folder }) {
    this.#browser = browser;
    this.#offline = offline;
    this.folder = folder;
  }

  async newPage() {
    const page = await this.#browser.newPage();
    for (const script of this.#initScripts) await page.evaluateOnNewDocument(script);
    for (const [event, listener] of this.#listeners) page.on(event, listener);
    if (this.#offline) await page.setOfflineMode(true);
    // puppeteer's frame keeps its browsing context's id as _id.
    const id = page.mainFrame()._id;
    this.#pages.set(id, page);
    page.once('close', () => this.#pages.delete(id));
    return playwrightFace(page, this);
  }

  pageOf(id) {
    return this.#pages.get(id);
  }

  // 'request' and 'requestfailed', whose requests have url() as in Playwright.
  on(event, listener) {
    this.#listeners.push([event, listener]);
  }

  addInitScript(script) {
    this.#initScripts.push(script);
  }
}

// Playwright's "Shift+F10" as the keys held and the one pressed.
async function pressChord(keyboard, chord) {
  const keys = chord.split(/\+(?=.)/).map((key) => (key === 'ControlOrMeta' ? 'Control' : key));
  const pressed = keys.pop();
  for (const key of keys) await keyboard.down(key);
  await keyboard.press(pressed);
  for (const key of keys.reverse()) await keyboard.up(key);
}

// WebDriver BiDi carries a result as a tree of typed values, which takes a
// minute or more for the million numbers of a picture's pixels (one JSON
// text of them, a few seconds); so the page sends
// it as one JSON text, with what JSON lacks (undefined, NaN, infinities) as
// tagged strings.
const kTag = '\u0000quorastel:';
const kTagged = { undefined, NaN, Infinity, '-Infinity': -Infinity };

function untagged(value) {
  if (typeof value === 'string' && value.startsWith(kTag)) return kTagged[value.slice(kTag.length)];
  if (value !== null && typeof value === 'object') {
    for (const key of Object.keys(value)) value[key] = untagged(value[key]);
  }
  return value;
}

// Playwright's evaluate: a function called with one argument that JSON
// carries, or an expression.
async function evaluateAsJson(page, pageFunction, argument) {
  const call = typeof pageFunction === 'string'
    ? pageFunction : `(${pageFunction})(${JSON.stringify(argument)})`;
  const text = await page.evaluate(`(async () => JSON.stringify(await ${call}, (key, value) =>
    value === undefined || (typeof value === 'number' && !Number.isFinite(value))
      ? ${JSON.stringify(kTag)} + value : value))()`);
  return untagged(JSON.parse(text));
}

// Firefox's protocol has no media emulation, so the page's own style sheets
// are laid out as on paper: each media query's type is read as printing
// would (print matches, screen does not; "tty" is a type that matches
// nothing), its features as they stand. Runs in the page.
function printMediaRules() {
  const asOnPaper = (media) => {
    const queries = [...media].map((query) => query
      .replace(/\bprint\b/gi, 'all').replace(/\bscreen\b/gi, 'tty'));
    media.mediaText = queries.join(', ');
  };
  const visit = (rules) => {
    for (const rule of rules) {
      if (rule.media) asOnPaper(rule.media);
      if (rule.styleSheet) visit(rule.styleSheet.cssRules);
      if (rule.cssRules) visit(rule.cssRules);
    }
  };
  for (const sheet of document.styleSheets) {
    asOnPaper(sheet.media);
    visit(sheet.cssRules);
  }
}

// Where Playwright's page and puppeteer's differ in name or meaning, the
// former's; everything else is puppeteer's own.
function playwrightFace(page, context) {
  // Firefox's input takes whole CSS pixels, and puppeteer rounds: a point is
  // given as the pixel it lies in, as Chromium's fractional events hit it.
  const { floor } = Math;
  const mouse = {
    move: (x, y, options) => page.mouse.move(floor(x), floor(y), options),
    click: (x, y, options) => page.mouse.click(floor(x), floor(y), options),
    down: (options) => page.mouse.down(options),
    up: (options) => page.mouse.up(options),
    wheel: (deltaX, deltaY) => page.mouse.wheel({ deltaX, deltaY }),
  };
  const touchscreen = {
    tap: (x, y) => page.touchscreen.tap(floor(x), floor(y)),
    touchStart: (x, y) => page.touchscreen.touchStart(floor(x), floor(y)),
    touchMove: (x, y) => page.touchscreen.touchMove(floor(x), floor(y)),
    touchEnd: () => page.touchscreen.touchEnd(),
  };
  const keyboard = {
    press: (chord) => pressChord(page.keyboard, chord),
    down: (key) => page.keyboard.down(key),
    up: (key) => page.keyboard.up(key),
    type: (text) => page.keyboard.type(text),
    insertText: (text) => page.keyboard.sendCharacter(text),
  };
  const differing = {
    context: () => context,
    evaluate: (pageFunction, argument) => evaluateAsJson(page, pageFunction, argument),
    mouse,
    touchscreen,
    keyboard,
    // Playwright's position is puppeteer's offset.
    click: (selector, { position, ...options } = {}) =>
      page.click(selector, { ...options, ...(position && { offset: position }) }),
    // Playwright waits for the element to show, unless told otherwise.
    waitForSelector: (selector, { state = 'visible', timeout } = {}) =>
      page.waitForSelector(selector, {
        visible: state === 'visible', hidden: state === 'hidden' || state === 'detached', timeout,
      }),
    // Shown means a box with an area and not hidden by visibility.
    isHidden: (selector) => page.evaluate((selector) => {
      const element = document.querySelector(selector);
      if (!element) return true;
      const box = element.getBoundingClientRect();
      return !(box.width > 0 && box.height > 0) ||
        getComputedStyle(element).visibility === 'hidden';
    }, selector),
    textContent: (selector) => page.$eval(selector, (element) => element.textContent),
    waitForTimeout: (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds)),
    // A file chooser is puppeteer's own wait; any other event the page's.
    waitForEvent: async (event) => (event === 'filechooser'
      ? playwrightChooser(await page.waitForFileChooser(), context.folder)
      : new Promise((resolve) => page.once(event, resolve))),
    setInputFiles: async (selector, files) => {
      const input = await page.waitForSelector(selector);
      await input.uploadFile(...await filePaths(files, context.folder));
      await input.dispose();
    },
    // Playwright's argument comes before the options, puppeteer's after.
    waitForFunction: (pageFunction, argument, options = {}) =>
      page.waitForFunction(pageFunction, options, argument),
    getAttribute: (selector, name) =>
      page.$eval(selector, (element, name) => element.getAttribute(name), name),
    inputValue: (selector) => page.$eval(selector, (element) => element.value),
    // A choice in a list, as the user makes it: puppeteer calls it select.
    selectOption: (selector, value) => page.select(selector, value),
    setViewportSize: (size) => page.setViewport({ ...page.viewport(), ...size }),
    viewportSize: () => ({ width: page.viewport().width, height: page.viewport().height }),
    emulateMedia: ({ media, ...rest }) => {
      if (media !== 'print' || Object.keys(rest).length) {
        throw new Error('only the print medium is emulated in Firefox by the tests');
      }
      return page.evaluate(printMediaRules);
    },
    // Firefox prints over BiDi as Chromium does, with the same options;
    // Playwright gives the PDF as a Buffer.
    pdf: async (options) => Buffer.from(await page.pdf(options)),
  };
  return new Proxy(page, {
    get(target, name) {
      if (Object.hasOwn(differing, name)) return differing[name];
      const value = Reflect.get(target, name, target);
      return typeof value === 'function' ? value.bind(target) : value;
    },
  });
}
