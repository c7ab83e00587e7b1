// The hit curve's plot "Treffer über B" on its canvas, as the module
// describes it (view/hit_curve_plot.h): rectangles from the module, the labels'
// places from the window's design, their words from the module, with its
// widest band's edges in numbers and, while the pointer is over it or
// pressed in it, the value there. The plot without its marker and its
// caption's row is drawn once for each curve; the marker and the row go
// over it at the next frame whenever the field or the pointer moves, so
// that a slider's input event does no drawing of it.

import design from 'window_design.json';

// hitcurveplot::Label::Caption, as the module numbers the labels.
const kCaption = 0;

const faces = design.fontFamilies.map((face) => `"${face}"`).concat('sans-serif').join(', ');

// `text` in its place: its box, its line centred from top to bottom and
// aligned from side to side.
function write(context, { box, align, font, ink }, text) {
  context.font = `${font.bold ? 'bold ' : ''}${font.size}px ${faces}`;
  context.fillStyle = ink;
  context.textBaseline = 'middle';
  context.textAlign = align === 'centre' ? 'center' : align;
  const x = { left: box.left, centre: box.left + box.width / 2, right: box.left + box.width }[align];
  context.fillText(text, x, box.top + box.height / 2);
}

function fill(context, rectangles) {
  for (const { left, top, width, height, colour } of rectangles) {
    context.fillStyle = colour;
    context.fillRect(left, top, width, height);
  }
}

export class HitCurvePlot {
  // The plot's words come from `words` (the start words, later the
  // module); it draws once it has the module (useCore).
  constructor(canvas, words) {
    this.canvas = canvas;
    this.words = words;
    this.core = null;
    this.box = design.controls.find(({ name }) => name === canvas.id).box;
    this.pending = true; // until the first curve comes
    this.unavailable = null; // { text, description } where the browser cannot compute it
    this.marker = 0;
    this.pointer = null; // the field slider position under the pointer, while it is over the plot
    this.resolution = 0; // device pixels for each of the plot's
    this.plot = document.createElement('canvas'); // all but the marker
    this.plotCurrent = false;
    this.frame = 0;
    this.retranslate();
  }

  // Its words in the page's language.
  retranslate() {
    this.canvas.setAttribute('aria-label', this.words.plotLabel(kCaption));
    this.changed();
  }

  useCore(core) {
    this.core = this.words = core;
    this.changed();
  }

  // The page is shown `scale` times its designed size: the canvas gets as
  // many device pixels, so that the words stay sharp.
  setScale(scale) {
    const resolution = Math.max(1, Math.ceil(scale * devicePixelRatio));
    if (resolution === this.resolution) return;
    this.resolution = resolution;
    this.canvas.width = this.plot.width = this.box.width * resolution;
    this.canvas.height = this.plot.height = this.box.height * resolution;
    this.plotCurrent = false;
    this.draw();
  }

  // The hits at every field slider position, for the settings on show, and
  // which of them came after a loop.
  setCurve(hits, loops) {
    this.core.setPlotCurve(hits, loops);
    this.pending = false;
    this.canvas.dataset.curve = Array.from(hits, (mask) => {
      let count = 0;
      for (let bits = mask; bits; bits >>= 1) count += bits & 1;
      return count;
    }).join('');
    this.changed();
  }

  // The curve cannot be computed in this browser: the plot says so, in
  // `words` ({ text, description } in the page's language), for good.
  setUnavailable(words) {
    this.unavailable = words;
    this.changed();
  }

  // The settings have changed; the curve on show is no longer theirs.
  setPending() {
    if (this.pending) return;
    this.pending = true;
    this.changed();
  }

  // The pointer is over the plot at field slider position `position`, or
  // (null) no longer.
  setPointer(position) {
    if (position === this.pointer) return;
    this.pointer = position;
    this.drawSoon();
  }

  // What the caption's row says now: { pointer } the value under the
  // pointer, or { caption, band } the caption and the widest band's edges.
  captionRowWords() {
    if (this.pointing()) return { pointer: this.core.plotPointer(this.pointer) };
    return { caption: this.words.plotLabel(kCaption),
      band: this.core && !this.pending ? this.core.plotBandEdges() : '' };
  }

  // The same as one line of text.
  captionRowText({ pointer, caption, band }) {
    return pointer ?? (band ? `${caption}  ${band}` : caption);
  }

  pointing() {
    return this.pointer !== null && this.core !== null && !this.pending;
  }

  setMarker(position) {
    if (position === this.marker) return;
    this.marker = position;
    this.canvas.dataset.marker = position;
    this.drawSoon();
  }

  changed() {
    this.describe();
    this.plotCurrent = false;
    this.drawSoon();
  }

  describe() {
    if (this.unavailable) {
      this.canvas.dataset.state = 'unavailable';
      this.canvas.setAttribute('aria-description', this.unavailable.description);
      return;
    }
    this.canvas.dataset.state = this.pending ? 'pending' : 'current';
    this.canvas.setAttribute('aria-description', this.words.plotDescription(this.pending));
  }

  drawSoon() {
    this.frame ||= requestAnimationFrame(() => {
      this.frame = 0;
      this.draw();
    });
  }

  drawPlot() {
    const context = this.plot.getContext('2d');
    context.setTransform(this.resolution, 0, 0, this.resolution, 0, 0);
    context.clearRect(0, 0, this.box.width, this.box.height);
    fill(context, this.core.plotFills(this.pending));
    // The caption's row goes on at each frame (drawCaptionRow).
    for (const place of design.hitCurvePlot.labels) {
      if (place.label !== kCaption) write(context, place, this.core.plotLabel(place.label));
    }
    if (this.unavailable) this.drawUnavailable(context);
    this.plotCurrent = true;
  }

  // In the middle of the plot, over its empty bars, in its caption's ink;
  // no marker goes over the words.
  drawUnavailable(context) {
    const caption = design.hitCurvePlot.labels.find(({ label }) => label === kCaption);
    context.font = `${caption.font.size}px ${faces}`;
    context.fillStyle = caption.ink;
    context.textAlign = 'center';
    context.fillText(this.unavailable.text, this.box.width / 2, this.box.height / 2);
  }

  drawCaptionRow(context, words) {
    const { labels, bandEdges, pointer } = design.hitCurvePlot;
    if (words.pointer !== undefined) {
      write(context, pointer, words.pointer);
      return;
    }
    write(context, labels.find(({ label }) => label === kCaption), words.caption);
    if (!this.pending) write(context, bandEdges, words.band);
  }

  draw() {
    if (!this.resolution || !this.core) return;
    if (!this.plotCurrent) this.drawPlot();
    const context = this.canvas.getContext('2d');
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, this.canvas.width, this.canvas.height);
    context.drawImage(this.plot, 0, 0);
    context.setTransform(this.resolution, 0, 0, this.resolution, 0, 0);
    if (!this.unavailable) fill(context, this.core.plotMarker(this.marker));
    const words = this.captionRowWords();
    this.drawCaptionRow(context, words);
    this.canvas.dataset.captionRow = this.captionRowText(words);
    this.canvas.dataset.pointer = this.pointing() ? String(this.pointer) : '';
  }
}
