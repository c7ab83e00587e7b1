// A long press of a finger or a pen, as touch screens open a context menu:
// half a second without moving further than a finger wobbles. A mouse has
// its right button.

const kPressMilliseconds = 500;
const kWobblePixels = 10;

// Calls `pressed(event)` with the pointer event that started a long press
// on any of `elements`.
export function onLongPress(elements, pressed) {
  let timer = 0;
  let start = null;
  const cancel = () => {
    clearTimeout(timer);
    start = null;
  };
  for (const element of elements) {
    element.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'mouse') return;
      cancel();
      start = event;
      timer = setTimeout(() => {
        const at = start;
        cancel();
        if (at) pressed(at);
      }, kPressMilliseconds);
    });
    element.addEventListener('pointermove', (event) => {
      if (start && Math.hypot(event.clientX - start.clientX,
        event.clientY - start.clientY) > kWobblePixels) cancel();
    });
    for (const end of ['pointerup', 'pointercancel', 'pointerleave']) {
      element.addEventListener(end, cancel);
    }
  }
}
