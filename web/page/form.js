// The window's behaviour, control for control and handler for handler: the
// Start button runs the beam and draws its paths; every new slider position
// runs it again at once, within its input event; the dispersion slider also
// rewrites the read-out, the target slider first moves the target; Info
// shows the explanation over everything, Zurück hides it and runs again;
// Zurücksetzen puts every slider back and runs once; Ende ends. Under the
// picture each run's hits are read out, and the plot of the hits over the
// field slider follows the other sliders and sets the field where it is
// pressed. A right click or a long press on the picture opens its menu:
// Bild speichern … (Ctrl+S) and Magnetbild speichern … save the picture
// area and the magnet picture as the window saves them; Magnetbild laden …
// opens a magnet picture of the user's own (as Ctrl+O and a file dropped on
// the page do) and Standardmagnet brings back the built-in one; Link
// kopieren copies the link to the settings on show; Sprache / Language
// switches every word to another language and keeps all else. The address
// carries the sliders' settings, updated once they rest. Abspielen (Space)
// lets the electrons fly along their paths, Schritt zurück and Schritt vor
// (the comma and the full stop) step, Tempo sets the speed, as in the
// window and its menu, whose Animation speichern … saves the flight as an
// animated PNG.

import { HitCurvePlot } from './hit_curve_plot.js';
import { HitCurve } from './hit_curve.js';
import { InfoPage, kFirstPage, kSecondPage } from './info_page.js';
import { Languages } from './language.js';
import { Lesson } from './lesson.js';
import { LinacView } from './linac_view.js';
import { linkWith, linkWithoutSettings } from './link.js';
import { onLongPress } from './long_press.js';
import { openMagnetFile } from './magnet_file.js';
import { Menu } from './menu.js';
import { BeamMotion } from './motion.js';
import { canSavePictures, PictureFiles } from './picture_files.js';
import { setText } from './set_text.js';
import { SpeedLegend } from './speed_legend.js';
import { startWordsIn } from './start_words.js';
// The window's design (view/window_design.h), written for the page when it
// is built: its controls with their ranges and keys, and the keyboard order.
import design from 'window_design.json';

// How long the sliders must rest before a screen reader hears the hits:
// long enough that a drag or a held key says nothing until it ends.
const kRestMilliseconds = 500;
// How far a menu opened by a finger stands from the finger's point, in CSS
// pixels as shown: half a fingertip, and room to see past it.
const kFingerClearance = 32;
// How long a note of the page shows: time to read its line twice.
const kNoticeMilliseconds = 6000;

// The speeds in the order of the module's (view/motion_clock.h), and the
// speed's control among the motion's (the design's MotionCommand).
const kPlaySpeeds = [0, 1, 2];
const kNormalSpeed = 1;
const kSpeedControl = 3;

const byId = (id) => document.getElementById(id);

// The number that a slider's value label shows for `position`, as the
// design says: 2.011 for the field slider's 2011, row 492 for the target's 500.
const shownNumber = ({ shownNumber: { offset, divisor } }, position) =>
  String((position + offset) / divisor);

export class Form1 {
  // `field` is the built-in magnet's picture (ImageData);
  // `unpackInfoFigure()` gives the info page's figure, once asked;
  // `languages` are the page's, of which it speaks `language`.
  // The window shows in the words of its first paint; it runs once the
  // module is there (useCore), and a slider moved or Start pressed before
  // runs then.
  constructor(field, unpackInfoFigure, languages, language) {
    this.core = null;
    this.words = startWordsIn(language);
    this.builtinField = field;
    this.languages = languages;
    this.language = language;
    const { controls } = design;
    // Each control of the design as a member of its name, as in the window.
    for (const id of ['Form1', ...controls.map(({ name }) => name), 'Announcement',
      'Ended', 'EndedNotice', 'Restart', 'MagnetFile', 'MessageBox', 'LinkNotice']) {
      this[id] = byId(id);
    }
    this.runs = 0;
    this.paths = this.PaintBox1.getContext('2d');
    this.infoPage = new InfoPage(languages, unpackInfoFigure);
    this.plot = new HitCurvePlot(this.PaintBox2, this.words);
    this.legend = new SpeedLegend(this.PaintBox3);
    this.files = null; // with the module
    this.coloursBySpeed = false;
    this.speedColoursKey = design.speedColoursKey;
    this.lessonKeys = design.lessonKeys;
    this.hitCurve = null; // started with the module
    this.runWhenReady = false; // Start, or a slider, before the module was there
    this.rest = { timer: 0, due: 0, rested: null }; // tells the hits once the sliders rest
    this.magnetName = ''; // the name of the user's magnet on show, if one is
    this.linac = new LinacView(this); // the picture menu's "Linac-Größen"
    this.opening = null; // aborts the magnet picture being opened
    this.notice = { name: '', argument: '', timer: 0 }; // the note on show, if any
    this.otherBuiltinMagnet = false; // the single sector of an experiment is on show
    this.lesson = new Lesson(this);

    // Each slider with its caption, its value label and its handler, named
    // after it (ScrollBar1Change).
    const labelOf = (kind, slider) =>
      this[controls.find((control) => control.kind === kind && control.slider === slider).name];
    this.sliders = controls.filter(({ kind }) => kind === 'scrollBar').map((control) => ({
      ...control,
      input: this[control.name],
      caption: labelOf('caption', control.slider),
      value: labelOf('valueLabel', control.slider),
      change: () => this[`${control.name}Change`](),
    }));
    // Each button with its command, its key and its handler (Button1Click).
    this.buttons = controls.filter(({ kind, command }) => kind === 'button' &&
      command !== undefined).map((control) => ({
      ...control,
      button: this[control.name],
      click: () => this[`${control.name}Click`](),
    }));
    // The beam in motion's controls, each with its handler, and the rows
    // of its times of flight.
    this.motionControls = controls.filter(({ motion }) => motion !== undefined)
      .map((control) => ({ ...control, element: this[control.name] }));
    this.flightTimes = [];
    this.motion = new BeamMotion(this, this.flightTimes);
    this.build();
  }

