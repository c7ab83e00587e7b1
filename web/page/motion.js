// The beam in motion on the page, as in the window: the module's player
// over the run on show (view/motion_player.h), driven by the browser's
// frames while it plays and by nothing else, so that nothing moves unless
// the user pressed Abspielen, whatever the reader's wish for reduced
// motion; its frames put on the paths' canvas as a run's paths are, the
// clock (Label15), the times of flight beside the colours (PaintBox4), the
// play control's words, and each electron's stop told once in the live
// region.

import { setText } from './set_text.js';

// While it plays, the play control tells its time to a screen reader this
// often, not at every frame.
const kDescribedMilliseconds = 1000;

const kStill = 0;
const kPlaying = 1;

export class BeamMotion {
  // `form` puts the changed rectangles on its canvas (putPaths) and tells
  // the live region (announce); `rows` are PaintBox4's five rows, each with
  // its colour's swatch and its text.
  constructor(form, rows) {
    this.form = form;
    this.rows = rows;
    this.frame = 0; // the browser's frame asked for, while it plays
    this.lastFrame = 0;
    this.described = { at: -Infinity, state: -1 };
  }

  get core() {
    return this.form.core;
  }

  playing() {
    return this.core?.motionState() === kPlaying;
  }

  playOrPause() {
    this.show(this.core.motionPlayOrPause());
  }

  // 0 back, 1 forward.
  step(direction) {
    this.show(this.core.motionStep(direction));
  }

  setSpeed(speed) {
    this.core.motionSetSpeed(speed);
  }

  // What changed on the drawing surface, on the canvas, with the words
  // that go with the time on show.
  show(changed) {
    this.form.putPaths(changed);
    const told = this.core.motionStopsTold();
    if (told) this.form.announce(told);
    this.showWords();
    this.followPlaying();
  }

  followPlaying() {
    if (this.frame || !this.playing()) return;
    this.lastFrame = performance.now();
    this.frame = requestAnimationFrame((now) => this.tick(now));
  }

  tick(now) {
    this.frame = 0;
    const seconds = Math.max(0, now - this.lastFrame) / 1000;
    this.lastFrame = now;
    const changed = this.core.motionAdvance(seconds);
    if (changed) this.show(changed);
    else this.followPlaying();
  }

  // The clock, the times of flight and the play control's words, in the
  // page's language: the first paint's until the module is there.
  showWords() {
    const { form } = this;
    const { words } = form;
    const state = this.core ? this.core.motionState() : kStill;
    const { clock, flightTimes, playDescription } = words.motionWords();
    setText(form.Label15, clock);
    this.rows.forEach(({ text }, i) => setText(text, flightTimes[i]));
    // The play control's words change with its state, its description
    // now and then while it plays.
    const play = form.Button7;
    const newState = state !== this.described.state;
    if (newState) {
      setText(play, words.motionCaption(0, state));
      play.title = words.motionToolTip(0, state);
      form.PopupMenu1.setLabel('MenuItem8', play.textContent);
    }
    const now = performance.now();
    if (newState || state !== kPlaying || now - this.described.at >= kDescribedMilliseconds) {
      play.setAttribute('aria-description', playDescription);
      this.described = { at: now, state };
    }
  }

  // Forgets the words told, for a new language.
  retranslate() {
    this.described = { at: -Infinity, state: -1 };
    this.showWords();
  }

  // The swatches in the paths' colours (CSS colours, particle 1 first).
  setColours(colours) {
    this.rows.forEach(({ swatch }, i) => {
      swatch.style.backgroundColor = colours[i];
    });
  }

}
