// Packs the browser edition into one HTML file that needs nothing else: the
// page's style and layout, its script (bundled by esbuild), the WebAssembly
// module (already a script with the module inside) and both pictures,
// deflated, inline.
//
//   node assemble.mjs --page page/quorastel.html --core quorastel_core.js \
//        --layout window_layout.css --script quorastel_page.js \
//        --field field.bmp --info info.bmp --output quorastel.html
//
// In the page, <link rel="stylesheet" href="X"> and <script src="X"> get the
// file's text: the layout for window_layout.css, the module for
// quorastel_core.js, the bundled script for main.js, otherwise X beside the
// page. A <script type="application/octet-stream" data-picture="field|info">
// gets the picture as base64 of its deflated bytes (zlib format, which the
// browser's DecompressionStream('deflate') unpacks).

import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { parseArgs } from 'node:util';
import { deflateSync, constants } from 'node:zlib';

const { values: options } = parseArgs({
  options: {
    page: { type: 'string' },
    core: { type: 'string' },
    layout: { type: 'string' },
    script: { type: 'string' },
    field: { type: 'string' },
    info: { type: 'string' },
    output: { type: 'string' },
  },
});
for (const name of ['page', 'core', 'layout', 'script', 'field', 'info', 'output']) {
  if (!options[name]) {
    console.error(`assemble.mjs: --${name} is missing`);
    process.exit(2);
  }
}

// What the page names, where the build made it.
const built = {
  'quorastel_core.js': options.core,
  'window_layout.css': options.layout,
  'main.js': options.script,
};
const pageDir = dirname(options.page);
const text = (name) => readFileSync(built[name] ?? join(pageDir, name), 'utf8');

// Text that goes inside a <script> element must not end it early.
function scriptText(script) {
  return script.replace(/<\/script/gi, '<\\/script').replace(/<!--/g, '<\\!--');
}

function packedPicture(file) {
  const bytes = readFileSync(file);
  return deflateSync(bytes, { level: constants.Z_BEST_COMPRESSION }).toString('base64');
}

let html = readFileSync(options.page, 'utf8');
html = html.replace(/<link rel="stylesheet" href="([^"]+)">/g,
  (_, href) => `<style>\n${text(href)}</style>`);
html = html.replace(/<script( type="module")? src="([^"]+)"><\/script>/g,
  (_, type = '', src) => `<script${type}>\n${scriptText(text(src))}\n</script>`);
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
