// The browser as a screen reader meets it: a window of Chromium or Firefox
// on an X display with accessibility switched on for its pages, whose tree
// is read over AT-SPI, the desktop's accessibility bus, as Orca reads it
// (screen_reader_tree.py). Its test runs under `GNOME_ACCESSIBILITY=1
// xvfb-run -a dbus-run-session --`, which give what a desktop with a screen
// reader gives: the display, a D-Bus session of its own, which starts the
// accessibility bus when the browser asks for it, and the word that
// accessibility is on.

import { execFile } from 'node:child_process';
import { isDeepStrictEqual, promisify } from 'node:util';

import { kEngine, launchBrowser } from './browser.mjs';

const kTreeReader = new URL('./screen_reader_tree.py', import.meta.url).pathname;

export async function launchForScreenReader() {
  for (const needed of ['DISPLAY', 'DBUS_SESSION_BUS_ADDRESS', 'GNOME_ACCESSIBILITY']) {
    if (!process.env[needed]) {
      throw new Error(`${needed} is not set: run this under `
        + '"GNOME_ACCESSIBILITY=1 xvfb-run -a dbus-run-session --"');
    }
  }
  // Each browser builds its pages' tree for assistive technology only once
  // it sees one in use: Firefox when the desktop says so, as the environment
  // does here; Chromium, given the same environment, joins the bus only
  // when told to build the tree as well.
  return launchBrowser(kEngine === 'firefox'
    ? { headless: false }
    : { headless: false, args: ['--force-renderer-accessibility'] });
}

// The accessibles with one of `roles` (AT-SPI's names) on the page titled
// `title`, in reading order, as screen_reader_tree.py describes them.
export async function screenReaderTree(title, roles) {
  const { stdout } = await promisify(execFile)('/usr/bin/python3', [kTreeReader, title, ...roles]);
  return JSON.parse(stdout);
}

// What `read` returns once `done` holds for it (the tree follows the page a
// moment later), or its last answer after five seconds.
export async function once(read, done) {
  let answer;
  for (let attempt = 0; attempt < 50; attempt += 1) {
    answer = await read();
    if (done(answer)) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return answer;
}

export const equalTo = (expected) => (answer) => isDeepStrictEqual(answer, expected);
