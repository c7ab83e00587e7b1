#!/usr/bin/env bash
# Every C++ file as clang-format lays it out (.clang-format); prints the
# places that differ and fails. `clang-format -i FILE` mends a file.
set -euo pipefail
root=$1
cd "$root"
if [[ -d .git ]]; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
clang-format --dry-run -Werror "${files[@]}"
