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
  let bytes;
  try {
    const start = await bytesOf(file, kHeaderBytes);
    bytes = await bytesOf(file, core.magnetReadLimit(start));
  } catch (error) {
    const message = core.magnetRefusal(file.name, true);
    return { message: { ...message, detail: `${file.name}: ${error.message}` } };
  }
  if (await core.openMagnet(bytes, file.name, inflate)) return { opened: true };
  return { message: core.magnetRefusal(file.name, false) };
}
