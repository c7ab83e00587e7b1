#!/bin/sh
# Usage: skip_without_file.sh FILE COMMAND [ARGUMENT...]
# Runs COMMAND unless FILE is missing; then it exits with 77, which the
# test's SKIP_RETURN_CODE turns into a skipped test.
file=$1
shift
if [ ! -e "$file" ]; then
    echo "skipped: $file is missing" >&2
    exit 77
fi
exec "$@"
