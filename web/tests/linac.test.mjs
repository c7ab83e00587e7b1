// The linac view in the page, as in the window: off, the page is as it
// was, also after it was on; on, its table and the sliders' values are the
// tracer's --energy lines for the same settings (one table of settings with
// the window's tests, tests/support/linac_cases.json), opened from a link
// with energy=; the address carries the energy while the view is on; an
// energy of one's own is typed or refused; a screen reader hears the
// numbers once the sliders rest.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { kPageUrl, launchBrowser, openPage, setSliders } from './browser.mjs';
import { kTracer, traceArguments } from './tracer.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

const kCases = JSON.parse(readFileSync(
  new URL('../../tests/support/linac_cases.json', import.meta.url), 'utf8')).cases;

// The page's words and its address once the sliders have rested.
const rested = (page) => page.waitForFunction(() =>
  document.getElementById('PaintBox2').dataset.state === 'current' &&
  location.hash.includes('field='));

// What the page shows of the view: the table and the chooser only while
// they show.
const shown = (page) => page.evaluate(() => {
  const $ = (id) => document.getElementById(id);
  const on = !$('LinacTable').hidden && !$('Panel4').hidden;
  return {
    on,
    values: ['Label6', 'Label7', 'Label8', 'Label9'].map((id) => $(id).textContent),
    readOut: $('Label5').textContent,
    cells: on ? [...$('StringGrid1').tBodies[0].rows]
      .map((row) => [...row.cells].map((cell) => cell.textContent)) : [],
    energy: on ? $('ComboBox1').selectedOptions[0]?.textContent : '',
    hash: location.hash,
  };
});

// The tracer's --energy report: each line's name=value pairs, the
// particles' under their number, the rest under 0.
function traced({ energy, ...positions }) {
  const report = {};
  for (const line of execFileSync(kTracer, [...traceArguments(positions), '--energy', energy],
    { encoding: 'utf8' }).trim().split('\n')) {
    const pairs = Object.fromEntries(line.split(' ').map((pair) => pair.split('=')));
    const particle = Number(pairs.particle ?? 0);
    report[particle] = { ...report[particle], ...pairs };
  }
  return report;
}

// The page shows a German number with `decimals` digits after the comma, the
// tracer the same one with a digit more: both rounded from one value.
function sameNumber(shownNumber, tracedNumber, decimals) {
  return Math.abs(Number(shownNumber.replace(',', '.')) - Number(tracedNumber)) <=
    0.55 * 10 ** -decimals + 1e-12;
}

test('off, the page is as it was, also after the view was on; on, the table shows beside the rest', async () => {
  const { page, errors } = await openPage(browser.context);
  await setSliders(page, { field: 2011, dispersion: 240, divergence: 50, target: 500 });
  await rested(page);
  const clip = { x: 0, y: 0, ...await page.evaluate(() => ({
    width: innerWidth, height: innerHeight })) };
  const before = await page.screenshot({ clip });
  const off = await shown(page);
  assert.equal(off.on, false);

  await page.keyboard.press('l'); // the picture menu's "Linac-Größen"
  await page.waitForFunction(() => location.hash.includes('energy=6'));
  const on = await shown(page);
  assert.equal(on.on, true);
  assert.deepEqual(on.values, ['B = 0,484 T', 'Impuls: Schritt 8,0 %, ±16,0 %', 'bis ±39,7 mrad',
    'Zeile 492']);
  assert.equal(on.readOut, off.readOut);
  assert.equal(on.energy, '6 MeV');
  assert.equal(await page.getAttribute('#MenuItem21', 'aria-checked'), 'true');

  await page.keyboard.press('l');
  await page.waitForFunction(() => !location.hash.includes('energy='));
  await rested(page);
  assert.deepEqual(await shown(page), off);
  assert.deepEqual(Buffer.from(await page.screenshot({ clip })), Buffer.from(before));
  assert.deepEqual(errors, []);
  await page.close();
});

