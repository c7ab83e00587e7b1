// A lesson in the page, against the tracer: each experiment from the
// picture's menu (its run, its screen, its card and its link), the
// measuring screen's crossings dragged and moved by keys, the plot's band
// and the value under the pointer, the record and the hit curve as files,
// and the teacher's guide with its links.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { kPageUrl, kWindowDesign, launchBrowser, openPage as openAnyPage, setSliders }
  from './browser.mjs';
import { kTracer, traceArguments } from './tracer.mjs';

const kExperiments = ['band', 'single-sector', 'achromatic', 'divergence', 'focus', 'loops'];

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

// The tracer's report for these arguments, as NAME=VALUE lines.
function traced(args) {
  const report = execFileSync(kTracer, args, { encoding: 'utf8' });
  return Object.fromEntries(report.trim().split('\n').filter((line) => !line.startsWith('particle='))
    .map((line) => line.split('=')));
}

// A page as wide as the window with its side panel, at scale 1.
async function openPage(context, url) {
  const opened = await openAnyPage(context, url);
  await opened.page.setViewportSize(kWindowDesign.framedSizeWithSidePanel);
  return opened;
}

// Chooses the picture menu's entry `id` as a user would, by the mouse.
async function choose(page, ...ids) {
  await page.click('#Image1', { button: 'right', position: { x: 600, y: 500 } });
  for (const id of ids) await page.click(`#${id}`);
}

const screenOf = (page) => page.evaluate(() => {
  const screen = document.getElementById('PaintBox5');
  return screen.hidden ? null : { line: Number(screen.getAttribute('aria-valuenow')),
    crossings: screen.dataset.crossings, value: screen.getAttribute('aria-valuetext') };
});

test('every experiment from the menu: its run, its screen, its card and its link', async () => {
  const { page, errors } = await openPage(browser.context);
  for (const [index, name] of kExperiments.entries()) {
    await choose(page, 'MenuItem13', `MenuItem13_${index}`);
    await page.waitForFunction((name) => location.hash.startsWith(`#experiment=${name}&`), name);
    const report = traced(['--experiment', name]);
    assert.equal(await page.textContent('#Label10'), `Im Target: ${report.hits} von 5`, name);
    const screen = await screenOf(page);
    assert.equal(screen?.line ?? null, report.screen_row ? Number(report.screen_row) : null, name);
    if (screen) assert.equal(screen.crossings, report.crossings, name);
    assert.equal(await page.textContent('#Label17'), await page.textContent(`#MenuItem13_${index}`));
    assert.ok(!await page.isHidden('#TaskCard'));
    // The tracer's report of the link's settings is the run on show.
    const link = new URLSearchParams((await page.evaluate(() => location.hash)).slice(1));
    const settings = ['field', 'dispersion', 'divergence', 'target-top']
      .flatMap((key) => [`--${key}`, link.get(key)]);
    assert.deepEqual(traced(['--experiment', name, ...settings]).hits, report.hits);
  }
  // The single sector, then the built-in magnet: the three sectors again.
  await choose(page, 'MenuItem13', 'MenuItem13_1');
  assert.equal(await page.getAttribute('#MenuItem4', 'aria-disabled'), null);
  await choose(page, 'MenuItem4');
  assert.equal(await page.getAttribute('#MenuItem4', 'aria-disabled'), 'true');
  // Esc closes the card, and the link no longer names the experiment.
  await page.keyboard.press('Escape');
  assert.ok(await page.isHidden('#TaskCard'));
  await page.waitForFunction(() => !location.hash.includes('experiment='));
  assert.deepEqual(errors, []);
  await page.close();
});

test('a link opens an experiment with its settings on top', async () => {
  const { page, errors } = await openPage(browser.context,
    `${kPageUrl}#experiment=focus&target-top=492`);
  assert.equal(await page.textContent('#Label9'), 'Zeile 492');
  assert.equal(await page.textContent('#Label11'), 'Fleckbreite 41 px');
  assert.ok(!await page.isHidden('#TaskCard'));
  await page.close();
  const refused = await openPage(browser.context, `${kPageUrl}#experiment=nope`);
  assert.ok((await refused.page.textContent('#LinkNotice')).includes('experiment=nope'));
  assert.ok((await refused.page.getAttribute('#LinkNotice', 'title')).includes(
    'is not one of the experiments: band, single-sector'));
  assert.deepEqual([...errors, ...refused.errors], []);
  await refused.page.close();
});

