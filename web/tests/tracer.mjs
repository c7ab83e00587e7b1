// The command-line tracer's picture of a run, the reference for the page's
// paths: it draws them with the window's own painter.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { readPng } from './pictures.mjs';

export const kTracer = resolve(
  process.env.QUORASTEL_TRACE ??
    new URL('../../build/trace/quorastel-trace', import.meta.url).pathname,
);

// Slider positions as the tracer's options: thousandths, and the target's
// top as a picture row.
export function traceArguments({ field, dispersion, divergence, target }) {
  return [
    '--field', String(field / 1000),
    '--dispersion', String(dispersion / 1000),
    '--divergence', String(divergence / 1000),
    '--target-top', String(target - 8),
  ];
}

// The tracer's --scan for these positions of the other sliders: for each
// field slider position, a mask with bit i set when particle i + 1 ends in
// the target (the columns p1 to p5, between the hits and the loops).
export function tracedScan({ dispersion, divergence, target }) {
  const [, ...rows] = execFileSync(kTracer, [
    '--scan', ...traceArguments({ field: 0, dispersion, divergence, target }).slice(2),
  ], { encoding: 'utf8' }).trim().split('\n');
  return rows.map((row) => row.split(',').slice(2, 7)
    .reduce((mask, hit, i) => mask | (Number(hit) << i), 0));
}

// The hits and the spot width that the tracer reports for a run.
export function tracedHits(positions) {
  const report = execFileSync(kTracer, traceArguments(positions), { encoding: 'utf8' });
  const value = (name) => report.match(new RegExp(`^${name}=(\\w+)$`, 'm'))[1];
  const width = value('spot_width');
  return { count: Number(value('hits')), spotWidth: width === 'none' ? null : Number(width) };
}

// The tracer's picture of a run; with `options` such as ['--colours'].
export function tracedPicture(positions, options = []) {
  const folder = mkdtempSync(join(tmpdir(), 'quorastel-trace-'));
  try {
    const png = join(folder, 'run.png');
    execFileSync(kTracer, [...traceArguments(positions), '--png', png, ...options],
      { stdio: 'pipe' });
    return readPng(png);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The tracer's points of a run, a list of [x, y] for each particle: where
// it is at each step, as --points prints them.
export function tracedPoints(positions) {
  const [, ...rows] = execFileSync(kTracer, [...traceArguments(positions), '--points'],
    { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 }).trim().split('\n');
  const points = [[], [], [], [], []];
  for (const row of rows) {
    const [particle, , x, y] = row.split(',').map(Number);
    points[particle - 1].push([x, y]);
  }
  return points;
}

// The tracer's --animation of a run, written to `file`.
export function traceAnimation(positions, file) {
  execFileSync(kTracer, [...traceArguments(positions), '--animation', file], { stdio: 'pipe' });
}
