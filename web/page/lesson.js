// A lesson in the page, as in the window: the picture menu's experiments
// ("Versuche"), each setting the sliders, the magnet and the views and
// opening its task card in the side panel; the measuring screen, a line
// over the picture that the mouse, a finger and the keys move, with its
// crossings in a table; the record of measurements, its table, its copy
// for a spreadsheet and its CSV file; the hit curve's CSV file; printing;
// and the teacher's guide. The module has every rule and word of it
// (lesson_exports.cpp); this draws and wires them. The handlers are named
// after their controls, as the window's.

import design from 'window_design.json';

import { download } from './picture_files.js';
import { unpackBytes, unpackPicture } from './pictures.js';

const byId = (id) => document.getElementById(id);

// Where the picture lies in the window.
const kPicture = design.controls.find(({ name }) => name === 'Image1').box;

// Which key moves the screen how (view/measuring_screen.h's ScreenMove,
// whose rule the module applies).
const kScreenKeys = {
  ArrowUp: 0, ArrowLeft: 0, ArrowDown: 1, ArrowRight: 1, PageUp: 2, PageDown: 3, Home: 4, End: 5,
};

// A key of the design as aria-keyshortcuts spells it: "Control+P", "Shift+S".
const ariaKeys = ({ control, shift, key }) =>
  `${control ? 'Control+' : ''}${shift ? 'Shift+' : ''}${key}`;
const kEntryKeys = {
  MenuItem14: design.lessonKeys.screen,
  MenuItem15: design.lessonKeys.turnScreen,
  MenuItem16: design.lessonKeys.takeMeasurement,
  MenuItem18: design.lessonKeys.print,
};

export class Lesson {
  constructor(form) {
    this.form = form;
    this.words = null; // the module's lesson words, in the page's language
    this.card = null; // the index of the experiment whose card shows
    this.screen = null; // the measuring screen, while it shows: {orientation, line}
    this.screenPlaces = [null, null]; // where it stood last along a row and down a column
    this.singleSector = null; // a promise of its picture, once first needed
    this.chosenRow = null;
    for (const id of ['TaskCard', 'Label17', 'Label18', 'Button10', 'PaintBox5', 'ScreenCrossings',
      'Label19', 'StringGrid2', 'Record', 'Label20', 'Label21', 'StringGrid3', 'Button11',
      'Button12', 'Button13', 'Button14', 'GuideBox', 'GuideTitle', 'GuideText', 'GuideClose',
      'Scale']) {
      this[id] = byId(id);
    }
    for (const id of ['Button10', 'Button11', 'Button12', 'Button13', 'Button14']) {
      this[id].addEventListener('click', () => this[`${id}Click`]());
    }
    this.connectScreen();
    this.connectRecord();
    this.GuideText.addEventListener('click', (event) => this.followGuideLink(event));
  }

  // The picture menu's lesson entries: the experiments first, the others
  // before the language, as the window has them. The experiments' entries
  // come with the module, which knows them.
  addExperimentsMenu(menu) {
    this.MenuItem13 = menu.addSubmenu('MenuItem13');
    menu.addSeparator();
  }

  addEntries(menu) {
    menu.addCheckbox('MenuItem14', () => this.MenuItem14Click());
    menu.addItem('MenuItem15', () => this.MenuItem15Click());
    menu.addSeparator();
    menu.addItem('MenuItem16', () => this.MenuItem16Click());
    menu.addCheckbox('MenuItem20', () => this.MenuItem20Click());
    menu.addItem('MenuItem17', () => this.MenuItem17Click());
    menu.addSeparator();
    menu.addItem('MenuItem18', () => this.MenuItem18Click());
    menu.addItem('MenuItem19', () => this.MenuItem19Click());
    menu.addSeparator();
  }

