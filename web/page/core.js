// The simulation, compiled to WebAssembly, as the page uses it: the beam run
// and its drawing surface, the magnets, the hit curve's plot, saving, the
// link, and every word the controls show. Every call into the module is
// here (and in the plot's worker); what crosses is read and written by
// boundary.js. Sliders and commands are the numbers that the window's
// design gives each scroll bar and button.

import { Boundary } from './boundary.js';

// The colour of a rectangle (0x00BBGGRR) as CSS takes it.
const cssColour = (colour) => `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})`;

// Rectangles as the module returns them (a PageFills): {left, top, width,
// height, colour}, the colour as CSS takes it.
const fillsOf = ({ fills }) => fills.map(({ box, colour }) => ({ ...box, colour: cssColour(colour) }));

export class Core {
  // `module` is an instance of the module's script; `layouts` the
  // boundary's structs (boundary.json).
  constructor(module, layouts) {
    this.module = module;
    this.boundary = new Boundary(module, layouts);
    this.fieldImage = null; // the magnet on show
    this.pathsImage = null; // the drawing surface over it
  }

  text(pointer) {
    return this.module.UTF8ToString(pointer);
  }

  // The `width` × `height` RGBA pixels `rgba` as the magnet, the user's own
  // when `own`; the drawing surface over it.
  showMagnet({ rgba, width, height }, own = false) {
    const b = this.boundary;
    const image = b.with([rgba], (at, size) => this.module._qs_show_magnet(at, size, width, height,
      own ? 1 : 0));
    if (!image) throw new Error(`the magnet is no ${width} × ${height} picture`);
    this.fieldImage = b.imageAt(image);
    this.pathsImage = b.imageAt(this.module._qs_paths());
  }

  // The magnet on show as its pixels, for the plot's worker.
  magnetPixels() {
    const { width, height, data } = this.fieldImage;
    return { width, height, rgba: new Uint8Array(data) };
  }

  // How many bytes of a magnet picture file to read, from its first ones.
  magnetReadLimit(start) {
    return this.boundary.with([start], (at, size) => this.module._qs_magnet_read_limit(at, size));
  }

  // Opens the magnet picture file `bytes` called `name`, a PNG's image data
  // inflated by `inflate(compressed, limit)`: a promise of at most `limit`
  // bytes (the rows and one more), null where they are damaged, handed to
  // the module as they are, so that it refuses data past the rows as the
  // desktop does. Returns true with the magnet on show, or false with
  // magnetRefusal() saying why; where `inflate` rejects, nothing changes.
  async openMagnet(bytes, name, inflate) {
    const m = this.module;
    const b = this.boundary;
    const { data, size, limit } = b.with([bytes],
      (at, length) => b.read('PageInflation', m._qs_magnet_inflation(at, length)));
    const compressed = size > 0 ? m.HEAPU8.slice(data, data + size) : null;
    const inflated = compressed ? await inflate(compressed, limit) : new Uint8Array(0);
    const image = b.with([bytes, name, inflated ?? new Uint8Array(0)],
      (at, length, nameAt, nameSize, inflatedAt, inflatedLength) =>
        m._qs_open_magnet(at, length, nameAt, nameSize, inflatedAt, inflated ? inflatedLength : -1));
    if (!image) return false;
    this.fieldImage = b.imageAt(image);
    return true;
  }

  // The warning that the magnet picture `name`, just opened, has lost its
  // white (no pixel exactly white, or almost none while many are near
  // white), as the window gives it: { heading, text, detail }; null where
  // it has its white.
  magnetWhiteWarning(name) {
    const words = (which) => this.boundary.with([name],
      (at, size) => this.text(this.module._qs_magnet_white_warning(at, size, which)));
    const heading = words(0);
    return heading ? { heading, text: words(1), detail: words(2) } : null;
  }