test('opened from a link with energy=, the table is the tracer\'s --energy report', async () => {
  for (const c of kCases) {
    const link = `field=${c.field / 1000}&dispersion=${c.dispersion / 1000}` +
      `&divergence=${c.divergence / 1000}&target-top=${c.target - 8}&energy=${c.energy}`;
    const { page, errors } = await openPage(browser.context, `${kPageUrl}#${link}`);
    const { on, values, cells } = await shown(page);
    const report = traced(c);
    assert.equal(on, true, link);
    assert.match(values[0], /^B = [0-9,]+ T$/, link);
    assert.ok(sameNumber(values[0].slice(4, -2), report[0].field_tesla, 3), `${link}: ${values[0]}`);
    cells.forEach(([number, momentum, energy, angle, landing, flight], i) => {
      const electron = report[i + 1];
      const at = `${link}, electron ${i + 1}`;
      assert.equal(number, String(i + 1), at);
      assert.ok(sameNumber(momentum, electron.momentum_mev_c, 3), `${at}: ${momentum}`);
      assert.ok(sameNumber(energy, electron.energy_mev, 3), `${at}: ${energy}`);
      assert.ok(sameNumber(angle, electron.angle_mrad, 1), `${at}: ${angle}`);
      assert.ok(sameNumber(flight, electron.flight_ns, 3), `${at}: ${flight}`);
      // Across the target from its middle column 286, 0.3 mm a pixel.
      if (electron.stop === 'target') {
        const column = Number(electron.end.split(',')[0]);
        assert.ok(Math.abs(Number(landing.replace(',', '.')) - (column - 286) * 0.3) < 0.05 + 1e-9,
          `${at}: ${landing}`);
      } else {
        assert.equal(landing, '–', at);
      }
    });
    assert.deepEqual(errors, [], link);
    await page.close();
  }
});

test('an energy of one\'s own is typed, or refused with a message, and the link keeps it', async () => {
  const { page, errors } = await openPage(browser.context, `${kPageUrl}#energy=6`);
  const choose = (value) => page.evaluate((value) => {
    const chooser = document.getElementById('ComboBox1');
    chooser.value = value;
    chooser.dispatchEvent(new Event('change', { bubbles: true }));
  }, value);
  const enter = async (typed) => {
    await choose('-1');
    await page.waitForSelector('#EnergyEntry[open]');
    assert.equal(await page.textContent('#EnergyEntryPrompt'),
      'Kinetische Energie des mittleren Elektrons in MeV, von 1 bis 25:');
    await page.evaluate((typed) => {
      document.getElementById('EnergyEntryText').value = typed;
    }, typed);
    await page.click('#EnergyEntryOk');
  };
  const before = (await shown(page)).cells;
  await enter('6.5 MeV');
  await page.waitForFunction(() => location.hash.includes('energy=6.5'));
  const own = await shown(page);
  assert.equal(own.energy, '6,5 MeV');
  assert.notDeepEqual(own.cells, before);

  await enter('30');
  await page.waitForSelector('#MessageBox[open]');
  assert.equal(await page.textContent('#MessageHeading'), '„30“ ist keine Energie von 1 bis 25 MeV.');
  await page.click('#MessageOk');
  assert.equal((await shown(page)).energy, '6,5 MeV');

  await choose('900'); // 9 MeV, from the list
  await page.waitForFunction(() => location.hash.includes('energy=9'));
  assert.equal((await shown(page)).energy, '9 MeV');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a screen reader hears the numbers once the sliders rest', async () => {
  const { page, errors } = await openPage(browser.context, `${kPageUrl}#energy=6`);
  await setSliders(page, { field: 2011, dispersion: 120, divergence: 0, target: 500 });
  await page.waitForFunction(() =>
    document.getElementById('Announcement').textContent.includes('Impuls 6,491'));
  // After the hits, in the one live region.
  const told = await page.textContent('#Announcement');
  assert.ok(told.startsWith('5 von 5 Elektronen im Target. Magnetfeld B = 0,484 T für ein '
    + 'mittleres Elektron von 6 MeV. Radius der mittleren Bahn: 4,5 cm.'), told);
  assert.deepEqual(errors, []);
  await page.close();
});

// The beam in motion keeps each electron's own time while the view is on:
// its clock in nanoseconds, 0.00060 ns a step for the central electron at
// 6 MeV (0.18 mm at 0.99692 c, and 0.4 % more where the fixed steps let
// |v| grow), so 20 steps read 0.01 ns; off, the model's time again.
test('the beam in motion keeps the electrons\' own time in nanoseconds', async () => {
  const { page, errors } = await openPage(browser.context, `${kPageUrl}#energy=6`);
  await page.waitForFunction(() => Number(document.getElementById('PaintBox1').dataset.runs) > 0);
  const clock = () => page.textContent('#Label15');
  await page.focus('#ScrollBar1');
  for (let step = 0; step <= 4; ++step) await page.keyboard.press('.');
  assert.equal(await clock(), 't = 0,01 ns');
  await page.keyboard.press('l');
  assert.equal(await clock(), 't = 0,04');
  await page.keyboard.press('l');
  assert.equal(await clock(), 't = 0,01 ns');
  assert.deepEqual(errors, []);
  await page.close();
});
