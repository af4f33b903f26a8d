#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The questionnaire as a blind respondent takes it: with Orca, the screen reader, on a real X
# server, driven by real keys alone. What Orca speaks is read from its debug log, where every
# utterance stands on a "SPEECH OUTPUT" line; no synthesizer is needed for that.
# Run through tools/x-session.sh and tools/a11y-session.sh.
# Usage: e2e_screenreader.sh PROGRAM STATEMENTS_TOOL
# STATEMENTS_TOOL prints the statements as the window shows them, one a line.
set -euo pipefail

statements_tool=$(realpath "$2")
set -- "$1"
. "$(dirname "$0")/e2e_common.sh"
require orca script

mapfile -t statements < <("$statements_tool")
[ "${#statements[@]}" -eq 114 ] || fail "expected 114 statements, got ${#statements[@]}"

# Orca's settings and log are the test's own.
orca_dir=$(mktemp -d)
log=$orca_dir/orca.log
orca_pid=
stop_orca() { [ -z "$orca_pid" ] || kill -KILL "$orca_pid" 2>/dev/null || true; }
trap 'stop_program; stop_orca; rm -rf "$work" "$orca_dir"' EXIT

# What Orca has said since byte OFFSET of its log, one utterance a line.
spoken_since() {
    tail -c +$(($1 + 1)) "$log" | tr -d '\r' |
        sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \{0,1\}\(voice=[a-z]*\)\{0,1\}{.*}$/\1/p"
}
log_size() { stat -c %s "$log"; }
# True once Orca has said TEXT, a whole utterance or its end, since byte OFFSET of its log.
heard_since() { spoken_since "$1" | grep -qF -- "$2"; }
# Presses a key and waits until Orca answers with TEXT.
press_and_hear() {
    local before
    before=$(log_size)
    xdotool key "$1"
    eventually heard_since "$before" "$2" || {
        spoken_since "$before" >&2
        fail "after $1, Orca did not say «$2»"
    }
}

echo "a program started before the screen reader is heard"
launch
eventually bash -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $((window)) ]" ||
    fail "the window never got the keyboard"
# Orca's log goes to a terminal, which it writes line by line, not in blocks.
# Orca refuses to start beside another Orca of the same user, found by its process name; run
# through its interpreter (the one its first line names) it has another name, so that test
# runs side by side do not clash.
# It would start a speech server, which has no synthesizer here: the log says what it would say.
orca=$(command -v orca)
interpreter=$(sed -n '1s/^#! *//p' "$orca")
SPEECHD_CMD=/bin/false script -qfec "exec $interpreter $orca --debug-file=/dev/stdout \
                  --user-prefs=$orca_dir/prefs" "$log" >/dev/null 2>&1 &
script_pid=$!
eventually pgrep -P "$script_pid" >/dev/null || fail "Orca did not start"
orca_pid=$(pgrep -P "$script_pid")
# Orca finds the active window as it starts, and names it.
eventually heard_since 0 "Многофакторный личностный опросник ZUV" || {
    spoken_since 0 >&2
    fail "Orca never named the window"
}

echo "the instruction box starts reading at its first line of text"
before=$(log_size)
press_and_hear Tab "Инструкция"
# What Orca says next, once it has said it: the line at the caret.
said_after_name() {
    local said
    mapfile -t said < <(spoken_since "$before" | grep -A1 -F "Инструкция")
    ((${#said[@]} > 1)) && echo "${said[1]}"
}
eventually said_after_name >/dev/null || fail "Orca said nothing after the instruction's name"
first_line=$(said_after_name)
[[ "$first_line" == *"Сейчас вам будет предложен ряд утверждений"* ]] ||
    fail "after the instruction's name Orca said «$first_line»"
press_and_hear shift+Tab "Начать тестирование"

echo "every statement is heard after the answer that brings it, the focus staying on «Да»"
heard=0
for n in $(seq 1 114); do
    # The start button brings statement 1, «Да» each of the others.
    press_and_hear space "Утверждение № $n из 114. ${statements[n - 1]}"
    heard=$((heard + 1))
done
echo "statements heard: $heard of 114"
# Once each: where the focus moves with a statement, it is not told twice.
for n in $(seq 1 114); do
    times=$(spoken_since 0 | grep -cF "Утверждение № $n из 114. " || true)
    [ "$times" -eq 1 ] || fail "statement $n was said $times times"
done

echo "the results are heard as they appear, from their header"
before=$(log_size)
press_and_hear space "Результаты (T-баллы)"
spoken_since "$before" | grep -q "^Результаты" || fail "Orca did not name the results box"

echo "Tab reaches «Выход», which ends the program"
press_and_hear Tab "Выход"
xdotool key space
ended_with_status_0

echo "PASS"
