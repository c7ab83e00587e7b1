// A long press of a finger or a pen, as touch screens open a context menu:
// half a second without moving further than a finger wobbles. A mouse has
// its right button.

const kPressMilliseconds = 500;
const kWobblePixels = 10;

// Calls `pressed(event)` with the pointer event that started a long press
// on any of `elements`; the finger's lift after it is no click. Where the
// browser has a long press of its own, it asks for its context menu while
// the finger is down: that is the same press, told once, and no other
// listener hears of it.
export function onLongPress(elements, pressed) {
  let timer = 0;
  let press = null; // { start, told } while a finger is down
  let pressedLift = false; // the touch that ends was a long press
  const release = () => {
    clearTimeout(timer);
    if (press) pressedLift = press.told;
    press = null;
  };
  const tell = () => {
    clearTimeout(timer);
    if (!press || press.told) return;
    press.told = true;
    pressed(press.start);
  };
  for (const element of elements) {
    element.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'mouse') return;
      release();
      pressedLift = false;
      press = { start: event, told: false };
      timer = setTimeout(tell, kPressMilliseconds);
    });
    element.addEventListener('pointermove', (event) => {
      if (press && !press.told && Math.hypot(event.clientX - press.start.clientX,
        event.clientY - press.start.clientY) > kWobblePixels) release();
    });
    for (const end of ['pointerup', 'pointercancel', 'pointerleave']) {
      element.addEventListener(end, release);
    }
    // The touch events come after the pointer events; a touch that ends
    // cancelled makes no click, nor the mouse events before one.
    element.addEventListener('touchend', (event) => {
      if (pressedLift) event.preventDefault();
      pressedLift = false;
    }, { passive: false });
  }
  document.addEventListener('contextmenu', (event) => {
    if (!press) return;
    event.preventDefault();
    event.stopPropagation();
    tell();
  }, true);
}
