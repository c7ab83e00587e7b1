// The module's hits: its scan along the field slider equals the tracer's
// --scan position by position, and a run's hits and spot width equal the
// tracer's report.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, loadSecondCore, openPage } from './browser.mjs';
import { seededRandom } from './seeded_random.mjs';
import { tracedHits, tracedScan } from './tracer.mjs';

const kPositions = 3601;

let browser;
let page;
before(async () => {
  browser = await launchBrowser();
  ({ page } = await openPage(browser.context));
  await loadSecondCore(page);
});
after(() => browser.close());

// The module's hits at `count` positions from `first`, `stride` apart, or
// null when it refuses them.
function scanned({ dispersion, divergence, target }, first, stride, count) {
  return page.evaluate(([b, c, t, first, stride, count]) => {
    const core = globalThis.secondCore;
    const pointer = core._qs_scan_hits(b, c, t, first, stride, count);
    return pointer ? Array.from(core.HEAPU8.subarray(pointer, pointer + count)) : null;
  }, [dispersion, divergence, target, first, stride, count]);
}

test('the scan is the tracer\'s --scan for seeded random settings', async () => {
  const random = seededRandom(2810);
  const settings = [
    { dispersion: 0, divergence: 0, target: 500 },
    { dispersion: 240, divergence: 200, target: 500 },
  ];
  for (let i = 0; i < 3; ++i) {
    settings.push({ dispersion: random(241), divergence: random(201), target: 255 + random(306) });
  }
  for (const positions of settings) {
    const expected = tracedScan(positions);
    assert.equal(expected.length, kPositions);
    const actual = await scanned(positions, 0, 1, kPositions);
    const differences = actual.flatMap((mask, position) =>
      mask === expected[position] ? [] : [`${position}: ${mask} for ${expected[position]}`]);
    assert.deepEqual(differences, [], JSON.stringify(positions));
  }
});

test('the scan refuses positions beyond the field slider', async () => {
  const positions = { dispersion: 0, divergence: 0, target: 500 };
  for (const [first, stride, count] of [[-1, 1, 2], [0, 1, 0], [0, 0, 5], [3600, 1, 2],
    [0, 2, 1802], [0, 0x40000000, 3]]) {
    assert.equal(await scanned(positions, first, stride, count), null, `${first} ${stride} ${count}`);
  }
  assert.deepEqual(await scanned(positions, 3600, 1, 1), [0]);
  assert.deepEqual(await scanned(positions, 0, 2, 1801), (await scanned(positions, 0, 1, kPositions))
    .filter((_, position) => position % 2 === 0));
});

test('a run\'s hits and spot width are the tracer\'s', async () => {
  for (const positions of [
    { field: 2011, dispersion: 0, divergence: 0, target: 500 },
    { field: 2011, dispersion: 240, divergence: 0, target: 500 },
    { field: 2011, dispersion: 0, divergence: 200, target: 500 },
    { field: 2810, dispersion: 0, divergence: 0, target: 500 },
    { field: 3300, dispersion: 180, divergence: 150, target: 300 },
  ]) {
    const hits = await page.evaluate(({ field, dispersion, divergence, target }) => {
      const core = globalThis.secondCore;
      core._qs_run(field, dispersion, divergence, target);
      const width = core._qs_run_spot_width();
      return { count: core._qs_run_hits(), spotWidth: width > 0 ? width : null };
    }, positions);
    assert.deepEqual(hits, tracedHits(positions), JSON.stringify(positions));
  }
});
