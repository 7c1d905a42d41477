# The manual pages of an installed tree, read as a person would with man(1). Needs xvfb.sh
# sourced (for $work and fail). Call check_manual_pages PREFIX.

# Each row: the page under share/man, the locale it is read in, a section of the page, and what
# that section must say, separated by "|". The English page reads whole under C (romaji, no
# kana) and shows the kana beside the romaji where the terminal can; the Japanese page carries
# the same sections.
manual_page_rows=(
    "man6/pomuru.6.gz|C|NAME|pomuru - raise a green water ball"
    "man6/pomuru.6.gz|C|SYNOPSIS|--dir DIR|--dir=DIR|--data-home|-h|--help|--version"
    "man6/pomuru.6.gz|C|DESCRIPTION|Shuuryou (Quit)|Settei (Settings)|Pomuru deeta fairu ga sonzai shinai ka|Pomuru wa sude ni kono foruda de kidou shite imasu|status 0"
    "man6/pomuru.6.gz|C.UTF-8|DESCRIPTION|Shuuryou (終了, Quit)|Settei (設定, Settings)|ぽむるデータファイルが存在しないか、破壊されています。|ぽむるはすでにこのフォルダで起動しています。"
    "man6/pomuru.6.gz|C|OPTIONS|--dir DIR|--dir=DIR|--data-home|-h, --help|--version|-platform NAME"
    "man6/pomuru.6.gz|C|EXIT STATUS|0 A normal end|1 No display|2 A mistake on the command line|128+N A second end signal"
    "man6/pomuru.6.gz|C|ENVIRONMENT|XDG_DATA_HOME|HOME|LANGUAGE, LC_ALL, LC_MESSAGES, LANG|first Japanese or English entry|other languages alone means English|QT_SCALE_FACTOR|WAYLAND_DISPLAY|QT_QPA_PLATFORM|XDG_RUNTIME_DIR"
    "man6/pomuru.6.gz|C|FILES|pomuru.dat|also when root runs the program|~/.local/share/pomuru/pomuru.dat|pomuru.dat.broken|pomuru.dat.broken-20261225-034500|\$XDG_RUNTIME_DIR/pomuru/|no lock file|Kono foruda wo rokku dekinai tame"
    "man6/pomuru.6.gz|C|SIGNALS|SIGTERM, SIGHUP, SIGINT|128 plus the signal's number"
    "man6/pomuru.6.gz|C|BUGS|https://github.com/pomuru/pomuru/issues"
    "man6/pomuru.6.gz|C|AUTHOR|pomuru developers|https://github.com/pomuru/pomuru"
    "man6/pomuru.6.gz|C|COPYRIGHT|MIT licence|/usr/share/doc/pomuru/copyright"
    "man6/pomuru.6.gz|C|SEE ALSO|pomuru-sim(6)"
    "man6/pomuru-sim.6.gz|C|NAME|pomuru-sim - run a pomuru tank without windows"
    "man6/pomuru-sim.6.gz|C|OPTIONS|--ticks N|--preset hs|--width TWIPS|--ceiling TWIPS|--floor TWIPS|--tpp TWIPS_PER_PIXEL|--trace FILE|--out FILE|--help"
    "man6/pomuru-sim.6.gz|C|EXIT STATUS|0 Done|1 A mistake|2 INPUT cannot be read|3 The trace"
    "man6/pomuru-sim.6.gz|C|BUGS|https://github.com/pomuru/pomuru/issues"
    "man6/pomuru-sim.6.gz|C|COPYRIGHT|MIT licence"
    "man6/pomuru-sim.6.gz|C|SEE ALSO|pomuru(6)"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|名前|pomuru - 小さな水槽で緑色の水の玉を育てる"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|書式|--dir DIR|--dir=DIR|--data-home|--version"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|説明|終了|ぽむるデータファイルが存在しないか、破壊されています。|ぽむるはすでにこのフォルダで起動しています。"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|オプション|--dir DIR|--dir=DIR|--data-home|-h, --help|--version"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|終了ステータス|0 水槽を保存した正常な終了|1 表示するディスプレイがない|2 コマンドラインの誤り|128+N 終わる処理"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|環境変数|XDG_DATA_HOME|LANGUAGE, LC_ALL, LC_MESSAGES, LANG|QT_SCALE_FACTOR|XDG_RUNTIME_DIR"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|ファイル|pomuru.dat|root が起動したときも|pomuru.dat.broken|pomuru.dat.broken-20261225-034500|\$XDG_RUNTIME_DIR/pomuru/|ロックファイルは残りません|このフォルダをロックできないため"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|シグナル|SIGTERM, SIGHUP, SIGINT"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|バグ|https://github.com/pomuru/pomuru/issues"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|著者|https://github.com/pomuru/pomuru"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|著作権|MIT ライセンス"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|関連項目|pomuru-sim(6)"
)

