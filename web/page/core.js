// The simulation, compiled to WebAssembly, as the page uses it: the beam run
// and its drawing surface, the pictures, and every word the controls show.
// createQuorastelCore comes from the module's own script on the page.
// Sliders and commands are the numbers that the window's design gives each
// scroll bar and button.

export class Core {
  constructor(module) {
    this.module = module;
    this.fieldImage = null; // the magnets, once loaded
    this.pathsImage = null; // the drawing surface over them
  }

  text(pointer) {
    return this.module.UTF8ToString(pointer);
  }

  // The module's picture at `pointer` (three ints: width, height, where its
  // RGBA pixels are) as an ImageData over the module's memory, which never
  // grows, so the view stays valid and the pixels are not copied.
  imageAt(pointer) {
    const m = this.module;
    const [width, height, pixels] = m.HEAPU32.subarray(pointer >> 2, (pointer >> 2) + 3);
    return new ImageData(new Uint8ClampedArray(m.HEAPU8.buffer, pixels, width * height * 4),
      width, height);
  }

  // `text` as a UTF-8 string in the module's memory, which the caller frees.
  textIn(text) {
    const bytes = new TextEncoder().encode(`${text}\0`);
    const pointer = this.module._malloc(bytes.length);
    this.module.HEAPU8.set(bytes, pointer);
    return pointer;
  }

  // What `use(pointer, size)` returns for `bytes` copied into the module's
  // memory for the call.
  withBytes(bytes, use) {
    const m = this.module;
    const pointer = m._malloc(Math.max(1, bytes.length));
    m.HEAPU8.set(bytes, pointer);
    try {
      return use(pointer, bytes.length);
    } finally {
      m._free(pointer);
    }
  }

  // A BMP file decoded by the module's `load`; throws with the decoder's
  // reason.
  decode(load, bytes) {
    const m = this.module;
    const pointer = m._malloc(bytes.length);
    m.HEAPU8.set(bytes, pointer);
    const image = load(pointer, bytes.length);
    m._free(pointer);
    if (!image) throw new Error(this.text(m._qs_error()));
    return this.imageAt(image);
  }

  // The magnets, which are also the map of the field, and the drawing
  // surface over them.
  loadField(bytes) {
    this.fieldImage = this.decode(this.module._qs_load_field, bytes);
    this.pathsImage = this.imageAt(this.module._qs_paths());
  }

  // The built-in magnet again, after one of the user's.
  loadBuiltinField(bytes) {
    this.fieldImage = this.decode(this.module._qs_load_field, bytes);
  }

  // The magnet on show as a BMP file, and whether it is the user's own:
  // what the plot's worker computes over.
  fieldFile() {
    const m = this.module;
    const at = m._qs_field_bmp() >> 2;
    const [pointer, size, own] = m.HEAP32.subarray(at, at + 3);
    return { bytes: m.HEAPU8.slice(pointer, pointer + size), own: own === 1 };
  }

  magnetMenuText(entry) {
    return this.text(this.module._qs_magnet_menu_text(entry));
  }

  // "Quorastel", or "Quorastel – NAME" over a magnet of the user's own.
  title(magnetName = '') {
    const at = this.textIn(magnetName);
    try {
      return this.text(this.module._qs_title(at));
    } finally {
      this.module._free(at);
    }
  }

  // A setting of the address, by the tracer's option name: the position of
  // the slider it sets, or null with the tracer's reason.
  linkSetting(name, value) {
    const m = this.module;
    const nameAt = this.textIn(name);
    const valueAt = this.textIn(value);
    const position = m._qs_link_setting(nameAt, valueAt);
    m._free(nameAt);
    m._free(valueAt);
    return position < 0 ? { position: null, reason: this.text(m._qs_error()) } : { position };
  }

  // The settings for the address: "field=2.011&dispersion=0.040&...".
  linkSettings(field, dispersion, divergence, targetTop) {
    return this.text(this.module._qs_link_settings(field, dispersion, divergence, targetTop));
  }

  // The info page's picture.
  loadInfo(bytes) {
    return this.decode(this.module._qs_load_info, bytes);
  }