  // Why the magnet picture `name` was not opened: the heading and the text
  // in the page's language, and the technical detail in English; `unread`
  // when the browser could not read the file.
  magnetRefusal(name, unread) {
    const m = this.module;
    const text = this.text(unread ? m._qs_magnet_unreadable_text() : m._qs_magnet_problem_text());
    const heading = this.boundary.with([name], (at, size) => this.text(m._qs_magnet_not_opened(at, size)));
    return { heading, text, detail: unread ? '' : this.text(m._qs_magnet_error()) };
  }

  // "Quorastel", or "Quorastel – NAME" over a magnet of the user's own.
  title(magnetName = '') {
    return this.boundary.with([magnetName], (at, size) => this.text(this.module._qs_title(at, size)));
  }

  // A setting of the address, by its key: taken, with the slider it sets
  // and the position (no slider for the language, one of `languages`); or
  // not, with the reason and the setting as a note shows it.
  linkSetting(name, value, languages) {
    const b = this.boundary;
    const read = b.with([name, value, languages.join('\n')], (...bytes) => b.read('PageLinkSetting',
      this.module._qs_link_setting(...bytes)));
    if (!read.taken) return { taken: false, reason: this.text(read.message), shown: this.text(read.shown) };
    return {
      taken: true, slider: read.slider < 0 ? null : read.slider, position: read.position,
      energy: read.energy || null, experiment: read.experiment < 0 ? null : read.experiment,
    };
  }

  // The settings for the address: "field=2.011&dispersion=0.040&...", and
  // "&energy=6" for the linac view's `energy` (hundredths of an MeV; none
  // while the view is off).
  linkSettings(field, dispersion, divergence, targetTop, energy = null) {
    return this.text(this.module._qs_link_settings(field, dispersion, divergence, targetTop,
      energy ?? 0));
  }

  // The picture menu's entry that shows the linac view, and what it shows.
  linacViewCaption() {
    return this.text(this.module._qs_linac_view_caption(0));
  }

  linacViewDescription() {
    return this.text(this.module._qs_linac_view_caption(1));
  }

  // The linac view from the next run on, for a central electron of
  // `energy` hundredths of an MeV; off for null.
  setLinacView(energy) {
    return this.boundary.read('PageRects', this.module._qs_set_linac_view(energy ?? 0)).rects;
  }

  // The last run in the view's units: the table's cells row by row, the
  // central path's radius and the spot's width.
  linacTable() {
    const table = this.boundary.read('PageLinacTable', this.module._qs_linac_table());
    return { cells: table.cells.map((cell) => this.text(cell)), radius: this.text(table.radius),
      spotWidth: this.text(table.spotWidth) };
  }

  linacDescription() {
    return this.text(this.module._qs_linac_description());
  }

  // The value label of `slider` in the view, and its words, with the
  // sliders at `positions` (field, dispersion, divergence, target).
  linacSliderValueLabel(slider, positions) {
    return this.text(this.module._qs_linac_slider_value_label(slider, ...positions));
  }

  linacSliderValueText(slider, positions) {
    return this.text(this.module._qs_linac_slider_value_text(slider, ...positions));
  }

  // The widest value labels of `slider` in the view, at any energy and
  // setting.
  linacWidestValueLabels(slider) {
    return [0, 1, 2, 3].map((which) => this.text(this.module._qs_linac_widest_value_label(slider, which)));
  }

  // The energies that the chooser lists with `energy` on show, each with
  // its words, in hundredths of an MeV.
  energyChoices(energy) {
    return this.boundary.read('PageEnergyChoices', this.module._qs_energy_choices(energy)).positions
      .map((position) => ({ position, words: this.text(this.module._qs_energy_choice(position)) }));
  }

  // The energy typed, in hundredths of an MeV, or null with the words that
  // refuse it.
  energyFromEntry(entry) {
    return this.boundary.with([entry], (at, size) => {
      const energy = this.module._qs_energy_from_entry(at, size);
      return energy ? { energy } : { refusal: this.text(this.module._qs_energy_entry_refusal(at, size)) };
    });
  }

