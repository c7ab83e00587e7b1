// Packs the browser edition into one HTML file that needs nothing else: the
// page's style and layout, its script (bundled by esbuild), the module's
// script and its WebAssembly, the translations and the pictures, deflated,
// inline.
//
//   node assemble.mjs --page page/quorastel.html --core quorastel_core.js \
//        --wasm quorastel_core.wasm --tool quorastel_core_tool.js --boundary boundary.json \
//        --design window_design.json \
//        --layout window_layout.css --script quorastel_page.js \
//        --field field.bmp --single-sector single_sector.bmp --texts text_strips.bin \
//        --figure info_figure.bmp \
//        --guide de=teacher-guide.de.md --guide en=teacher-guide.en.md \
//        [--translation quorastel_en.ts ...] --output quorastel.html
//
// In the page, <link rel="stylesheet" href="X"> and <script src="X"> get the
// file's text: the layout for window_layout.css, the module for
// quorastel_core.js, the bundled script for main.js, otherwise X beside the
// page. A <script type="application/octet-stream" data-picture="field"> gets
// the magnet's RGBA pixels (data-width, data-height: the module's node
// edition, --tool, decodes the BMP, so that the page puts them on a canvas
// as they unpack), one with data-picture="single-sector" the second
// built-in magnet's in the same way, one with data-picture="core" the
// module's WebAssembly,
// one with data-picture="texts" the texts over the picture as the desktop
// draws them (files/text_strips.h), one with data-picture="figure" the info
// page's figure in RGBA (the page sets the text round it from the
// translations), each as base64 of its deflated bytes (zlib format, which
// the browser's DecompressionStream('deflate') unpacks).
// <script type="application/json" id="Translations"> gets the catalogues
// converted from the translation files (translations.mjs), one with
// id="StartWords" the words of the window's first paint in each of their
// languages (start_words.mjs), and <noscript data-phrase="NAME"> the page's
// phrase of that name in every language. One with data-picture="guide"
// becomes one such element for each language's teacher's guide, its
// Markdown converted into HTML by the module's node edition
// (files/markdown_html.h), deflated as the pictures are, marked with
// data-language.

import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { deflateSync, constants } from 'node:zlib';

import { Boundary } from '../page/boundary.js';
import { startWords } from './start_words.mjs';
import { readCatalogues } from './translations.mjs';

const { values: options } = parseArgs({
  options: {
    page: { type: 'string' },
    core: { type: 'string' },
    wasm: { type: 'string' },
    tool: { type: 'string' },
    boundary: { type: 'string' },
    design: { type: 'string' },
    layout: { type: 'string' },
    script: { type: 'string' },
    field: { type: 'string' },
    'single-sector': { type: 'string' },
    texts: { type: 'string' },
    figure: { type: 'string' },
    guide: { type: 'string', multiple: true },
    translation: { type: 'string', multiple: true, default: [] },
    output: { type: 'string' },
  },
});
for (const name of ['page', 'core', 'wasm', 'tool', 'boundary', 'design', 'layout', 'script', 'field',
  'single-sector', 'texts', 'figure', 'guide', 'output']) {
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

const packed = (bytes) => deflateSync(bytes, { level: constants.Z_BEST_COMPRESSION }).toString('base64');

// The BMP file's pixels as a canvas takes them, decoded by the module.
const tool = await createRequire(import.meta.url)(resolve(options.tool))();
const layouts = JSON.parse(readFileSync(options.boundary, 'utf8'));
const boundary = new Boundary(tool, layouts);
function rgbaOf(file) {
  const image = boundary.read('PageImage',
    boundary.with([readFileSync(file)], (at, size) => tool._qs_picture_rgba(at, size)));
  if (!image) throw new Error(`assemble.mjs: ${file} is no picture the page can carry`);
  const { width, height, rgba } = image;
  return { width, height, rgba: tool.HEAPU8.subarray(rgba, rgba + width * height * 4) };
}

// The element that carries the picture `file` as `name`, with `attributes`.
function pictureElement(name, file, attributes = '') {
  const { width, height, rgba } = rgbaOf(file);
  return `<script type="application/octet-stream" data-picture="${name}"${attributes} ` +
    `data-width="${width}" data-height="${height}">${packed(rgba)}</script>`;
}

// The files of an option by language: CODE=FILE.
const byLanguage = (option) => options[option].map((pair) => {
  const match = /^([a-zA-Z_]+)=(.+)$/.exec(pair);
  if (!match) throw new Error(`assemble.mjs: --${option} takes LANGUAGE=FILE, not ${pair}`);
  return { language: match[1], file: match[2] };
});

// The teacher's guide in a language as HTML, converted by the module.
function guideHtml(file) {
  return tool.UTF8ToString(boundary.with([readFileSync(file, 'utf8')],
    (at, size) => tool._qs_guide_html(at, size)));
}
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
  () => pictureElement('field', options.field),
);
html = html.replace(
  '<script type="application/octet-stream" data-picture="single-sector"></script>',
  () => pictureElement('single-sector', options['single-sector']),
);
html = html.replace('<script type="application/octet-stream" data-picture="guide"></script>',
  () => byLanguage('guide')
    .map(({ language, file }) => `<script type="application/octet-stream" data-picture="guide" ` +
      `data-language="${language}">${packed(Buffer.from(guideHtml(file), 'utf8'))}</script>`)
    .join('\n'));
html = html.replace(
  '<script type="application/octet-stream" data-picture="texts"></script>',
  () => `<script type="application/octet-stream" data-picture="texts">${packed(readFileSync(options.texts))}</script>`,
);
html = html.replace(
  '<script type="application/octet-stream" data-picture="core"></script>',
  () => `<script type="application/octet-stream" data-picture="core">${packed(readFileSync(options.wasm))}</script>`,
);
html = html.replace('<script type="application/octet-stream" data-picture="figure"></script>',
  () => pictureElement('figure', options.figure));
html = html.replace('<script type="application/json" id="Translations"></script>', () =>
  `<script type="application/json" id="Translations">${jsonText(catalogues)}</script>`,
);
html = html.replace('<script type="application/json" id="StartWords"></script>', () => {
  const design = JSON.parse(readFileSync(options.design, 'utf8'));
  return `<script type="application/json" id="StartWords">${
    jsonText(startWords(tool, layouts, design, catalogues))}</script>`;
});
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