# Each page and the name of its options section.
manual_page_options=(
    "man6/pomuru.6.gz|pomuru|OPTIONS"
    "ja/man6/pomuru.6.gz|pomuru|オプション"
    "man6/pomuru-sim.6.gz|pomuru-sim|OPTIONS"
)

# Renders share/man/$2 of prefix $1 in locale $3 at 80 columns into $4; fails on any warning of
# man or groff (a character the terminal cannot show, a line that cannot be broken) and on a
# line wider than the terminal.
render_manual_page() {
    local prefix=$1 page=$2 locale=$3 out=$4 warnings widest
    [ -f "$prefix/share/man/$page" ] || fail "not installed: share/man/$page"
    warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$prefix/share/man/$page" 2>&1 >"$out")
    [ -z "$warnings" ] || fail "share/man/$page under $locale has warnings: $warnings"
    widest=$(LC_ALL=C.UTF-8 wc -L <"$out")
    [ "$widest" -le 80 ] || fail "share/man/$page under $locale has a line $widest columns wide"
}

# The lines of section $2 (a heading at the left margin) of the rendered page $1.
manual_section() {
    awk -v heading="$2" '/^[^ ]/ { inside = ($0 == heading); next } inside' "$1"
}

# The options a program's --help lists (every word that starts with a dash).
listed_options() {
    "$@" --help | grep -oE '(^|[[ ])--?[a-z][a-z-]*' | tr -d '[ ' | sort -u
}

check_manual_pages() {
    local prefix=$1 row page locale section topic text
    local -a fields
    for row in "${manual_page_rows[@]}"; do
        IFS='|' read -ra fields <<<"$row"
        page=${fields[0]}
        locale=${fields[1]}
        section=${fields[2]}
        render_manual_page "$prefix" "$page" "$locale" "$work/man.txt"
        # Compared without spaces and line ends, so that a phrase is found wherever the lines
        # break (Japanese lines break without a space).
        text=$(manual_section "$work/man.txt" "$section" | tr -d '[:space:]')
        [ -n "$text" ] || fail "share/man/$page under $locale has no section $section"
        for topic in "${fields[@]:3}"; do
            grep -qF -- "${topic//[[:space:]]/}" <<<"$text" ||
                fail "share/man/$page under $locale: $section does not say: $topic"
        done
    done

    # Every option a program's --help lists has an entry of its own in the options section of
    # each of its pages: a line at the entries' margin that starts with it, or with another
    # spelling and then it.
    local program option
    for row in "${manual_page_options[@]}"; do
        IFS='|' read -r page program section <<<"$row"
        render_manual_page "$prefix" "$page" C.UTF-8 "$work/man.txt"
        manual_section "$work/man.txt" "$section" >"$work/options.txt"
        for option in $(listed_options "$prefix/bin/$program"); do
            grep -qE -- "^       ([^ ].*, )?$option([ =,]|$)" "$work/options.txt" ||
                fail "$program --help lists $option, the $section of share/man/$page has no entry"
        done
    done

    # man finds the Japanese page for a Japanese reader and the English one for everyone else.
    local found
    for locale in ja_JP.UTF-8 C en_US.UTF-8 de_DE.UTF-8; do
        found=$(LC_ALL=$locale LANGUAGE= MANPATH="$prefix/share/man" man -w pomuru)
        case $locale in
            ja*) [ "$found" = "$prefix/share/man/ja/man6/pomuru.6.gz" ] ;;
            *) [ "$found" = "$prefix/share/man/man6/pomuru.6.gz" ] ;;
        esac || fail "man pomuru under $locale finds $found"
    done
}
