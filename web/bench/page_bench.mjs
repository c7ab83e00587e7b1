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
// - latency while a curve is computed: the same input events near B = 2 and
//   B = 3.5, each just after a move of the dispersion slider by one
//   position (untimed), so that the plot's worker is computing a new curve;
// - plot's curve: from a dispersion slider input event (which runs the beam
//   and asks the worker for the curve) until the plot shows the new curve,
//   for the start-up settings and b = 0.24, c = 0.2, each reached from a
//   neighbouring dispersion whose curve is on show;
// - per step: the WebAssembly beam run alone, as bench/beam_bench times the
//   native one, for the same two settings;
// - hit curve: the hits at all 3,601 field slider positions, as the page's
//   plot needs them after a change of the other sliders (the scan prepared
//   anew, then run), at the start-up settings and at b = 0.24, c = 0.2; and
//   its first, coarse pass of every 64th position.
// Figures are printed, never judged: the machine decides them.

import { launchBrowser, loadSecondCore, openPage, kPageUrl } from '../tests/browser.mjs';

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

  // The same while the plot's worker computes a curve, and the curve itself.
  await page.waitForSelector('#PaintBox2[data-state="current"]');
  const withWorker = await page.evaluate(async () => {
    const $ = (id) => document.getElementById(id);
    const set = (id, position) => {
      $(id).value = position;
      $(id).dispatchEvent(new Event('input', { bubbles: true }));
    };
    const plot = $('PaintBox2');
    const shown = () => new Promise((resolve) => {
      if (plot.dataset.state === 'current') {
        resolve();
        return;
      }
      const watch = new MutationObserver(() => {
        if (plot.dataset.state !== 'current') return;
        watch.disconnect();
        resolve();
      });
      watch.observe(plot, { attributes: true, attributeFilter: ['data-state'] });
    });
    const latency = [];
    let computing = 0;
    for (const centre of [2000, 3500]) {
      set('ScrollBar1', centre - 251);
      for (let position = centre - 250; position < centre + 250; ++position) {
        set('ScrollBar2', position % 2 ? 240 : 239);
        const start = performance.now();
        set('ScrollBar1', position);
        latency.push(performance.now() - start);
        computing += plot.dataset.state === 'pending';
        // Let the worker's messages in now and then, as a user's pace would.
        if (position % 10 === 0) await new Promise((resolve) => setTimeout(resolve, 0));
      }
    }
    const curves = {};
    for (const [name, dispersion, divergence] of [['startup', 0, 0], ['b = 0.24, c = 0.2', 240, 200]]) {
      set('ScrollBar4', divergence);
      const times = [];
      for (let i = 0; i < 15; ++i) {
        set('ScrollBar2', dispersion === 0 ? 3 : dispersion - 3);
        await shown();
        const start = performance.now();
        set('ScrollBar2', dispersion);
        await shown();
        times.push(performance.now() - start);
      }
      curves[name] = times;
    }
    return { latency, computing, curves };
  });
  console.log(`latency while the worker computes a curve: median ${ms(median(withWorker.latency))}, ` +
    `90th percentile ${ms(percentile(withWorker.latency, 0.9))} over ${withWorker.latency.length} ` +
    `positions, ${withWorker.computing} of them with a curve in work`);
  for (const [name, times] of Object.entries(withWorker.curves)) {
    console.log(`plot's curve in the worker, ${name}: ${ms(median(times))} from the input event to ` +
      `the curve on show (fastest ${ms(Math.min(...times))}, median of ${times.length})`);
  }

  // The beam run alone, in a second instance of the page's own module.
  await loadSecondCore(page);
  const beamRuns = await page.evaluate(() => {
    const core = globalThis.secondCore;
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

  const curves = await page.evaluate(() => {
    const core = globalThis.secondCore;
    const positions = 3601;
    const pass = core._qs_scan_pass(64, 0) >> 2;
    const firstPass = Array.from(core.HEAP32.subarray(pass, pass + 3));
    const settings = { startup: [0, 0, 500], 'b = 0.24, c = 0.2': [240, 200, 500] };
    const result = {};
    for (const [name, [b, c, target]] of Object.entries(settings)) {
      const whole = [];
      const coarse = [];
      for (let i = 0; i < 15; ++i) {
        // Other settings in between, so that each scan is prepared anew.
        core._qs_scan_hits(b + 1, c, target, 0, 1, 1);
        let start = performance.now();
        core._qs_scan_hits(b, c, target, 0, 1, positions);
        whole.push(performance.now() - start);
        core._qs_scan_hits(b + 1, c, target, 0, 1, 1);
        start = performance.now();
        core._qs_scan_hits(b, c, target, ...firstPass);
        coarse.push(performance.now() - start);
      }
      result[name] = { whole, coarse };
    }
    return result;
  });
  for (const [name, { whole, coarse }] of Object.entries(curves)) {
    console.log(`hit curve (WebAssembly), ${name}: ${ms(median(whole))} for all 3601 ` +
      `positions (fastest ${ms(Math.min(...whole))}), ${ms(median(coarse))} for every 64th ` +
      `(medians of ${whole.length})`);
  }
} finally {
  await browser.close();
}
