// The browser as a screen reader meets it: a window of Chromium or Firefox
// on an X display with accessibility switched on for its pages, whose tree
// is read over AT-SPI, the desktop's accessibility bus, as Orca reads it
// (screen_reader_tree.py). Its test runs under `xvfb-run -a
// dbus-run-session --`, which give the display and a D-Bus session of its
// own; the session starts the accessibility bus when the browser asks for it.

import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { isDeepStrictEqual, promisify } from 'node:util';
import { chromium } from 'playwright-core';

import { kChromium, kEngine, kWindowDesign } from './browser.mjs';
import { launchFirefox } from './firefox.mjs';

const kTreeReader = new URL('./screen_reader_tree.py', import.meta.url).pathname;

export async function launchForScreenReader() {
  for (const needed of ['DISPLAY', 'DBUS_SESSION_BUS_ADDRESS']) {
    if (!process.env[needed]) {
      throw new Error(`${needed} is not set: run this under "xvfb-run -a dbus-run-session --"`);
    }
  }
  if (kEngine === 'firefox') {
    // Firefox builds its tree for assistive technology where the desktop
    // says it is in use.
    return launchFirefox({ viewport: kWindowDesign.framedSize, locale: 'de-DE', headless: false,
      env: { GNOME_ACCESSIBILITY: '1' } });
  }
  const profile = mkdtempSync(join(tmpdir(), 'quorastel-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: kChromium,
    headless: false,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      // Without it Chromium builds its pages' platform tree only once it
      // sees an assistive technology ask for one.
      '--force-renderer-accessibility',
    ],
    viewport: kWindowDesign.framedSize,
    locale: 'de-DE',
  });
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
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
