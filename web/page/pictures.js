// The pictures that the page carries: each a BMP file, deflated, as base64
// in a <script type="application/octet-stream" data-picture="NAME">; the
// info picture once for each language that has one, marked with
// data-language.

function base64Bytes(text) {
  const binary = atob(text.trim());
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The BMP file's bytes, unpacked by the browser; of a picture in several
// languages, the one in `language`, or the German one where it has none.
// Read chunk by chunk straight from the stream, which is several times
// faster than through a Blob and a Response.
export async function unpackPicture(name, language = 'de') {
  const element =
    document.querySelector(`script[data-picture="${name}"][data-language="${language}"]`) ??
    document.querySelector(`script[data-picture="${name}"][data-language="de"]`) ??
    document.querySelector(`script[data-picture="${name}"]`);
  if (!element) throw new Error(`the page carries no picture "${name}"`);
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
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}
