// The hits at every field slider position, and which of them came after a
// loop, computed in a worker with a
// module of its own, so that the page's own thread stays free for the
// controls and their runs. This script runs after the module's script, in
// one blob (hit_curve.js makes it); it is sent the compiled module and the
// magnet first, then one request after another, each with a generation
// number.
//
// A scan goes in chunks and lets the worker's messages in between, so that a
// newer request overtakes an older one within a chunk: the older is
// dropped, and only the curve of the newest request is ever sent back.

import boundaryLayouts from 'boundary.json';

import { Boundary } from './boundary.js';

const kPositions = 3601;
// About a millisecond of work, or five at the widest dispersion and
// divergence: a newer request waits no longer than that.
const kChunk = 256;

let wasm = null; // the compiled WebAssembly, which the page hands over
let core = null;
let ready = null;
let latest = 0;

// The magnet, its pixels ({ rgba, width, height }): the built-in one first,
// later perhaps the user's own.
async function load({ rgba, width, height }, own) {
  core ??= await createQuorastelCore({
    instantiateWasm: (imports, instantiated) => {
      WebAssembly.instantiate(wasm, imports).then((instance) => instantiated(instance, wasm));
      return {};
    },
  });
  const shown = new Boundary(core, boundaryLayouts).with([rgba],
    (at, size) => core._qs_show_magnet(at, size, width, height, own ? 1 : 0));
  if (!shown) throw new Error('the page handed over no magnet');
}

// Lets the messages that have come in be handled; a message channel, since
// a timer waits at least a few milliseconds when called again and again.
const channel = new MessageChannel();
function letMessagesIn() {
  return new Promise((resolve) => {
    channel.port1.onmessage = resolve;
    channel.port2.postMessage(null);
  });
}

async function scan({ generation, dispersion, divergence, targetTop }) {
  const hits = new Uint8Array(kPositions);
  const loops = new Uint8Array(kPositions);
  for (let first = 0; first < kPositions; first += kChunk) {
    await letMessagesIn();
    if (generation !== latest) return;
    const count = Math.min(kChunk, kPositions - first);
    const pointer = core._qs_scan_hits(dispersion, divergence, targetTop, first, 1, count);
    hits.set(core.HEAPU8.subarray(pointer, pointer + count), first);
    const looped = core._qs_scan_loops();
    loops.set(core.HEAPU8.subarray(looped, looped + count), first);
  }
  if (generation === latest) postMessage({ generation, hits, loops }, [hits.buffer, loops.buffer]);
}

self.onmessage = ({ data }) => {
  wasm ??= data.wasm;
  if (data.field) {
    ready = ready ? ready.then(() => load(data.field, data.own)) : load(data.field, data.own);
    return;
  }
  latest = data.generation;
  ready.then(() => scan(data));
};
