// The layout keeps its proportions and fills the browser window, centred,
// up and down in size; the pictures scale without smoothing.

const kDesignWidth = 1009; // the window's client area that the controls use
const kDesignHeight = 673;

export function fitToWindow(form) {
  const fit = () => {
    const scale = Math.min(innerWidth / kDesignWidth, innerHeight / kDesignHeight);
    form.style.setProperty('--scale', scale);
    form.style.left = `${Math.max(0, (innerWidth - kDesignWidth * scale) / 2)}px`;
    form.style.top = `${Math.max(0, (innerHeight - kDesignHeight * scale) / 2)}px`;
  };
  addEventListener('resize', fit);
  fit();
}
