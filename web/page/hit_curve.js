// The hits at every field slider position for the other sliders as they
// stand, computed beside the page in a worker (hit_curve.worker.js) with a
// module instance of its own. The worker is made from text the page already
// carries, the module's script and the worker's, as a blob: nothing is
// fetched; it is handed the compiled WebAssembly. Each request has a
// generation number, and a curve that a newer request has overtaken is
// dropped. Whether a curve is wanted at all, the module says (Core's
// hitCurveWanted).

// The worker's script as the build bundled it, with what it imports.
import workerSource from 'hit_curve_bundle.worker.js';

export class HitCurve {
  // Whether the browser can run one at all.
  static possible() {
    return typeof Worker === 'function';
  }

  // `wasm` is the module's compiled WebAssembly, `field` the magnet's
  // pixels ({ rgba, width, height }); `shown(hits, loops)` gets the curve
  // of the newest request, a byte for each field slider position, and
  // which of its hits came after a loop; `failed()` is called where the
  // worker cannot start.
  constructor(wasm, field, shown, failed) {
    const coreScript = document.getElementById('CoreScript').textContent;
    const url = URL.createObjectURL(
      new Blob([coreScript, '\n', workerSource], { type: 'text/javascript' }));
    this.worker = new Worker(url);
    this.worker.addEventListener('error', () => failed());
    this.generation = 0;
    this.worker.addEventListener('message', ({ data }) => {
      URL.revokeObjectURL(url);
      if (data.generation === this.generation) shown(data.hits, data.loops);
    });
    this.worker.postMessage({ wasm, field, own: false });
  }

  // The magnet to compute over from now on, and whether it is the user's
  // own (its runs stop after the tracer's step limit).
  setField(field, own) {
    this.worker.postMessage({ field, own });
  }

  request(dispersion, divergence, targetTop) {
    this.worker.postMessage({ generation: ++this.generation, dispersion, divergence, targetTop });
  }
}
