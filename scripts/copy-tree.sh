#!/usr/bin/env bash
# Copies the repository's own files, as they stand in the working tree (changes not yet committed
# included), into a new folder: what a fresh clone holds, without any build folder.
#   scripts/copy-tree.sh DESTINATION
set -euo pipefail
destination=$1
repo=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$destination"
if git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked and new files that .gitignore does not name; a file deleted but not yet committed is
    # left out.
    (cd "$repo" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf -) | tar -xf - -C "$destination"
else
    (cd "$repo" && tar --exclude=./build --exclude='./obj-*' -cf - .) | tar -xf - -C "$destination"
fi
