// The pictures that the page carries: each a BMP file, deflated, as base64
// in a <script type="application/octet-stream" data-picture="NAME">.

function base64Bytes(text) {
  const binary = atob(text.trim());
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The BMP file's bytes, unpacked by the browser.
export async function unpackPicture(name) {
  const element = document.querySelector(`script[data-picture="${name}"]`);
  if (!element) throw new Error(`the page carries no picture "${name}"`);
  const packed = new Blob([base64Bytes(element.textContent)]);
  const stream = packed.stream().pipeThrough(new DecompressionStream('deflate'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}
