#!/usr/bin/env bash
# The trend window ("走势图表") of the real program under a virtual X server (through xvfb-run),
# against the stand-in data service, while another program (the sqlite3 shell) holds the settings
# database locked for longer than the program waits for a lock:
#   a real click on the footer's 走势图表 opens the window; its page asks for one table's columns,
#   gets the failure within the busy wait, shows that the database is in use (naming the file)
#   and asks for nothing more; the window has painted it (screenshot in the artefact folder);
#   opened again under the lock, the window honours the close request a window manager sends
#   (WM_DELETE_WINDOW, sent by qel-close-request) within the busy wait, though its page is
#   waiting for the database when the request comes; the main page goes on;
#   once the lock is gone the window offers the game's tables again.
# Usage: gui_locked_trend_test.sh <staged qel> <artefact folder> <build dir> <source root>
#        <qel-close-request>
set -uo pipefail

# shellcheck source=gui_steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_steps.sh"
# shellcheck source=gui_pointer.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_pointer.sh"
close_request="$5"
begin_standin_test locked-trend "$1" "$2" "$3" "$4"
service_page="http://127\\.0\\.0\\.1:$standin_port/html/pageForPc"
database="$scratch/stage/sys.db"
in_use="设置数据库正被其他程序使用：$database（database is locked）"
busy_wait=5
start_qel
main_window_shown
wait_for_script "$main" 'return Boolean(document.querySelector("#loginWindow .my-window-buttons a"));' true "the login window"
click "$main" "$main_xid" 'Array.from(document.querySelectorAll("#loginWindow .my-window-buttons a")).find((a) => a.textContent === "取消")'

# trend_requests <window>: the requests of "GetTableTitle" the window's page has sent so far.
trend_requests() {
  local line count=0
  for line in "${seen[@]}"; do
    [[ "$line" =~ ^qel-test:\ bridge\ window=$1\ request=\{\"method\":\"GetTableTitle\" ]] && count=$((count + 1))
  done
  echo "$count"
}

hold_lock "$database"
footer_button dataAnalysis
# The page loads once its script has given up: within the busy wait and a little more.
expect "^qel-test: page loaded window=([0-9]+) xid=(0x[0-9a-f]+) uri=$service_page/pageForTrend3_2\\.html$" $((busy_wait + 5))
trend="${BASH_REMATCH[1]}" trend_xid="${BASH_REMATCH[2]}"
wait_for_script "$trend" 'return document.getElementById("trendMessage").textContent;' "\"$in_use\"" "the trend page's message"
run_script "$trend" 'return document.querySelectorAll("#trendTabs .tabs-title").length;'
[[ "$RESULT" == 0 ]] || fail "the trend page offers tables it could not read: $RESULT"
[[ $(trend_requests "$trend") == 1 ]] || fail "the trend page asked on after its first failed read: $(trend_requests "$trend") requests"
screenshot "$trend_xid" qel-locked-trend-window.png
# The screenshot shows the page's message in red, painted over the white page.
red=$(convert "$artefacts/qel-locked-trend-window.png" -fuzz 10% -fill black +opaque "#d00000" -format '%[fx:mean*w*h]' info:) ||
  fail "the screenshot does not read back"
((${red%.*} > 50)) || fail "the trend window did not paint its message ($red red pixels)"
window_xid="$trend_xid"
close_by_box "$trend" "$main" GetDataAnalysis

# Opened again under the lock: the close request comes while its page waits for the database.
footer_button dataAnalysis
expect "^qel-test: bridge window=([0-9]+) request=\\{\"method\":\"getConfig\"\\}" 30
trend="${BASH_REMATCH[1]}"
trend_xid=""
for _ in $(seq 20); do
  trend_xid=$(xdotool search --onlyvisible --name '^qel$' 2>/dev/null | head -n 1)
  [[ -n "$trend_xid" ]] && break
  sleep 0.1
done
[[ -n "$trend_xid" ]] || fail "no trend window is up"
sleep 1
asked=$(date +%s)
"$close_request" "$trend_xid" || fail "the close request was not sent"
call_returned "$main" GetDataAnalysis
waited=$(($(date +%s) - asked))
((waited <= busy_wait + 1)) || fail "the trend window closed $waited s after the request, beyond the busy wait"
[[ -z "$(xdotool search --onlyvisible --name '^qel$' 2>/dev/null)" ]] || fail "the trend window is still shown"
kill -0 "$qel_pid" 2>/dev/null || fail "the program ended"

release_lock
footer_button dataAnalysis
popup_opened "$service_page/pageForTrend3_2\\.html$"
wait_for_script "$window" 'return document.querySelectorAll("#trendTabs .tabs-title").length > 0;' true "the trend tables after the lock"
close_by_box "$window" "$main" GetDataAnalysis
exit_program "$main"
