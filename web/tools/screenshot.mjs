// The README's pictures of the browser edition, taken in Debian's Chromium:
//   node web/tools/screenshot.mjs docs/web.png
//   node web/tools/screenshot.mjs docs/web-en.png en
// (after `npm ci` in web/ and building build-web/quorastel.html); the
// second argument is the language, German without it.

import { kPageUrl, launchBrowser, openPage, setSliders } from '../tests/browser.mjs';

const output = process.argv[2] ?? 'docs/web.png';
const language = process.argv[3] ?? 'de';
const browser = await launchBrowser();
try {
  const { page } = await openPage(browser.context, `${kPageUrl}#lang=${language}`);
  await setSliders(page, { field: 2011, dispersion: 240, divergence: 0, target: 500 });
  // The plot's curve from its worker, drawn at the next frame.
  await page.waitForSelector('#PaintBox2[data-state="current"]');
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  await page.screenshot({ path: output });
  console.log(output);
} finally {
  await browser.close();
}
