// Words that have not changed are not written again: a write would have the
// browser lay out the element anew for nothing, at each slider event. The
// words written are kept, since reading them back costs as much.

const writtenTexts = new WeakMap();

export function setText(element, text) {
  if (writtenTexts.get(element) === text) return;
  // New words in the text node there already: the browser then lays out
  // the text again, where a node of its own would be built anew, its style
  // worked out and laid out, a fifth of a slowed slider event.
  const only = element.firstChild;
  if (text && only && only === element.lastChild && only.nodeType === Node.TEXT_NODE) {
    only.data = text;
  } else {
    element.textContent = text;
  }
  writtenTexts.set(element, text);
}
