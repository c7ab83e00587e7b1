// The side panel, Panel4 of the window's design: beside the slider panel,
// what a lesson shows beside the picture, each in a section of its own, an
// element of the panel in the order of the design's sections (task card,
// linac table, screen, record). A section shows while its view is on (its
// element not hidden); the panel follows its sections, showing while any
// of them does, and the page is fitted anew, wider by the panel or
// narrower again.

export function followSections(panel, refit) {
  const follow = () => {
    const any = [...panel.children].some((section) => !section.hidden);
    if (any === !panel.hidden) return;
    panel.hidden = !any;
    refit();
  };
  new MutationObserver(follow).observe(panel, {
    childList: true, subtree: true, attributes: true, attributeFilter: ['hidden'],
  });
  follow();
}
