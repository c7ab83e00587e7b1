// The window's behaviour, control for control and handler for handler: the
// Start button runs the beam and draws its paths; every new slider position
// runs it again at once, within its input event; the dispersion slider also
// rewrites the read-out, the target slider first moves the target; Info
// shows the explanation over everything, Zurück hides it and runs again;
// Zurücksetzen puts every slider back and runs once; Ende ends.

import { Command, PictureSlot, Slider } from './core.js';

const byId = (id) => document.getElementById(id);

export class Form1 {
  // `unpackInfoPicture` gives the info picture's BMP bytes, once asked.
  constructor(core, unpackInfoPicture) {
    this.core = core;
    this.unpackInfoPicture = unpackInfoPicture;
    for (const id of [
      'Form1', 'Image1', 'PaintBox1', 'Shape1', 'Label5', 'Panel1', 'Panel2', 'Panel3', 'Image2',
      'ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4',
      'Label1', 'Label2', 'Label3', 'Label4', 'Label6', 'Label7', 'Label8', 'Label9',
      'Button1', 'Button2', 'Button3', 'Button4', 'Button5', 'Ended', 'Restart',
    ]) {
      this[id] = byId(id);
    }
    this.runs = 0;
    this.paths = this.PaintBox1.getContext('2d');
    this.infoPicture = null; // a promise, started on first need

    // Each slider with its caption, its value label and its handler.
    this.sliders = [
      { slider: Slider.Field, input: this.ScrollBar1, caption: this.Label1, value: this.Label6,
        change: () => this.ScrollBar1Change() },
      { slider: Slider.Dispersion, input: this.ScrollBar2, caption: this.Label2,
        value: this.Label7, change: () => this.ScrollBar2Change() },
      { slider: Slider.Divergence, input: this.ScrollBar4, caption: this.Label3,
        value: this.Label8, change: () => this.ScrollBar4Change() },
      { slider: Slider.TargetTop, input: this.ScrollBar3, caption: this.Label4, value: this.Label9,
        change: () => this.ScrollBar3Change() },
    ];
    this.buttons = [
      [this.Button1, Command.Start, () => this.Button1Click()],
      [this.Button3, Command.End, () => this.Button3Click()],
      [this.Button2, Command.Info, () => this.Button2Click()],
      [this.Button4, Command.Back, () => this.Button4Click()],
      [this.Button5, Command.Reset, () => this.Button5Click()],
    ];
    this.build();
  }

  // Every control with its design values, words and colours. Setting the
  // design positions runs nothing: the handlers are connected last.
  build() {
    const core = this.core;
    this.Image1.getContext('2d').putImageData(core.pictureImage(PictureSlot.Field), 0, 0);
    this.Form1.style.setProperty('--target-fill', core.targetColour(0));
    this.Form1.style.setProperty('--target-outline', core.targetColour(1));
    const target = core.targetBox();
    Object.assign(this.Shape1.style, {
      left: `${target.left}px`, width: `${target.width}px`, height: `${target.height}px`,
    });
    this.Panel3.setAttribute('aria-label', core.commandCaption(Command.Info));

    for (const entry of this.sliders) {
      const { slider, input, caption } = entry;
      const range = core.sliderRange(slider);
      entry.range = range;
      input.min = range.minimum;
      input.max = range.maximum;
      input.step = 1;
      caption.textContent = core.sliderCaption(slider);
      input.setAttribute('aria-description', core.sliderDescription(slider));
      if (slider === Slider.TargetTop) input.setAttribute('aria-orientation', 'vertical');
    }
    this.showStartupPositions();

    for (const [button, command] of this.buttons) {
      button.textContent = core.commandCaption(command);
      button.title = core.commandToolTip(command);
      button.setAttribute('aria-description', core.commandDescription(command));
    }

    for (const entry of this.sliders) {
      entry.input.addEventListener('input', () => this.moved(entry));
      entry.input.addEventListener('keydown', (event) => this.sliderKey(entry, event));
    }
    for (const [button, , click] of this.buttons) button.addEventListener('click', click);
    this.Restart.addEventListener('click', () => location.reload());
  }

  // The slider's value in words: below it, for assistive technology and as
  // its tooltip.
  showValue({ slider, input, value }) {
    const position = input.valueAsNumber;
    value.textContent = this.core.sliderValueLabel(slider, position);
    const text = this.core.sliderValueText(slider, position);
    input.setAttribute('aria-valuetext', text);
    input.title = text;
  }

