# The manual pages of an installed tree, read as a person would with man(1). Needs xvfb.sh
# sourced (for $work and fail). Call check_manual_pages PREFIX.

# Each row: the page under share/man, the locale it is read in, a section of the page, and what
# that section must say, separated by "|". The English page names the program's texts as the
# English program shows them, reads whole under C, and shows the Japanese beside them where the
# terminal can; the Japanese page carries the same sections.
manual_page_rows=(
    "man6/pomuru.6.gz|C|NAME|pomuru - raise a green water ball"
    "man6/pomuru.6.gz|C|SYNOPSIS|--dir DIR|--dir=DIR|--data-home|-h|--help|--version"
    "man6/pomuru.6.gz|C|DESCRIPTION|Quit Saves the tank|Settings Reset starts|Add fertilizer adds|\"The pomuru data file is missing or damaged. Starting with a new tank.\"|\"pomuru is already running in this folder.\"|status 0"
    "man6/pomuru.6.gz|C.UTF-8|DESCRIPTION|Quit (終了)|Settings (設定)|Add fertilizer (肥料)|ぽむるデータファイルが存在しないか、破壊されています。|ぽむるはすでにこのフォルダーで起動しています。"
    "man6/pomuru.6.gz|C|OPTIONS|--dir DIR|--dir=DIR|--data-home|-h, --help|--version|-platform NAME"
    "man6/pomuru.6.gz|C|EXIT STATUS|0 A normal end|1 No display|2 A mistake on the command line|128+N A second termination signal"
    "man6/pomuru.6.gz|C|ENVIRONMENT|XDG_DATA_HOME|HOME|LANGUAGE, LC_ALL, LC_MESSAGES, LANG|first Japanese or English entry|other languages alone means English|LANGUAGE=en LANG=C gives English|QT_SCALE_FACTOR|WAYLAND_DISPLAY|QT_QPA_PLATFORM|XDG_RUNTIME_DIR"
    "man6/pomuru.6.gz|C|FILES|pomuru.dat|even when root runs the program|~/.local/share/pomuru/pomuru.dat|pomuru.dat.broken|pomuru.dat.broken-20261225-034500|\$XDG_RUNTIME_DIR/pomuru/|no lock file|\"This folder cannot be locked, so a second pomuru started here cannot be stopped.\""
    "man6/pomuru.6.gz|C|SIGNALS|SIGTERM, SIGHUP, SIGINT|128 plus the signal's number"
    "man6/pomuru.6.gz|C|BUGS|https://github.com/pomuru/pomuru/issues"
    "man6/pomuru.6.gz|C|AUTHOR|pomuru developers|https://github.com/pomuru/pomuru"
    "man6/pomuru.6.gz|C|COPYRIGHT|MIT licence|/usr/share/doc/pomuru/copyright"
    "man6/pomuru.6.gz|C|SEE ALSO|pomuru-sim(6)"
    "man6/pomuru-sim.6.gz|C|NAME|pomuru-sim - run a pomuru tank without windows"
    "man6/pomuru-sim.6.gz|C|OPTIONS|--ticks N|--preset hs|--width TWIPS|--ceiling TWIPS|--floor TWIPS|--tpp TWIPS_PER_PIXEL|--trace FILE|--out FILE|--help"
    "man6/pomuru-sim.6.gz|C|EXIT STATUS|0 Success|1 A mistake|2 INPUT cannot be read|3 The trace"
    "man6/pomuru-sim.6.gz|C|BUGS|https://github.com/pomuru/pomuru/issues"
    "man6/pomuru-sim.6.gz|C|COPYRIGHT|MIT licence"
    "man6/pomuru-sim.6.gz|C|SEE ALSO|pomuru(6)"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|名前|pomuru - 小さな水槽で緑色の水の玉を育てる"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|書式|--dir DIR|--dir=DIR|--data-home|--version"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|説明|終了|ぽむるデータファイルが存在しないか、破壊されています。|ぽむるはすでにこのフォルダーで起動しています。"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|オプション|--dir DIR|--dir=DIR|--data-home|-h, --help|--version"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|終了ステータス|0 水槽を保存した正常な終了|1 表示するディスプレイがない|2 コマンドラインの誤り|128+N 終わる処理"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|環境変数|XDG_DATA_HOME|LANGUAGE, LC_ALL, LC_MESSAGES, LANG|LANGUAGE=en LANG=C では英語|QT_SCALE_FACTOR|XDG_RUNTIME_DIR"
    "ja/man6/pomuru.6.gz|ja_JP.UTF-8|ファイル|pomuru.dat|root が起動したときも|pomuru.dat.broken|pomuru.dat.broken-20261225-034500|\$XDG_RUNTIME_DIR/pomuru/|ロックファイルは残りません|このフォルダーをロックできないため"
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

# The options a program's --help lists (every word that starts with a dash, with its "=" where
# it takes its value that way), in the language LANGUAGE=$1 chooses.
listed_options() {
    LANGUAGE=$1 "${@:2}" --help | grep -oE '(^|[[ ])--?[a-z][a-z-]*=?' | tr -d '[ ' | sort -u
}

# The English page gives each of the program's texts as the English program shows it, the
# Japanese beside it (.CAP NAME ENGLISH JAPANESE, .MSG ENGLISH JAPANESE): each pair is a source
# text and its translation in translations/pomuru_en.ts, so the page cannot name a caption the
# program does not show. Lines of a message are compared joined (a space in English).
check_page_texts() {
    local page=$1 ts=$2 pairs pair
    pairs=$(perl -0777 -ne '
        while (/<source>(.*?)<\/source>\s*(?:<comment>.*?<\/comment>\s*)?<translation>(.*?)<\/translation>/sg) {
            my ($s, $t) = ($1, $2);
            $s =~ s/<byte value="xd"\/>//g;
            $t =~ s/<byte value="xd"\/>/ /g;
            $t =~ s/&apos;/\x27/g;
            print "$t|$s\n";
        }' "$ts")
    local count=0
    while IFS= read -r pair; do
        count=$((count + 1))
        grep -qxF -- "$pair" <<<"$pairs" ||
            fail "$(basename "$page") gives \"${pair%%|*}\" beside \"${pair#*|}\", which pomuru_en.ts does not pair"
    done < <(perl -ne '
        s/\\://g;
        if (/^\.CAP \S+ ("([^"]*)"|(\S+)) (.*)$/) { print(($2 // $3) . "|$4\n") }
        if (/^\.MSG "([^"]*)" (?:\\\n)?"?([^"]*)"?$/) { print "$1|$2\n" }' \
        <(sed -e ':a' -e '/\\$/N; s/ \\\n/ /; ta' "$page"))
    [ "$count" -ge 10 ] || fail "$(basename "$page") gives only $count of the program's texts"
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

    # Every option a program's --help lists, in Japanese and in English, has an entry of its own
    # in the options section of each of its pages: a line at the entries' margin that starts with
    # it, or with another spelling and then it; and both languages list the same options.
    local program option language
    for row in "${manual_page_options[@]}"; do
        IFS='|' read -r page program section <<<"$row"
        render_manual_page "$prefix" "$page" C.UTF-8 "$work/man.txt"
        manual_section "$work/man.txt" "$section" >"$work/options.txt"
        for language in ja en; do
            for option in $(listed_options "$language" "$prefix/bin/$program"); do
                grep -qE -- "^       ([^ ].*, )?$option([ =,A-Z]|$)" "$work/options.txt" ||
                    fail "$program --help ($language) lists $option, the $section of share/man/$page has no entry"
            done
        done
        [ "$(listed_options ja "$prefix/bin/$program")" = "$(listed_options en "$prefix/bin/$program")" ] ||
            fail "$program --help lists other options in Japanese than in English"
    done
    # pomuru's --help lists both spellings of --dir and the short -h, as its pages do.
    for language in ja en; do
        for option in -h --help --dir --dir= --data-home --version; do
            listed_options "$language" "$prefix/bin/pomuru" | grep -qxF -- "$option" ||
                fail "pomuru --help ($language) does not list $option"
        done
    done

    check_page_texts "$(dirname "${BASH_SOURCE[0]}")/../../man/pomuru.6.in" \
        "$(dirname "${BASH_SOURCE[0]}")/../../translations/pomuru_en.ts"

    # The Japanese page opens and closes its brackets full-width, in pairs: the ASCII ones only
    # in a page's section number.
    render_manual_page "$prefix" ja/man6/pomuru.6.gz ja_JP.UTF-8 "$work/man.txt"
    local brackets
    brackets=$(sed 's/([0-9])//g' "$work/man.txt" | grep -o '[()（）]' | tr -d '\n')
    [[ "$brackets" =~ ^(（）)*$ ]] ||
        fail "the Japanese page's brackets are not full-width pairs: $brackets"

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
