// A magnet picture of the user's own, a file chosen or dropped on the page,
// opened by the module with the rules of the window's and the tracer's
// loader. The page reads no more of the file than its header allows, and
// the browser inflates a PNG's image data, which the module then unfilters
// exactly as stored.

// The first bytes of a picture file, enough for its header.
const kHeaderBytes = 54;

async function bytesOf(file, end) {
  return new Uint8Array(await file.slice(0, end).arrayBuffer());
}

// `compressed` (a zlib stream) inflated, at most `size` bytes of it; null
// where the stream is damaged.
async function inflate(compressed, size) {
  const unpacker = new DecompressionStream('deflate');
  const writer = unpacker.writable.getWriter();
  writer.write(compressed).catch(() => {});
  writer.close().catch(() => {});
  const reader = unpacker.readable.getReader();
  const inflated = new Uint8Array(size);
  let length = 0;
  try {
    while (length < size) {
      const { value, done } = await reader.read();
      if (done) break;
      const taken = value.subarray(0, size - length);
      inflated.set(taken, length);
      length += taken.length;
    }
    if (length === size) reader.cancel().catch(() => {});
  } catch {
    // Rows that came out before the damage are not enough to stand for
    // the picture.
    return null;
  }
  return inflated.subarray(0, length);
}

// Opens `file` in `core`. Returns { opened: true } with the magnet on show
// from the next run on, or { message } saying in the page's language why
// not (heading, text, and the English detail), with the magnet kept.
export async function openMagnetFile(core, file) {
  const m = core.module;
  const refused = (text, detail) => {
    const nameAt = core.textIn(file.name);
    const heading = core.text(m._qs_magnet_not_opened(nameAt));
    m._free(nameAt);
    return { message: { heading, text, detail } };
  };
  let bytes;
  try {
    const start = await bytesOf(file, kHeaderBytes);
    bytes = await bytesOf(file, core.withBytes(start, (at, size) => m._qs_magnet_read_limit(at, size)));
  } catch (error) {
    return refused(core.text(m._qs_magnet_unreadable_text()), `${file.name}: ${error.message}`);
  }
  const fileAt = m._malloc(bytes.length);
  m.HEAPU8.set(bytes, fileAt);
  const nameAt = core.textIn(file.name);
  try {
    const inflation = m._qs_magnet_inflation(fileAt, bytes.length) >> 2;
    const [dataAt, dataSize, inflatedSize] = m.HEAP32.subarray(inflation, inflation + 3);
    let inflated = new Uint8Array(0);
    if (dataSize > 0) {
      inflated = await inflate(m.HEAPU8.slice(dataAt, dataAt + dataSize), inflatedSize);
    }
    const inflatedAt = m._malloc(Math.max(1, inflated?.length ?? 0));
    if (inflated) m.HEAPU8.set(inflated, inflatedAt);
    const image = m._qs_open_magnet(fileAt, bytes.length, nameAt, inflatedAt,
      inflated ? inflated.length : -1);
    m._free(inflatedAt);
    if (!image) return refused(core.text(m._qs_magnet_problem_text()), core.text(m._qs_error()));
    core.fieldImage = core.imageAt(image);
    return { opened: true };
  } finally {
    m._free(fileAt);
    m._free(nameAt);
  }
}