// A table of settings and screens, each screen dragged onto its line by
// the mouse: the marks and the table say what the tracer's --screen-row
// or --screen-column says.
test('the screen\'s crossings against the tracer, dragged and moved by keys', async () => {
  const { page, errors } = await openPage(browser.context);
  const cases = [
    { positions: { field: 2011, dispersion: 240, divergence: 0, target: 500 }, row: 361 },
    { positions: { field: 2011, dispersion: 0, divergence: 100, target: 500 }, row: 262 },
    { positions: { field: 2011, dispersion: 0, divergence: 100, target: 500 }, column: 200 },
    { positions: { field: 1500, dispersion: 120, divergence: 50, target: 400 }, column: 470 },
  ];
  await page.keyboard.press('s');
  assert.equal((await screenOf(page)).line, 400);
  for (const { positions, row, column } of cases) {
    await setSliders(page, positions);
    const vertical = column !== undefined;
    const orientation = await page.getAttribute('#PaintBox5', 'data-orientation');
    if ((orientation === 'vertical') !== vertical) await page.keyboard.press('Shift+S');
    const line = vertical ? column : row;
    // From the grip's middle to the line's middle in the picture, however
    // it is scaled.
    const { grip, picture, scale } = await page.evaluate(() => {
      const box = document.getElementById('PaintBox5').getBoundingClientRect();
      const image = document.getElementById('Image1');
      const shown = image.getBoundingClientRect();
      return { grip: { x: box.left + box.width / 2, y: box.top + box.height / 2 },
        picture: shown, scale: shown.width / image.offsetWidth };
    });
    const to = picture[vertical ? 'left' : 'top'] + (line + 0.5) * scale;
    await page.mouse.move(grip.x, grip.y);
    await page.mouse.down();
    await page.mouse.move(vertical ? to : grip.x, vertical ? grip.y : to);
    await page.mouse.up();
    const screen = await screenOf(page);
    assert.equal(screen.line, line);
    const report = traced([...traceArguments(positions), vertical ? '--screen-column' : '--screen-row',
      String(line)]);
    assert.equal(screen.crossings, report.crossings);
    const width = report.screen_width === 'none' ? '–' : `${report.screen_width} px`;
    const cells = await page.$$eval('#StringGrid2 td', (tds) => tds.map((td) => td.textContent));
    assert.deepEqual(cells.filter((_, i) => i % 2 === 1),
      [...report.crossings.split(',').map((at) => (at === 'none' ? '–' : at)), width]);
  }
  // Keys while it has the focus: up a row, ten more, to the last column.
  await page.focus('#PaintBox5');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('PageUp');
  assert.equal((await screenOf(page)).line, 459);
  await page.keyboard.press('End');
  assert.equal((await screenOf(page)).line, 719);
  assert.match((await screenOf(page)).value, /^Schirm auf Spalte 719/);
  await page.keyboard.press('s');
  assert.equal(await screenOf(page), null);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the plot names its band and the value under the pointer, as --scan has them', async () => {
  const { page, errors } = await openPage(browser.context);
  await page.waitForSelector('#PaintBox2[data-state="current"]');
  const [, ...rows] = execFileSync(kTracer, ['--scan'], { encoding: 'utf8' }).trim().split('\n');
  const scan = rows.map((row) => row.split(','));
  // The widest band of clean hits.
  let best = null;
  let start = null;
  scan.forEach(([, hits, , , , , , loops], position) => {
    const clean = Number(hits) > Number(loops);
    if (clean && start === null) start = position;
    if ((!clean || position === scan.length - 1) && start !== null) {
      const end = clean ? position : position - 1;
      if (!best || end - start > best[1] - best[0]) best = [start, end];
      start = null;
    }
  });
  const field = (position) => (position / 1000).toFixed(3).replace('.', ',');
  assert.equal(await page.getAttribute('#PaintBox2', 'data-caption-row'),
    `Treffer über B  ${field(best[0])} – ${field(best[1])}`);
  // Over the plot at a strong field, without a press: its hits after a loop.
  const box = await page.evaluate(() => {
    const { left, top } = document.getElementById('PaintBox2').getBoundingClientRect();
    return { left, top };
  });
  await page.mouse.move(box.left + 20 + 276, box.top + 30);
  await page.waitForFunction(() => document.getElementById('PaintBox2').dataset.pointer !== '');
  const position = Number(await page.getAttribute('#PaintBox2', 'data-pointer'));
  const [, hits, , , , , , loops] = scan[position];
  const words = Number(loops) > 0
    ? `B = ${field(position)}: ${hits} von 5 im Target, davon ${loops} nach einer Schleife`
    : `B = ${field(position)}: ${hits} von 5 im Target`;
  await page.waitForFunction((words) =>
    document.getElementById('PaintBox2').dataset.captionRow === words, words);
  assert.equal(await page.textContent('#Label6'), 'B = 2,011'); // pointing sets nothing
  assert.deepEqual(errors, []);
  await page.close();
});

