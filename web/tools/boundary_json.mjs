// Writes boundary.json, which the page's script is bundled with: the structs
// that cross between the page and the module, their fields' names, places
// and types, as web/module/boundary.h describes them once; web/page/
// boundary.js reads and writes them by it. The module's node edition
// (quorastel_core_tool.js) says them.
//
//   node boundary_json.mjs --module quorastel_core_tool.js --output boundary.json

import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';

const { values: options } = parseArgs({
  options: { module: { type: 'string' }, output: { type: 'string' } },
});
for (const name of ['module', 'output']) {
  if (!options[name]) {
    console.error(`boundary_json.mjs: --${name} is missing`);
    process.exit(2);
  }
}
const module = await createRequire(import.meta.url)(resolve(options.module))();
const layouts = JSON.parse(module.UTF8ToString(module._qs_boundary_json()));
writeFileSync(options.output, `${JSON.stringify(layouts, null, 2)}\n`);
