#!/usr/bin/env bash
# The main page's dialogs under real keys, as a player uses them: the real program under a virtual X
# server (through xvfb-run) against the stand-in data service, every key a real key event (xdotool)
# in the main window, every click a real pointer press. The login window the page starts with takes
# Return as 登录: a second Return, pressed while the first one's login waits on a stalled service,
# logs in no second time; Escape closes the window. "增加号码", opened by its toolbar button, closes
# on Escape without adding anything, and adds the row typed into it on Return; "条件预览" closes on
# Escape, and on Return, which opens no second preview. Screenshots of both dialogs are kept in the
# artefact folder.
# Usage: gui_dialog_keys_test.sh <staged qel> <artefact folder> <build dir> <source root>
set -uo pipefail

# shellcheck source=gui_steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_steps.sh"
# shellcheck source=gui_pointer.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_pointer.sh"
begin_standin_test dialog-keys "$@"
standin="http://127.0.0.1:$standin_port"
start_qel
main_window_shown

# keys <key>...: real key presses in the main window, which has the keyboard's focus first.
keys() {
  xdotool windowfocus --sync "$main_xid" key --clearmodifiers --delay 50 "$@" || fail "xdotool did not press $*"
}
shown() { echo "return window.jQuery(\"$1\").is(\":visible\");"; }
# requests_of <method>: how many requests of the method the main page has sent so far.
requests_of() {
  run_script "$main" 'return 1;'
  printf '%s\n' "${seen[@]}" | grep -c "^qel-test: bridge window=$main request={\"method\":\"$1\""
}
rows_shown='return Array.from(document.querySelectorAll("#eastRegion .datagrid-btable td[field=number]"), (cell) => cell.textContent).filter(Boolean);'

control() { curl -sf -X POST -d '' "$standin$1" >/dev/null || fail "the stand-in refused $1"; }
logins_received() {
  curl -sf "$standin/standin/received" | node -e '
    let text = ""; process.stdin.on("data", (c) => { text += c; }).on("end", () => {
      console.log(JSON.parse(text).filter((r) => r.path === "/sys/logIn").length); });'
}

# Without a stored login the page starts with the login window, its user field focused. The
# service holds the login: the page waits in its call, and the second Return reaches it only after.
wait_for_script "$main" "$(shown "#loginWindow")" true "the login window"
wait_for_script "$main" 'return document.activeElement.id;' '"loginUser"' "the login window's focus"
xdotool windowfocus --sync "$main_xid" type --delay 50 13800138000 || fail "xdotool did not type"
keys Tab
xdotool windowfocus --sync "$main_xid" type --delay 50 wrong || fail "xdotool did not type"
wait_for_script "$main" 'return document.getElementById("loginPassword").value;' '"wrong"' "the password typed"
control "/standin/fail?path=/sys/logIn&mode=stall"
keys Return
for _ in $(seq 100); do
  (($(logins_received) == 0)) || break
  sleep 0.1
done
(($(logins_received) == 1)) || fail "Return in the login window did not log in"
keys Return
sleep 0.5
control "/standin/fail?path=/sys/logIn&mode=none"
wait_for_script "$main" 'return Array.from(document.querySelectorAll(".messager-body .message"), (m) => m.textContent).includes("服务器连接失败！");' true "the failed login's notice"
(($(requests_of logIn) == 1 && $(logins_received) == 1)) ||
  fail "a Return pressed while the login waited logged in again"
wait_for_script "$main" "$(shown "#loginWindow")" true "the login window after a failed login"
keys Escape
wait_for_script "$main" 'return document.querySelector("#loginWindow") === null;' true "the login window after Escape"
(($(requests_of logIn) == 1)) || fail "Escape in the login window logged in"

# 增加号码: Escape adds nothing; Return adds the typed row.
click "$main" "$main_xid" 'document.getElementById("resultAdd")'
wait_for_script "$main" "$(shown "#addRowWindow")" true "增加号码"
keys Escape
wait_for_script "$main" 'return document.querySelector("#addRowWindow") === null;' true "增加号码 after Escape"
(($(requests_of AddRow) == 0)) || fail "Escape in 增加号码 added a row"
click "$main" "$main_xid" 'document.getElementById("resultAdd")'
wait_for_script "$main" "$(shown "#addRowWindow")" true "增加号码"
xdotool windowfocus --sync "$main_xid" type --delay 50 999 || fail "xdotool did not type"
wait_for_script "$main" 'return document.getElementById("addRowText").value;' '"999"' "the row typed into 增加号码"
screenshot "$main_xid" qel-dialog-keys-add-row.png
keys Return
wait_for_script "$main" 'return document.querySelector("#addRowWindow") === null;' true "增加号码 after Return"
wait_for_script "$main" "$rows_shown" '["999"]' "the result after Return in 增加号码"
(($(requests_of AddRow) == 1)) || fail "Return in 增加号码 did not add the row once"

# 条件预览: Escape and Return both close it; Return opens no second preview.
click "$main" "$main_xid" 'document.getElementById("conditionPreview")'
wait_for_script "$main" "$(shown "#previewWindow")" true "条件预览"
screenshot "$main_xid" qel-dialog-keys-preview.png
keys Escape
wait_for_script "$main" 'return document.querySelectorAll("#previewWindow").length;' 0 "条件预览 after Escape"
click "$main" "$main_xid" 'document.getElementById("conditionPreview")'
wait_for_script "$main" "$(shown "#previewWindow")" true "条件预览"
keys Return
wait_for_script "$main" 'return document.querySelectorAll("#previewWindow, .messager-window").length;' 0 "条件预览 after Return"
run_script "$main" 'await new Promise((done) => setTimeout(done, 500)); return document.querySelectorAll(".my-window").length;'
[[ "$RESULT" == 0 ]] || fail "Return in 条件预览 left or opened a window ($RESULT)"

exit_program "$main"
