// How fast the browser edition answers, in headless Chromium:
//   node web/bench/page_bench.mjs [build-web/quorastel.html]
//
// - start: from opening the file to the frame that first paints the window
//   (the page's marks quorastel-shown and quorastel-painted), over fresh pages;
// - latency: one slider input event, from dispatching it to the end of its
//   handler, which runs the beam and puts the changed pixels on the canvas;
//   500 positions near B = 2 and 500 near B = 3.5, with b = 0.24 and c = 0.2;
//   beside it the same with the canvas read back once, which makes the
//   browser finish the drawing before the clock stops;
// - per step: the WebAssembly beam run alone, as bench/beam_bench times the
//   native one, for the same two settings.
// Figures are printed, never judged: the machine decides them.

import { launchBrowser, openPage, kPageUrl } from '../tests/browser.mjs';

const pageUrl = process.argv[2] ? new URL(process.argv[2], `file://${process.cwd()}/`).href : kPageUrl;

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

const median = (values) => percentile(values, 0.5);

const ms = (value) => `${value.toFixed(3)} ms`;

const browser = await launchBrowser();
try {
  // Start-up: a fresh page each time.
  const shown = [];
  const painted = [];
  for (let i = 0; i < 15; ++i) {
    const { page } = await openPage(browser.context, pageUrl);
    await page.waitForFunction(() => performance.getEntriesByName('quorastel-painted').length);
    const marks = await page.evaluate(() => ['quorastel-shown', 'quorastel-painted'].map(
      (name) => performance.getEntriesByName(name)[0].startTime));
    shown.push(marks[0]);
    painted.push(marks[1]);
    await page.close();
  }
  console.log(`start: window shown after ${ms(median(shown))}, first painted frame after ` +
    `${ms(median(painted))} (medians of ${painted.length}; slowest ${ms(Math.max(...painted))})`);

  const { page } = await openPage(browser.context, pageUrl);
  const latency = await page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const set = (id, position) => {
      $(id).value = position;
      $(id).dispatchEvent(new Event('input', { bubbles: true }));
    };
    set('ScrollBar2', 240);
    set('ScrollBar4', 200);
    const paths = $('PaintBox1').getContext('2d');
    const time = (centre, flush) => {
      const times = [];
      set('ScrollBar1', centre - 251);
      for (let position = centre - 250; position < centre + 250; ++position) {
        const start = performance.now();
        set('ScrollBar1', position);
        if (flush) paths.getImageData(0, 0, 1, 1);
        times.push(performance.now() - start);
      }
      return times;
    };
    const near2 = time(2000, false);
    const near35 = time(3500, false);
    return {
      handler: [...near2, ...near35],
      flushed: [...time(2000, true), ...time(3500, true)],
      near2,
      near35,
    };
  });
  console.log(`latency, input event to paths drawn: median ${ms(median(latency.handler))}, ` +
    `90th percentile ${ms(percentile(latency.handler, 0.9))} over ${latency.handler.length} ` +
    `positions (near B = 2: ${ms(median(latency.near2))}, near B = 3.5: ` +
    `${ms(median(latency.near35))}); with the canvas read back: median ` +
    `${ms(median(latency.flushed))}`);

  // The beam run alone, in a second instance of the page's own module.
  const beamRuns = await page.evaluate(async () => {
    // eslint-disable-next-line no-undef
    const core = await createQuorastelCore();
    const text = document.querySelector('script[data-picture="field"]').textContent;
    const packed = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate'));
    const bmp = new Uint8Array(await new Response(stream).arrayBuffer());
    const pointer = core._malloc(bmp.length);
    core.HEAPU8.set(bmp, pointer);
    core._qs_load_field(pointer, bmp.length);
    core._free(pointer);
    const settings = { startup: [2011, 0, 0, 500], strongField: [3592, 216, 0, 500] };
    const result = {};
    for (const [name, positions] of Object.entries(settings)) {
      let steps = core._qs_run_beam_only(...positions);
      let runs = 0;
      const start = performance.now();
      while (performance.now() - start < 1000) {
        core._qs_run_beam_only(...positions);
        ++runs;
      }
      const elapsed = performance.now() - start;
      result[name] = { steps, perRun: elapsed / runs, perStep: (elapsed * 1e6) / (runs * steps) };
    }
    return result;
  });
  for (const [name, { steps, perRun, perStep }] of Object.entries(beamRuns)) {
    console.log(`beam run (WebAssembly), ${name}: ${(perRun * 1000).toFixed(1)} µs a run of ` +
      `${steps} steps, ${perStep.toFixed(2)} ns a step`);
  }
} finally {
  await browser.close();
}
