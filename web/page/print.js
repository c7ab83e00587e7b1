// The line printed under the picture: each slider's caption and value, in
// the module's words (SettingsLineText), kept as they change, in the page's
// language.

export function keepSettingsLine(form) {
  const line = document.getElementById('Settings');
  const write = () => {
    if (!form.core) return;
    line.textContent = form.core.settingsLine(...['ScrollBar1', 'ScrollBar2', 'ScrollBar4',
      'ScrollBar3'].map((name) => form[name].valueAsNumber));
  };
  const observer = new MutationObserver(write);
  for (const { caption, value } of form.sliders) {
    for (const words of [caption, value]) {
      observer.observe(words, { childList: true, characterData: true, subtree: true });
    }
  }
  write();
}
