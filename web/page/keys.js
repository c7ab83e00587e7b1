// The program's keys, as the window's design gives them to its buttons (F5
// Start, F1 Info, Ctrl+Q Ende, Ctrl+0 Zurücksetzen, Esc Zurück). As in the
// window, a key works while its button can be reached: under the info page
// a button's key does nothing, and the browser does not get it either (F5
// would reload the page, F1 open its help); a key of the whole window,
// Ctrl+Q, works there too. While the info page shows, Tab reaches only
// its buttons, Zurück and, on the first page, the way to the second (Page
// Down). The menu key and Shift+F10 open the picture's menu, as on the
// desktop; F is its entry "Farben nach Geschwindigkeit", L its
// "Linac-Größen", Ctrl+S its "Bild speichern …" and Ctrl+O its "Magnetbild
// laden …", which under the info page rest, as in the window; Ctrl+S never
// saves the page itself.

import design from 'window_design.json';

// Whether `event` is the key `stroke` of the design, which names a key as
// the browsers do ("F5", "Escape") or by the character on its cap ("Q",
// "0"), found on any layout and the number pad too.
function isStroke(event, stroke) {
  if (stroke.control && (!event.ctrlKey || event.altKey || event.metaKey)) return false;
  if (event.key === stroke.key) return true;
  const cap = stroke.key;
  return cap.length === 1 && (event.key.toUpperCase() === cap ||
    [`Key${cap}`, `Digit${cap}`, `Numpad${cap}`].includes(event.code));
}

// What `event` does now: a function, or null where the key is the
// browser's.
function action(form, event) {
  const command = form.buttons.find(({ key }) => isStroke(event, key));
  if (command) {
    const { button, key } = command;
    if (button.closest('[hidden]')) return null; // Esc without the info page
    if (key.windowWide || !button.closest('[inert]')) return () => button.click();
    return () => {}; // under the info page
  }
  if (isStroke(event, { control: true, key: 'O' })) {
    return form.infoShowing() ? () => {} : () => form.MenuItem2Click();
  }
  if (form.infoShowing() && event.key === 'Tab') return () => form.infoPageTab();
  if (!form.infoShowing() && (event.key === 'ContextMenu' || (event.shiftKey && event.key === 'F10')))
    return () => form.pictureMenuAt();
  if (isStroke(event, { key: 'S', control: true }) && !event.shiftKey) {
    return form.infoShowing() ? () => {} : () => form.MenuItem1Click();
  }
  // The picture menu's colours by speed, as long as the picture can be
  // reached; Ctrl+F and the like stay the browser's.
  // Their letters are the typist's while a dialog, such as the energy's
  // entry, has the keyboard.
  const plain = !event.ctrlKey && !event.altKey && !event.metaKey &&
    !document.querySelector('dialog[open]');
  if (plain && isStroke(event, form.speedColoursKey)) {
    return form.infoShowing() ? null : () => form.MenuItem6Click();
  }
  if (plain && isStroke(event, design.linacViewKey)) {
    return form.infoShowing() ? null : () => form.MenuItem8Click();
  }
  return null;
}

export function connectKeys(form) {
  document.addEventListener('keydown', (event) => {
    if (form.ended()) return;
    const act = action(form, event);
    if (!act) return;
    event.preventDefault();
    event.stopPropagation();
    act();
  }, true);
}
