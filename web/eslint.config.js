// The page's and its tools' JavaScript, checked by ESLint's recommended
// rules (./scripts/test runs it as the test page_lint; by hand:
// npx eslint . in web/). The page's modules run in a browser, the worker
// in a Web Worker, everything else in node.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    files: ['page/**/*.js'],
    languageOptions: {
      sourceType: 'module',
      // The module's own script on the page defines createQuorastelCore.
      globals: { ...globals.browser, createQuorastelCore: 'readonly' },
    },
  },
  {
    files: ['page/**/*.worker.js'],
    languageOptions: {
      sourceType: 'module',
      globals: { ...globals.worker, createQuorastelCore: 'readonly' },
    },
  },
  {
    files: ['**/*.mjs', 'eslint.config.js'],
    languageOptions: {
      sourceType: 'module',
      globals: { ...globals.node },
    },
  },
  {
    // The tests, the benchmark and the screenshots hand functions to the
    // page they drive, which run there.
    files: ['tests/**/*.mjs', 'bench/**/*.mjs', 'tools/screenshot.mjs'],
    languageOptions: {
      globals: { ...globals.node, ...globals.browser, createQuorastelCore: 'readonly' },
    },
  },
];
