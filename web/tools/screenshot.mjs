// The README's picture of the browser edition, taken in Debian's Chromium:
//   node web/tools/screenshot.mjs docs/web.png
// (after `npm ci` in web/ and building build-web/quorastel.html).

import { launchBrowser, openPage, setSliders } from '../tests/browser.mjs';

const output = process.argv[2] ?? 'docs/web.png';
const browser = await launchBrowser();
try {
  const { page } = await openPage(browser.context);
  await setSliders(page, { field: 2011, dispersion: 240, divergence: 0, target: 500 });
  await page.screenshot({ path: output });
  console.log(output);
} finally {
  await browser.close();
}
