// The line printed under the window: each slider's caption and value, kept
// as they change, in the page's language.

export function keepSettingsLine(form) {
  const line = document.getElementById('Settings');
  const write = () => {
    line.textContent = form.sliders
      .map(({ caption, value }) => `${caption.textContent.replace(/:\s*$/, '')}: ${value.textContent}`)
      .join('   ·   ');
  };
  const observer = new MutationObserver(write);
  for (const { caption, value } of form.sliders) {
    for (const words of [caption, value]) {
      observer.observe(words, { childList: true, characterData: true, subtree: true });
    }
  }
  write();
}
