// Files in and out of a Firefox page, in Playwright's words: a file
// chooser's files and downloads. Both go over WebDriver BiDi: a chooser is
// the input.fileDialogOpened event, its files input.setFiles; a download
// is browsingContext.downloadWillBegin and downloadEnd, into a folder of
// the test's own that browser.setDownloadBehavior names.

import { copyFile, mkdir, mkdtemp, writeFile } from 'node:fs/promises';
import { basename, join } from 'node:path';

// Playwright's files as paths that Firefox can read: a path is itself, a
// { name, buffer } is written as `name` into a fresh folder under `folder`,
// so that the page sees that name and those bytes.
export async function filePaths(files, folder) {
  const paths = [];
  for (const file of [files].flat()) {
    if (typeof file === 'string') {
      paths.push(file);
    } else {
      const own = await mkdtemp(join(folder, 'file-'));
      const path = join(own, basename(file.name));
      await writeFile(path, file.buffer);
      paths.push(path);
    }
  }
  return paths;
}

// puppeteer's file chooser as Playwright's.
export function playwrightChooser(chooser, folder) {
  return {
    isMultiple: () => chooser.isMultiple(),
    setFiles: async (files) => chooser.accept(await filePaths(files, folder)),
  };
}

// A download as Playwright's: its name as the page suggested it, and once
// it ended, the file or why there is none.
class Download {
  #suggestedFilename;
  #ended;

  constructor(suggestedFilename, ended) {
    this.#suggestedFilename = suggestedFilename;
    this.#ended = ended;
  }

  suggestedFilename() {
    return this.#suggestedFilename;
  }

  async failure() {
    const { status } = await this.#ended;
    return status === 'complete' ? null : status;
  }

  async path() {
    const { status, filepath } = await this.#ended;
    if (status !== 'complete') throw new Error(`the download of ${this.#suggestedFilename} ${status}`);
    return filepath;
  }

  async saveAs(path) {
    await copyFile(await this.path(), path);
  }
}

// Lets the browser download into `folder`, and from then on hands each
// download to the page it started in: `pageOf(context)` is the page of
// that BiDi browsing context, which emits 'download' as Playwright's does.
// A download's end names the navigation that its beginning named.
export async function catchDownloads(browser, folder, pageOf) {
  await mkdir(folder, { recursive: true });
  const { connection } = browser;
  await connection.send('browser.setDownloadBehavior', {
    downloadBehavior: { type: 'allowed', destinationFolder: folder },
  });
  const running = new Map(); // the ends' resolvers by navigation
  connection.on('browsingContext.downloadWillBegin', ({ context, navigation, suggestedFilename }) => {
    const ended = new Promise((resolve) => running.set(navigation, resolve));
    pageOf(context)?.emit('download', new Download(suggestedFilename, ended));
  });
  connection.on('browsingContext.downloadEnd', (end) => {
    running.get(end.navigation)?.(end);
    running.delete(end.navigation);
  });
}