  // The view's words that stay (PageLinacWords), each as text, and the
  // electrons' colours as CSS takes them.
  linacWords() {
    const { colours, ...words } = this.boundary.read('PageLinacWords', this.module._qs_linac_words());
    return {
      ...Object.fromEntries(Object.entries(words).map(([name, value]) =>
        [name, Array.isArray(value) ? value.map((text) => this.text(text)) : this.text(value)])),
      colours: colours.map(cssColour),
    };
  }

  // Runs the beam and draws its paths into pathsImage. Returns the
  // rectangles of pathsImage that changed.
  run(field, dispersion, divergence, targetTop) {
    return this.boundary.read('PageRects', this.module._qs_run(field, dispersion, divergence, targetTop)).rects;
  }

  // Particle `particle`'s (1 to 5) path colour, as CSS takes it.
  pathColour(particle) {
    return cssColour(this.module._qs_path_colour(particle));
  }

  // How many particles the last run left in the target, and the width of
  // their spot there, 0 without a hit.
  hits() {
    return { count: this.module._qs_run_hits(), spotWidth: this.module._qs_run_spot_width() };
  }

  hitCountReadOut(count) {
    return this.text(this.module._qs_hit_count_read_out(count));
  }

  spotWidthReadOut(spotWidth) {
    return this.text(this.module._qs_spot_width_read_out(spotWidth));
  }

  hitAnnouncement(count) {
    return this.text(this.module._qs_hit_announcement(count));
  }

  // Whether the plot needs a curve for these settings, which is then the one
  // asked for: the module decides when a curve is stale.
  hitCurveWanted(dispersion, divergence, targetTop) {
    return this.module._qs_hit_curve_wanted(dispersion, divergence, targetTop) === 1;
  }

  // The plot "Treffer über B" shows `curve` (a byte for every field slider
  // position, as the module's scan gives them) and its `loops` (which of
  // the hits came after a loop) from now on.
  setPlotCurve(curve, loops) {
    this.module.HEAPU8.set(curve, this.module._qs_plot_curve());
    this.module.HEAPU8.set(loops, this.module._qs_plot_loops());
  }

  // The plot's widest band of clean hits in numbers, "1,641 – 2,809"; ''
  // without one.
  plotBandEdges() {
    return this.text(this.module._qs_plot_band_edges());
  }

  // What the plot shows under the pointer at field slider position `position`.
  plotPointer(position) {
    return this.text(this.module._qs_plot_pointer(position));
  }

  // The plot's curve as the tracer's --scan prints it.
  plotCsv() {
    return this.text(this.module._qs_plot_csv());
  }

  // The rectangles of the PageFills at `pointer` (fillsOf).
  fillsAt(pointer) {
    return fillsOf(this.boundary.read('PageFills', pointer));
  }

  // The paths from the next run on in their colours by speed, or all blue.
  setSpeedColours(bySpeed) {
    this.module._qs_set_speed_colours(bySpeed ? 1 : 0);
  }

  // The legend of the colours by speed for words `slowWidth` and
  // `fastWidth` wide: its rectangles, its size and its words' boxes.
  speedLegend(slowWidth, fastWidth) {
    const legend = this.boundary.read('PageSpeedLegend', this.module._qs_speed_legend(slowWidth, fastWidth));
    return { ...legend, fills: fillsOf(legend.fills) };
  }

  speedLegendWord(which) {
    return this.text(this.module._qs_speed_legend_word(which));
  }

  speedColoursCaption() {
    return this.text(this.module._qs_speed_colours_caption());
  }

  speedColoursShortcut() {
    return this.text(this.module._qs_speed_colours_shortcut());
  }

  // The plot without its marker; its bars grey while `pending`.
  plotFills(pending) {
    return this.fillsAt(this.module._qs_plot_fills(pending ? 1 : 0));
  }

