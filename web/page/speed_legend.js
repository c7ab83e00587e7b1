// The legend of the paths' colours by speed on its canvas, PaintBox3, as
// the module lays it out (view/path_colours.h) for its words' widths: the
// word for slow, the five colours, slowest first, the word for fast.

import design from 'window_design.json';

const { font } = design.controls.find(({ name }) => name === 'PaintBox3');
const faces = design.fontFamilies.map((face) => `"${face}"`).concat('sans-serif').join(', ');
const cssFont = `${font.bold ? 'bold ' : ''}${font.size}px ${faces}`;

export class SpeedLegend {
  constructor(canvas) {
    this.canvas = canvas;
    this.core = null; // the module, which lays it out
    this.resolution = 1; // device pixels for each of the legend's
  }

  // The page is shown `scale` times its designed size.
  setScale(scale) {
    this.resolution = Math.max(1, Math.ceil(scale * devicePixelRatio));
    this.draw();
  }

  // Its words in the module's language, and its size to fit them; nothing
  // before there is the module.
  draw(core = this.core) {
    this.core = core;
    if (!core) return;
    const words = [0, 1].map((which) => this.core.speedLegendWord(which));
    const context = this.canvas.getContext('2d');
    context.font = cssFont;
    const [slow, fast] = words.map((word) => Math.ceil(context.measureText(word).width));
    const legend = this.core.speedLegend(slow, fast);
    this.canvas.style.width = `${legend.width}px`;
    this.canvas.width = legend.width * this.resolution;
    this.canvas.height = legend.height * this.resolution;
    context.setTransform(this.resolution, 0, 0, this.resolution, 0, 0);
    for (const { left, top, width, height, colour } of legend.fills) {
      context.fillStyle = colour;
      context.fillRect(left, top, width, height);
    }
    context.font = cssFont;
    context.fillStyle = 'black';
    context.textBaseline = 'middle';
    legend.words.forEach((box, i) => context.fillText(words[i], box.left, box.top + box.height / 2));
    this.canvas.dataset.words = words.join(' ');
  }
}