  // Every control with its design values, words and pictures; the layout
  // stylesheet has placed and coloured it. Setting the design positions
  // runs nothing: the handlers are connected last.
  build() {
    for (const { name, kind, box, hiddenAtStart } of design.controls) {
      const control = this[name];
      control.hidden = hiddenAtStart;
      if ((kind === 'image' || kind === 'paintBox') && control instanceof HTMLCanvasElement) {
        control.width = box.width;
        control.height = box.height;
      }
    }
    this.Image1.getContext('2d').putImageData(this.builtinField, 0, 0);

    for (const entry of this.sliders) {
      const { range, input, caption } = entry;
      input.min = range.minimum;
      input.max = range.maximum;
      input.step = 1;
      input.setAttribute('aria-orientation', entry.orientation);
      // A screen reader is told the numbers that the value label shows
      // (row 492 for position 500), not the positions. Firefox follows a
      // range input's aria-valuenow and aria-valuetext only where its role
      // is named, though it is a slider's anyway.
      input.setAttribute('role', 'slider');
      input.setAttribute('aria-valuemin', shownNumber(entry, range.minimum));
      input.setAttribute('aria-valuemax', shownNumber(entry, range.maximum));
      caption.htmlFor = input.id;
    }
    this.buildMotion();
    this.showFlightTimeColours();
    this.showStartupPositions();
    this.plot.setMarker(this.ScrollBar1.valueAsNumber);
    this.makePictureMenu();
    // The notes lie over the picture's top edge.
    const { box } = design.controls.find(({ name }) => name === 'Image1');
    Object.assign(this.LinkNotice.style,
      { left: `${box.left}px`, top: `${box.top}px`, width: `${box.width}px` });
    this.LinkNotice.addEventListener('click', () => this.endNotice());
    this.useLanguage(this.language);

    // Tab follows the order of the elements: each control that takes the
    // keyboard goes to the end of its panel, in the design's order.
    for (const name of design.keyboardOrder) this[name].parentElement.append(this[name]);

    for (const entry of this.sliders) {
      entry.input.addEventListener('input', () => this.moved(entry));
      entry.input.addEventListener('keydown', (event) => this.sliderKey(entry, event));
    }
    for (const { button, click } of this.buttons) button.addEventListener('click', click);
    for (const name of ['Button7', 'Button8', 'Button9']) {
      this[name].addEventListener('click', () => this[`${name}Click`]());
    }
    this.ComboBox2.addEventListener('change', () => this.ComboBox2Change());
    // Started again as at first, in the same language.
    this.Restart.addEventListener('click', () => {
      history.replaceState(null, '', linkWithoutSettings(location.hash));
      location.reload();
    });
    const picture = [this.Image1, this.Shape1, this.Label5, this.PaintBox1];
    for (const onPicture of picture) {
      onPicture.addEventListener('contextmenu', (event) => this.pictureMenuAt(event));
    }
    onLongPress(picture, (event) => this.pictureMenuAt(event, true));
    this.MagnetFile.addEventListener('change', () => {
      const [file] = this.MagnetFile.files;
      this.MagnetFile.value = '';
      if (file) this.openMagnet(file);
    });

    // A press in the plot, and each move while it lasts (the pointer is
    // captured, so a drag may leave the plot), is a move of the field slider.
    const where = (event) => {
      const box = this.PaintBox2.getBoundingClientRect();
      return Math.floor((event.clientX - box.left) * this.PaintBox2.offsetWidth / box.width);
    };
    // Over the plot, with or without a press, it shows the value under the
    // pointer.
    const point = (event) => this.core && this.plot.setPointer(this.core.plotPositionAt(where(event)));
    this.PaintBox2.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      this.PaintBox2.setPointerCapture(event.pointerId);
      point(event);
      this.PaintBox2MouseDown(where(event));
      // As in the window, the keys go on with the field slider.
      this.ScrollBar1.focus({ preventScroll: true });
    });
    this.PaintBox2.addEventListener('pointermove', (event) => {
      point(event);
      if (this.PaintBox2.hasPointerCapture(event.pointerId)) this.PaintBox2MouseMove(where(event));
    });
    this.PaintBox2.addEventListener('pointerleave', (event) => {
      if (!this.PaintBox2.hasPointerCapture(event.pointerId)) this.plot.setPointer(null);
    });
    this.PaintBox2.addEventListener('lostpointercapture', (event) => {
      const box = this.PaintBox2.getBoundingClientRect();
      const inside = event.clientX >= box.left && event.clientX < box.right &&
        event.clientY >= box.top && event.clientY < box.bottom;
      if (!inside) this.plot.setPointer(null);
    });
  }

  // The picture's menu: saving the picture and the magnet picture, the
  // colours by speed, and the language, whose submenu lists each language
  // by its own name.
  makePictureMenu() {
    this.PopupMenu1 = new Menu(this.Form1, 'PopupMenu1');
    this.lesson.addExperimentsMenu(this.PopupMenu1);
    this.PopupMenu1.addItem('MenuItem1', () => this.MenuItem1Click());
    this.PopupMenu1.addSeparator();
    this.PopupMenu1.addItem('MenuItem2', () => this.MenuItem2Click());
    this.PopupMenu1.addItem('MenuItem3', () => this.MenuItem3Click());
    this.PopupMenu1.addItem('MenuItem4', () => this.MenuItem4Click());
    this.PopupMenu1.setEnabled('MenuItem4', false); // the built-in magnet is on show
    this.PopupMenu1.addItem('MenuItem7', () => this.MenuItem7Click());
    this.PopupMenu1.addSeparator();
    this.PopupMenu1.addCheckbox('MenuItem6', () => this.MenuItem6Click());
    this.PopupMenu1.addCheckbox('MenuItem21', () => this.MenuItem21Click());
    this.PopupMenu1.addSeparator();
    this.lesson.addEntries(this.PopupMenu1);
    this.PopupMenu1.addItem('MenuItem8', () => this.MenuItem8Click());
    this.PopupMenu1.addItem('MenuItem9', () => this.MenuItem9Click());
    this.PopupMenu1.addItem('MenuItem10', () => this.MenuItem10Click());
    this.MenuItem11 = this.PopupMenu1.addSubmenu('MenuItem11');
    for (const option of this.ComboBox2.options) {
      this.MenuItem11.addChoice(`MenuItem11_${option.value}`,
        () => this.MenuItem11Click(Number(option.value)));
    }
    this.MenuItem11.setChecked(`MenuItem11_${this.ComboBox2.value}`);
    this.PopupMenu1.addItem('MenuItem12', () => this.MenuItem12Click());
    this.PopupMenu1.addSeparator();
    this.MenuItem5 = this.PopupMenu1.addSubmenu('MenuItem5');
    for (const code of this.languages.codes()) {
      this.MenuItem5.addChoice(`MenuItem5_${code}`, () => this.MenuItem5Click(code));
      this.MenuItem5.setLabel(`MenuItem5_${code}`, this.languages.name(code));
    }
  }

  // Opens the picture's menu where the right click was, beside the finger
  // of a long press (`byFinger`), or, from the keys, at the picture's
  // corner; never over the info page.
  pictureMenuAt(event, byFinger = false) {
    event?.preventDefault();
    if (this.infoShowing() || this.ended()) return;
    const form = this.Form1.getBoundingClientRect();
    const scale = form.width / this.Form1.offsetWidth;
    if (event?.clientX === undefined) {
      this.PopupMenu1.openAt(this.Image1.offsetLeft + 8, this.Image1.offsetTop + 8);
      return;
    }
    const at = [(event.clientX - form.left) / scale, (event.clientY - form.top) / scale];
    if (byFinger) this.PopupMenu1.openBesideFinger(...at, kFingerClearance / scale);
    else this.PopupMenu1.openAt(...at);
  }

  // Bild speichern …: the picture area as it shows now, named after its
  // settings. Returns a promise of the file's name (of none before the
  // module is there).
  MenuItem1Click() {
    if (!this.core) return Promise.resolve(null);
    return this.saved(() => this.files.savePicture({
      field: this.ScrollBar1.valueAsNumber,
      dispersion: this.ScrollBar2.valueAsNumber,
      divergence: this.ScrollBar4.valueAsNumber,
      targetTop: parseInt(this.Shape1.style.top, 10),
    }));
  }

  // Magnetbild speichern …: the magnet picture on show, to draw on.
  MenuItem3Click() {
    if (!this.core) return Promise.resolve(null);
    return this.saved(() => this.files.saveMagnet());
  }

  // A save cannot fail for the user's input; should the page lack a text's
  // pixels, the console says so. Where the browser cannot pack a PNG
  // file, the message box says why nothing is saved.
  saved(save) {
    if (!canSavePictures()) {
      const phrase = (name) => this.languages.phrase(this.language, 'BrowserLacks', name);
      this.showMessage({ heading: phrase('cannot save'), text: phrase('cannot save why'),
        detail: 'this browser has no CompressionStream' });
      return Promise.resolve(null);
    }
    return save().catch((error) => console.error(`Quorastel: not saved: ${error.message}`));
  }

  // Farben nach Geschwindigkeit: each particle's path in its colour, with
  // the legend, or all blue again; paths on show are made anew.
  MenuItem6Click() {
    if (!this.core) return;
    this.coloursBySpeed = !this.coloursBySpeed;
    this.core.setSpeedColours(this.coloursBySpeed);
    this.PopupMenu1.setTicked('MenuItem6', this.coloursBySpeed);
    this.PaintBox3.hidden = !this.coloursBySpeed;
    this.showFlightTimeColours();
    if (this.runs) this.Button1.click();
  }

  // Linac-Größen: the run in a real accelerator's units, in the side panel
  // and beside the sliders, or the model's again. On, the beam runs for the
  // numbers, which need the run's own path lengths; off, the paths stay.
  MenuItem21Click() {
    if (!this.core) return;
    this.showLinacView(!this.linac.on);
    if (this.linac.on) this.Button1.click();
    else this.rememberSettings();
  }

  showLinacView(on) {
    this.linac.setOn(on);
    this.PopupMenu1.setTicked('MenuItem21', on);
    for (const entry of this.sliders) this.showValue(entry);
    this.fitTexts();
    // The screen's table in millimetres, or in pixels again.
    this.lesson.showScreenCrossings();
  }

  // Magnetbild laden …: the browser's file chooser; Ctrl+O too.
  MenuItem2Click() {
    if (this.mayOpenMagnet()) this.MagnetFile.click();
  }

  // Whether a magnet picture may be opened now, chosen or dropped: not
  // under the info page or the message box, as in the window.
  mayOpenMagnet() {
    return !this.infoShowing() && !this.ended() && !this.MessageBox.open;
  }

  // A picture as the module takes a magnet: its RGBA pixels and its size.
  magnetOf({ data, width, height }) {
    return { rgba: new Uint8Array(data.buffer, data.byteOffset, data.length), width, height };
  }

  // The module is there: every word from now on is its, the words' boxes
  // fit them, the plot and the legend draw, the worker starts on the plot's
  // curve (with `wasm`, the compiled module, and the built-in magnet), and
  // what was asked meanwhile runs.
  useCore(core, wasm) {
    this.core = core;
    this.words = core;
    this.files = new PictureFiles(core);
    core.showMagnet(this.magnetOf(this.builtinField));
    this.motion.setSpeed(Number(this.ComboBox2.value));
    this.showFlightTimeColours();
    this.plot.useCore(core);
    this.linac.useCore(core);
    this.startHitCurve(wasm);
    this.useLanguage(this.language); // the sliders' values and the read-out too
    this.placeTarget();
    if (this.runWhenReady) this.Button1.click();
    else this.updateHitCurve();
  }

  // The plot's worker, where the browser can start one; otherwise the plot
  // says that it is not available.
  startHitCurve(wasm) {
    const unavailable = () => {
      this.hitCurve = null;
      this.plot.setUnavailable(this.plotUnavailableWords());
    };
    if (!HitCurve.possible()) {
      unavailable();
      return;
    }
    this.hitCurve = new HitCurve(wasm, this.core.magnetPixels(),
      (hits, loops) => this.plot.setCurve(hits, loops), unavailable);
  }

  plotUnavailableWords() {
    const phrase = (name) => this.languages.phrase(this.language, 'BrowserLacks', name);
    return { text: phrase('plot unavailable'), description: phrase('plot unavailable description') };
  }

  // Standardmagnet: the built-in magnet again, the three sectors also after
  // an experiment's single sector.
  MenuItem4Click() {
    this.core.showMagnet(this.magnetOf(this.builtinField));
    this.showMagnet('');
  }

  // Link kopieren: the address with the settings on show, to the
  // clipboard; where the browser does not allow it, shown to be copied.
  async MenuItem7Click() {
    if (!this.core) return;
    this.rememberSettings();
    const link = location.href;
    const phrase = (name) => this.languages.phrase(this.language, 'BrowserPage', name);
    try {
      await navigator.clipboard.writeText(link);
      this.tellNotice('link copied');
    } catch {
      this.showMessage({ heading: phrase('link to copy'), text: '', link });
    }
  }

  // A magnet picture of the user's own, chosen or dropped: on show at once,
  // with a warning where its white is lost, or a message why not, with the
  // magnet on show kept. Another file, or Ende, cancels it.
  async openMagnet(file) {
    if (!this.core) return;
    this.opening?.abort();
    const opening = (this.opening = new AbortController());
    const outcome = await openMagnetFile(this.core, file, opening.signal);
    if (outcome.cancelled) return;
    this.opening = null;
    if (outcome.message) {
      this.showMessage(outcome.message);
      return;
    }
    this.showMagnet(file.name);
    if (outcome.warning) this.showMessage(outcome.warning);
  }

  // The magnet now in the module on show, named `name` if it is the user's
  // own; `otherBuiltin` for the single sector. As in the window, paths on
  // show are made anew over it; without any, it shows bare.
  showMagnet(name, otherBuiltin = false) {
    this.magnetName = name;
    this.otherBuiltinMagnet = otherBuiltin;
    this.Image1.getContext('2d').putImageData(this.core.fieldImage, 0, 0);
    document.title = this.core.title(name);
    this.PopupMenu1.setEnabled('MenuItem4', name !== '' || otherBuiltin);
    this.hitCurve?.setField(this.core.magnetPixels(), name !== '');
    if (this.runs) this.Button1.click();
    else this.updateHitCurve();
  }

  // The page's message box: a heading, what happened, and the English
  // detail or a link to copy.
  showMessage({ heading, text, detail = '', link = '' }) {
    const part = (id) => byId(id);
    const phrase = (name) => this.languages.phrase(this.language, 'BrowserPage', name);
    part('MessageHeading').textContent = heading;
    part('MessageText').textContent = text;
    part('MessageText').hidden = !text;
    part('MessageDetail').textContent = detail;
    part('MessageDetails').hidden = !detail;
    part('MessageDetailsLabel').textContent = phrase('details');
    part('MessageOk').textContent = phrase('ok');
    part('MessageLink').value = link;
    part('MessageLink').hidden = !link;
    if (this.MessageBox.open) this.MessageBox.close();
    this.MessageBox.showModal();
    if (link) part('MessageLink').select();
  }

  // A note over the picture's top edge: the page's phrase `name`, its %1
  // `argument`, and `detail` as its tooltip. A screen reader hears it once;
  // it goes by itself after kNoticeMilliseconds, or at a click.
  tellNotice(name, argument = '', detail = '') {
    clearTimeout(this.notice.timer);
    this.notice = { name, argument, timer: setTimeout(() => this.endNotice(), kNoticeMilliseconds) };
    this.LinkNotice.title = detail;
    this.LinkNotice.setAttribute('aria-live', 'polite');
    this.writeNotice();
  }

  // The note's words in the page's language.
  writeNotice() {
    const { name, argument } = this.notice;
    this.LinkNotice.textContent = name
      ? this.languages.phrase(this.language, 'BrowserPage', name).replace('%1', argument) : '';
  }

  endNotice() {
    clearTimeout(this.notice.timer);
    this.notice = { name: '', argument: '', timer: 0 };
    this.LinkNotice.title = '';
    this.writeNotice();
  }

  // The address holds the settings on show, without a new history entry.
  rememberSettings() {
    const positions = Object.fromEntries(
      this.sliders.map(({ name, input }) => [name, input.valueAsNumber]));
    history.replaceState(null, '', linkWith(this.core, positions, location.hash,
      this.lesson.experimentName(), this.linac.on ? this.linac.energy : null));
  }

  // The positions that an address set, by slider name, all at once, and
  // the linac view at the address's energy, if it names one; then one run.
  applySettings(positions, energy = null) {
    if (energy !== null) {
      this.linac.energy = energy;
      this.showLinacView(true);
    }
    for (const entry of this.sliders) {
      const position = positions[entry.name];
      if (position === undefined) continue;
      entry.input.value = position;
      entry.position = entry.input.valueAsNumber;
      this.showValue(entry);
    }
    this.placeTarget();
    this.showReadOut();
    this.Button1.click();
  }

  // Sprache / Language: the words change, the address remembers the
  // language; the sliders, the target and the paths stay.
  MenuItem5Click(code) {
    this.useLanguage(code);
    history.replaceState(null, '', Languages.addressWith(code, location.hash));
  }

  // Every word from now on in the language `code`.
  useLanguage(code) {
    this.language = code;
    if (this.core) {
      this.core.setLanguage(this.languages.phrases(code), this.languages.decimalSeparator(code));
    } else {
      this.words = this.plot.words = startWordsIn(code);
    }
    document.documentElement.lang = code;
    this.retranslate();
  }

  // Every word of the page in its language, and the boxes that they need.
  retranslate() {
    const { words } = this;
    for (const entry of this.sliders) {
      entry.caption.textContent = words.sliderCaption(entry.slider);
      entry.input.setAttribute('aria-description', words.sliderDescription(entry.slider));
      this.showValue(entry);
    }
    for (const { button, command } of this.buttons) {
      button.textContent = words.commandCaption(command);
      button.title = words.commandToolTip(command);
      button.setAttribute('aria-description', words.commandDescription(command));
    }
    // The info page is named as the button that opens it.
    this.Panel3.setAttribute('aria-label', this.Button2.textContent);
    this.describePictures();
    this.showReadOut();
    this.showHits();
    if (this.plot.unavailable) this.plot.setUnavailable(this.plotUnavailableWords());
    this.plot.retranslate();
    const phrase = (context, name) => this.languages.phrase(this.language, context, name);
    this.EndedNotice.textContent = phrase('BrowserPage', 'ended');
    this.Restart.textContent = phrase('BrowserPage', 'restart');
    // A note on show speaks the new language, and is not told again.
    this.LinkNotice.setAttribute('aria-live', 'off');
    this.writeNotice();
    this.PopupMenu1.setLabel('MenuItem5', phrase('Languages', 'menu'));
    this.PopupMenu1.setLabel('MenuItem1', words.fileMenuEntry(2));
    this.PopupMenu1.setLabel('MenuItem2', words.fileMenuEntry(0));
    this.PopupMenu1.setLabel('MenuItem3', words.fileMenuEntry(3));
    this.PopupMenu1.setLabel('MenuItem4', words.fileMenuEntry(1));
    this.PopupMenu1.setLabel('MenuItem7', phrase('BrowserPage', 'copy link'));
    byId('MenuItem2').setAttribute('aria-keyshortcuts', 'Control+O');
    this.PopupMenu1.setLabel('MenuItem6', words.speedColoursCaption());
    byId('MenuItem6').setAttribute('aria-keyshortcuts', words.speedColoursShortcut());
    this.PopupMenu1.setLabel('MenuItem21', words.linacViewCaption());
    byId('MenuItem21').title = words.linacViewDescription();
    byId('MenuItem21').setAttribute('aria-keyshortcuts', design.linacViewKey.key);
    byId('MenuItem1').setAttribute('aria-keyshortcuts', 'Control+S');
    this.MenuItem5.setChecked(`MenuItem5_${this.language}`);
    this.retranslateMotion();
    if (this.infoShowing()) this.showInfoPage(this.infoPage.page);
    if (!this.core) return;
    this.legend.draw(this.core);
    this.linac.retranslate();
    this.lesson.retranslate();
    this.fitTexts();
  }

  // The picture's name and description for a screen reader.
  describePictures() {
    const phrase = (context, name) => this.languages.phrase(this.language, context, name);
    this.Image1.setAttribute('aria-label', phrase('Window', 'picture name'));
    this.Image1.setAttribute('aria-description', phrase('Window', 'picture description'));
  }

  // The words' boxes: each the design's, or wider where the language needs
  // it (FitTextBoxes in the core, as the window has them); a caption still
  // too long for its panel is set smaller.
  fitTexts() {
    const measure = (this.measuring ??= document.createElement('canvas').getContext('2d'));
    const width = (element, text, pixels) => {
      const style = getComputedStyle(element);
      const size = pixels ?? parseFloat(style.fontSize);
      measure.font = `${style.fontWeight} ${size}px ${style.fontFamily}`;
      return Math.ceil(measure.measureText(text).width);
    };
    for (const { caption } of this.sliders) caption.style.fontSize = '';
    const valueWidth = (entry) => Math.max(
      ...[entry.range.minimum, entry.range.maximum].map(
        (position) => width(entry.value, this.core.sliderValueLabel(entry.slider, position))),
      ...this.linac.widestValueLabels(entry).map((words) => width(entry.value, words)),
    );
    const bySlider = [...this.sliders].sort((a, b) => a.slider - b.slider);
    // Button6's box follows Zurück's (SecondInfoPageButtonBox).
    const second = this.buttons.find(({ name }) => name === 'Button6');
    const byCommand = this.buttons.filter((entry) => entry !== second)
      .sort((a, b) => a.command - b.command);
    const boxes = this.core.fitTextBoxes({
      captions: bySlider.map(({ caption }) => width(caption, caption.textContent)),
      values: bySlider.map(valueWidth),
      buttons: byCommand.map(({ button }) => width(button, button.textContent)),
    });
    const place = (element, box) => Object.assign(element.style, {
      left: `${box.left}px`, top: `${box.top}px`, width: `${box.width}px`, height: `${box.height}px`,
    });
    // The largest size of `element`'s design, down to `smallest`, at which
    // each of `texts` fits `room`; set where smaller than the design's.
    const shrink = (element, texts, room, smallest) => {
      element.style.fontSize = '';
      const designPixels = parseFloat(getComputedStyle(element).fontSize);
      let pixels = designPixels;
      while (pixels > smallest && texts.some((text) => width(element, text, pixels) > room)) {
        --pixels;
      }
      if (pixels < designPixels) element.style.fontSize = `${pixels}px`;
    };
    bySlider.forEach(({ caption, value }, i) => {
      place(caption, boxes.captions[i]);
      place(value, boxes.values[i]);
      shrink(caption, [caption.textContent], boxes.captions[i].width,
        this.core.smallestCaptionPixels());
    });
    byCommand.forEach(({ button }, i) => place(button, boxes.buttons[i]));
    const back = byCommand.findIndex(({ name }) => name === 'Button4');
    place(this.Button6, this.core.secondInfoPageButtonBox(
      width(this.Button6, this.Button6.textContent), boxes.buttons[back]));
    // The two read-outs in one size, so that they look alike.
    const readOuts = [this.Label10, this.Label11];
    readOuts.forEach((readOut, i) => place(readOut, boxes.hitReadOuts[i]));
    const room = Math.min(...boxes.hitReadOuts.map((box) => box.width));
    for (const readOut of readOuts) {
      shrink(readOut, this.core.widestHitReadOuts(), room, this.core.smallestHitReadOutPixels());
    }
    place(this.PaintBox2, boxes.hitCurvePlot);
    // The beam in motion's words in their design's boxes, set smaller where
    // a language's do not fit; the play control's in both its captions.
    const smallest = this.core.smallestCaptionPixels();
    shrink(this.Button7, [0, 1].map((state) => this.core.motionCaption(0, state)),
      this.design('Button7').box.width - 2 * design.buttonMargin, smallest);
    for (const step of [this.Button8, this.Button9]) {
      shrink(step, [step.textContent], this.design(step.id).box.width - 2 * design.buttonMargin,
        design.smallestStepPixels);
    }
    shrink(this.Label16, [this.Label16.textContent], this.design('Label16').box.width, smallest);
  }

  // The design of the control named `name`.
  design(name) {
    return design.controls.find((control) => control.name === name);
  }

  // The slider's value in words: below it, for assistive technology and as
  // its tooltip.
  showValue(entry) {
    const { slider, input, value } = entry;
    const position = input.valueAsNumber;
    const linac = this.linac.sliderWords(entry); // in real units while the linac view is on
    setText(value, linac?.label ?? this.words.sliderValueLabel(slider, position));
    const text = linac?.text ?? this.words.sliderValueText(slider, position);
    input.setAttribute('aria-valuetext', text);
    input.setAttribute('aria-valuenow', shownNumber(entry, position));
    input.title = text;
  }

  // A slider has a new position, whatever moved it: one change, one run.
  moved(entry) {
    const position = entry.input.valueAsNumber;
    if (position === entry.position) return;
    entry.position = position;
    if (!this.core) {
      this.runWhenReady = true; // shown and run once the module is there
      return;
    }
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
    if (!this.core) {
      this.runWhenReady = true;
      return;
    }
    const changed = this.core.run(
      this.ScrollBar1.valueAsNumber,
      this.ScrollBar2.valueAsNumber,
      this.ScrollBar4.valueAsNumber,
      parseInt(this.Shape1.style.top, 10),
    );
    this.putPaths(changed);
    this.PaintBox1.dataset.runs = ++this.runs;
    this.motion.showWords();
    this.showHits();
    this.linac.showRun();
    this.lesson.showScreenCrossings();
    this.restAfter(() => {
      this.announceHits();
      this.rememberSettings();
    });
    this.plot.setMarker(this.ScrollBar1.valueAsNumber);
    this.updateHitCurve();
  }

  // The rectangles of the drawing surface that changed, on its canvas.
  putPaths(changed) {
    for (const { left, top, width, height } of changed) {
      this.paths.putImageData(this.core.pathsImage, 0, 0, left, top, width, height);
    }
  }

  // `rested()` once no run has come for kRestMilliseconds. A run re-arms no
  // timer, which would cost each slider event a clearTimeout and a
  // setTimeout: it puts the time off, and the timer waits on.
  restAfter(rested) {
    this.rest.due = performance.now() + kRestMilliseconds;
    this.rest.rested = rested;
    const wait = () => {
      const left = this.rest.due - performance.now();
      this.rest.timer = left > 0 ? setTimeout(wait, left) : 0;
      if (left <= 0) this.rest.rested();
    };
    this.rest.timer ||= setTimeout(wait, kRestMilliseconds);
  }

  // The last run's hits and spot under the picture; a screen reader hears
  // them once the sliders have rested.
  showHits() {
    if (!this.runs) return;
    const { count, spotWidth } = this.core.hits();
    setText(this.Label10, this.core.hitCountReadOut(count));
    setText(this.Label11, this.core.spotWidthReadOut(spotWidth));
  }

  // The hits, and in the linac view the run's numbers after them: one
  // live region, told once the sliders rest.
  announceHits() {
    const hits = this.core.hitAnnouncement(this.core.hits().count);
    const linac = this.linac.description();
    this.announce(linac ? `${hits}. ${linac}` : hits);
  }

  // A live region speaks only when its text changes: the same words as
  // before are told again with a space that no one hears.
  announce(words) {
    const told = this.Announcement.textContent;
    this.Announcement.textContent = told === words ? `${words}\u00a0` : words;
  }

  // The plot's curve is made anew when the module says that the one on show
  // or in work is not of the other sliders and the magnet as they stand.
  updateHitCurve() {
    const settings = [this.ScrollBar2, this.ScrollBar4, this.ScrollBar3]
      .map((slider) => slider.valueAsNumber);
    if (!this.hitCurve || !this.core.hitCurveWanted(...settings)) return;
    this.plot.setPending();
    this.hitCurve.request(...settings);
  }

  // The usual road: the slider's change runs the beam, once for each new
  // position.
  PaintBox2MouseDown(x) {
    if (!this.core) return;
    const field = this.sliders.find(({ name }) => name === 'ScrollBar1');
    field.input.value = this.core.plotPositionAt(x);
    this.moved(field);
  }

  PaintBox2MouseMove(x) {
    this.PaintBox2MouseDown(x);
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
    setText(this.Label5, this.words.dispersionReadOut(this.ScrollBar2.valueAsNumber));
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
    this.PopupMenu1.close();
    this.opening?.abort();
    window.close();
    this.Form1.hidden = true;
    this.Ended.hidden = false;
    this.Restart.focus();
  }

  // The explanation over everything; nothing under it can be reached.
  Button2Click() {
    if (this.PopupMenu1.isOpen()) this.PopupMenu1.close();
    // Nothing plays under the info page.
    if (this.motion.playing()) this.motion.playOrPause();
    for (const covered of this.covered()) covered.inert = true;
    this.showInfoPage(kFirstPage);
    this.Panel3.hidden = false;
    this.readFromTheTop();
  }

  // From the second page back to the first; from the first back to the
  // simulation, which runs again.
  Button4Click() {
    if (this.infoPage.page === kSecondPage) {
      this.showInfoPage(kFirstPage);
      this.Button6.focus();
      return;
    }
    this.Panel3.hidden = true;
    for (const covered of this.covered()) covered.inert = false;
    this.Button2.focus();
    this.Button1.click();
  }

  // The info page's second page; Zurück takes the focus from the way
  // there, which the second page hides.
  Button6Click() {
    this.showInfoPage(kSecondPage);
    this.readFromTheTop();
  }

  // Zurück has the keyboard, and a page taller than the screen, as on a
  // phone, shows from its heading.
  readFromTheTop() {
    this.Button4.focus({ preventScroll: true });
    this.Panel3.scrollIntoView({ block: 'start' });
  }

  // `page` of the info page in the page's language; Zurück says where it
  // leads, and the way to the second page shows on the first only.
  showInfoPage(page) {
    this.infoPage.show(page, this.language);
    const second = page === kSecondPage;
    this.Button6.hidden = second;
    const back = this.buttons.find(({ name }) => name === 'Button4');
    this.Button4.title = second ? this.words.backToFirstInfoPage(1)
      : this.words.commandToolTip(back.command);
    this.Button4.setAttribute('aria-description', second ? this.words.backToFirstInfoPage(0)
      : this.words.commandDescription(back.command));
  }

  // Tab, or Shift+Tab, on the info page: from one of its buttons to the
  // other, where both show.
  infoPageTab() {
    const shown = [this.Button4, this.Button6].filter((button) => !button.hidden);
    const at = shown.indexOf(document.activeElement);
    shown[(at + 1) % shown.length].focus();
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

  // Everything on the window under the info page.
  covered() {
    return [...this.Form1.children].filter((element) => element !== this.Panel3);
  }

  infoShowing() {
    return !this.Panel3.hidden;
  }

  ended() {
    return this.Form1.hidden;
  }

  // The beam in motion's controls: the play control, the steps (whose
  // words are a size smaller), the speed with its caption, the clock and
  // the five rows of the times of flight, each its number, its colour and
  // its time.
  buildMotion() {
    kPlaySpeeds.forEach((speed) => {
      const option = document.createElement('option');
      option.value = String(speed);
      this.ComboBox2.append(option);
    });
    this.ComboBox2.value = String(kNormalSpeed);
    this.Label16.htmlFor = this.ComboBox2.id;
    for (let particle = 1; particle <= 5; ++particle) {
      const row = document.createElement('li');
      const [number, swatch, text] = ['number', 'swatch', 'time'].map((kind) => {
        const part = document.createElement('span');
        part.className = kind;
        row.append(part);
        return part;
      });
      number.textContent = String(particle);
      swatch.setAttribute('aria-hidden', 'true');
      this.PaintBox4.append(row);
      this.flightTimes.push({ swatch, text });
    }
  }

  retranslateMotion() {
    const { words } = this;
    for (const { element, motion, key } of this.motionControls) {
      if (element === this.Button7 || element === this.ComboBox2) continue;
      if (element === this.Label16) {
        element.textContent = words.motionCaption(motion, 0);
        continue;
      }
      element.textContent = words.motionCaption(motion, 0);
      element.title = words.motionToolTip(motion, 0);
      if (key) element.setAttribute('aria-keyshortcuts', key.key);
    }
    this.Button7.setAttribute('aria-keyshortcuts', 'Space');
    this.ComboBox2.title = words.motionToolTip(kSpeedControl, 0);
    this.ComboBox2.setAttribute('aria-description', this.ComboBox2.title);
    [...this.ComboBox2.options].forEach((option) => {
      option.textContent = words.speedCaption(Number(option.value));
      this.MenuItem11.setLabel(`MenuItem11_${option.value}`, option.textContent);
    });
    this.PopupMenu1.setLabel('MenuItem11', this.Label16.textContent);
    this.PopupMenu1.setLabel('MenuItem9', this.Button9.textContent);
    this.PopupMenu1.setLabel('MenuItem10', this.Button8.textContent);
    this.PopupMenu1.setLabel('MenuItem12', words.saveAnimationEntry());
    byId('MenuItem8').setAttribute('aria-keyshortcuts', 'Space');
    byId('MenuItem9').setAttribute('aria-keyshortcuts', '.');
    byId('MenuItem10').setAttribute('aria-keyshortcuts', ',');
    this.PaintBox4.setAttribute('aria-label', words.flightTimesName());
    this.motion.retranslate();
  }

  showFlightTimeColours() {
    this.motion.setColours([1, 2, 3, 4, 5].map((particle) => this.words.pathColour(particle)));
  }

  // Playing needs paths: before the first run, Play makes it, as Start
  // does.
  runFirst() {
    if (!this.runs) this.Button1.click();
  }

  Button7Click() {
    if (!this.core) return;
    this.runFirst();
    this.motion.playOrPause();
  }

  Button8Click() {
    if (!this.core) return;
    this.runFirst();
    this.motion.step(0);
  }

  Button9Click() {
    if (!this.core) return;
    this.runFirst();
    this.motion.step(1);
  }

  // The menu's choice follows.
  ComboBox2Change() {
    this.MenuItem11.setChecked(`MenuItem11_${this.ComboBox2.value}`);
    if (this.core) this.motion.setSpeed(Number(this.ComboBox2.value));
  }

  MenuItem8Click() {
    this.Button7.click();
  }

  MenuItem9Click() {
    this.Button9.click();
  }

  MenuItem10Click() {
    this.Button8.click();
  }

  MenuItem11Click(speed) {
    this.ComboBox2.value = String(speed);
    this.ComboBox2Change();
  }

  // Animation speichern …: the flight as an animated PNG, named after its
  // settings; a promise of the file's name.
  MenuItem12Click() {
    if (!this.core) return Promise.resolve(null);
    this.runFirst();
    return this.saved(() => this.files.saveAnimation({
      field: this.ScrollBar1.valueAsNumber,
      dispersion: this.ScrollBar2.valueAsNumber,
      divergence: this.ScrollBar4.valueAsNumber,
      targetTop: parseInt(this.Shape1.style.top, 10),
    }));
  }
}