  // A slider has a new position, whatever moved it: one change, one run.
  moved(entry) {
    const position = entry.input.valueAsNumber;
    if (position === entry.position) return;
    entry.position = position;
    this.showValue(entry);
    entry.change();
  }

  // The keys move a slider as they move the window's scroll bars: Left and
  // Up one small change towards the minimum, Right and Down towards the
  // maximum, Page Up and Page Down a large change, Home and End to the ends.
  sliderKey(entry, event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const { input, range } = entry;
    const position = input.valueAsNumber;
    const target = {
      ArrowLeft: position - range.smallChange,
      ArrowUp: position - range.smallChange,
      ArrowRight: position + range.smallChange,
      ArrowDown: position + range.smallChange,
      PageUp: position - range.largeChange,
      PageDown: position + range.largeChange,
      Home: range.minimum,
      End: range.maximum,
    }[event.key];
    if (target === undefined) return;
    event.preventDefault();
    input.value = Math.min(range.maximum, Math.max(range.minimum, target));
    this.moved(entry);
  }

  // The run and its drawing: the paths replace the last run's, before the
  // event that asked for them returns.
  Button1Click() {
    const changed = this.core.run(
      this.ScrollBar1.valueAsNumber,
      this.ScrollBar2.valueAsNumber,
      this.ScrollBar4.valueAsNumber,
      parseInt(this.Shape1.style.top, 10),
    );
    if (changed.width > 0 && changed.height > 0) {
      this.paths.putImageData(this.core.pathsImage, 0, 0, changed.left, changed.top,
        changed.width, changed.height);
    }
    this.PaintBox1.dataset.runs = ++this.runs;
  }

  ScrollBar1Change() {
    this.Button1.click();
  }

  ScrollBar2Change() {
    this.Button1.click();
    this.showReadOut();
  }

  // The target moves first, so that the run meets it at its new place.
  ScrollBar3Change() {
    this.placeTarget();
    this.Button1.click();
  }

  showReadOut() {
    this.Label5.textContent = this.core.dispersionReadOut(this.ScrollBar2.valueAsNumber);
  }

  placeTarget() {
    this.Shape1.style.top = `${this.ScrollBar3.valueAsNumber}px`;
  }

  ScrollBar4Change() {
    this.Button1.click();
  }

  // A page may close only a tab that a script opened; where the browser
  // refuses, the page says that the program has ended and offers to start
  // it again.
  Button3Click() {
    window.close();
    this.Form1.hidden = true;
    this.Ended.hidden = false;
    this.Restart.focus();
  }

  // The explanation over everything; nothing under it can be reached.
  Button2Click() {
    for (const covered of this.covered()) covered.inert = true;
    this.Panel3.hidden = false;
    this.Button4.focus();
    this.showInfoPicture();
  }

  Button4Click() {
    this.Panel3.hidden = true;
    for (const covered of this.covered()) covered.inert = false;
    this.Button2.focus();
    this.Button1.click();
  }

  // All sliders back to their start-up positions, then one run.
  Button5Click() {
    this.showStartupPositions();
    this.Button1.click();
  }

  // Every slider at its start-up position, with its value, the target and
  // the read-out to match; runs nothing.
  showStartupPositions() {
    for (const entry of this.sliders) {
      entry.input.value = entry.range.startup;
      entry.position = entry.range.startup;
      this.showValue(entry);
    }
    this.placeTarget();
    this.showReadOut();
  }

  covered() {
    return [this.Image1, this.Shape1, this.Label5, this.PaintBox1, this.Panel1, this.Panel2];
  }

  infoShowing() {
    return !this.Panel3.hidden;
  }

  ended() {
    return this.Form1.hidden;
  }

  // The info picture is unpacked once: after the window first shows, or
  // when Info comes first.
  prepareInfoPicture() {
    this.infoPicture ??= this.unpackInfoPicture().then((bytes) => {
      this.core.loadPicture(PictureSlot.Info, bytes);
      return this.core.pictureImage(PictureSlot.Info);
    });
    return this.infoPicture;
  }

  showInfoPicture() {
    this.prepareInfoPicture().then((image) => {
      if (this.Image2.dataset.painted) return;
      this.Image2.getContext('2d').putImageData(image, 0, 0);
      this.Image2.dataset.painted = 'true';
    });
  }
}
