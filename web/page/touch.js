// A finger drags a slider from anywhere on its area, which quorastel.css
// widens where a finger may be used: once the finger has moved a little,
// the thumb goes under it and follows it, each new position by the
// slider's own input event, as a mouse drag gives them. A finger that only
// taps, on the slider or beside it, moves nothing, so that no setting
// changes by accident; the keyboard and the mouse keep the browser's own
// behaviour.

// How far a finger moves, in CSS pixels, before it drags.
const kDragStart = 4;

// The slider's position under the point (x, y) on the screen, its minimum
// at the left, or at the top of one in a vertical writing mode. Its box on
// the screen is its layout box scaled, its hit area's border included.
function positionAt(slider, x, y) {
  const box = slider.getBoundingClientRect();
  const style = getComputedStyle(slider);
  const upright = style.writingMode.startsWith('vertical');
  const scale = box.width / slider.offsetWidth;
  const border = parseFloat(style.borderLeftWidth) * scale;
  const thumb = parseFloat(style.getPropertyValue('--thumb-length')) * scale;
  const start = (upright ? box.top : box.left) + border + thumb / 2;
  const span = (upright ? box.height : box.width) - 2 * border - thumb;
  const fraction = Math.min(1, Math.max(0, ((upright ? y : x) - start) / span));
  const minimum = Number(slider.min);
  return Math.round(minimum + fraction * (Number(slider.max) - minimum));
}

function follow(slider) {
  let finger = null; // { id, x, y, dragging }
  slider.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse' || finger) return;
    finger = { id: event.pointerId, x: event.clientX, y: event.clientY, dragging: false };
    slider.setPointerCapture(event.pointerId);
  });
  slider.addEventListener('pointermove', (event) => {
    if (finger?.id !== event.pointerId) return;
    const moved = Math.hypot(event.clientX - finger.x, event.clientY - finger.y);
    if (!finger.dragging && moved < kDragStart) return;
    finger.dragging = true;
    const position = positionAt(slider, event.clientX, event.clientY);
    if (position === slider.valueAsNumber) return;
    slider.value = position;
    slider.dispatchEvent(new Event('input', { bubbles: true }));
  });
  const lift = (event) => {
    if (finger?.id !== event.pointerId) return;
    if (finger.dragging) slider.dispatchEvent(new Event('change', { bubbles: true }));
    finger = null;
  };
  slider.addEventListener('pointerup', lift);
  slider.addEventListener('pointercancel', lift);
  // The browser's own handling of a touch would set the slider where the
  // finger lands.
  slider.addEventListener('touchstart', (event) => event.preventDefault(), { passive: false });
}

export function connectTouchSliders(sliders) {
  for (const slider of sliders) follow(slider);
}
