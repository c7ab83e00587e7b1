// How fast the browser edition answers, in headless Chromium:
//   node web/bench/page_bench.mjs [build-web/quorastel.html]
//
// - start: from opening the file to the frame that first paints the window
//   (the page's mark quorastel-painted, and the browser's first contentful
//   paint), over fresh pages, at full speed and with the processor slowed
//   six times by DevTools' CPU throttling, as on a cheap tablet;
// - slider event: one field slider input event, from dispatching it to the
//   paths on the canvas with the style and the layout brought up to date,
//   as the frame that shows them needs them (and its handler alone); 200
//   positions near B = 2 and 200 near B = 3.5, at the start-up settings and
//   with b = 0.24 and c = 0.2, also with the linac view on (its table and
//   the sliders' values in real units follow each run), at both speeds,
//   over several fresh pages;
// - latency while a curve is computed: the same input events near B = 2 and
//   B = 3.5, each just after a move of the dispersion slider by one
//   position (untimed), so that the plot's worker is computing a new curve;
// - plot's curve: from a dispersion slider input event (which runs the beam
//   and asks the worker for the curve) until the plot shows the new curve,
//   for the start-up settings and b = 0.24, c = 0.2, each reached from a
//   neighbouring dispersion whose curve is on show;
// - beam run: the WebAssembly beam run and its paths alone, for the start-up
//   settings and a strong field;
// - hit curve: the hits at all 3,601 field slider positions, as the page's
//   plot needs them after a change of the other sliders (the scan prepared
//   anew, then run), at the start-up settings and at b = 0.24, c = 0.2;
// - the beam in motion: Abspielen with b = 0.24, c = 0.2 at the normal
//   speed, played for 10 s (started again in the frame where it ends), at both
//   speeds of the processor: each frame from the browser's frame callback
//   to the paths on the canvas and the clock and times of flight laid out,
//   and the gaps between the browser's frames, those longer than one and a
//   half of its own frame's time counted as dropped frames; then the saved
//   animation, from the menu's entry to the download.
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

// The processor slowed `rate` times, as DevTools' CPU throttling slows it.
const kRates = [1, 6];
const kRounds = 15;
const kEventRounds = 5;

// "median (fastest to slowest)" of `values`, in milliseconds.
function spread(values) {
  return `${ms(median(values))} (${ms(Math.min(...values))} to ${ms(Math.max(...values))})`;
}

// A fresh page of the file with the processor slowed `rate` times from the
// start.
async function openThrottled(rate) {
  const page = await browser.context.newPage();
  const session = await page.context().newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', { rate });
  await page.goto(pageUrl);
  await page.waitForSelector('#Form1:not([hidden])');
  return { page, session };
}

// The field slider moved one position at a time, each by its input event,
// near B = 2 and B = 3.5 at `dispersion` and `divergence`: the time of the
// handler alone, and of the handler with the style, the layout and the
// canvas's pixels brought up to date, as the frame that paints the paths
// needs them; with the linac view on if `linac`, turned on by its key.
function sliderEvents(page, [dispersion, divergence, linac = false]) {
  return page.evaluate(async ([dispersion, divergence, linac]) => {
    const $ = (id) => document.getElementById(id);
    const set = (id, position) => {
      $(id).value = position;
      $(id).dispatchEvent(new Event('input', { bubbles: true }));
    };
    // Whatever of the start is still to come (the module) comes first.
    await new Promise((resolve) => {
      const ready = () => $('PaintBox1').dataset.runs ? resolve() : setTimeout(ready, 10);
      set('ScrollBar2', dispersion === 0 ? 3 : 0);
      ready();
    });
    set('ScrollBar2', dispersion);
    set('ScrollBar4', divergence);
    const linacKey = () => document.dispatchEvent(new KeyboardEvent('keydown', { key: 'l' }));
    if (linac) linacKey();
    const paths = $('PaintBox1').getContext('2d');
    const handler = [];
    const painted = [];
    for (const centre of [2000, 3500]) {
      set('ScrollBar1', centre - 101);
      for (let position = centre - 100; position < centre + 100; ++position) {
        let start = performance.now();
        set('ScrollBar1', position);
        handler.push(performance.now() - start);
        set('ScrollBar1', position - 1);
        void document.body.offsetHeight;
        paths.getImageData(0, 0, 1, 1);
        start = performance.now();
        set('ScrollBar1', position);
        void document.body.offsetHeight;
        paths.getImageData(0, 0, 1, 1);
        painted.push(performance.now() - start);
        // A frame now and then, as a user's pace would give.
        if (position % 20 === 0) await new Promise((resolve) => requestAnimationFrame(resolve));
      }
    }
    if (linac) linacKey();
    return { handler, painted };
  }, [dispersion, divergence, linac]);
}

