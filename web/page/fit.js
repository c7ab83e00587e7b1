// The layout fills the browser window. Landscape: the window's layout,
// whole, keeping its proportions, centred, up and down in size, and wider
// by the side panel while it shows. Portrait: the picture at full width on
// top and the two panels below it, arranged for fingers (quorastel.css,
// html[data-layout="portrait"]), side by side or one above the other,
// whichever shows them larger, and the side panel below them.
//
// Only custom properties are set here, so that a printed page, which has
// its own layout (quorastel.css, @media print), is free of them. Pictures
// shown at less than one device pixel per pixel are smoothed, so that no
// row or column of a one-pixel path or of a letter is dropped; at one or
// more they stay sharp.

import design from 'window_design.json';

const kMargin = design.layoutMargin;
const kPicture = design.controls.find(({ name }) => name === 'Image1').box;
const kInfoPage = design.controls.find(({ name }) => name === 'Panel3').box;
// The panels below the picture are never made larger than this.
const kLargestControlsScale = 2;

const rendering = (scale) => (scale * devicePixelRatio < 1 ? 'auto' : 'pixelated');

function setScale(element, scale) {
  element.style.setProperty('--scale', scale);
  element.style.setProperty('--rendering', rendering(scale));
}

function place(element, left, top) {
  element.style.setProperty('--left', `${left}px`);
  element.style.setProperty('--top', `${top}px`);
}

function landscape(form, panels, sidePanel) {
  const { width, height } = sidePanel.hidden ? design.framedSize : design.framedSizeWithSidePanel;
  const scale = Math.min(innerWidth / width, innerHeight / height);
  setScale(form, scale);
  place(form, Math.max(0, (innerWidth - width * scale) / 2),
    Math.max(0, (innerHeight - height * scale) / 2));
  for (const panel of panels) {
    for (const name of ['--scale', '--rendering', '--left', '--top', '--within']) {
      panel.style.removeProperty(name);
    }
  }
  return { picture: scale, controls: scale };
}

// The panels' sizes are their portrait arrangement's, measured unscaled.
function portrait(form, [panel1, panel2, infoPage], sidePanel) {
  const picture = innerWidth / (kPicture.width + 2 * kMargin);
  setScale(form, picture);
  place(form, 0, 0);
  const below = (kPicture.top + kPicture.height + kMargin) * picture;
  const room = { width: innerWidth - 2 * kMargin, height: innerHeight - below - kMargin };
  const [a, b] = [panel1, panel2].map((panel) => ({
    width: panel.offsetWidth, height: panel.offsetHeight,
  }));
  const sideBySide = Math.min((room.width - kMargin) / (a.width + b.width),
    (room.height - kMargin) / Math.max(a.height, b.height));
  const stacked = Math.min(room.width / Math.max(a.width, b.width),
    (room.height - 2 * kMargin) / (a.height + b.height));
  // Where the height is too small for both, the page scrolls up and down
  // rather than shrinking the controls below the width's measure.
  const widthOnly = sideBySide >= stacked ? (room.width - kMargin) / (a.width + b.width)
    : room.width / Math.max(a.width, b.width);
  const controls = Math.min(kLargestControlsScale,
    Math.max(Math.max(sideBySide, stacked), Math.min(1, widthOnly)));
  let boxes;
  if (sideBySide >= stacked) {
    const left = (innerWidth - (a.width + b.width) * controls - kMargin) / 2;
    boxes = [[left, below], [left + a.width * controls + kMargin, below]];
  } else {
    boxes = [[(innerWidth - a.width * controls) / 2, below],
      [(innerWidth - b.width * controls) / 2, below + a.height * controls + kMargin]];
  }
  // In the picture's coordinates, scaled relative to it.
  [panel1, panel2].forEach((panel, i) => {
    setScale(panel, controls);
    panel.style.setProperty('--within', controls / picture);
    place(panel, boxes[i][0] / picture, boxes[i][1] / picture);
  });
  const info = innerWidth / (kInfoPage.width + 2 * kMargin);
  setScale(infoPage, info);
  infoPage.style.setProperty('--within', info / picture);
  place(infoPage, kMargin * info / picture, kMargin * info / picture);
  let bottom = Math.max(...[panel1, panel2].map((panel, i) =>
    boxes[i][1] + [a, b][i].height * controls)) + kMargin;
  // The side panel below them, as large as they.
  if (!sidePanel.hidden) {
    setScale(sidePanel, controls);
    sidePanel.style.setProperty('--within', controls / picture);
    place(sidePanel, (innerWidth - sidePanel.offsetWidth * controls) / 2 / picture,
      bottom / picture);
    bottom += sidePanel.offsetHeight * controls + kMargin;
  }
  form.style.setProperty('--portrait-width', `${innerWidth / picture}px`);
  form.style.setProperty('--portrait-height', `${bottom / picture}px`);
  return { picture, controls };
}

// `form` is as large as the layout with its margin round it at scale 1;
// `scaled(picture, controls)` hears each new scale of the picture and of
// the panels. Returns the fitting, for a change of what the layout holds.
export function fitToWindow(form, scaled) {
  const panels = ['Panel1', 'Panel2', 'Panel3'].map((id) => document.getElementById(id));
  const sidePanel = document.getElementById('Panel4');
  const fit = () => {
    const tall = innerHeight > innerWidth;
    document.documentElement.dataset.layout = tall ? 'portrait' : 'landscape';
    form.classList.toggle('with-side-panel', !sidePanel.hidden);
    const { picture, controls } = tall ? portrait(form, panels, sidePanel)
      : landscape(form, [...panels, sidePanel], sidePanel);
    scaled(picture, controls);
  };
  addEventListener('resize', fit);
  fit();
  return fit;
}
