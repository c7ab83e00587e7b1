// The README's printed worksheet: the page with the experiment
// "achromatic" and two rows in its record, printed by Debian's Chromium on
// A4 portrait, its page drawn by pdftoppm:
//   node web/tools/worksheet.mjs docs/worksheet.png
// (after `npm ci` in web/ and building build-web/quorastel.html).

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { kPageUrl, launchBrowser, openPage } from '../tests/browser.mjs';

const output = process.argv[2] ?? 'docs/worksheet.png';
const browser = await launchBrowser();
const folder = mkdtempSync(join(tmpdir(), 'quorastel-worksheet-'));
try {
  const { page } = await openPage(browser.context, `${kPageUrl}#experiment=achromatic`);
  await page.waitForSelector('#PaintBox2[data-state="current"]');
  await page.keyboard.press('m');
  await page.keyboard.press('Shift+S');
  await page.keyboard.press('m');
  const pdf = join(folder, 'worksheet.pdf');
  writeFileSync(pdf, await page.pdf({ format: 'A4',
    margin: { top: '10mm', bottom: '10mm', left: '10mm', right: '10mm' } }));
  execFileSync('pdftoppm', ['-r', '100', '-png', '-singlefile', pdf, output.replace(/\.png$/, '')]);
  console.log(output);
} finally {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
}
