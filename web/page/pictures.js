// The pictures that the page carries, deflated, as base64 in a <script
// type="application/octet-stream" data-picture="NAME">: the magnets and the
// info page's figure as their RGBA pixels (data-width, data-height), ready
// for a canvas as they unpack; the module's WebAssembly; the texts over the
// picture as the desktop draws them, a file of text strips; the teacher's
// guide as HTML, in each of its languages.

function base64Bytes(text) {
  const binary = atob(text.trim());
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The element of the file `name`; of a file in several languages, the one
// in `language`, or the German one where it has none.
function elementOf(name, language = 'de') {
  const element =
    document.querySelector(`script[data-picture="${name}"][data-language="${language}"]`) ??
    document.querySelector(`script[data-picture="${name}"][data-language="de"]`) ??
    document.querySelector(`script[data-picture="${name}"]`);
  if (!element) throw new Error(`the page carries no picture "${name}"`);
  return element;
}

// The bytes of `element`, unpacked by the browser into `into(length)`, the
// array they go to. Read chunk by chunk straight from the stream, which is
// several times faster than through a Blob and a Response.
async function unpack(element, into) {
  const unpacker = new DecompressionStream('deflate');
  const writer = unpacker.writable.getWriter();
  writer.write(base64Bytes(element.textContent));
  writer.close();
  const reader = unpacker.readable.getReader();
  const chunks = [];
  let length = 0;
  for (;;) {
    const { value, done } = await reader.read();
    if (done) break;
    chunks.push(value);
    length += value.length;
  }
  const bytes = into(length);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

// The bytes of the file `name`; of a file in several languages, the one in
// `language`, or the German one where it has none.
export function unpackBytes(name, language = 'de') {
  return unpack(elementOf(name, language), (length) => new Uint8Array(length));
}

// The picture `name` as an ImageData.
export async function unpackPicture(name) {
  const element = elementOf(name);
  const width = Number(element.dataset.width);
  const height = Number(element.dataset.height);
  const pixels = await unpack(element, (length) => new Uint8ClampedArray(length));
  return new ImageData(pixels, width, height);
}