// The other sliders for the slider events: the start-up settings, and the
// widest beam, whose runs take the most steps.
const kEventSettings = {
  'start-up settings': [0, 0],
  'b = 0.24, c = 0.2': [240, 200],
  'b = 0.24, c = 0.2, linac view on': [240, 200, true],
};
try {
  // Start-up and one slider event at full speed and with the processor
  // slowed as on a cheap tablet: each a fresh page, several times over.
  for (const rate of kRates) {
    const starts = [];
    const events = Object.fromEntries(Object.keys(kEventSettings).map((name) => [name, []]));
    for (let round = 0; round < kRounds; ++round) {
      const { page, session } = await openThrottled(rate);
      await page.waitForFunction(() => performance.getEntriesByName('quorastel-painted').length);
      starts.push(await page.evaluate(() => ({
        painted: performance.getEntriesByName('quorastel-painted')[0].startTime,
        contentful: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN,
      })));
      if (round < kEventRounds) {
        for (const [name, settings] of Object.entries(kEventSettings)) {
          events[name].push(await sliderEvents(page, settings));
        }
      }
      await session.detach();
      await page.close();
    }
    const painted = starts.map(({ painted }) => painted);
    const contentful = starts.map(({ contentful }) => contentful);
    console.log(`rate ${rate}: first painted frame ${spread(painted)}; first contentful paint ` +
      `${spread(contentful)} (${starts.length} fresh pages)`);
    for (const [name, runs] of Object.entries(events)) {
      const medianOf = (key) => runs.map((event) => median(event[key]));
      console.log(`rate ${rate}: slider event at the ${name}, new position to painted paths: ` +
        `${spread(medianOf('painted'))}; its handler alone ${spread(medianOf('handler'))}; ` +
        `90th percentile ${spread(runs.map((event) => percentile(event.painted, 0.9)))} ` +
        `(each a median of ${runs[0].painted.length} positions, over ${runs.length} pages)`);
    }
  }

  for (const rate of kRates) {
    const { page, session } = await openThrottled(rate);
    await page.waitForFunction(() => performance.getEntriesByName('quorastel-ready').length);
    const motion = await page.evaluate(async () => {
      const $ = (id) => document.getElementById(id);
      const set = (id, position) => {
        $(id).value = position;
        $(id).dispatchEvent(new Event('input', { bubbles: true }));
      };
      set('ScrollBar2', 240);
      set('ScrollBar4', 200);
      const paths = $('PaintBox1').getContext('2d');
      const frames = [];
      const times = [];
      const end = performance.now() + 10000;
      const askFrame = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => askFrame((now) => {
        const start = performance.now();
        callback(now);
        void document.body.offsetHeight;
        paths.getImageData(0, 0, 1, 1);
        frames.push(performance.now() - start);
        times.push(now);
        // Played again at once where it ended, in the same frame.
        if ($('Button7').textContent !== 'Pause' && now < end) $('Button7').click();
      });
      $('Button7').click();
      await new Promise((resolve) => setTimeout(resolve, end - performance.now()));
      if ($('Button7').textContent === 'Pause') $('Button7').click();
      window.requestAnimationFrame = askFrame;
      const gaps = times.slice(1).map((time, i) => time - times[i]);
      return { frames, gaps };
    });
    const frameTime = median(motion.gaps);
    const dropped = motion.gaps.filter((gap) => gap > 1.5 * frameTime).length;
    console.log(`rate ${rate}: beam in motion, b = 0.24, c = 0.2, normal speed, 10 s: frame ` +
      `${ms(median(motion.frames))} median, 90th percentile ${ms(percentile(motion.frames, 0.9))}, ` +
      `slowest ${ms(Math.max(...motion.frames))}, over ${motion.frames.length} frames; the ` +
      `browser's frames every ${ms(frameTime)}, ${dropped} of them dropped`);
    const [download] = await Promise.all([page.waitForEvent('download'), page.evaluate(() => {
      window.savingStarted = performance.now();
      document.getElementById('MenuItem12').click();
    })]);
    await download.path();
    const saving = await page.evaluate(() => performance.now() - window.savingStarted);
    console.log(`rate ${rate}: saved animation, b = 0.24, c = 0.2: ${ms(saving)} from the menu's ` +
      'entry to the download');
    await session.detach();
    await page.close();
  }

  const { page } = await openPage(browser.context, pageUrl);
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

  // The beam run and its paths alone, in a second instance of the page's
  // own module; and the hit curve as the plot's worker scans it.
  await loadSecondCore(page);
  const beamRuns = await page.evaluate(() => {
    const core = globalThis.secondCore;
    const settings = { startup: [2011, 0, 0, 500], strongField: [3592, 216, 0, 500] };
    const result = {};
    for (const [name, positions] of Object.entries(settings)) {
      let runs = 0;
      const start = performance.now();
      while (performance.now() - start < 1000) {
        core._qs_run(...positions);
        ++runs;
      }
      result[name] = (performance.now() - start) / runs;
    }
    return result;
  });
  for (const [name, perRun] of Object.entries(beamRuns)) {
    console.log(`beam run and its paths (WebAssembly), ${name}: ${(perRun * 1000).toFixed(1)} µs a run`);
  }

  const curves = await page.evaluate(() => {
    const core = globalThis.secondCore;
    const positions = 3601;
    const settings = { startup: [0, 0, 500], 'b = 0.24, c = 0.2': [240, 200, 500] };
    const result = {};
    for (const [name, [b, c, target]] of Object.entries(settings)) {
      const whole = [];
      for (let i = 0; i < 15; ++i) {
        // Other settings in between, so that each scan is prepared anew.
        core._qs_scan_hits(b + 1, c, target, 0, 1, 1);
        const start = performance.now();
        core._qs_scan_hits(b, c, target, 0, 1, positions);
        whole.push(performance.now() - start);
      }
      result[name] = whole;
    }
    return result;
  });
  for (const [name, whole] of Object.entries(curves)) {
    console.log(`hit curve (WebAssembly), ${name}: ${ms(median(whole))} for all 3601 ` +
      `positions (fastest ${ms(Math.min(...whole))}, median of ${whole.length})`);
  }
} finally {
  await browser.close();
}
