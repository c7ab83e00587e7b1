// The words of the window's first paint, in each language, as the module
// says them: the page's build asks the module's node edition for each
// (tools/start_words.mjs) and packs them into the page, so that the window
// shows in its words before the module has compiled. Asked as the module is
// asked, by the name of the Core method and its arguments; a word that the
// first paint does not show is not there.

let startWords = null;

export function startWordsIn(language) {
  startWords ??= JSON.parse(document.getElementById('StartWords').textContent);
  const words = startWords[language] ?? startWords.de;
  return new Proxy({}, {
    get: (_, method) => (...args) => {
      const word = words[method]?.[args.join()];
      if (word === undefined) throw new Error(`the page has no start word ${method}(${args})`);
      return word;
    },
  });
}
