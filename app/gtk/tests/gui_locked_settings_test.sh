#!/usr/bin/env bash
# The real program under a virtual X server (through xvfb-run) while another program (the sqlite3
# shell here, a second copy of the program in life) holds its settings database locked for longer
# than the program waits for a lock:
#   the main page, loaded again, says that the database cannot be read, naming the file and the
#   lock, and offers to try again; standard error says the same, and nothing calls the database
#   foreign to the program; the program shows no message box and keeps running;
#   once the lock is gone, a real click on "重试" brings the main page back.
# The screenshot of the page with the failure is kept in the artefact folder.
# Usage: gui_locked_settings_test.sh <staged qel> <artefact folder>
set -uo pipefail

# shellcheck source=gui_steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_steps.sh"
# shellcheck source=gui_pointer.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_pointer.sh"
begin_test locked-settings "$1" "$2"
database="$scratch/stage/sys.db"
qel_stderr="$artefacts/qel-gui-locked-settings-stderr.log"
start_qel
main_window_shown

# The other program: a transaction that holds the database against every reader until it ends.
# Its shell answers line by line (stdbuf), so the lock is known to be held before the page asks.
# (Through two pipes of its own: bash keeps one coprocess at a time, the program's.)
mkfifo "$scratch/locker-in" "$scratch/locker-out" || fail "cannot make the sqlite3 shell's pipes"
stdbuf -oL sqlite3 "$database" <"$scratch/locker-in" >"$scratch/locker-out" 2>&1 &
locker_pid=$!
cleanup_extra() { kill "$locker_pid" 2>/dev/null; }
exec {to_locker}>"$scratch/locker-in" {from_locker}<"$scratch/locker-out"
echo "BEGIN EXCLUSIVE; SELECT 'locked';" >&"$to_locker"
IFS= read -r -t 10 answer <&"$from_locker" || fail "the sqlite3 shell did not answer"
[[ "$answer" == "locked" ]] || fail "the database was not locked: $answer"

run_holding "$main" 'location.reload(); return true;'
expect "^qel-test: page loaded window=$main xid=0x[0-9a-f]+ uri=qel://res/main\\.html$" 60
wait_for_script "$main" 'const box = document.getElementById("configFailure"); return box ? box.querySelector("p").textContent : null;' \
  "\"设置数据库无法读取：$database（database is locked）\"" "the page's failure text"
screenshot "$main_xid" qel-locked-settings-page.png
kill -0 "$qel_pid" 2>/dev/null || fail "the program ended"
grep -qF "qel: settings database: 设置数据库无法读取：$database（database is locked）" "$qel_stderr" ||
  fail "standard error does not name the file and the lock: $(cat "$qel_stderr")"
if grep -qF "没有本程序的标识" "$qel_stderr"; then
  fail "a locked database was taken for a foreign one: $(cat "$qel_stderr")"
fi

printf 'ROLLBACK;\n.quit\n' >&"$to_locker"
exec {to_locker}>&-
wait "$locker_pid" 2>/dev/null

click "$main" "$main_xid" 'Array.from(document.querySelectorAll("#configFailure button")).find((b) => b.textContent === "重试")'
expect "^qel-test: page title Varnel - " 60
run_script "$main" 'return [Boolean(document.getElementById("configFailure")), typeof baseConfig.baseDir];'
[[ "$RESULT" == '[false,"string"]' ]] || fail "the main page did not come back: $RESULT"
exit_program "$main"
