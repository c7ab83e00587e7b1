#!/usr/bin/env bash
# The naming rule of .clang-tidy over every file of the program's own that
# the build at BUILD compiles (its compile_commands.json), and over the
# browser edition's module where Emscripten is installed, compiled for it.
# Prints each name that breaks the rule and fails;
# `run-clang-tidy -p BUILD -fix` renames them.
set -euo pipefail
build=$1
root=$2
folders='(sim|view|files|options|texts|translations|scene|picture_io|platform|trace|ui|tools|tests|bench|fuzz)'
report=$(run-clang-tidy -p "$build" -quiet -j "$(nproc)" "^${root}/${folders}/" 2>&1 || true)
if sysroot=$(em-config CACHE 2>/dev/null) && [[ -d $sysroot/sysroot ]]; then
    report+=$(clang-tidy -quiet "$root"/web/module/*.cpp "$root"/web/tools/*.cpp -- -std=c++20 \
        -I"$root" --target=wasm32-unknown-emscripten --sysroot="$sysroot/sysroot" \
        -D__EMSCRIPTEN__ -fwasm-exceptions 2>&1 || true)
fi
if grep -E 'warning:|error:' <<<"$report"; then
    echo "names that break the rule of .clang-tidy; run-clang-tidy -p $build -fix renames them" >&2
    exit 1
fi
