// Packs the browser edition into one HTML file that needs nothing else:
// the page's style and script modules, the WebAssembly module (already a
// script with the module inside) and both pictures, deflated, inline.
//
//   node assemble.mjs --page page/quorastel.html --core quorastel_core.js \
//        --field field.bmp --info info.bmp --output quorastel.html
//
// In the page, <link rel="stylesheet" href="X"> and <script src="X"> are
// replaced by the file's text, and <script type="module" src="X"> by X and
// every module it imports, each in a scope of its own. A
// <script type="application/octet-stream" data-picture="field|info"> gets
// the picture as base64 of its deflated bytes (zlib format, which the
// browser's DecompressionStream('deflate') unpacks).

import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { parseArgs } from 'node:util';
import { deflateSync, constants } from 'node:zlib';

const { values: options } = parseArgs({
  options: {
    page: { type: 'string' },
    core: { type: 'string' },
    field: { type: 'string' },
    info: { type: 'string' },
    output: { type: 'string' },
  },
});
for (const name of ['page', 'core', 'field', 'info', 'output']) {
  if (!options[name]) {
    console.error(`assemble.mjs: --${name} is missing`);
    process.exit(2);
  }
}

const pageDir = dirname(options.page);

// Text that goes inside a <script> element must not end it early.
function scriptText(text) {
  return text.replace(/<\/script/gi, '<\\/script').replace(/<!--/g, '<\\!--');
}

// The modules reachable from `entry`, each wrapped so that its top-level
// names stay its own; imports become reads of the imported module's
// exports. Only the plain forms are understood:
//   import { a, b as c } from './x.js';
//   export function f / export async function f / export class C /
//   export const x / export let x
function bundle(entry) {
  const order = [];
  const seen = new Map();
  const idOf = (file) => 'module_' + relative(pageDir, file).replace(/[^A-Za-z0-9]/g, '_');

  function visit(file, chain) {
    if (seen.has(file)) {
      if (!seen.get(file)) throw new Error(`import cycle: ${[...chain, file].join(' -> ')}`);
      return;
    }
    seen.set(file, false);
    let source = readFileSync(file, 'utf8');
    const imports = [];
    source = source.replace(
      /^import\s*\{([^}]*)\}\s*from\s*'([^']+)';?[ \t]*$/gm,
      (_, names, from) => {
        const target = join(dirname(file), from);
        imports.push(target);
        const bindings = names
          .split(',')
          .map((name) => name.trim())
          .filter(Boolean)
          .map((name) => name.replace(/\s+as\s+/, ': '));
        return `const { ${bindings.join(', ')} } = ${idOf(target)};`;
      },
    );
    if (/^\s*import\b/m.test(source)) throw new Error(`${file}: an import form that cannot be packed`);
    const exported = [];
    source = source.replace(
      /^export\s+((?:async\s+)?function\*?|class|const|let)\s+([A-Za-z_$][\w$]*)/gm,
      (_, kind, name) => {
        exported.push(name);
        return `${kind} ${name}`;
      },
    );
    if (/^\s*export\b/m.test(source)) throw new Error(`${file}: an export form that cannot be packed`);
    for (const target of imports) visit(target, [...chain, file]);
    order.push(
      `const ${idOf(file)} = (() => {\n${source}\nreturn { ${exported.join(', ')} };\n})();`,
    );
    seen.set(file, true);
  }

  visit(entry, []);
  return order.join('\n');
}

function packedPicture(file) {
  const bytes = readFileSync(file);
  return deflateSync(bytes, { level: constants.Z_BEST_COMPRESSION }).toString('base64');
}

let html = readFileSync(options.page, 'utf8');
html = html.replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, href) => {
  return `<style>\n${readFileSync(join(pageDir, href), 'utf8')}</style>`;
});
html = html.replace(/<script type="module" src="([^"]+)"><\/script>/g, (_, src) => {
  return `<script type="module">\n${scriptText(bundle(join(pageDir, src)))}\n</script>`;
});
html = html.replace(/<script src="([^"]+)"><\/script>/g, (_, src) => {
  const file = src === 'quorastel_core.js' ? options.core : join(pageDir, src);
  return `<script>\n${scriptText(readFileSync(file, 'utf8'))}\n</script>`;
});
html = html.replace(
  /<script type="application\/octet-stream" data-picture="(field|info)"><\/script>/g,
  (_, which) => {
    const base64 = packedPicture(which === 'field' ? options.field : options.info);
    return `<script type="application/octet-stream" data-picture="${which}">${base64}</script>`;
  },
);
for (const leftover of html.matchAll(/<(?:script|link)[^>]+(?:src|href)="[^"]*"/g)) {
  throw new Error(`assemble.mjs: ${leftover[0]} was not packed`);
}

writeFileSync(options.output, html);
console.log(`${options.output}: ${Buffer.byteLength(html)} bytes`);