  plotMarker(position) {
    return this.fillsAt(this.module._qs_plot_marker(position));
  }

  plotPositionAt(x) {
    return this.module._qs_plot_position_at(x);
  }

  plotLabel(label) {
    return this.text(this.module._qs_plot_label(label));
  }

  plotDescription(pending) {
    return this.text(this.module._qs_plot_description(pending ? 1 : 0));
  }

  sliderCaption(slider) {
    return this.text(this.module._qs_slider_caption(slider));
  }

  sliderDescription(slider) {
    return this.text(this.module._qs_slider_description(slider));
  }

  sliderValueText(slider, position) {
    return this.text(this.module._qs_slider_value_text(slider, position));
  }

  sliderValueLabel(slider, position) {
    return this.text(this.module._qs_slider_value_label(slider, position));
  }

  dispersionReadOut(dispersionPosition) {
    return this.text(this.module._qs_dispersion_read_out(dispersionPosition));
  }

  commandCaption(command) {
    return this.text(this.module._qs_command_caption(command));
  }

  commandDescription(command) {
    return this.text(this.module._qs_command_description(command));
  }

  commandToolTip(command) {
    return this.text(this.module._qs_command_tool_tip(command));
  }

  // What Zurück says on the info page's second page: 0 its description, 1
  // its tooltip.
  backToFirstInfoPage(which) {
    return this.text(this.module._qs_back_to_first_info_page(which));
  }

  // The box of the way to the info page's second page for words `needed`
  // pixels wide, beside Zurück's box `back`.
  secondInfoPageButtonBox(needed, { left, top, width, height }) {
    return this.boundary.read('Box', this.module._qs_second_info_page_button_box(needed, left, top,
      width, height));
  }

  // The picture menu's file entries: 0 opens a magnet picture, 1 brings
  // back the built-in one, 2 saves the picture, 3 the magnet picture.
  fileMenuEntry(entry) {
    return this.text(this.module._qs_file_menu_entry(entry));
  }

  // Every text from now on in the language of `phrases` (a catalogue of the
  // page's data: [context, name, German, translation] each), writing
  // numbers with `decimalSeparator`.
  setLanguage(phrases, decimalSeparator) {
    const table = phrases.map((phrase) => `${phrase.join('\0')}\0`).join('');
    this.boundary.with([table, decimalSeparator], (...bytes) => this.module._qs_set_language(...bytes));
  }

  // The boxes for words that need these widths at the design's fonts
  // (TextWidths: `captions` and `values` by slider, `buttons` by command).
  // Returns TextBoxes, each box { left, top, width, height } in its parent,
  // in the same groups and hitReadOuts and hitCurvePlot.
  fitTextBoxes(widths) {
    const b = this.boundary;
    return b.with([{ type: 'TextWidths', value: widths }],
      (at) => b.read('TextBoxes', this.module._qs_fit_text_boxes(at)));
  }

  // The smallest size that a caption too long for its panel is set in.
  smallestCaptionPixels() {
    return this.module._qs_smallest_caption_pixels();
  }

  // The same for the hit read-outs, and the widest words of each.
  smallestHitReadOutPixels() {
    return this.module._qs_smallest_hit_read_out_pixels();
  }

  widestHitReadOuts() {
    return [0, 1].map((which) => this.text(this.module._qs_widest_hit_read_out(which)));
  }

  // The texts over the picture as the desktop draws them, the text strips
  // file that the page carries.
  loadTextStrips(bytes) {
    const loaded = this.boundary.with([bytes], (at, size) => this.module._qs_load_text_strips(at, size));
    if (!loaded) throw new Error(this.text(this.module._qs_saving_error()));
  }

  // The PNG file of the picture area as the window saves it, with the
  // read-out of the dispersion slider's `dispersion` and the target at
  // `targetTop`; its rows compressed by `deflate` (bytes to a promise of
  // their zlib stream).
  pictureAreaPng(dispersion, targetTop, deflate) {
    return this.png(this.module._qs_picture_area(dispersion, targetTop), deflate);
  }

