#!/usr/bin/env bash
# The English texts in translations/pomuru_en.ts, from the texts marked POMURU_TEXT in src/.
#   scripts/translations.sh update   brings the file up to date with the sources (new texts come
#                                    in unfinished, to be translated by hand)
#   scripts/translations.sh check    fails when the file is not up to date, or when a text has no
#                                    finished translation (the test command runs this)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bin=${QT_TOOLS_BIN:-/usr/lib/qt6/bin}
ts="$repo/translations/pomuru_en.ts"

lupdate_into() {
    "$bin/lupdate" -silent -no-obsolete -locations none -source-language ja -target-language en \
        -tr-function-alias QT_TRANSLATE_NOOP+=POMURU_TEXT,QT_TRANSLATE_NOOP3+=POMURU_MENU_TEXT -extensions h,cpp \
        "$repo/src" -ts "$1"
}

case "${1:-}" in
    update)
        lupdate_into "$ts"
        ;;
    check)
        work=$(mktemp -d)
        trap 'rm -rf "$work"' EXIT
        cp "$ts" "$work/pomuru_en.ts"
        lupdate_into "$work/pomuru_en.ts"
        if ! diff -u "$ts" "$work/pomuru_en.ts" >"$work/diff"; then
            cat "$work/diff"
            echo "translations/pomuru_en.ts is not up to date with the texts in src/:" \
                 "run scripts/translations.sh update and translate what is new" >&2
            exit 1
        fi
        report=$("$bin/lrelease" "$ts" -qm "$work/pomuru_en.qm" 2>&1)
        echo "$report"
        # lrelease: "Generated N translation(s) (F finished and U unfinished)" and, for texts with
        # no translation at all, "Ignored K untranslated source text(s)".
        generated=$(sed -n 's/.*Generated \([0-9]*\) translation.*(\([0-9]*\) finished and \([0-9]*\) unfinished).*/\1 \2 \3/p' <<<"$report")
        read -r total finished unfinished <<<"${generated:-0 0 0}"
        if [ "$total" -eq 0 ] || [ "$unfinished" -ne 0 ] || [ "$finished" -ne "$total" ] ||
            grep -q "untranslated" <<<"$report"; then
            echo "every text needs a finished English translation" >&2
            exit 1
        fi
        ;;
    *)
        echo "usage: $0 update|check" >&2
        exit 2
        ;;
esac