  // Runs the beam and draws its paths into pathsImage. Returns the rectangle
  // of pathsImage that changed.
  run(field, dispersion, divergence, targetTop) {
    const rect = this.module._qs_run(field, dispersion, divergence, targetTop) >> 2;
    const [left, top, width, height] = this.module.HEAP32.subarray(rect, rect + 4);
    return { left, top, width, height };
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

  // The plot "Treffer über B" shows `curve` (a byte for every field slider
  // position, as the module's scan gives them) from now on.
  setPlotCurve(curve) {
    this.module.HEAPU8.set(curve, this.module._qs_plot_curve());
  }

  // Rectangles as the module returns them: {left, top, width, height,
  // colour}, the colour as CSS takes it.
  fillsAt(pointer) {
    const ints = this.module.HEAP32;
    const first = pointer >> 2;
    const fills = [];
    for (let i = 0; i < ints[first]; ++i) {
      const [left, top, width, height, colour] = ints.subarray(first + 1 + 5 * i, first + 6 + 5 * i);
      fills.push({ left, top, width, height,
        colour: `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})` });
    }
    return fills;
  }

  // The paths from the next run on in their colours by speed, or all blue.
  setSpeedColours(bySpeed) {
    this.module._qs_set_speed_colours(bySpeed ? 1 : 0);
  }

  // The legend of the colours by speed for words `slowWidth` and
  // `fastWidth` wide: its rectangles, its size and its words' boxes.
  speedLegend(slowWidth, fastWidth) {
    const m = this.module;
    const pointer = m._qs_speed_legend(slowWidth, fastWidth);
    const fills = this.fillsAt(pointer);
    const rest = (pointer >> 2) + 1 + 5 * fills.length;
    const [width, height, ...boxes] = m.HEAP32.subarray(rest, rest + 10);
    const box = (i) => ({ left: boxes[4 * i], top: boxes[4 * i + 1], width: boxes[4 * i + 2],
      height: boxes[4 * i + 3] });
    return { fills, width, height, words: [box(0), box(1)] };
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

  // Every text from now on in the language of `phrases` (a catalogue of the
  // page's data: [context, name, German, translation] each), writing
  // numbers with `decimalSeparator`.
  setLanguage(phrases, decimalSeparator) {
    const m = this.module;
    const encoder = new TextEncoder();
    const table = encoder.encode(phrases.map((phrase) => `${phrase.join('\0')}\0`).join(''));
    const separator = encoder.encode(`${decimalSeparator}\0`);
    const tablePointer = m._malloc(table.length + 1);
    const separatorPointer = m._malloc(separator.length);
    m.HEAPU8.set(table, tablePointer);
    m.HEAPU8.set(separator, separatorPointer);
    m._qs_set_language(tablePointer, table.length, separatorPointer);
    m._free(tablePointer);
    m._free(separatorPointer);
  }

  // The boxes for words that need these widths at the design's fonts
  // (TextWidths): `captions` and `values` by slider, `buttons` by command.
  // Returns TextBoxes, each box { left, top, width, height } in its parent,
  // in the same groups.
  fitTextBoxes({ captions, values, buttons }) {
    const m = this.module;
    const needed = [...captions, ...values, ...buttons];
    const input = m._malloc(needed.length * 4);
    m.HEAP32.set(needed, input >> 2);
    const output = m._qs_fit_text_boxes(input) >> 2;
    m._free(input);
    const box = (i) => {
      const [left, top, width, height] = m.HEAP32.subarray(output + 4 * i, output + 4 * i + 4);
      return { left, top, width, height };
    };
    return {
      captions: [0, 1, 2, 3].map(box),
      values: [4, 5, 6, 7].map(box),
      buttons: [8, 9, 10, 11, 12].map(box),
      hitReadOuts: [13, 14].map(box),
      hitCurvePlot: box(15),
    };
  }

  // The smallest size that a caption too long for its panel is set in.
  smallestCaptionPixels() {
    return this.module._qs_smallest_caption_pixels();
  }

  // The same for the hit read-outs, and the widest words of each.
  smallestHitReadOutPixels() {
    return this.module._qs_smallest_hit_read_out_pixels();
  }

  // The texts over the picture as the desktop draws them, the text strips
  // file that the page carries.
  loadTextStrips(bytes) {
    const m = this.module;
    const pointer = m._malloc(bytes.length);
    m.HEAPU8.set(bytes, pointer);
    const loaded = m._qs_load_text_strips(pointer, bytes.length);
    m._free(pointer);
    if (!loaded) throw new Error(this.text(m._qs_error()));
  }

  // The picture area as the window saves it, with the read-out of the
  // dispersion slider's `dispersion` and the target at `targetTop`: the
  // module's picture (see imageAt), by its address.
  pictureArea(dispersion, targetTop) {
    const image = this.module._qs_picture_area(dispersion, targetTop);
    if (!image) throw new Error(this.text(this.module._qs_error()));
    return image;
  }

  // The magnet picture on show, by its address.
  fieldPicture() {
    return this.module._qs_field_picture();
  }

  // A copy of the bytes that the module returned at `pointer` (PageBytes);
  // throws with the module's reason where it returned none.
  bytesAt(pointer) {
    if (!pointer) throw new Error(this.text(this.module._qs_error()));
    const [bytes, size] = this.module.HEAPU32.subarray(pointer >> 2, (pointer >> 2) + 2);
    return this.module.HEAPU8.slice(bytes, bytes + size);
  }

  // The PNG file of the module's picture at `image`, its rows compressed by
  // `deflate` (bytes to a promise of their zlib stream).
  async png(image, deflate) {
    const m = this.module;
    const rows = this.bytesAt(m._qs_png_rows(image));
    const [width, height] = m.HEAPU32.subarray(image >> 2, (image >> 2) + 2);
    const compressed = await deflate(rows);
    const pointer = m._malloc(compressed.length);
    m.HEAPU8.set(compressed, pointer);
    try {
      return this.bytesAt(m._qs_png_file(width, height, pointer, compressed.length));
    } finally {
      m._free(pointer);
    }
  }

  pictureFileName(field, dispersion, divergence, targetTop) {
    return this.text(this.module._qs_picture_file_name(field, dispersion, divergence, targetTop));
  }

  magnetFileName() {
    return this.text(this.module._qs_magnet_file_name());
  }

  // The picture menu's entries that save: 0 the picture, 1 the magnet.
  saveMenuEntry(which) {
    return this.text(this.module._qs_save_menu_entry(which));
  }

  widestHitReadOuts() {
    return [0, 1].map((which) => this.text(this.module._qs_widest_hit_read_out(which)));
  }
}

export async function loadCore() {
  return new Core(await createQuorastelCore());
}
