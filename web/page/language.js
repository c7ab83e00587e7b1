// The page's languages: German, the program's own, and one for each
// translation file that the build converted into the page's data
// (tools/translations.mjs): the window's words, from the same files. A
// catalogue lists its phrases as [context, name, German, translation].

const kGerman = 'de';

export class Languages {
  constructor(catalogues) {
    this.catalogues = catalogues;
  }

  static fromPage() {
    return new Languages(JSON.parse(document.getElementById('Translations').textContent));
  }

  // German first, then the translations.
  codes() {
    return Object.keys(this.catalogues);
  }

  // The first of `preferred` (as navigator.languages gives them) that there
  // is, by its language alone, so that "en-GB" finds "en"; German otherwise.
  match(preferred) {
    for (const tag of preferred) {
      const code = tag.split(/[-_]/)[0].toLowerCase();
      if (Object.hasOwn(this.catalogues, code)) return code;
    }
    return kGerman;
  }

  // The language that the address asks for (#lang=en, among the other
  // settings there), if there is such a one; otherwise the browser's.
  choose(hash, preferred) {
    const asked = new URLSearchParams(hash.replace(/^#/, '')).get('lang');
    return asked !== null && Object.hasOwn(this.catalogues, asked) ? asked : this.match(preferred);
  }

  // The phrase of `context` that the page asks for by `name`, in `code`,
  // or its German where the language has none.
  phrase(code, context, name) {
    const find = (language) =>
      this.catalogues[language]?.find((phrase) => phrase[0] === context && phrase[1] === name);
    return (find(code) ?? find(kGerman))?.[3] ?? '';
  }

  // The language's name as its speakers write it: "Deutsch", "English";
  // its code until its translators have named it.
  name(code) {
    const named = this.catalogues[code]?.find(
      (phrase) => phrase[0] === 'Languages' && phrase[1] === 'name');
    return named?.[3] ?? code;
  }

  phrases(code) {
    return this.catalogues[code] ?? [];
  }

  // The separator of a number's decimals in the language, as the browser
  // knows it: a comma in German, a point in English.
  decimalSeparator(code) {
    try {
      const parts = new Intl.NumberFormat(code).formatToParts(0.5);
      return parts.find((part) => part.type === 'decimal')?.value ?? '.';
    } catch {
      return '.';
    }
  }

  // The text of the info page's `page` (1 or 2) in `code`, the one that
  // the window's picture of it shows, as HTML: <p> paragraphs, <b>
  // emphasis, &shy; where a word may be divided; the second page has no
  // figure, and so no caption.
  infoPageText(code, page = 1) {
    const part = (name) => this.phrase(code, 'InfoPage', page === 2 ? `second ${name}` : name);
    return {
      heading: part('heading'),
      leftColumn: part('left column'),
      rightColumn: part('right column'),
      figureCaption: page === 2 ? '' : part('figure caption'),
    };
  }

  // The address with its language set to `code`, its other settings kept.
  static addressWith(code, hash) {
    const settings = new URLSearchParams(hash.replace(/^#/, ''));
    settings.set('lang', code);
    return `#${settings}`;
  }
}
