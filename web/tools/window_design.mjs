// The window's design as the module gives it (qs_window_design, the C++
// tables of sim/window_design.h as JSON), read under node: by the build,
// which lays the page out from it, and by the tests.

import { createRequire } from 'node:module';
import { resolve } from 'node:path';

// `coreFile` is the module's script, quorastel_core.js.
export async function loadWindowDesign(coreFile) {
  const createQuorastelCore = createRequire(import.meta.url)(resolve(coreFile));
  const core = await createQuorastelCore();
  return JSON.parse(core.UTF8ToString(core._qs_window_design()));
}

