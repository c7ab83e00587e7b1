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

export function tracedPicture(positions) {
  const folder = mkdtempSync(join(tmpdir(), 'quorastel-trace-'));
  try {
    const png = join(folder, 'run.png');
    execFileSync(kTracer, [...traceArguments(positions), '--png', png], { stdio: 'pipe' });
    return readPng(png);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
