// Lays the page out from the window's design: a rule for each control with
// its box in its parent, its font and its colours, and the window's size,
// colour and faces. quorastel.css gives the controls their look and uses
// the custom properties set here.
//
//   node layout_css.mjs --core quorastel_core.js --output window_layout.css

import { writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';

import { loadWindowDesign } from './window_design.mjs';

const px = (value) => `${value}px`;

// The kinds whose words stand on one line as high as the control.
const kOneLineKinds = new Set(['caption', 'valueLabel', 'readOut']);

function controlRule(control) {
  const { left, top, width, height } = control.box;
  const properties = { left: px(left), top: px(top) };
  if (control.kind === 'scrollBar' && control.orientation === 'vertical') {
    // A range input is horizontal: turned a quarter clockwise about its
    // top-left corner and moved right by its thickness, it fills the box
    // with its minimum at the top.
    Object.assign(properties, {
      width: px(height), height: px(width), transform: `translateX(${px(width)}) rotate(90deg)`,
    });
  } else if (control.kind === 'readOut') {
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

function rule(selector, properties) {
  const lines = Object.entries(properties).map(([name, value]) => `  ${name}: ${value};`);
  return `${selector} {\n${lines.join('\n')}\n}\n`;
}

function layoutCss(design) {
  const faces = design.fontFamilies.map((face) => (/\s/.test(face) ? `"${face}"` : face));
  return [
    '/* Made from the window\'s design (sim/window_design.h) by web/tools/layout_css.mjs. */\n',
    rule(':root', {
      '--window': design.window.fill,
      '--face': [...faces, 'sans-serif'].join(', '),
      '--font-size': px(design.window.font.size),
    }),
    rule('#Form1', { width: px(design.framedSize.width), height: px(design.framedSize.height) }),
    ...design.controls.map(controlRule),
  ].join('\n');
}

const { values: options } = parseArgs({
  options: { core: { type: 'string' }, output: { type: 'string' } },
});
if (!options.core || !options.output) {
  console.error('layout_css.mjs: --core and --output are needed');
  process.exit(2);
}
writeFileSync(options.output, layoutCss(await loadWindowDesign(options.core)));
