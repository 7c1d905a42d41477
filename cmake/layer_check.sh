#!/usr/bin/env bash
# The compiler launcher that holds the layer rule while the compiler works on the files in src/.
#   layer_check.sh SOURCE_ROOT INCLUDE_ROOTS LAUNCHER_COUNT [LAUNCHER...] COMPILER ARGUMENTS...
# Every target has src/ first on its include path, so that an editor's jump names the real file.
# The compile itself runs without it, through the include roots alone (links to the headers of the
# layers the target may see, made by include_roots.cmake): an include of a header the target may
# not see fails with "No such file or directory", its messages told in src/ paths. Then the
# compile's own list of the files it read (its depfile) is checked once: a file in src/ reached
# other than through the roots (a relative include, an -I or -isystem of any spelling into src/)
# fails the build too, and its object is removed so that the next build tries again.
set -uo pipefail

src=$1
roots=$2
count=$3
shift 3
launcher=("${@:1:count}")
shift "$count"

compile=()
object=
depfile=
source=
want=
for arg in "$@"; do
    if [[ -n $want ]]; then
        printf -v "$want" '%s' "$arg"
        want=
    else
        case $arg in
            -o) want=object ;;
            -MF) want=depfile ;;
            -c) want=source ;;
        esac
    fi
    [[ $arg == "-I$src" ]] || compile+=("$arg")
done
if [[ -z $depfile ]]; then
    # A generator that asks for no depfile: one of the check's own, gone afterwards.
    depfile=$(mktemp)
    trap 'rm -f "$depfile"' EXIT
    compile+=(-MD -MF "$depfile")
fi

# Diagnostics name the files in src/, not their links in the roots.
{ "${launcher[@]}" "${compile[@]}" 2>&1 1>&3 3>&- | sed "s|$roots/[^/]*/|$src/|g" >&2; } 3>&1
status=${PIPESTATUS[0]}
if ((status != 0)); then
    exit "$status"
fi

build=${roots%/*}
realSrc=$(realpath -m -- "$src")
# The files in src/ that a file the build generated names itself (a batch of sources compiled as
# one, or the moc files' headers), followed through the generated files it names.
generatedNames() {
    local dir=${1%/*} line named=()
    while IFS= read -r line; do
        line=${line#\#include \"}
        line=${line%%\"*}
        [[ $line == /* ]] || line=$dir/$line
        named+=("$line")
    done < <(grep -E '^#include "[^"]+"' -- "$1")
    ((${#named[@]})) || return 0
    while IFS= read -r line; do
        case $line in
            "$build"/*) generatedNames "$line" ;;
            *) printf '%s\n' "$line" ;;
        esac
    done < <(realpath -m -s -- "${named[@]}")
}

# The depfile: "object: first second \", with spaces in names escaped.
list=$(<"$depfile")
list=${list#*: }
list=${list//\\$'\n'/ }
list=${list%%$'\n'*}
list=${list//\\ /$'\x01'}
read -ra files <<<"$list"
files=("${files[@]//$'\x01'/ }")
allowed=("$source")
case $source in
    "$realSrc"/* | "$src"/*) ;;
    *) [[ -f $source ]] && mapfile -t -O 1 allowed < <(generatedNames "$source") ;;
esac

# A file is where its folder really is: the roots hold links to files, never to folders.
declare -A inSrc=()
mapfile -t folders < <(printf '%s\n' "${files[@]%/*}" "${allowed[@]%/*}" | sort -u)
mapfile -t realFolders < <(realpath -m -- "${folders[@]}")
for i in "${!folders[@]}"; do
    case ${realFolders[i]}/ in
        "$realSrc"/*) inSrc[${folders[i]}]=${realFolders[i]} ;;
    esac
done
declare -A mayRead=()
for file in "${allowed[@]}"; do
    [[ -n ${inSrc[${file%/*}]+set} ]] && mayRead[${inSrc[${file%/*}]}/${file##*/}]=1
done
refused=0
for file in "${files[@]}"; do
    folder=${file%/*}
    [[ -n ${inSrc[$folder]+set} ]] || continue
    real=${inSrc[$folder]}/${file##*/}
    [[ -n ${mayRead[$real]+set} ]] && continue
    printf '%s: error: %s is reached past the include roots (a relative include, or an -I into src/); include it by its layer path, as "%s", where the target may see it\n' \
        "$source" "$real" "${real#"$realSrc"/}" >&2
    refused=1
done
if ((refused)); then
    rm -f -- "$object"
    exit 1
fi
