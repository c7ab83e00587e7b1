// At every scale the page may be shown at, the one-pixel paths stay
// continuous lines: below 1 the picture is smoothed, so that no row or
// column is dropped (a path would break into dashes, a letter lose a
// stroke); from 1 up it stays sharp.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { kWindowDesign, launchBrowser, openPage } from './browser.mjs';
import { readPng } from './pictures.mjs';

let folder;
before(() => {
  folder = mkdtempSync(join(tmpdir(), 'quorastel-scales-'));
});
after(() => rmSync(folder, { recursive: true, force: true }));

// The blue of the paths, blended or not with what lies under it.
const pathLike = (rgba, p) => rgba[p + 2] - Math.max(rgba[p], rgba[p + 1]) >= 8;

// How many separate pieces (touching at sides or corners) the paths in
// the picture are made of, as the screen shows them.
function pathPieces(pixels) {
  const { width, height, rgba } = pixels;
  const seen = new Uint8Array(width * height);
  let pieces = 0;
  for (let start = 0; start < width * height; ++start) {
    if (seen[start] || !pathLike(rgba, start * 4)) continue;
    ++pieces;
    const stack = [start];
    seen[start] = 1;
    while (stack.length) {
      const at = stack.pop();
      const [x, y] = [at % width, Math.floor(at / width)];
      for (let dy = -1; dy <= 1; ++dy) {
        for (let dx = -1; dx <= 1; ++dx) {
          const [nx, ny] = [x + dx, y + dy];
          const next = ny * width + nx;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height || seen[next]) continue;
          if (!pathLike(rgba, next * 4)) continue;
          seen[next] = 1;
          stack.push(next);
        }
      }
    }
  }
  return pieces;
}

// The picture with the start-up run's paths at `scale`, as pixels.
async function shownAt(scale, name) {
  const { width, height } = kWindowDesign.framedSize;
  const browser = await launchBrowser({
    viewport: { width: Math.round(width * scale), height: Math.round(height * scale) },
  });
  try {
    const { page, errors } = await openPage(browser.context);
    await page.click('#Button1');
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    const box = await page.evaluate(() => {
      // Whole pixels inside the picture, clear of its neighbours' edges.
      const box = document.getElementById('Image1').getBoundingClientRect();
      return { x: Math.ceil(box.left), y: Math.ceil(box.top),
        width: Math.floor(box.width) - 1, height: Math.floor(box.height) - 1 };
    });
    const file = join(folder, `${name}.png`);
    writeFileSync(file, await page.screenshot({ clip: box }));
    assert.deepEqual(errors, []);
    return readPng(file);
  } finally {
    await browser.close();
  }
}

test('the paths stay as many continuous lines at scales 0.5, 0.75 and 1.5 as at 1', async () => {
  const atOne = pathPieces(await shownAt(1, 'one'));
  assert.ok(atOne > 0, 'the paths are on the screenshot');
  for (const scale of [0.5, 0.75, 1.5]) {
    const pieces = pathPieces(await shownAt(scale, String(scale)));
    assert.ok(pieces <= atOne, `at ${scale}: ${pieces} pieces, at 1: ${atOne}`);
  }
});
