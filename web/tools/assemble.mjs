// Packs the browser edition into one HTML file that needs nothing else: the
// page's style and layout, its script (bundled by esbuild), the WebAssembly
// module (already a script with the module inside), the translations and
// the pictures, deflated, inline.
//
//   node assemble.mjs --page page/quorastel.html --core quorastel_core.js \
//        --layout window_layout.css --script quorastel_page.js \
//        --field field.bmp --texts text_strips.bin --info de=info.bmp [--info en=info_en.bmp ...] \
//        [--translation quorastel_en.ts ...] --output quorastel.html
//
// In the page, <link rel="stylesheet" href="X"> and <script src="X"> get the
// file's text: the layout for window_layout.css, the module for
// quorastel_core.js, the bundled script for main.js, otherwise X beside the
// page. A <script type="application/octet-stream" data-picture="field"> gets
// the picture, one with data-picture="texts" the texts over the picture as
// the desktop draws them (files/text_strips.h), as base64 of its deflated bytes (zlib format, which the
// browser's DecompressionStream('deflate') unpacks); one with
// data-picture="info" becomes one such element for each language's info
// picture, marked with data-language. <script type="application/json"
// id="Translations"> gets the catalogues converted from the translation
// files (translations.mjs), and <noscript data-phrase="NAME"> the page's
// phrase of that name in every language.

import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { parseArgs } from 'node:util';
import { deflateSync, constants } from 'node:zlib';

import { readCatalogues } from './translations.mjs';

const { values: options } = parseArgs({
  options: {
    page: { type: 'string' },
    core: { type: 'string' },
    layout: { type: 'string' },
    script: { type: 'string' },
    field: { type: 'string' },
    texts: { type: 'string' },
    info: { type: 'string', multiple: true },
    translation: { type: 'string', multiple: true, default: [] },
    output: { type: 'string' },
  },
});
for (const name of ['page', 'core', 'layout', 'script', 'field', 'texts', 'info', 'output']) {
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

// The info pictures by language: CODE=FILE.
const infoPictures = options.info.map((pair) => {
  const match = /^([a-zA-Z_]+)=(.+)$/.exec(pair);
  if (!match) throw new Error(`assemble.mjs: --info takes LANGUAGE=FILE, not ${pair}`);
  return { language: match[1], file: match[2] };
});
const catalogues = readCatalogues(options.translation);

// JSON that no HTML parser reads as markup.
function jsonText(value) {
  return JSON.stringify(value).replace(/</g, '\\u003c');
}

function escapeHtml(words) {
  return words.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

let html = readFileSync(options.page, 'utf8');
html = html.replace(/<link rel="stylesheet" href="([^"]+)">/g,
  (_, href) => `<style>\n${text(href)}</style>`);
html = html.replace(/<script((?: id="[^"]+")?(?: type="module")?) src="([^"]+)"><\/script>/g,
  (_, attributes, src) => `<script${attributes}>\n${scriptText(text(src))}\n</script>`);
html = html.replace(
  '<script type="application/octet-stream" data-picture="field"></script>',
  () => `<script type="application/octet-stream" data-picture="field">${packedPicture(options.field)}</script>`,
);
html = html.replace(
  '<script type="application/octet-stream" data-picture="texts"></script>',
  () => `<script type="application/octet-stream" data-picture="texts">${packedPicture(options.texts)}</script>`,
);
html = html.replace('<script type="application/octet-stream" data-picture="info"></script>', () =>
  infoPictures
    .map(({ language, file }) =>
      `<script type="application/octet-stream" data-picture="info" data-language="${language}">` +
      `${packedPicture(file)}</script>`)
    .join('\n'),
);
html = html.replace('<script type="application/json" id="Translations"></script>', () =>
  `<script type="application/json" id="Translations">${jsonText(catalogues)}</script>`,
);
// Every language that has translated it says it; German always does.
html = html.replace(/<noscript data-phrase="([^"]+)"><\/noscript>/g, (_, name) => {
  const notices = Object.entries(catalogues).flatMap(([language, phrases]) => {
    const phrase = phrases.find((p) => p[0] === 'BrowserPage' && p[1] === name);
    return phrase ? [`<p lang="${language}">${escapeHtml(phrase[3])}</p>`] : [];
  });
  if (notices.length === 0) throw new Error(`assemble.mjs: no page phrase named "${name}"`);
  return `<noscript><div class="notice">${notices.join('')}</div></noscript>`;
});
for (const leftover of html.matchAll(/<(?:script|link)[^>]+(?:src|href)="[^"]*"/g)) {
  throw new Error(`assemble.mjs: ${leftover[0]} was not packed`);
}

writeFileSync(options.output, html);
console.log(`${options.output}: ${Buffer.byteLength(html)} bytes`);
