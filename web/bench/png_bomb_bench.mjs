// What a PNG bomb costs the page, in Chromium or (QUORASTEL_BROWSER=firefox)
// Firefox:
//   node web/bench/png_bomb_bench.mjs [build-web/quorastel.html]
//
// The bomb is a valid 720 × 570 PNG of about 2.2 MB whose image data holds
// its rows and after them 2.25 GB of zeros (web/tests/magnet_files.mjs).
// For each of a few fresh pages, chosen as a magnet picture:
// - until refused or shown: from the page's file input's change event to
//   its message box, or to the magnet's name in the tab's title;
// - longest wait of a timer: the longest gap between the ticks of a 5 ms
//   timer of the page's own meanwhile, which is how long the page could
//   not answer a click or a key;
// - memory: the resident memory of the browser's processes (all those this
//   process started), before and at its highest meanwhile, sampled every
//   20 ms.
// And the same for two good PNGs of the same size, one white, which
// compresses to almost nothing, one of noise, which hardly compresses, to
// compare. Figures are
// printed, never judged: the machine decides them.

import { readdirSync, readFileSync } from 'node:fs';

import { kEngine, kPageUrl, launchBrowser, openPage } from '../tests/browser.mjs';
import { fieldFree, kMagnetHeight, kMagnetWidth, pngFile, zlibWithZerosAfter } from '../tests/magnet_files.mjs';

const pageUrl = process.argv[2] ? new URL(process.argv[2], `file://${process.cwd()}/`).href : kPageUrl;
const kRounds = 3;
const kZeros = 2.25e9;

// The resident memory of every process below this one, in bytes.
function browserMemory() {
  const parents = new Map();
  const resident = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(name), Number(fields[1]));
      resident.set(Number(name), Number(fields[21]) * 4096);
    } catch {
      // gone meanwhile
    }
  }
  const below = (pid) => {
    for (let at = parents.get(pid); at; at = parents.get(at)) if (at === process.pid) return true;
    return false;
  };
  let total = 0;
  for (const [pid, bytes] of resident) if (below(pid)) total += bytes;
  return total;
}

const megabytes = (bytes) => `${(bytes / 2 ** 20).toFixed(0)} MB`;

async function measure(browser, name, bytes) {
  const { page } = await openPage(browser.context, pageUrl);
  await page.evaluate(() => {
    window.longestGap = 0;
    let last = performance.now();
    setInterval(() => {
      const now = performance.now();
      window.longestGap = Math.max(window.longestGap, now - last);
      last = now;
    }, 5);
  });
  // The file is made in the page beforehand, so that only the page's own
  // work is measured, not the handing over of its bytes.
  await page.evaluate(([name, base64]) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name));
    window.chosen = transfer.files;
  }, [name, bytes.toString('base64')]);
  await page.waitForTimeout(500);
  const before = browserMemory();
  let highest = before;
  const sampler = setInterval(() => { highest = Math.max(highest, browserMemory()); }, 20);
  const took = await page.evaluate((name) => new Promise((done) => {
    window.longestGap = 0;
    const start = performance.now();
    const input = document.getElementById('MagnetFile');
    input.files = window.chosen;
    input.dispatchEvent(new Event('change'));
    const look = () => {
      if (document.getElementById('MessageBox').open || document.title.endsWith(name)) {
        done(performance.now() - start);
      } else {
        setTimeout(look, 1);
      }
    };
    look();
  }), name);
  clearInterval(sampler);
  const gap = await page.evaluate(() => window.longestGap);
  const refused = await page.evaluate(() => document.getElementById('MessageDetail').textContent);
  await page.close();
  return { took, gap, before, highest, refused };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await launchBrowser();
try {
  const options = { width: kMagnetWidth, height: kMagnetHeight, samplesOf: fieldFree };
  const files = {
    'a good PNG': ['good.png', pngFile(options)],
    // Compressed hardly at all: the most slices a magnet picture needs.
    'a PNG of noise': ['noise.png', pngFile({ ...options,
      samplesOf: (x, y) => [0, 1, 2].map((c) => ((x * 7919 + y * 104729 + c * 31) ** 2 >>> 7) & 255) })],
    'the bomb': ['bomb.png', pngFile({ ...options,
      compress: (raw) => zlibWithZerosAfter(raw, kZeros) })],
  };
  console.log(`${kEngine}, ${kRounds} fresh pages each, medians:`);
  for (const [what, [name, bytes]] of Object.entries(files)) {
    const rounds = [];
    for (let i = 0; i < kRounds; ++i) rounds.push(await measure(browser, name, bytes));
    const at = (key) => median(rounds.map((round) => round[key]));
    console.log(`${what} (${(bytes.length / 1e6).toFixed(1)} MB): until refused or shown ${at('took').toFixed(0)} ms, `
      + `longest wait of a timer ${at('gap').toFixed(0)} ms, memory ${megabytes(at('before'))} `
      + `before, at most ${megabytes(at('highest'))}`);
    if (rounds[0].refused) console.log(`  ${rounds[0].refused}`);
  }
} finally {
  await browser.close();
}
