#!/usr/bin/env bash
# The main window on a small screen, the virtual X server's (800 by 600 or 640 by 480 pixels, which
# the window takes whole), against the stand-in data service, used as a player uses it: every
# control that no panel scrolls shows whole and on top, and the last draw never runs under the
# system buttons (app/ui/tests/e2e/unreachable_controls.js); the wheel scrolls the west column to
# "全选", and real pointer presses on "全选", the sum 0 and "开始过滤" run the filter, whose one row
# then shows. The longest last draw, the seven-of-30 game's, keeps clear of the system buttons too.
# Screenshots main-page-<width>x<height>.png (after the run) and main-page-<width>x<height>-Fc7Of30.png
# are kept in the artefact folder.
# Usage: gui_small_window_test.sh <staged qel> <artefact folder> <build dir> <source root>
set -uo pipefail

# shellcheck source=gui_steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_steps.sh"
# shellcheck source=gui_pointer.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_pointer.sh"
begin_standin_test small-window "$@"
unreachable_controls=$(tr '\n' ' ' <"$source_root/app/ui/tests/e2e/unreachable_controls.js") ||
  fail "the check of the controls does not read"
start_qel
main_window_shown

# ready_without_login: the page has started and the login window it opens is cancelled by a press.
ready_without_login() {
  wait_for_script "$main" 'return document.documentElement.getAttribute("data-ready") === "true" && window.jQuery("#loginWindow").is(":visible");' true "the login window"
  click_as_shown "$main" "$main_xid" 'Array.from(document.querySelectorAll("#loginWindow .my-window-buttons a")).pop()'
  wait_for_script "$main" 'return document.querySelector("#loginWindow") === null;' true "the login window after 取消"
}
all_within_reach() {
  run_script "$main" "return $unreachable_controls;"
  [[ "$RESULT" == '[]' ]] || fail "$1 at ${size}: controls out of reach: $RESULT"
}

read -r width height < <(xdotool getdisplaygeometry) || fail "xdotool does not tell the screen's size"
size="${width}x${height}"
ready_without_login
run_script "$main" 'return [window.innerWidth, window.innerHeight];'
[[ "$RESULT" == "[$width,$height]" ]] || fail "the main window on a ${size} screen is $RESULT"
all_within_reach Magic3

wheel_into_view "$main" "$main_xid" 'document.getElementById("westRegion")' 'document.getElementById("baseSelectAll")'
click_as_shown "$main" "$main_xid" 'document.getElementById("baseSelectAll")'
click_as_shown "$main" "$main_xid" 'document.querySelector("#cond-heZhi .choice[data-value=\"0\"]")'
click_as_shown "$main" "$main_xid" 'document.getElementById("startFilter")'
request_sent "$main" Filter
wait_for_script "$main" 'return Array.from(document.querySelectorAll("#eastRegion .datagrid-btable td[field=number]"), (cell) => cell.textContent);' '["000"]' "the result of the run"
screenshot "$main_xid" "main-page-${size}.png"

run_script "$main" 'window.qel.controller.menu.switchTo({ productName: "Fc7Of30", productCnName: "七乐彩", flag: "Fc", area: "1" }); return true;'
expect '^qel-test: page title Varnel - 七乐彩$'
ready_without_login
wait_for_script "$main" 'return /^第\d+期开奖：\d\d(,\d\d){7}$/.test(document.getElementById("lastDraw").textContent);' true "the last draw of 七乐彩"
all_within_reach Fc7Of30
screenshot "$main_xid" "main-page-${size}-Fc7Of30.png"

exit_program "$main"
