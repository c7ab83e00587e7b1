// The info page's two pages, set from their text (texts/info_page_text.h,
// in the page's language) as the window's pictures of them are set: on
// white, the heading centred over a grey rule, two columns of paragraphs
// and, on the first page, the figure's caption and the figure of the
// bending magnet under the right column, the figure a picture of its own
// (assets/info_figure.bmp, the window's very pixels). A screen reader reads
// the text itself.

const byId = (id) => document.getElementById(id);

// The first page explains the bending magnet, the second the magnet in a
// real accelerator.
export const kFirstPage = 1;
export const kSecondPage = 2;

// The elements that the text's HTML may hold: paragraphs and bold words.
const kKept = new Set(['P', 'B']);

// `html` as elements of the page: its paragraphs and bold words, every
// other element reduced to its words, and without the soft hyphens, which
// a screen reader would read out and the columns do not need.
function fragmentOf(html) {
  const parsed = document.createElement('template');
  parsed.innerHTML = html;
  const copy = (from, to) => {
    for (const node of from.childNodes) {
      if (node.nodeType === Node.TEXT_NODE) {
        to.append(node.textContent.replaceAll('\u00ad', ''));
      } else if (node.nodeType === Node.ELEMENT_NODE) {
        const kept = kKept.has(node.tagName) ? document.createElement(node.tagName) : to;
        copy(node, kept);
        if (kept !== to) to.append(kept);
      }
    }
    return to;
  };
  return copy(parsed.content, document.createDocumentFragment());
}

export class InfoPage {
  // `languages` hold the text; `unpackFigure()` gives the figure's
  // picture, once asked.
  constructor(languages, unpackFigure) {
    this.languages = languages;
    this.unpackFigure = unpackFigure;
    this.figure = null; // a promise, started on first need
    this.page = kFirstPage;
    for (const id of ['InfoHeading', 'InfoLeft', 'InfoRightText', 'InfoCaption', 'InfoFigure']) {
      this[id] = byId(id);
    }
  }

  // The figure is unpacked once: after the window first shows, or when the
  // info page comes first.
  prepare() {
    this.figure ??= this.unpackFigure().then((image) => {
      this.InfoFigure.width = image.width;
      this.InfoFigure.height = image.height;
      this.InfoFigure.getContext('2d').putImageData(image, 0, 0);
      this.InfoFigure.dataset.painted = 'true';
    });
    return this.figure;
  }

  // Page `page` in the language `code`.
  show(page, code) {
    this.page = page;
    const text = this.languages.infoPageText(code, page);
    this.InfoHeading.textContent = text.heading;
    this.InfoLeft.replaceChildren(fragmentOf(text.leftColumn));
    this.InfoRightText.replaceChildren(fragmentOf(text.rightColumn));
    this.InfoCaption.replaceChildren(fragmentOf(text.figureCaption));
    const first = page === kFirstPage;
    this.InfoCaption.hidden = !first;
    this.InfoFigure.hidden = !first;
    if (first) this.prepare();
  }
}
