// The README's pictures of the browser edition, taken in Debian's Chromium:
//   node web/tools/screenshot.mjs docs/web.png
//   node web/tools/screenshot.mjs docs/web-en.png en
//   node web/tools/screenshot.mjs docs/web-tablet-portrait.png de 768x1024
//   node web/tools/screenshot.mjs docs/web-phone.png de 390x844
//   node web/tools/screenshot.mjs docs/web-linac-projector.png de 1024x768 energy=6 pointer
//   node web/tools/screenshot.mjs docs/web-linac-phone.png de 390x844 energy=6 '#LinacTable'
// (after `npm ci` in web/ and building build-web/quorastel.html); the
// second argument is the language, German without it; the third a size of
// the browser window, which is then a touch screen's unless "pointer"
// follows; a setting such as energy=6 goes into the address beside the
// language, and the element of an #id is scrolled into view.

import { kPageUrl, launchBrowser, openPage, setSliders } from '../tests/browser.mjs';

const [output = 'docs/web.png', language = 'de', sizeArgument, ...more] = process.argv.slice(2);
const size = sizeArgument?.match(/^(\d+)x(\d+)$/);
if (sizeArgument && !size) {
  console.error(`screenshot.mjs: the size "${sizeArgument}" is not WIDTHxHEIGHT`);
  process.exit(2);
}
const touch = !more.includes('pointer');
const settings = more.filter((setting) => setting.includes('='));
const inView = more.find((argument) => argument.startsWith('#'));
const browser = await launchBrowser(size ? {
  viewport: { width: Number(size[1]), height: Number(size[2]) }, hasTouch: touch, isMobile: touch,
} : {});
try {
  const { page } = await openPage(browser.context,
    `${kPageUrl}#${[`lang=${language}`, ...settings].join('&')}`);
  await setSliders(page, { field: 2011, dispersion: 240, divergence: 0, target: 500 });
  // The plot's curve from its worker, drawn at the next frame.
  await page.waitForSelector('#PaintBox2[data-state="current"]');
  if (inView) {
    await page.evaluate((id) => document.getElementById(id).scrollIntoView({ block: 'center' }),
      inView.slice(1));
  }
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  await page.screenshot({ path: output });
  console.log(output);
} finally {
  await browser.close();
}
