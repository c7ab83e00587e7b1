// The simulation, compiled to WebAssembly, as the page uses it: the beam run
// and its drawing surface, the pictures, and every word the controls show.
// createQuorastelCore comes from the module's own script on the page.

export const Slider = Object.freeze({ Field: 0, Dispersion: 1, Divergence: 2, TargetTop: 3 });
export const Command = Object.freeze({ Start: 0, End: 1, Info: 2, Back: 3, Reset: 4 });
export const PictureSlot = Object.freeze({ Field: 0, Info: 1 });

export class Core {
  constructor(module) {
    this.module = module;
    this.pathsImage = null; // made once the field picture is in
  }

  text(pointer) {
    return this.module.UTF8ToString(pointer);
  }

  // Decodes a BMP file into a picture slot; throws with the decoder's reason.
  loadPicture(slot, bytes) {
    const m = this.module;
    const pointer = m._malloc(bytes.length);
    m.HEAPU8.set(bytes, pointer);
    const loaded = m._qs_load_picture(slot, pointer, bytes.length);
    m._free(pointer);
    if (!loaded) throw new Error(this.text(m._qs_error()));
    if (slot === PictureSlot.Field) this.pathsImage = this.imageAt(m._qs_paths_rgba(), slot);
  }

  // An ImageData over the module's memory, which never grows, so the view
  // stays valid and the pixels are not copied.
  imageAt(pointer, slot) {
    const width = this.module._qs_picture_width(slot);
    const height = this.module._qs_picture_height(slot);
    const pixels = new Uint8ClampedArray(this.module.HEAPU8.buffer, pointer, width * height * 4);
    return new ImageData(pixels, width, height);
  }

  pictureImage(slot) {
    return this.imageAt(this.module._qs_picture_rgba(slot), slot);
  }

  // Runs the beam and draws its paths into pathsImage. Returns the rectangle
  // of pathsImage that changed.
  run(field, dispersion, divergence, targetTop) {
    const m = this.module;
    m._qs_run(field, dispersion, divergence, targetTop);
    const rect = m._qs_changed_rect() >> 2;
    const [left, top, width, height] = m.HEAP32.subarray(rect, rect + 4);
    return { left, top, width, height };
  }

  sliderRange(slider) {
    const value = (what) => this.module._qs_slider_range(slider, what);
    return {
      minimum: value(0),
      maximum: value(1),
      startup: value(2),
      smallChange: value(3),
      largeChange: value(4),
    };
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

  // Where the target stands in the window, and its size, in pixels; its top
  // is the target slider's position.
  targetBox() {
    const value = (what) => this.module._qs_target_box(what);
    return { left: value(0), width: value(1), height: value(2) };
  }

  // As a CSS colour.
  targetColour(which) {
    return '#' + this.module._qs_target_colour(which).toString(16).padStart(6, '0');
  }
}

export async function loadCore() {
  // eslint-disable-next-line no-undef
  return new Core(await createQuorastelCore());
}
