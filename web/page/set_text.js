// Words that have not changed are not written again: a write would have the
// browser lay out the element anew for nothing, at each slider event. The
// words written are kept, since reading them back costs as much.

const writtenTexts = new WeakMap();

export function setText(element, text) {
  if (writtenTexts.get(element) === text) return;
  element.textContent = text;
  writtenTexts.set(element, text);
}