test('the record and the hit curve as files, against the tracer', async () => {
  const { page, errors } = await openPage(browser.context);
  const first = { field: 2011, dispersion: 240, divergence: 0, target: 500 };
  const second = { field: 2100, dispersion: 120, divergence: 30, target: 380 };
  await setSliders(page, first);
  await page.keyboard.press('m');
  await page.keyboard.press('s');
  await setSliders(page, second);
  await page.click('#Button11');
  assert.equal(await page.$$eval('#StringGrid3 tbody tr', (trs) => trs.length), 2);
  const download = async (click) => {
    const [file] = await Promise.all([page.waitForEvent('download'), click()]);
    return { name: file.suggestedFilename(), text: readFileSync(await file.path(), 'utf8') };
  };
  const record = await download(() => page.click('#Button14'));
  assert.equal(record.name, 'Messreihe.csv');
  const [header, ...lines] = record.text.trim().split('\n');
  assert.equal(header, 'field,dispersion,divergence,target_top,hits,spot_width_px,screen_row,' +
    'screen_column,crossing_p1,crossing_p2,crossing_p3,crossing_p4,crossing_p5,screen_width_px');
  for (const [i, { positions, screen }] of [{ positions: first }, { positions: second, screen: 400 }]
    .entries()) {
    const report = traced([...traceArguments(positions),
      ...(screen ? ['--screen-row', String(screen)] : [])]);
    const cells = lines[i].split(',');
    assert.deepEqual(cells.slice(4, 6), [report.hits, report.spot_width === 'none' ? '' : report.spot_width]);
    assert.equal(cells[6], screen ? String(screen) : '');
    if (screen) assert.equal(cells.slice(8, 13).join(','), report.crossings.replaceAll('none', ''));
  }
  // Deleting the chosen row, then the newest.
  await page.click('#StringGrid3 tbody tr:first-child td');
  await page.click('#Button12');
  assert.equal(await page.$$eval('#StringGrid3 tbody td:first-child',
    (tds) => tds.map((td) => td.textContent)).then((cells) => cells.join()), '2,100');

  await page.waitForSelector('#PaintBox2[data-state="current"]');
  const curve = await download(() => choose(page, 'MenuItem17'));
  assert.equal(curve.name, 'Trefferkurve.csv');
  assert.equal(curve.text, execFileSync(kTracer,
    ['--scan', ...traceArguments(second).slice(2)], { encoding: 'utf8' }));

  // In the linac view the screen's table counts in millimetres, and a row
  // carries the run's real numbers as the tracer's --energy prints them.
  await choose(page, 'MenuItem21');
  await setSliders(page, first);
  await page.keyboard.press('m');
  const args = [...traceArguments(first), '--screen-row', '400', '--energy', '6'];
  const report = traced(args);
  const particles = execFileSync(kTracer, args, { encoding: 'utf8' }).split('\n')
    .filter((line) => line.includes(' flight_ns='))
    .map((line) => Object.fromEntries(line.split(' ').map((pair) => pair.split('='))));
  const millimetres = (pixels) => (Number(pixels) * 0.3).toFixed(1);
  const crossings = report.crossings.split(',');
  const screenCells = await page.$$eval('#StringGrid2 td', (tds) => tds.map((td) => td.textContent));
  assert.deepEqual(screenCells.filter((_, i) => i % 2 === 1),
    [...crossings, report.screen_width].map((at) => `${millimetres(at).replace('.', ',')} mm`));
  assert.equal(await page.textContent('#StringGrid2 th:nth-child(2)'), 'vom linken Rand');
  const linacRecord = await download(() => page.click('#Button14'));
  const [linacHeader, , linacLine] = linacRecord.text.trim().split('\n');
  const names = linacHeader.split(',');
  const row = Object.fromEntries(linacLine.split(',').map((cell, i) => [names[i], cell]));
  assert.equal(row.energy_mev, particles[2].energy_mev);
  assert.equal(row.field_tesla, report.field_tesla);
  assert.equal(row.spot_width_mm, millimetres(report.spot_width));
  particles.forEach(({ flight_ns }, i) => {
    assert.equal(row[`flight_ns_p${i + 1}`], flight_ns);
    assert.equal(row[`crossing_mm_p${i + 1}`], millimetres(crossings[i]));
  });
  assert.equal(row.screen_width_mm, millimetres(report.screen_width));
  // The table: the same columns, headed in the page's language.
  const headings = await page.$$eval('#StringGrid3 th', (ths) => ths.map((th) => th.textContent));
  assert.equal(headings.length, names.length);
  assert.equal(headings.at(-1), 'Flugzeit Elektron 5 (ns)');
  assert.equal(await page.textContent('#StringGrid3 tbody tr:last-child td:last-child'),
    row.flight_ns_p5.replace('.', ','));
  // Off, in pixels again.
  await choose(page, 'MenuItem21');
  assert.equal(await page.textContent('#StringGrid2 th:nth-child(2)'), 'Spalte');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the teacher\'s guide: its links lead to its headings and to the other language', async () => {
  const { page, errors } = await openPage(browser.context);
  await choose(page, 'MenuItem19');
  await page.waitForSelector('#GuideBox[open]');
  assert.equal(await page.textContent('#GuideText h1'),
    'Quorastel im Unterricht: Leitfaden für Lehrkräfte');
  const missing = await page.$$eval('#GuideText a[href^="#"]', (links) => links
    .map((link) => link.getAttribute('href').slice(1))
    .filter((id) => !document.getElementById(id)));
  assert.deepEqual(missing, []);
  await page.click('#GuideText a[href="teacher-guide.en.md"]');
  assert.equal(await page.getAttribute('#GuideText', 'data-language'), 'en');
  await page.click('#GuideClose');
  assert.ok(await page.isHidden('#GuideBox'));
  assert.deepEqual(errors, []);
  await page.close();
});