  // Every word in the page's language, once the module is there.
  retranslate() {
    const { core, PopupMenu1: menu } = this.form;
    if (!core) return;
    const words = (this.words = core.lessonWords());
    if (this.MenuItem13.items().length === 0) {
      for (let index = 0; core.experiment(index); ++index) {
        this.MenuItem13.addItem(`MenuItem13_${index}`, () => this.MenuItem13Click(index));
      }
      this.screenPlaces = [0, 1].map((orientation) =>
        ({ orientation, line: core.screenLine({ orientation, line: 0 }, 'first') }));
    }
    menu.setLabel('MenuItem13', words.experimentsMenu);
    words.cards.forEach(({ title }, index) => this.MenuItem13.setLabel(`MenuItem13_${index}`, title));
    const entries = ['MenuItem14', 'MenuItem15', 'MenuItem16', 'MenuItem20', 'MenuItem17',
      'MenuItem18', 'MenuItem19'];
    entries.forEach((id, i) => {
      const { caption, description } = words.entries[i];
      menu.setLabel(id, caption);
      const item = byId(id);
      item.setAttribute('aria-description', description);
      if (kEntryKeys[id]) item.setAttribute('aria-keyshortcuts', ariaKeys(kEntryKeys[id]));
    });
    this.TaskCard.setAttribute('aria-label', words.taskCardName);
    this.Button10.textContent = words.closeCard;
    this.Button10.title = words.closeCardToolTip;
    this.Button10.setAttribute('aria-description', words.closeCardDescription);
    this.Button10.setAttribute('aria-keyshortcuts', 'Escape');
    this.PaintBox5.setAttribute('aria-label', words.screenName);
    this.PaintBox5.setAttribute('aria-description', words.screenDescription);
    this.Label20.textContent = words.recordHeading;
    this.Label21.textContent = words.recordEmpty;
    const take = words.entries[2];
    this.Button11.textContent = take.caption;
    this.Button11.title = take.toolTip;
    this.Button11.setAttribute('aria-description', take.description);
    this.Button11.setAttribute('aria-keyshortcuts', ariaKeys(design.lessonKeys.takeMeasurement));
    ['Button12', 'Button13', 'Button14'].forEach((id, i) => {
      this[id].textContent = words.recordCommands[i].caption;
      this[id].title = words.recordCommands[i].description;
      this[id].setAttribute('aria-description', words.recordCommands[i].description);
    });
    this.GuideTitle.textContent = words.guideTitle;
    this.GuideClose.textContent = words.closeCard;
    this.Scale.textContent = words.scale;
    if (this.card !== null) this.showCard(this.card);
    this.showScreenCrossings();
    this.showRecord();
  }

  // An experiment on show: its magnet, its views, its card, its settings
  // (the sliders and the target, then one run).
  async showExperiment(index) {
    const { form } = this;
    const experiment = form.core.experiment(index);
    if (!experiment) return;
    if (experiment.magnet === 1) {
      this.singleSector ??= unpackPicture('single-sector');
      form.core.showMagnet(form.magnetOf(await this.singleSector));
      form.showMagnet('', true);
    } else if (form.magnetName !== '' || form.otherBuiltinMagnet) {
      form.MenuItem4Click();
    }
    if (form.coloursBySpeed !== experiment.coloursBySpeed) form.MenuItem6Click();
    this.showScreen(experiment.screen);
    this.showOtherViews(experiment);
    this.showCard(index);
    form.applySettings({
      ScrollBar1: experiment.field, ScrollBar2: experiment.dispersion,
      ScrollBar4: experiment.divergence, ScrollBar3: experiment.targetTop,
    });
    // Its flight plays after the run, unless the reader wishes for reduced
    // motion: then Abspielen plays it.
    if (experiment.play && !form.motion.playing() &&
        !matchMedia('(prefers-reduced-motion: reduce)').matches) form.Button7Click();
    this.Button10.focus();
    // A screen reader hears the card as it opens.
    const card = this.words.cards[index];
    form.Announcement.textContent = `${card.title}. ${this.words.headings.task}: ${card.task}`;
  }

  // An experiment that wants the linac view turns it on before its run,
  // which then is watched for the path lengths; one that does not leaves it
  // as the reader has it.
  showOtherViews(experiment) {
    if (experiment.linacView && !this.form.linac.on) this.form.showLinacView(true);
  }

  // The experiment's name while its card shows, for the link.
  experimentName() {
    return this.card === null ? null : this.form.core.experiment(this.card).name;
  }

  MenuItem13Click(index) {
    return this.showExperiment(index);
  }

  showCard(index) {
    this.card = index;
    const card = this.words.cards[index];
    const { headings } = this.words;
    this.Label17.textContent = card.title;
    const parts = [[headings.task, card.task], [headings.watch, card.watch],
      [headings.question, card.question]].map(([heading, text]) => {
      const part = document.createElement('p');
      const strong = document.createElement('strong');
      strong.textContent = heading;
      part.append(strong, document.createElement('br'), text);
      return part;
    });
    this.Label18.replaceChildren(...parts);
    this.TaskCard.hidden = false;
    this.form.rememberSettings();
  }

  // Schließen, and Esc while the card shows.
  Button10Click() {
    this.card = null;
    this.TaskCard.hidden = true;
    this.form.rememberSettings();
  }

  cardShowing() {
    return !this.TaskCard.hidden;
  }

  // The measuring screen.

