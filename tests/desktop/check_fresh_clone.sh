#!/usr/bin/env bash
# The paths a newcomer takes through a fresh clone, with the commands exactly as README.md writes
# them (read from it): scripts/run.sh builds and starts the program; cmake --install puts both
# programs into ~/.local, where check_install.sh validates and runs them; scripts/package.sh makes
# the .deb as Debian's builders would (HOME=/nonexistent), which check_deb.sh checks with lintian
# and installs, runs and removes in a private root; the removal command then removes exactly what
# cmake --install wrote, whatever packaging did meanwhile. HOME is a folder of the check's own, so
# nothing of the user's is touched. The clone is the working tree's files, uncommitted changes
# included, in a git repository of its own, so that what the paths leave behind shows.
# Usage: check_fresh_clone.sh REPOSITORY
set -euo pipefail
repo=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"

clone="$work/clone"
"$repo/scripts/copy-tree.sh" "$clone"
git -C "$clone" init -q
git -C "$clone" add -A
git -C "$clone" -c user.name=check -c user.email=check@invalid commit -qm "fresh clone"
app_id=$(sed -n 's/^set(POMURU_APP_ID "\(.*\)")$/\1/p' "$clone/CMakeLists.txt")
[ -n "$app_id" ] || fail "CMakeLists.txt sets no POMURU_APP_ID"
export HOME="$work/home"
mkdir -p "$HOME"

# The first line of a shell block in README.md that starts with $1.
readme_command() {
    local line
    line=$(awk -v start="$1" '/^```sh$/ { block = 1; next } /^```$/ { block = 0 }
        block && index($0, start) == 1 { print; exit }' "$clone/README.md")
    [ -n "$line" ] || fail "README.md has no command that starts with \"$1\""
    printf '%s\n' "$line"
}

# Runs the README's command that starts with $1 in the clone, as a person pastes it.
run_readme() {
    local command
    command=$(readme_command "$1")
    echo "--- $command (at ${SECONDS} s)"
    (cd "$clone" && bash -euo pipefail -c "$command")
}

# Building and starting, with --version so that the program answers and ends: the version is the
# one in the changelog.
version=$(dpkg-parsechangelog -l "$clone/debian/changelog" -S Version)
[ "$(readme_command "scripts/run.sh")" = "scripts/run.sh" ] || fail "README.md's run command"
echo "--- scripts/run.sh --version (at ${SECONDS} s)"
shown=$(cd "$clone" && scripts/run.sh --version 2>"$work/run.err") ||
    fail "scripts/run.sh --version: $(tail -n 20 "$work/run.err")"
[ "$shown" = "pomuru $version" ] || fail "scripts/run.sh --version said \"$shown\""

# Installing into ~/.local: every file it wrote is in the manifest and nothing else is.
run_readme "cmake --install" >"$work/install.log" || fail "cmake --install: $(cat "$work/install.log")"
manifest=$(realpath -m "$clone/$(readme_command "xargs" | sed -n 's/.*< *\([^ ]*\).*/\1/p')")
[ -f "$manifest" ] || fail "cmake --install wrote no $manifest"
cp "$manifest" "$work/manifest.before"
for program in pomuru pomuru-sim; do
    grep -qxF "$HOME/.local/bin/$program" "$manifest" || fail "the manifest lacks bin/$program"
done
diff <(sort "$manifest") <(find "$HOME/.local" -type f | sort) >"$work/manifest.diff" ||
    fail "the manifest and the installed files differ: $(cat "$work/manifest.diff")"
status=0
echo "--- check_install.sh (at ${SECONDS} s)"
bash "$here/check_install.sh" "$HOME/.local" "$app_id" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || fail "the tree installed into ~/.local"

# Packaging as Debian's builders do: no home folder, tests without a display.
command=$(readme_command "scripts/package.sh")
echo "--- HOME=/nonexistent $command (at ${SECONDS} s)"
(cd "$clone" && HOME=/nonexistent bash -euo pipefail -c "$command") >"$work/package.log" 2>&1 ||
    fail "scripts/package.sh: $(tail -n 40 "$work/package.log")"
changes="$clone/pomuru_${version}_$(dpkg --print-architecture).changes"
[ -f "$changes" ] || fail "scripts/package.sh wrote no $(basename "$changes"): $(cat "$work/package.log")"
for written in $(grep -x "$clone/[^ ]*" "$work/package.log"); do
    [ -f "$written" ] || fail "scripts/package.sh names $written, which is not there"
done
grep -q "dh_auto_test: leaving out the tests labelled desktop" "$clone"/pomuru_*.build ||
    fail "the package build did not say why it leaves the desktop tests out"
grep -qE "100% tests passed|tests passed, 0 tests failed" "$clone"/pomuru_*.build ||
    fail "the package build's tests did not all pass"
status=0
echo "--- check_deb.sh (at ${SECONDS} s)"
bash "$here/check_deb.sh" "$changes" "$app_id" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || fail "the package"
cmp -s "$manifest" "$work/manifest.before" || fail "packaging changed $manifest"

# Removing what cmake --install wrote: exactly those files go, and nothing is left.
run_readme "xargs" >"$work/remove.log" || fail "the removal command: $(cat "$work/remove.log")"
# The manifest's last line has no line end, so its lines are counted by grep, not wc.
removed=$(grep -c "^removed " "$work/remove.log" || true)
installed=$(grep -c "" "$manifest")
[ "$removed" -eq "$installed" ] ||
    fail "the removal command removed $removed files of $installed: $(cat "$work/remove.log")"
left=$(find "$HOME/.local" -type f)
[ -z "$left" ] || fail "after the removal command these are left: $left"

# Nothing the paths wrote into the clone is something git would offer to commit.
untracked=$(git -C "$clone" status --porcelain)
[ -z "$untracked" ] || fail "the paths left files that .gitignore does not name: $untracked"
echo "PASS: a fresh clone built, ran, installed into ~/.local, packaged ($(ls "$clone"/*.deb |
    xargs -n1 basename | tr '\n' ' ')) and removed as README.md says"
