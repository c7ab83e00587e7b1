// The module's export list (web/module/exports.txt), which the build hands
// to Emscripten, is exactly what the page's code calls: no export that only
// a test or a tool would use, and no call of a function the module does not
// export. The packed module exports the list and nothing of the program's
// own besides.

import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { kPage } from './browser.mjs';

const kWeb = join(dirname(fileURLToPath(import.meta.url)), '..');

const listed = readFileSync(join(kWeb, 'module/exports.txt'), 'utf8').split('\n')
  .filter((line) => /^[a-z_0-9]+$/.test(line));

// Every `module._NAME(` or `core._NAME(` that the page's scripts write.
function calledByPage() {
  const called = new Set();
  for (const file of readdirSync(join(kWeb, 'page')).filter((name) => name.endsWith('.js'))) {
    const source = readFileSync(join(kWeb, 'page', file), 'utf8');
    for (const [, name] of source.matchAll(/\._((?:qs_)?[a-z][a-z_0-9]*)\(/g)) called.add(name);
  }
  return called;
}

test('the page calls every export, and nothing else of the module', () => {
  const called = calledByPage();
  assert.deepEqual(listed.filter((name) => !called.has(name)), [], 'exported, never called');
  assert.deepEqual([...called].filter((name) => !listed.includes(name)).sort(), [],
    'called, not exported');
  assert.equal(new Set(listed).size, listed.length, 'each listed once');
});

test('the packed module exports the list', () => {
  // The WebAssembly's own export names are minified; its script hands each
  // function on to the page by the name the page calls.
  const script = readFileSync(join(dirname(kPage), 'quorastel_core.js'), 'utf8');
  const exported = [...script.matchAll(/Module\["_([a-z_0-9]+)"\] *=/g)].map(([, name]) => name);
  assert.deepEqual([...new Set(exported.filter((name) => !name.startsWith('_')))].sort(), [...listed].sort());
});
