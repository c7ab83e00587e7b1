// The program's keys, as the window has them: F5 Start, F1 Info, Ctrl+Q
// Ende, Ctrl+0 Zurücksetzen, and on the info page Esc for Zurück. While the
// info page shows, the keyboard stays in it: Tab reaches only Zurück, and
// of the other keys only Ctrl+Q still acts. F5 and F1 never reach the
// browser, which would reload the page or open its help.

function withCtrl(event, code, key) {
  return event.ctrlKey && !event.altKey && !event.metaKey &&
    (event.code === code || event.key.toLowerCase() === key);
}

export function connectKeys(form) {
  document.addEventListener('keydown', (event) => {
    if (form.ended()) return;
    const info = form.infoShowing();
    let act = null;
    if (event.key === 'F5') act = info ? () => {} : () => form.Button1.click();
    else if (event.key === 'F1') act = info ? () => {} : () => form.Button2.click();
    else if (withCtrl(event, 'KeyQ', 'q')) act = () => form.Button3.click();
    else if (withCtrl(event, 'Digit0', '0') || withCtrl(event, 'Numpad0', '0'))
      act = info ? () => {} : () => form.Button5.click();
    else if (info && event.key === 'Escape') act = () => form.Button4.click();
    else if (info && event.key === 'Tab') act = () => form.Button4.focus();
    if (!act) return;
    event.preventDefault();
    event.stopPropagation();
    act();
  }, true);
}
