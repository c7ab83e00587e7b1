// The program's keys, as the window's design gives them to its buttons (F5
// Start, F1 Info, Ctrl+Q Ende, Ctrl+0 Zurücksetzen, Esc Zurück). As in the
// window, a key works while its button can be reached: under the info page
// a button's key does nothing, and the browser does not get it either (F5
// would reload the page, F1 open its help); a key of the whole window,
// Ctrl+Q, works there too. While the info page shows, Tab reaches only
// Zurück and, on the first page, the way to the second (Page Down). The
// menu key and Shift+F10 open the picture's menu, as on the desktop; F is
// its entry "Farben nach Geschwindigkeit", L its "Linac-Größen", Ctrl+S its
// "Bild speichern …" and Ctrl+O its "Magnetbild laden …", which under the
// info page rest, as in the window; Ctrl+S never saves the page itself. Of
// a lesson's entries, S shows or hides the measuring screen, Shift+S turns
// it, M takes a measurement into the record, and Esc closes the task card
// while it shows; Ctrl+P is the browser's printing, as the menu's
// "Drucken …" is. Space plays and pauses the beam in motion, the full stop
// and the comma step it, wherever the element with the keyboard does not
// use them itself (a button keeps Space for its click, a list and a text
// field their keys).

import design from 'window_design.json';

// Whether `event` is the key `stroke` of the design, which names a key as
// the browsers do ("F5", "Escape") or by the character on its cap ("Q",
// "0"), found on any layout and the number pad too.
function isStroke(event, stroke) {
  if (stroke.control && (!event.ctrlKey || event.altKey || event.metaKey)) return false;
  if (stroke.key === 'Space') return event.key === ' ';
  // A letter is another key with Shift than without.
  if (stroke.key.length === 1 && Boolean(stroke.shift) !== event.shiftKey) return false;
  if (event.key === stroke.key) return true;
  const cap = stroke.key;
  return cap.length === 1 && (event.key.toUpperCase() === cap ||
    [`Key${cap}`, `Digit${cap}`, `Numpad${cap}`].includes(event.code));
}

// Whether the element with the keyboard uses `key` itself: a menu, a
// message box, a list or a text field any key, a button Space.
function keepsKey(target, key) {
  if (!(target instanceof Element)) return false;
  if (target.closest('dialog[open], .menu')) return true;
  if (target.matches('select, textarea, input:not([type="range"])')) return true;
  return key === ' ' && target.matches('button, summary');
}

// What `event` does now: a function, or null where the key is the
// browser's.
function action(form, event) {
  const { lesson } = form;
  if (event.key === 'Escape' && lesson.cardShowing() && !form.infoShowing() &&
      !form.PopupMenu1.isOpen() && !form.MessageBox.open && !lesson.GuideBox.open) {
    return () => lesson.Button10Click();
  }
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
  // The beam in motion's, as its buttons: under the info page they rest.
  const motion = form.motionControls.find(({ key }) => key && isStroke(event, key));
  if (motion && !event.ctrlKey && !event.altKey && !event.metaKey &&
      !keepsKey(event.target, event.key)) {
    return form.infoShowing() ? () => {} : () => motion.element.click();
  }
  // Their letters are the typist's while a dialog, such as the energy's
  // entry, has the keyboard.
  const plain = !event.ctrlKey && !event.altKey && !event.metaKey &&
    !document.querySelector('dialog[open]');
  // The picture menu's colours by speed, its linac view and its lesson's
  // entries, as long as the picture can be reached; Ctrl+F and the like
  // stay the browser's.
  if (plain) {
    const { screen, turnScreen, takeMeasurement } = form.lessonKeys;
    const entry = [[form.speedColoursKey, () => form.MenuItem6Click()],
      [design.linacViewKey, () => form.MenuItem21Click()],
      [screen, () => lesson.MenuItem14Click()], [turnScreen, () => lesson.MenuItem15Click()],
      [takeMeasurement, () => lesson.MenuItem16Click()]].find(([key]) => isStroke(event, key));
    if (entry) return form.infoShowing() || lesson.GuideBox.open ? null : entry[1];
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