  // The same of the magnet picture on show.
  magnetPng(deflate) {
    return this.png(this.module._qs_magnet_picture(), deflate);
  }

  async png(image, deflate) {
    const m = this.module;
    const b = this.boundary;
    if (!image) throw new Error(this.text(m._qs_saving_error()));
    const saved = (pointer) => {
      if (!pointer) throw new Error(this.text(m._qs_saving_error()));
      return b.bytesAt(pointer);
    };
    const rows = saved(m._qs_png_rows(image));
    const { width, height } = b.read('PageImage', image);
    const compressed = await deflate(rows);
    return b.with([compressed], (at, size) => saved(m._qs_png_file(width, height, at, size)));
  }

  // The beam in motion (view/motion_player.h): the play control, a step
  // (0 back, 1 forward), the speed (0 slow, 1 normal, 2 fast), and a frame
  // of the browser's, `seconds` after the last. Each returns the rectangles
  // of pathsImage that changed, the frame null where nothing did.
  motionPlayOrPause() {
    return this.boundary.read('PageRects', this.module._qs_motion_play_or_pause()).rects;
  }

  motionStep(direction) {
    return this.boundary.read('PageRects', this.module._qs_motion_step(direction)).rects;
  }

  motionSetSpeed(speed) {
    this.module._qs_motion_set_speed(speed);
  }

  motionAdvance(seconds) {
    const changed = this.module._qs_motion_advance(seconds);
    return changed ? this.boundary.read('PageRects', changed).rects : null;
  }

  // 0 while the still picture shows, 1 while it plays, 2 paused.
  motionState() {
    return this.module._qs_motion_state();
  }

  // "t = 2,34"; particle's (1 to 5) "Target: 4,67", empty while it flies;
  // the sentence on the stops that the last change passed, empty for none.
  // The words of the time on show: { clock, flightTimes (particle 1 first,
  // empty while it flies), playDescription }.
  motionWords() {
    const words = this.boundary.read('PageMotionWords', this.module._qs_motion_words());
    return { clock: this.text(words.clock),
      flightTimes: words.flightTimes.map((time) => this.text(time)),
      playDescription: this.text(words.playDescription) };
  }

  motionStopsTold() {
    return this.text(this.module._qs_motion_stops_told());
  }

  // A control's caption and tooltip (the design's motion: 0 play, 1 step
  // back, 2 step forward, 3 speed) in a state; what the play control tells
  // a screen reader.
  motionCaption(command, state) {
    return this.text(this.module._qs_motion_caption(command, state));
  }

  motionToolTip(command, state) {
    return this.text(this.module._qs_motion_tool_tip(command, state));
  }

  speedCaption(speed) {
    return this.text(this.module._qs_speed_caption(speed));
  }

  flightTimesName() {
    return this.text(this.module._qs_flight_times_name());
  }

  saveAnimationEntry() {
    return this.text(this.module._qs_save_animation_entry());
  }

  // The animated PNG of the beam in motion over the picture area as it
  // shows (the dispersion slider's `dispersion` for the read-out, the
  // target at `targetTop`), each frame's rows compressed by `deflate` (bytes
  // to a promise of their zlib stream) before the next is made.
  async animationPng(dispersion, targetTop, deflate) {
    const m = this.module;
    const b = this.boundary;
    const failed = () => new Error(this.text(m._qs_animation_error()));
    const frames = m._qs_animation_begin(dispersion, targetTop);
    if (!frames) throw failed();
    // The frames, then the default image.
    for (let frame = 0; frame <= frames; ++frame) {
      const rows = m._qs_animation_rows(frame);
      if (!rows) throw failed();
      const compressed = await deflate(b.bytesAt(rows));
      if (!b.with([compressed], (at, size) => m._qs_animation_compressed(frame, at, size))) throw failed();
    }
    const file = m._qs_animation_file();
    if (!file) throw failed();
    return b.bytesAt(file);
  }

