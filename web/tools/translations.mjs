// Reads the program's translation files, Qt Linguist's .ts, into the
// catalogues that the page carries: one for German, the program's own
// language, from the files' source texts, and one for each file's language,
// named after the file (quorastel_en.ts: en). A catalogue is a list of
// phrases, [context, name, German, text]; a translation that is unfinished
// or no longer used is left out, so that the page shows its German, as the
// window does.
//
// The .ts files are the only copy of the translations: the window compiles
// them with lrelease, and the page's build converts them with this.

import { readFileSync } from 'node:fs';
import { basename } from 'node:path';

const kEntities = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };

function decode(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, entity) => {
    if (entity.startsWith('#x')) return String.fromCodePoint(parseInt(entity.slice(2), 16));
    if (entity.startsWith('#')) return String.fromCodePoint(parseInt(entity.slice(1), 10));
    return kEntities[entity] ?? whole;
  });
}

// The text of the element `tag` in `xml`, or null; its attributes too.
function element(xml, tag) {
  const match = new RegExp(`<${tag}((?:\\s[^>]*)?)(?:/>|>([\\s\\S]*?)</${tag}>)`).exec(xml);
  if (!match) return null;
  return { attributes: match[1], text: decode(match[2] ?? '') };
}

export function languageOf(file) {
  const match = /^quorastel_(.+)\.ts$/.exec(basename(file));
  if (!match) throw new Error(`${file}: a translation file is named quorastel_LANGUAGE.ts`);
  return match[1];
}

// The phrases of one .ts file: [context, name, German, translation], the
// translation null where there is none to use.
export function readTranslationFile(file) {
  const xml = readFileSync(file, 'utf8');
  const phrases = [];
  for (const [, context] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const contextName = element(context, 'name')?.text;
    for (const [, message] of context.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = element(message, 'source');
      const translation = element(message, 'translation');
      if (!contextName || !source || !translation) throw new Error(`${file}: a message without its parts`);
      const unusable = /type="(unfinished|vanished|obsolete)"/.test(translation.attributes);
      phrases.push([
        contextName,
        element(message, 'comment')?.text ?? '',
        source.text,
        unusable || translation.text === '' ? null : translation.text,
      ]);
    }
  }
  return phrases;
}

// { de: [...], en: [...], ... }: German first, then the files' languages.
export function readCatalogues(files) {
  const catalogues = { de: [] }; // first, whatever the files' order
  const german = new Map();
  for (const file of files) {
    const phrases = readTranslationFile(file);
    for (const [context, name, source] of phrases) {
      german.set(JSON.stringify([context, name, source]), [context, name, source, source]);
    }
    catalogues[languageOf(file)] = phrases.filter((phrase) => phrase[3] !== null);
  }
  catalogues.de = [...german.values()];
  return catalogues;
}
