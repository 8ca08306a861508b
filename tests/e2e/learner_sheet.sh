#!/usr/bin/env bash
# The answer sheet for a class listed by the learners' ids, as a teacher
# runs it: the list from a file (a spreadsheet's, with its byte order mark,
# CRLF line ends and blank lines) or from the standard input gives the same
# rows as --learner for each id, each row the variant's own row of
# --answers; a list that cannot be read, or lists nobody, fails with one
# line naming it; an id is shown on the terminal without its control bytes.
# What only prints (the sheet, --help, a refusal, of a value too) is in the
# language of the line's --lang wherever it stands, else the settings' lang,
# else the locale's. No window is opened.
#
# usage: learner_sheet.sh PATH-TO-MISHEN
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# "pupil72" gives variant 1, «Петров 271» variant 2 (tests/problem/variant_test.cpp).
printf '\xef\xbb\xbfpupil72\r\n\r\n  \xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xd0\xbe\xd0\xb2 271 \r\n' >"$work/7b.txt"

"$program" --learners "$work/7b.txt" >"$work/from-file" || fail "--learners: status $?"
"$program" --learner pupil72 --learner "Петров 271" >"$work/one-by-one" || fail "--learner: status $?"
cmp -s "$work/from-file" "$work/one-by-one" || fail "the file and --learner differ: $(diff "$work/from-file" "$work/one-by-one")"
"$program" --learners - <"$work/7b.txt" >"$work/from-input" || fail "--learners -: status $?"
cmp -s "$work/from-file" "$work/from-input" || fail "the standard input gives another sheet"
[ "$(wc -l <"$work/from-file")" -eq 3 ] || fail "not a heading and two rows: $(cat "$work/from-file")"

# Each row is the variant's row of --answers after the learner's column.
"$program" --answers 1-2 >"$work/variants"
[ "$(sed -n 2p "$work/from-file")" = "pupil72     $(sed -n 2p "$work/variants")" ] ||
    fail "pupil72's row is not variant 1's: $(sed -n 2p "$work/from-file")"
[ "$(sed -n 3p "$work/from-file")" = "Петров 271  $(sed -n 3p "$work/variants")" ] ||
    fail "Петров 271's row is not variant 2's: $(sed -n 3p "$work/from-file")"

"$program" --learners "$work/7b.txt" --csv >"$work/csv" || fail "--learners --csv: status $?"
"$program" --answers 1-2 --csv >"$work/variants.csv"
[ "$(sed -n 1p "$work/csv")" = "learner,$(sed -n 1p "$work/variants.csv")" ] || fail "CSV header: $(sed -n 1p "$work/csv")"
[ "$(sed -n 2p "$work/csv")" = "pupil72,$(sed -n 2p "$work/variants.csv")" ] || fail "CSV row: $(sed -n 2p "$work/csv")"

status=0
"$program" --learners "$work/none.txt" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "a missing list: status $status"
[ "$(cat "$work/err")" = "mishen: --learners: cannot open '$work/none.txt': No such file or directory" ] ||
    fail "a missing list: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "a missing list printed a sheet"

printf '\r\n  \n' >"$work/blank.txt"
status=0
"$program" --learners "$work/blank.txt" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "a list of nobody: status $status"
[ "$(cat "$work/err")" = "mishen: --learners: '$work/blank.txt' lists no learner" ] || fail "a list of nobody: $(cat "$work/err")"

status=0
"$program" --learners "$work" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "a folder for a list: status $status"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "a folder for a list: not one line: $(cat "$work/err")"

"$program" --learner $'x\e[2Jy' >"$work/out"
! grep -q $'\e' "$work/out" || fail "an id's control bytes reached the terminal: $(cat -v "$work/out")"
grep -qF 'x\x1b[2Jy' "$work/out" || fail "the id is not shown escaped: $(cat -v "$work/out")"
# The language: a user's settings file says kk, the locale uk.
mkdir -p "$work/config/mishen"
echo "lang = kk" >"$work/config/mishen/mishen.conf"
inLanguage() { env LC_ALL=uk_UA.UTF-8 LANG=uk_UA.UTF-8 XDG_CONFIG_HOME="$work/config" "$program" "$@"; }
[ "$(inLanguage --answers 1-1 | head -n 1)" = "  Нұсқа    h, м    L, м   V₀, м/с        α, °   tg α   t1, с   t2, с  Жауап" ] ||
    fail "the settings' lang: $(inLanguage --answers 1-1)"
[ "$(inLanguage --answers 1-1 --lang en | head -n 1)" = "Variant    h, m    L, m   V₀, m/s        α, °  tan α   t1, s   t2, s  Answer" ] ||
    fail "--lang over the settings: $(inLanguage --answers 1-1 --lang en)"
inLanguage --help --lang=en >"$work/help"
grep -q '^usage: mishen ' "$work/help" || fail "--lang after --help: $(head -n 1 "$work/help")"
[ "$(inLanguage --answers 1-1 --csv | head -n 1)" = "$(sed -n 1p "$work/variants.csv")" ] || fail "the CSV header changed"
rm "$work/config/mishen/mishen.conf"
inLanguage --help >"$work/help"
grep -q '^використання: mishen ' "$work/help" || fail "the locale's --help: $(head -n 1 "$work/help")"
status=0
inLanguage --bogus >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "a refused line in Ukrainian: status $status"
[ "$(head -n 1 "$work/err" | cut -d ';' -f 1)" = "mishen: невідомий аргумент '--bogus'" ] || fail "the refusal: $(cat "$work/err")"
status=0
inLanguage --variant 3 --answers 1-2 --lang be >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "a refused line in Belarusian: status $status"
[ "$(cat "$work/err")" = "mishen: --answers друкуе адказы варыянтаў: --problem і --variant з ім не задаюцца" ] ||
    fail "the refusal in Belarusian: $(cat "$work/err")"
# A value's refusal too, whatever the locale says, and one from the locale's language.
status=0
env LC_ALL=C LANG=C XDG_CONFIG_HOME="$work/config" "$program" --variant 0 --lang uk >"$work/out" 2>"$work/err" ||
    status=$?
[ "$status" -eq 2 ] || fail "a refused variant in Ukrainian: status $status"
[ "$(cat "$work/err")" = "mishen: --variant: варіант 0: є варіанти від 1 до 999" ] ||
    fail "the variant's refusal in Ukrainian: $(cat "$work/err")"
status=0
inLanguage --problem h=2000,L=3000,v0=250,g=9.85 >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "a refused value of the locale's language: status $status"
[ "$(cat "$work/err")" = "mishen: --problem: g=9.85: g має бути з одним знаком після крапки, від 1.0 до 25.0 м/с^2" ] ||
    fail "the value's refusal in the locale's language: $(cat "$work/err")"
echo "learner sheet: ok"