  animationFileName(field, dispersion, divergence, targetTop) {
    return this.text(this.module._qs_animation_file_name(field, dispersion, divergence, targetTop));
  }

  // The experiment at `index` of the menu (view/experiments.h), or null
  // beyond the last: { name, magnet, field, dispersion, divergence,
  // targetTop, coloursBySpeed, screen: {orientation, line} or null,
  // linacView, play }.
  experiment(index) {
    const pointer = this.module._qs_experiment(index);
    if (!pointer) return null;
    const read = this.boundary.read('PageExperiment', pointer);
    return {
      ...read,
      name: this.text(read.name),
      coloursBySpeed: read.coloursBySpeed === 1,
      screen: read.screenOrientation < 0 ? null
        : { orientation: read.screenOrientation, line: read.screenLine },
      linacView: read.linacView === 1,
      play: read.play === 1,
    };
  }

  // Every word of the lesson's controls in the page's language
  // (lesson_exports.cpp says which).
  lessonWords() {
    return JSON.parse(this.text(this.module._qs_lesson_words()));
  }

  // The measuring screen `screen` ({orientation: 0 along a row, 1 down a
  // column, line}) over the last run: its fills in picture coordinates,
  // its grip, each path's crossing and the width (null for none), and its
  // words, the table's cells in millimetres while the linac view is on.
  screen({ orientation, line }) {
    const read = this.boundary.read('PageScreen', this.module._qs_screen(orientation, line));
    const orNone = (value) => (value < 0 ? null : value);
    return {
      fills: fillsOf(read.fills),
      grip: read.grip,
      at: read.at.map(orNone),
      width: orNone(read.width),
      position: this.text(read.position),
      value: this.text(read.value),
      placeHeading: this.text(read.placeHeading),
      cells: read.cells.map((cell) => this.text(cell)),
      widthCell: this.text(read.widthCell),
    };
  }

  // Where a screen goes by a key's `move` (0 back, 1 forward, 2 ten back,
  // 3 ten on, 4 the first line, 5 the last), where it first stands
  // ('first'), or where `line` lies on the picture (null): its line.
  screenLine({ orientation, line }, move) {
    const code = move === 'first' ? 6 : move ?? 7;
    return this.module._qs_screen_line(orientation, line, code);
  }

  // The last run's measurement into the record, with the screen where it
  // stands (null: none). Returns the record's rows.
  takeMeasurement(screen) {
    return this.module._qs_record_take(screen ? screen.orientation : -1, screen ? screen.line : 0);
  }

  removeMeasurement(index) {
    return this.module._qs_record_remove(index);
  }

  // The record as its CSV file, as text for the clipboard, and as its
  // table: { columns: [...], rows: [[...], ...] }.
  recordCsv() {
    return this.text(this.module._qs_record_text(0));
  }

  recordClipboardText() {
    return this.text(this.module._qs_record_text(1));
  }

  recordTable() {
    return JSON.parse(this.text(this.module._qs_record_text(2)));
  }

  // The printed sheet's line of the settings at these positions.
  settingsLine(field, dispersion, divergence, targetTop) {
    return this.text(this.module._qs_settings_line(field, dispersion, divergence, targetTop));
  }

  pictureFileName(field, dispersion, divergence, targetTop) {
    return this.text(this.module._qs_picture_file_name(field, dispersion, divergence, targetTop));
  }

  magnetFileName() {
    return this.text(this.module._qs_magnet_file_name());
  }
}

// The module's instance made from `wasm`, its compiled WebAssembly: the
// module's script calls back for its imports.
export async function instantiateCore(wasm, layouts) {
  const module = await createQuorastelCore({
    instantiateWasm: (imports, ready) => {
      WebAssembly.instantiate(wasm, imports).then((instance) => ready(instance, wasm));
      return {};
    },
  });
  return new Core(module, layouts);
}
