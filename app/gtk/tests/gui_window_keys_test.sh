#!/usr/bin/env bash
# The keyboard across the program's windows on a desktop: the real program under a virtual X
# server (through xvfb-run) with a window manager, against the stand-in data service; every key a
# real key event (xdotool) sent to the window that has the keyboard, as a keyboard sends it, every
# click a real pointer press. A login is stored, a newer version is announced and this is the
# third start: the page asks the upgrade question, and the notice window opens by itself beside
# it. The notice leaves the keyboard with the question, so Return answers it. Each window the
# player then opens ("开奖详情", "走势图表", "倍投计划", "中奖查询") takes the keyboard, and Escape
# closes it as its close link does; where a drop-down of the window is open, the first Escape
# closes the drop-down alone. A screenshot of the question beside the notice is kept.
# Usage: gui_window_keys_test.sh <staged qel> <artefact folder> <build dir> <source root>
set -uo pipefail

# shellcheck source=gui_steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_steps.sh"
# shellcheck source=gui_pointer.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_pointer.sh"
begin_standin_test window-keys "$@"
service_page="http://127\\.0\\.0\\.1:$standin_port/html/pageForPc"
# The program counts its own start on top of these.
sqlite3 "$scratch/stage/sys.db" "
  update systeminfo set parameterValue = '2' where parameterName = 'switchTimes';
  update systeminfo set parameterValue = 'KVELMORA24:11111111119960723' where parameterName = 'phone';
  update systeminfo set parameterValue = 'KVELMORAqx19960723' where parameterName = 'pswd';
  update systeminfo set parameterValue = '9.9.9' where parameterName = 'maxProVersion';
  update systeminfo set parameterValue = 'true' where parameterName = 'showUpgradeMsg';" ||
  fail "the copy's settings were not changed"
start_window_manager
start_qel
main_window_shown

# key <key>: a real key press, to the window that has the keyboard.
key() { xdotool key --clearmodifiers "$1" || fail "xdotool did not press $1"; }
focused() { printf '0x%x' "$(xdotool getwindowfocus)"; }
# keyboard_with <xid> <what>: that window has the keyboard, within five seconds.
keyboard_with() {
  local _
  for _ in $(seq 50); do
    (($(xdotool getwindowfocus) == $1)) && return 0
    sleep 0.1
  done
  fail "$2 does not have the keyboard (window $(focused) has it, not $1)"
}
# menus_shown: how many drop-down menus (the program's override-redirect windows) are on the screen.
menus_shown() {
  local id count=0
  for id in $(xdotool search --onlyvisible --class qel); do
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && count=$((count + 1))
  done
  echo "$count"
}
wait_for_menus() {
  local _
  for _ in $(seq 50); do
    (($(menus_shown) == $1)) && return 0
    sleep 0.1
  done
  fail "$2 ($(menus_shown) drop-down menus on the screen)"
}
# escape_closes_drop_down <window> <element>: a click opens the drop-down of the choice, Escape
# closes it, and the window stays open.
escape_closes_drop_down() {
  click "$1" "$window_xid" "$2"
  wait_for_menus 1 "the click did not open the drop-down of $2"
  key Escape
  wait_for_menus 0 "Escape did not close the drop-down of $2"
  run_script "$1" 'await new Promise((done) => setTimeout(done, 500)); return 1;'
  ! saw "^qel-test: bridge window=$1 request=\\{\"method\":\"exit\"" ||
    fail "the Escape that closed the drop-down of $2 closed its window too"
}

# The question and the notice, both opened by themselves a second after the page started. The
# question keeps the keyboard: Return answers it (确定 asks for the version).
wait_for_script "$main" 'return window.jQuery(".messager-window:visible .messager-body").text().includes("发现新版本9.9.9，是否立即升级？");' true "the upgrade question"
saw "^qel-test: page loaded window=([0-9]+) xid=(0x[0-9a-f]+) uri=$service_page/pageForAdviceForYou\\.html$" ||
  expect "^qel-test: page loaded window=([0-9]+) xid=(0x[0-9a-f]+) uri=$service_page/pageForAdviceForYou\\.html$"
notice_xid="${BASH_REMATCH[2]}"
for _ in $(seq 50); do
  xwininfo -id "$notice_xid" | grep -q 'Map State: IsViewable' && break
  sleep 0.1
done
xwininfo -id "$notice_xid" | grep -q 'Map State: IsViewable' || fail "the notice window is not on the screen"
sleep 0.5 # the window manager has placed it and chosen where the keyboard goes
[[ "$(focused)" != "$(printf '0x%x' "$notice_xid")" ]] || fail "the notice window took the keyboard from the upgrade question"
keyboard_with "$main_xid" "the main window with the upgrade question"
screenshot root qel-window-keys-question-and-notice.png
key Return
request_sent "$main" CheckNewClienVersion
wait_for_script "$main" 'return window.jQuery(".messager-window:visible").length;' 0 "the upgrade question after Return"
# The check's answer is a notice over the lottery bar; a press there goes nowhere until a second
# after it has gone.
wait_for_script "$main" 'return window.jQuery(".top-center-notice:visible").length;' 0 "the version check's notice"
sleep 1.5

# 开奖详情, from the lottery bar's last draw.
click "$main" "$main_xid" 'document.getElementById("lastDraw")'
popup_opened "$service_page/pageForLotDetail\\.html\\?"
wait_for_script "$window" 'return document.querySelectorAll(".data-table tr").length > 1;' true "the draw's detail"
keyboard_with "$window_xid" "开奖详情"
key Escape
call_returned "$main" getLotLevel

# 走势图表: its count's drop-down first.
footer_button dataAnalysis
popup_opened "$service_page/pageForTrend3_2\\.html$"
trend="$window"
wait_for_script "$trend" 'return Boolean(document.querySelector("#trendGridArea .trend-mark"));' true "the trend tables"
keyboard_with "$window_xid" "走势图表"
escape_closes_drop_down "$trend" 'document.getElementById("trendCount")'
key Escape
call_returned "$main" GetDataAnalysis

# 倍投计划, with the keyboard in a field the player typed into.
footer_button zhuiHaoPlan
popup_opened 'qel://base/html/pageForPlan\.html$'
plan="$window"
keyboard_with "$window_xid" "倍投计划"
click "$plan" "$window_xid" 'document.getElementById("qiShu")'
xdotool type --delay 50 3 || fail "xdotool did not type"
wait_for_script "$plan" 'return document.getElementById("qiShu").value;' '"3"' "the number of draws typed"
key Escape
call_returned "$main" showZhuiHaoPlanWin

# 中奖查询: its draw number's drop-down first.
footer_button check
popup_opened 'qel://base/html/pageForCheck\.html$'
prize="$window"
wait_for_script "$prize" 'return document.getElementById("qiHao").options.length > 0;' true "the draw numbers"
keyboard_with "$window_xid" "中奖查询"
escape_closes_drop_down "$prize" 'document.getElementById("qiHao")'
key Escape
call_returned "$main" showCheckWin

exit_program "$main"
