#!/usr/bin/env bash
# The compiler launcher that holds the layer rule while the compiler works on the files in src/.
#   layer_check.sh SOURCE_ROOT INCLUDE_ROOTS LAUNCHER_COUNT [LAUNCHER...] COMPILER ARGUMENTS...
# Every target has src/ first on its include path, so that a diagnostic and an editor's jump name
# the real file. Before compiling, the same command is preprocessed without src/, through the
# include roots alone (links to the headers of the layers the target may see, made by
# include_roots.cmake): an include of a header the target may not see fails there with "No such
# file or directory", its message told in src/ paths too.
set -uo pipefail

src=$1
roots=$2
count=$3
shift 3
launcher=("${@:1:count}")
shift "$count"

check=()
skip=0
for arg in "$@"; do
    if ((skip)); then
        skip=0
        continue
    fi
    case $arg in
        "-I$src") ;;
        -o | -MF | -MT | -MQ) skip=1 ;;
        -c | -MD | -MMD) ;;
        *) check+=("$arg") ;;
    esac
done

# Warnings are left to the compile, which reports them once.
if ! refused=$("${check[@]}" -E -w -o /dev/null 2>&1); then
    printf '%s\n' "$refused" | sed "s|$roots/[^/]*/|$src/|g" >&2
    exit 1
fi
exec "${launcher[@]}" "$@"
