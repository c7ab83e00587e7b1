// What crosses between the page and the module, read and written by the
// fields' names: the structs as web/module/boundary.h describes them once
// (the build writes its rows as boundary.json), texts as UTF-8, and bytes
// copied into the module's memory for the length of one call.

const kEncoder = new TextEncoder();

export class Boundary {
  // `module` is the module's instance; `layouts` the structs' rows.
  constructor(module, layouts) {
    this.module = module;
    this.layouts = layouts;
  }

  // The struct of `type` at `pointer`, as an object of its fields; null for
  // a null pointer.
  read(type, pointer) {
    if (!pointer) return null;
    const layout = this.layouts[type];
    if (!layout) return this.value(type, pointer);
    const struct = {};
    for (const { name, offset, type: fieldType, count, countField } of layout.fields) {
      const at = pointer + offset;
      if (countField) {
        const items = this.value('pointer', at);
        const counter = layout.fields.find((field) => field.name === countField);
        const length = this.read(counter.type, pointer + counter.offset);
        struct[name] = Array.from({ length }, (_, i) => this.read(fieldType, items + i * this.size(fieldType)));
      } else if (count > 1) {
        struct[name] = Array.from({ length: count }, (_, i) => this.read(fieldType, at + i * this.size(fieldType)));
      } else {
        struct[name] = this.read(fieldType, at);
      }
    }
    return struct;
  }

  size(type) {
    return this.layouts[type]?.size ?? 4;
  }

  value(type, at) {
    const { HEAP32, HEAPU32 } = this.module;
    return type === 'i32' ? HEAP32[at >> 2] : HEAPU32[at >> 2];
  }

  // What `use(...arguments)` returns, where each of `values` (a string, its
  // UTF-8; bytes; or { type, value }, a struct) is in the module's memory
  // for the call: a text or bytes as two arguments, where they lie and how
  // many bytes they are, a struct as where it lies.
  with(values, use) {
    const m = this.module;
    const placed = [];
    const argumentsOfCall = [];
    try {
      for (const value of values) {
        const bytes = typeof value === 'string' ? kEncoder.encode(value)
          : value instanceof Uint8Array ? value : this.bytesOf(value.type, value.value);
        const pointer = m._malloc(Math.max(1, bytes.length));
        placed.push(pointer);
        m.HEAPU8.set(bytes, pointer);
        argumentsOfCall.push(pointer);
        if (!value.type) argumentsOfCall.push(bytes.length);
      }
      return use(...argumentsOfCall);
    } finally {
      for (const pointer of placed) m._free(pointer);
    }
  }

  // The bytes of the struct of `type` with the fields of `object`: ints
  // only, and arrays of them, as the module takes its inputs.
  bytesOf(type, object) {
    const layout = this.layouts[type];
    const ints = new Int32Array(layout.size / 4);
    for (const { name, offset, count } of layout.fields) {
      ints.set(count > 1 ? object[name] : [object[name]], offset / 4);
    }
    return new Uint8Array(ints.buffer);
  }

  // A copy of the bytes that the module returned at `pointer` (PageBytes).
  bytesAt(pointer) {
    const { bytes, size } = this.read('PageBytes', pointer);
    return this.module.HEAPU8.slice(bytes, bytes + size);
  }

  // The module's picture at `pointer` (PageImage) as an ImageData over the
  // module's memory, which never grows, so the view stays valid and the
  // pixels are not copied.
  imageAt(pointer) {
    const { width, height, rgba } = this.read('PageImage', pointer);
    return new ImageData(new Uint8ClampedArray(this.module.HEAPU8.buffer, rgba, width * height * 4),
      width, height);
  }
}
