// The layout keeps its proportions and fills the browser window, centred,
// up and down in size; the pictures scale without smoothing.

import design from 'window_design.json';

// `form` is as large as the layout with its margin round it at scale 1;
// `scaled(scale)` hears each new scale.
export function fitToWindow(form, scaled) {
  const { width, height } = design.framedSize;
  const fit = () => {
    const scale = Math.min(innerWidth / width, innerHeight / height);
    form.style.setProperty('--scale', scale);
    scaled(scale);
    form.style.left = `${Math.max(0, (innerWidth - width * scale) / 2)}px`;
    form.style.top = `${Math.max(0, (innerHeight - height * scale) / 2)}px`;
  };
  addEventListener('resize', fit);
  fit();
}
