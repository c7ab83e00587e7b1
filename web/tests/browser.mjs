// Debian's Chromium, driven by playwright-core: never a downloaded browser.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

export const kChromium = process.env.QUORASTEL_CHROMIUM ?? '/usr/bin/chromium';

// The packed page, as `cmake --build build-web` makes it.
export const kPage = resolve(
  process.env.QUORASTEL_WEB_PAGE ?? new URL('../../build-web/quorastel.html', import.meta.url).pathname,
);
export const kPageUrl = pathToFileURL(kPage).href;

// The window's client area that the layout uses: at this size the scale is 1.
export const kDesignSize = { width: 1009, height: 673 };

// A fresh browser with a profile of its own, which quits no other and talks
// to no server.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'quorastel-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: kChromium,
    headless: true,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
    viewport: kDesignSize,
    locale: 'de-DE',
  });
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}
