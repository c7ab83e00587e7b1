// Writes the window's design for the page when it is built: the JSON that
// its script is bundled with, and its layout stylesheet, a rule for each
// control with its box in its parent, its font and its colours, and the
// window's size, colour and faces. quorastel.css gives the controls their
// look and uses the custom properties set here.
//
//   node design_files.mjs --module window_design.js \
//        --json window_design.json --css window_layout.css
//
// The JSON comes from the C++ tables of view/window_design.h, through the
// module that tools/window_design_json.cpp is compiled into.

import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';

const px = (value) => `${value}px`;

// The kinds whose words stand on one line as high as the control.
const kOneLineKinds = new Set(['caption', 'valueLabel', 'readOut', 'hitReadOut']);

function rule(selector, properties) {
  const lines = Object.entries(properties).map(([name, value]) => `  ${name}: ${value};`);
  return `${selector} {\n${lines.join('\n')}\n}\n`;
}

function controlRule(control) {
  const { left, top, width, height } = control.box;
  const properties = { left: px(left), top: px(top) };
  if (control.kind === 'scrollBar') {
    const vertical = control.orientation === 'vertical';
    Object.assign(properties, {
      width: px(width), height: px(height), '--thickness': px(vertical ? width : height),
    });
    // A range input in a vertical writing mode is upright, its minimum at
    // the top, for the eye and for a screen reader alike (a turned one is
    // still horizontal to the browser's accessibility tree).
    if (vertical) properties['writing-mode'] = 'vertical-lr';
  } else if (control.kind === 'readOut' || control.kind === 'speedLegend') {
    properties.height = px(height); // as wide as its text
  } else {
    Object.assign(properties, { width: px(width), height: px(height) });
  }
  properties['font-size'] = px(control.font.size);
  properties['font-weight'] = control.font.bold ? 'bold' : 'normal';
  if (kOneLineKinds.has(control.kind)) properties['line-height'] = px(height);
  if (control.fill) properties['background-color'] = control.fill;
  if (control.kind === 'shape') {
    if (control.ink) properties['border-color'] = control.ink;
  } else if (control.ink) {
    properties.color = control.ink;
  }
  return rule(`#${control.name}`, properties);
}

// The design's numbers that the portrait layout of quorastel.css arranges
// the slider panel by: a horizontal slider's length and thickness, the
// upright one's thickness, a caption's height, and the panel's inset, its
// sliders' left edge.
function portraitProperties(design) {
  const box = (name) => design.controls.find((control) => control.name === name).box;
  return {
    '--slider-length': px(box('ScrollBar1').width),
    '--slider-thickness': px(box('ScrollBar1').height),
    '--upright-thickness': px(box('ScrollBar3').width),
    '--caption-height': px(box('Label1').height),
    '--panel-inset': px(box('ScrollBar1').left),
  };
}

// The rows of the times of flight (PaintBox4): in each, the electron's
// number, its colour's swatch and its time, where the design puts them.
function flightTimeRules({ flightTimeRow: row }) {
  const placed = ({ box: { left, top, width, height } }) => ({
    left: px(left), top: px(top), width: px(width), height: px(height),
  });
  return [
    rule('#PaintBox4 > li', { height: px(row.height) }),
    rule('#PaintBox4 .number', { ...placed(row.number), 'line-height': px(row.number.box.height) }),
    rule('#PaintBox4 .swatch', placed(row.swatch)),
    rule('#PaintBox4 .time', { left: px(row.textLeft), top: '0', 'line-height': px(row.height) }),
  ];
}

function layoutCss(design) {
  const faces = design.fontFamilies.map((face) => (/\s/.test(face) ? `"${face}"` : face));
  return [
    '/* Made from the window\'s design (view/window_design.h) by web/tools/design_files.mjs. */\n',
    rule(':root', {
      '--window': design.window.fill,
      '--face': [...faces, 'sans-serif'].join(', '),
      '--font-size': px(design.window.font.size),
      '--side-panel-padding': px(design.sidePanel.padding),
      '--side-panel-gap': px(design.sidePanel.gap),
      ...portraitProperties(design),
    }),
    rule('#Form1', { width: px(design.framedSize.width), height: px(design.framedSize.height) }),
    // Wider by the side panel while it shows (fit.js).
    rule('#Form1.with-side-panel', { width: px(design.framedSizeWithSidePanel.width) }),
    ...design.controls.map(controlRule),
    ...flightTimeRules(design),
  ].join('\n');
}

const { values: options } = parseArgs({
  options: { module: { type: 'string' }, json: { type: 'string' }, css: { type: 'string' } },
});
for (const name of ['module', 'json', 'css']) {
  if (!options[name]) {
    console.error(`design_files.mjs: --${name} is missing`);
    process.exit(2);
  }
}
const createWindowDesign = createRequire(import.meta.url)(resolve(options.module));
const module = await createWindowDesign();
const design = JSON.parse(module.UTF8ToString(module._qs_window_design()));
writeFileSync(options.json, `${JSON.stringify(design, null, 2)}\n`);
writeFileSync(options.css, layoutCss(design));
