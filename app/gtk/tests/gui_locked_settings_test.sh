#!/usr/bin/env bash
# The real program under a virtual X server (through xvfb-run) while another program (the sqlite3
# shell here, a second copy of the program in life) holds its settings database locked for longer
# than the program waits for a lock:
#   started under the lock, the program asks, naming the file and the lock, whether to try again;
#   standard error says the same; once the lock is gone, a real click on "重试" starts it as usual;
#   the main page, loaded again under the lock, says that the database is in use, naming the file
#   and the lock, and offers to try again; nothing calls the database foreign or unreadable; the
#   program shows no message box and keeps running; once the lock is gone, a real click on "重试"
#   brings the main page back.
# Screenshots of the question, of the main page after it, and of the page with the failure are kept
# in the artefact folder.
# Usage: gui_locked_settings_test.sh <staged qel> <artefact folder>
set -uo pipefail

# shellcheck source=gui_steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_steps.sh"
# shellcheck source=gui_pointer.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_pointer.sh"
begin_test locked-settings "$1" "$2"
database="$scratch/stage/sys.db"
qel_stderr="$artefacts/qel-gui-locked-settings-stderr.log"
in_use="设置数据库正被其他程序使用：$database（database is locked）"

# The start: the question comes once the busy wait has passed, in front of the splash.
hold_lock "$database"
start_qel
expect "^qel-test: question ${in_use//./\\.}。请关闭使用它的程序，然后重试。$" 30
expect '^qel-test: dialog xid=(0x[0-9a-f]+) button 重试 at ([0-9]+) ([0-9]+) size ([0-9]+) ([0-9]+)$' 10
question_xid="${BASH_REMATCH[1]}"
retry_x=$((BASH_REMATCH[2] + BASH_REMATCH[4] / 2)) retry_y=$((BASH_REMATCH[3] + BASH_REMATCH[5] / 2))
screenshot "$question_xid" qel-locked-settings-start-question.png
grep -qF "qel: settings database: $in_use。请关闭使用它的程序，然后重试。" "$qel_stderr" ||
  fail "standard error does not name the file and the lock: $(cat "$qel_stderr")"
if grep -qF "设置数据库无法读取" "$qel_stderr"; then
  fail "a locked database was called unreadable: $(cat "$qel_stderr")"
fi
kill -0 "$qel_pid" 2>/dev/null || fail "the program ended under the lock"
release_lock
pointer_click "$question_xid" "$retry_x" "$retry_y"
main_window_shown
screenshot "$main_xid" qel-locked-settings-after-retry.png
run_script "$main" 'return [Boolean(document.getElementById("configFailure")), typeof baseConfig.baseDir];'
[[ "$RESULT" == '[false,"string"]' ]] || fail "the main page did not come after 重试: $RESULT"

# The main page loaded again under the lock.
hold_lock "$database"
run_holding "$main" 'location.reload(); return true;'
expect "^qel-test: page loaded window=$main xid=0x[0-9a-f]+ uri=qel://res/main\\.html$" 60
wait_for_script "$main" 'const box = document.getElementById("configFailure"); return box ? box.querySelector("p").textContent : null;' \
  "\"$in_use\"" "the page's failure text"
screenshot "$main_xid" qel-locked-settings-page.png
kill -0 "$qel_pid" 2>/dev/null || fail "the program ended"
[[ $(grep -cF "qel: settings database: $in_use" "$qel_stderr") -ge 2 ]] ||
  fail "standard error does not name the file and the lock: $(cat "$qel_stderr")"
if grep -qF -e "没有本程序的标识" -e "设置数据库无法读取" "$qel_stderr"; then
  fail "a locked database was taken for a foreign or unreadable one: $(cat "$qel_stderr")"
fi

release_lock
click "$main" "$main_xid" 'Array.from(document.querySelectorAll("#configFailure button")).find((b) => b.textContent === "重试")'
expect "^qel-test: page title Varnel - " 60
run_script "$main" 'return [Boolean(document.getElementById("configFailure")), typeof baseConfig.baseDir];'
[[ "$RESULT" == '[false,"string"]' ]] || fail "the main page did not come back: $RESULT"
exit_program "$main"