  connectScreen() {
    const screen = this.PaintBox5;
    screen.addEventListener('keydown', (event) => {
      const move = kScreenKeys[event.key];
      if (!this.screen || move === undefined || event.ctrlKey || event.altKey || event.metaKey) {
        return;
      }
      event.preventDefault();
      this.PaintBox5Change({ ...this.screen, line: this.form.core.screenLine(this.screen, move) });
    });
    // The picture point under the pointer, in the picture's pixels however
    // the page is scaled.
    const pictureAt = (event) => {
      const picture = this.form.Image1.getBoundingClientRect();
      const scale = picture.width / this.form.Image1.offsetWidth;
      return [(event.clientX - picture.left) / scale, (event.clientY - picture.top) / scale]
        .map(Math.floor);
    };
    const drag = (event) => {
      const [x, y] = pictureAt(event);
      this.PaintBox5Change({ ...this.screen, line: this.screen.orientation === 0 ? y : x });
    };
    screen.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || !this.screen) return;
      event.preventDefault();
      screen.setPointerCapture(event.pointerId);
      screen.focus();
      drag(event);
    });
    screen.addEventListener('pointermove', (event) => {
      if (screen.hasPointerCapture(event.pointerId)) drag(event);
    });
    // The picture's menu from the screen too.
    screen.addEventListener('contextmenu', (event) => this.form.pictureMenuAt(event));
  }

  // The screen on `screen` ({orientation, line}, on the picture's nearest
  // line), or none.
  showScreen(screen) {
    if (screen) {
      const line = this.form.core.screenLine(screen, null);
      this.screen = { orientation: screen.orientation, line };
      this.screenPlaces[screen.orientation] = this.screen;
    } else {
      this.screen = null;
    }
    this.PaintBox5.hidden = !this.screen;
    this.ScreenCrossings.hidden = !this.screen;
    this.form.PopupMenu1.setTicked('MenuItem14', Boolean(this.screen));
    this.showScreenCrossings();
  }

  // The last run's crossings on the line and in the table; moving the
  // screen runs nothing.
  showScreenCrossings() {
    if (!this.screen || !this.form.core || !this.words) return;
    const shown = this.form.core.screen(this.screen);
    const { grip } = shown;
    const element = this.PaintBox5;
    Object.assign(element.style, {
      left: `${grip.left + kPicture.left}px`, top: `${grip.top + kPicture.top}px`,
      width: `${grip.width}px`, height: `${grip.height}px`,
    });
    element.dataset.orientation = this.screen.orientation === 0 ? 'horizontal' : 'vertical';
    element.dataset.crossings = shown.at.map((at) => at ?? 'none').join(',');
    const canvas = element.firstElementChild;
    canvas.width = grip.width;
    canvas.height = grip.height;
    const context = canvas.getContext('2d');
    context.translate(-grip.left, -grip.top);
    for (const { left, top, width, height, colour } of shown.fills) {
      context.fillStyle = colour;
      context.fillRect(left, top, width, height);
    }
    element.setAttribute('aria-orientation', this.screen.orientation === 0 ? 'vertical' : 'horizontal');
    element.setAttribute('aria-valuemin', '0');
    element.setAttribute('aria-valuemax', String(this.form.core.screenLine(this.screen, 5)));
    element.setAttribute('aria-valuenow', String(this.screen.line));
    element.setAttribute('aria-valuetext', shown.value);

    this.Label19.textContent = shown.position;
    const row = (cells, header = false) => {
      const tr = document.createElement('tr');
      for (const text of cells) {
        const cell = document.createElement(header ? 'th' : 'td');
        cell.textContent = text;
        tr.append(cell);
      }
      return tr;
    };
    const { words } = this;
    this.StringGrid2.replaceChildren(
      row([words.electron, shown.placeHeading], true),
      ...shown.cells.map((cell, i) => row([String(i + 1), cell])),
      row([words.width, shown.widthCell]));
  }

  MenuItem14Click() {
    this.showScreen(this.screen ? null : this.screenPlaces[0]);
    if (this.screen) this.PaintBox5.focus();
  }

  MenuItem15Click() {
    this.showScreen(this.screenPlaces[this.screen?.orientation === 0 ? 1 : 0]);
    this.PaintBox5.focus();
  }

  PaintBox5Change(screen) {
    if (screen.line === this.screen?.line && screen.orientation === this.screen?.orientation) return;
    this.showScreen(screen);
  }

  // The record.

  connectRecord() {
    const table = this.StringGrid3;
    table.addEventListener('click', (event) => {
      const row = event.target.closest('tbody tr');
      if (row) this.chooseRow([...row.parentElement.children].indexOf(row));
    });
    table.addEventListener('keydown', (event) => {
      const rows = table.tBodies[0]?.rows.length ?? 0;
      const by = { ArrowUp: -1, ArrowDown: 1 }[event.key];
      if (!by || rows === 0) return;
      event.preventDefault();
      const from = this.chosenRow ?? (by > 0 ? -1 : rows);
      this.chooseRow(Math.min(rows - 1, Math.max(0, from + by)));
    });
  }

  chooseRow(index) {
    this.chosenRow = index;
    const rows = [...(this.StringGrid3.tBodies[0]?.rows ?? [])];
    rows.forEach((row, i) => row.setAttribute('aria-selected', String(i === index)));
    if (rows[index]) this.StringGrid3.setAttribute('aria-activedescendant', rows[index].id);
  }

  showRecord() {
    if (!this.form.core) return;
    const { columns, rows } = this.form.core.recordTable();
    const head = document.createElement('thead');
    const headings = document.createElement('tr');
    for (const text of columns) {
      const cell = document.createElement('th');
      cell.textContent = text;
      headings.append(cell);
    }
    head.append(headings);
    const body = document.createElement('tbody');
    rows.forEach((cells, i) => {
      const row = document.createElement('tr');
      row.id = `StringGrid3Row${i}`;
      row.setAttribute('aria-selected', 'false');
      for (const text of cells) {
        const cell = document.createElement('td');
        cell.textContent = text;
        row.append(cell);
      }
      body.append(row);
    });
    this.StringGrid3.replaceChildren(head, body);
    this.chosenRow = null;
    this.StringGrid3.removeAttribute('aria-activedescendant');
    const empty = rows.length === 0;
    this.Label21.hidden = !empty;
    this.StringGrid3.parentElement.hidden = empty;
    for (const id of ['Button12', 'Button13', 'Button14']) this[id].disabled = empty;
    // The newest row in view.
    const rowsBox = this.StringGrid3.parentElement;
    rowsBox.scrollTop = rowsBox.scrollHeight;
  }

  showRecordSection(shown) {
    this.Record.hidden = !shown;
    this.form.PopupMenu1.setTicked('MenuItem20', shown);
  }

  takeMeasurement() {
    const { form } = this;
    if (!form.core) return;
    if (!form.runs) form.Button1.click();
    // The linac view's real numbers join the row in the module, where that
    // view has them (view/measurement_record.h's RecordColumn).
    form.core.takeMeasurement(this.screen);
    this.showRecord();
    this.showRecordSection(true);
  }

  MenuItem16Click() {
    this.takeMeasurement();
  }

  Button11Click() {
    this.takeMeasurement();
  }

  MenuItem20Click() {
    this.showRecordSection(this.Record.hidden);
  }

  Button12Click() {
    const rows = this.StringGrid3.tBodies[0]?.rows.length ?? 0;
    if (rows === 0) return;
    this.form.core.removeMeasurement(this.chosenRow ?? rows - 1);
    this.showRecord();
  }

  // Kopieren: where the browser will not, the page shows the text to copy.
  async Button13Click() {
    const text = this.form.core.recordClipboardText();
    try {
      await navigator.clipboard.writeText(text);
      this.form.tellNotice(this.words.recordCopied);
    } catch {
      this.form.showMessage({ heading: this.words.recordHeading, text: '', link: text });
    }
  }

  Button14Click() {
    download(this.form.core.recordCsv(), this.words.files[0], 'text/csv');
  }

  // Trefferkurve speichern …, once the curve of the settings on show is there.
  MenuItem17Click() {
    if (!this.form.core || this.form.plot.pending) return;
    download(this.form.core.plotCsv(), this.words.files[1], 'text/csv');
  }

  // Drucken …: the browser's print, with its choice of paper and
  // orientation; Ctrl+P is the browser's own.
  MenuItem18Click() {
    window.print();
  }

  // The teacher's guide in its language: German for German, English for
  // every other; its links to its headings scroll there, the one to the
  // other language's guide shows that.
  async MenuItem19Click() {
    await this.showGuide(this.form.language === 'de' ? 'de' : 'en');
    if (!this.GuideBox.open) this.GuideBox.showModal();
  }

  // The guide's HTML is the module's, made from the guide's Markdown when
  // the page was built, parsed inert.
  async showGuide(language) {
    const html = new TextDecoder().decode(await unpackBytes('guide', language));
    const guide = document.createElement('template');
    guide.innerHTML = html;
    this.GuideText.replaceChildren(guide.content);
    this.GuideText.dataset.language = language;
    this.GuideText.scrollTop = 0;
  }

  followGuideLink(event) {
    const link = event.target.closest('a[href]');
    if (!link) return;
    event.preventDefault();
    const target = link.getAttribute('href');
    const other = /^teacher-guide\.([a-z]+)\.md$/.exec(target);
    if (other) this.showGuide(other[1]);
    else if (target.startsWith('#')) {
      this.GuideText.querySelector(`[id="${CSS.escape(target.slice(1))}"]`)?.scrollIntoView();
    }
  }
}
