// A magnet picture of the user's own, a file chosen or dropped on the page,
// opened by the module with the rules of the window's and the tracer's
// loader. The page reads no more of the file than its header allows, and
// the browser inflates a PNG's image data no further than its rows and one
// byte more, which the module then unfilters exactly as stored, or refuses
// where the data goes on past the rows.

// The first bytes of a picture file, enough for its header.
const kHeaderBytes = 54;

// How much of the compressed data the browser's inflater is given at a
// time. It inflates each piece whole before anything else can run, and
// deflate packs at most 1032 bytes into one, so that a piece of a bomb's
// zeros makes at most about 64 MB, in well under a second.
const kSliceBytes = 1 << 13;

async function bytesOf(file, end) {
  return new Uint8Array(await file.slice(0, end).arrayBuffer());
}

// `compressed` (a zlib stream) inflated, at most `limit` bytes of it: the
// inflater is given a slice once it has handed over what the last made,
// and is stopped once it has made `limit` bytes or `signal` aborts, which
// rejects with its reason; null where the stream is damaged.
async function inflate(compressed, limit, signal) {
  const unpacker = new DecompressionStream('deflate');
  const writer = unpacker.writable.getWriter();
  const reader = unpacker.readable.getReader();
  let stopped = false;
  const stop = () => {
    stopped = true;
    reader.cancel().catch(() => {});
  };
  signal.addEventListener('abort', stop);
  // A write waits until the reader asks for more: the inflater makes no
  // more than one slice's worth ahead of what is read.
  (async () => {
    for (let at = 0; at < compressed.length && !stopped; at += kSliceBytes) {
      await writer.write(compressed.subarray(at, at + kSliceBytes));
    }
    if (!stopped) await writer.close();
  })().catch(() => {}); // the reader meets the same fault
  const inflated = new Uint8Array(limit);
  let length = 0;
  try {
    while (length < limit) {
      const { value, done } = await reader.read();
      if (done) break;
      const taken = value.subarray(0, limit - length);
      inflated.set(taken, length);
      length += taken.length;
    }
  } catch {
    // Rows that came out before the damage are not enough to stand for
    // the picture.
    if (!signal.aborted) return null;
  } finally {
    signal.removeEventListener('abort', stop);
  }
  signal.throwIfAborted();
  if (length === limit) stop();
  return inflated.subarray(0, length);
}

// Opens `file` in `core`, unless `signal` aborts first (another file, or
// Ende). Returns { opened: true, warning } with the magnet on show from the
// next run on, and the warning (heading, text, English detail) where its
// white is lost, else null; or { message } saying in the page's language
// why not, with the magnet kept; or { cancelled: true }, nothing changed.
export async function openMagnetFile(core, file, signal) {
  let bytes;
  try {
    const start = await bytesOf(file, kHeaderBytes);
    signal.throwIfAborted();
    bytes = await bytesOf(file, core.magnetReadLimit(start));
    signal.throwIfAborted();
  } catch (error) {
    if (signal.aborted) return { cancelled: true };
    const message = core.magnetRefusal(file.name, true);
    return { message: { ...message, detail: `${file.name}: ${error.message}` } };
  }
  try {
    if (!await core.openMagnet(bytes, file.name, (compressed, limit) =>
      inflate(compressed, limit, signal))) {
      return { message: core.magnetRefusal(file.name, false) };
    }
  } catch (error) {
    if (signal.aborted) return { cancelled: true };
    throw error;
  }
  return { opened: true, warning: core.magnetWhiteWarning(file.name) };
}
