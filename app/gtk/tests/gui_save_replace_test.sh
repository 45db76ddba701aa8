#!/usr/bin/env bash
# The question before a save replaces a file, as a player meets it (run through xvfb-run; real
# pointer and key events by xdotool): in a home folder that holds ssq.txt, the result saved under
# the bare name "ssq" asks about ssq.txt before anything is written (a screenshot of the question
# is kept); Escape answers no, the save dialog comes back, and cancelling it leaves ssq.txt as it
# was; saved as "ssq.txt" it asks exactly once (the dialog asks nothing of its own), and Enter
# replaces it; a scenario saved as "mine" with mine.sc there asks about mine.sc, and a click on its
# "取消" goes back to the dialog, where another name saves without a question.
# The player is an ordinary user (nobody, through setpriv, when the tests run as root, whom no
# folder's permission stops), who also saves over a file of the player's own in two folders that
# are not the player's: a folder the player cannot write (0555, root's) and a sticky shared one
# (1777). Each save, typed as a path into the dialog, asks about the file, succeeds, and leaves it
# the same file (inode), of the same owner and group, holding the row 999 (screenshots of the
# question and of the answer for the folder the player cannot write are kept).
# Usage: gui_save_replace_test.sh <staged qel> <artefact folder>
set -uo pipefail

# shellcheck source=gui_steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_steps.sh"
# shellcheck source=gui_pointer.sh
source "$(dirname "${BASH_SOURCE[0]}")/gui_pointer.sh"

begin_test save-replace "$1" "$2"
home="$scratch/home" # start_qel's HOME, where the save dialog starts
mkdir -p "$home" || exit 1
printf 'kept result\r\n' >"$home/ssq.txt"
cp "$home/ssq.txt" "$scratch/ssq.before"
player_home "$home"
qel_home="$home"
qel_launcher=("${player_launcher[@]}")

# Folders of others that hold a file of the player's own: one the player cannot write, and a
# sticky shared one.
shared="$scratch/shared"
mkdir -p "$shared/locked" "$shared/sticky" || exit 1
for folder in locked sticky; do
  printf 'kept result\r\n' >"$shared/$folder/ssq.txt"
done
if ((EUID == 0)); then
  # The player reaches the scratch copy, writes the settings database of its stage (the copy's own,
  # as a run from the stage does), and owns the two files.
  chmod 755 "$scratch" || exit 1
  chown 65534:65534 "$scratch/stage" "$scratch/stage/sys.db" "$shared/locked/ssq.txt" "$shared/sticky/ssq.txt" ||
    exit 1
fi
chmod 555 "$shared/locked" && chmod 1777 "$shared/sticky" || exit 1
cleanup_extra() { chmod 755 "$shared/locked" 2>/dev/null; }

start_qel
main_window_shown

wait_ready='for (let i = 0; i < 600 && !(document.documentElement.getAttribute("data-ready") === "true" && document.querySelector("#startFilter")); i += 1) { await new Promise((done) => setTimeout(done, 100)); }'
dismiss_login='const cancel = Array.from(document.querySelectorAll("#loginWindow .my-window-buttons a")).pop(); if (cancel) { cancel.click(); }'
run_script "$main" "$wait_ready $dismiss_login"' const click = (selector) => document.querySelector(selector).click(); click(`#cond-baseNums .choice[data-value="9"]`); click(`#cond-heZhi .choice[data-value="27"]`); click("#startFilter"); for (let i = 0; i < 600; i += 1) { const cells = document.querySelectorAll("#eastRegion .datagrid-btable td[field=number]"); if (cells.length && cells[0].textContent !== "") { return Array.from(cells, (cell) => cell.textContent).join(","); } await new Promise((done) => setTimeout(done, 100)); } return null;'
[[ "$RESULT" == '"999"' ]] || fail "the Magic3 run of the base digit 9 and the sum 27 showed $RESULT, not the one row 999"

notice_text() { echo "return Array.from(document.querySelectorAll(\".top-center-notice:not([data-seen]) .message\"), (m) => m.textContent).pop() || \"\";"; }
forget_notices() { run_script "$main" 'document.querySelectorAll(".top-center-notice").forEach((n) => n.setAttribute("data-seen", "")); return true;'; }
unchanged() { cmp -s "$home/ssq.txt" "$scratch/ssq.before" || fail "$1: ssq.txt changed to: $(cat "$home/ssq.txt")"; }
home_files() { (cd "$home" && find . -maxdepth 1 -type f | LC_ALL=C sort | tr '\n' ' '); }

# shown_window <title pattern>: the visible window of that title, waited for up to 20 seconds; sets
# shown_xid (empty when none came). The search is repeated, as one fails when a window it lists is
# destroyed meanwhile (the dialog that closes as the question opens).
shown_window() {
  shown_xid=""
  for _ in $(seq 200); do
    shown_xid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [[ -z "$shown_xid" ]] || return 0
    sleep 0.1
  done
}
# gone <title pattern> <what>: no window of that title is visible within five seconds.
gone() {
  for _ in $(seq 50); do
    [[ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]] || return 0
    sleep 0.1
  done
  fail "$2"
}

# type_name <name>: types the file name into the save dialog's name field and presses Enter, as a
# person does. (save_in_dialog's Alt+S would reach the completion list that opens over the field
# when a file of the folder begins with the name.)
type_name() {
  shown_window '^保存$'
  [[ -n "$shown_xid" ]] || fail "no save dialog opened"
  sleep 0.5 # let it take its size and focus its name field
  xdotool windowfocus --sync "$shown_xid" key --clearmodifiers ctrl+a type --delay 20 "$1" ||
    fail "xdotool did not type into the save dialog"
  sleep 0.5
  xdotool key --clearmodifiers Return || fail "xdotool did not press Enter"
}
# asked <file> <method> [folder]: the question about that file in the folder (the home folder
# unless given) comes up before the request of that method has answered (which would mean it went
# by unasked); sets question_xid. A question of the dialog's own would hold the save before it, so
# this one would never come.
asked() {
  local file="${1//./\\.}" where="${3:-$home}" folder question
  folder="${where//./\\.}"
  question='question 已经存在名为“'"$file"'”的文件。您想要替换它吗？ 文件已经在“'"$folder"'”中了。替换该文件将覆盖它的内容。'
  expect "^qel-test: ($question|bridge window=$main request=\\{\"method\":\"$2\"[,}])" 30
  [[ "${BASH_REMATCH[1]}" == question* ]] || fail "the $2 request answered without a question about $1"
  shown_window '^确认替换$'
  question_xid="$shown_xid"
  [[ -n "$question_xid" ]] || fail "no question window is up"
  sleep 0.5 # let it take its focus
}
# answer_question <key>: presses the key in the question's window, which then goes.
answer_question() {
  xdotool windowfocus --sync "$question_xid" key --clearmodifiers "$1" || fail "xdotool did not press $1"
  gone '^确认替换$' "the question stayed after $1"
}
# click_question_button <half>: a pointer click on the question's button in that half ("left":
# 取消, "right": 替换); the buttons share the bottom strip of the window, one half each.
click_question_button() {
  local geometry width height x
  geometry=$(xdotool getwindowgeometry --shell "$question_xid") || fail "no geometry for the question"
  [[ "$geometry" =~ WIDTH=([0-9]+).*HEIGHT=([0-9]+) ]] || fail "unreadable geometry of the question: $geometry"
  width="${BASH_REMATCH[1]}" height="${BASH_REMATCH[2]}"
  [[ "$1" == left ]] && x=$((width / 4)) || x=$((width * 3 / 4))
  pointer_click "$question_xid" "$x" $((height - 12))
  gone '^确认替换$' "the question stayed after a click on its $1 button"
}
# dialog_back: the save dialog is up again; sets dialog.
dialog_back() {
  shown_window '^保存$'
  dialog="$shown_xid"
  [[ -n "$dialog" ]] || fail "the save dialog did not come back after the question was answered no"
  sleep 0.5
}
# Questions shown since the line numbered $1 of seen.
questions_since() {
  local count=0 line
  for line in "${seen[@]:$1}"; do [[ "$line" == "qel-test: question "* ]] && count=$((count + 1)); done
  echo "$count"
}

# The bare name: the question names ssq.txt. No: the dialog is back; cancelled, nothing is written.
files_before=$(home_files)
forget_notices
menu_item menuFile 保存过滤结果
type_name ssq
asked ssq.txt SaveResult
screenshot "$question_xid" qel-save-replace-question.png
screenshot root qel-save-replace-question-over-main.png
unchanged "while the question is up"
answer_question Escape
dialog_back
xdotool windowfocus --sync "$dialog" key --clearmodifiers Escape || fail "xdotool did not press Escape"
wait_for_script "$main" "$(notice_text)" '"保存取消！"' "保存过滤结果 answered no, then cancelled"
unchanged "answered no"
[[ "$(home_files)" == "$files_before" ]] || fail "the home folder holds $(home_files), not $files_before"

# The name with its extension: one question, the program's (the dialog asks nothing of its own);
# Enter replaces.
forget_notices
from=${#seen[@]}
menu_item menuFile 保存过滤结果
type_name ssq.txt
asked ssq.txt SaveResult
answer_question Return
wait_for_script "$main" "$(notice_text)" '"保存成功！"' "保存过滤结果 as ssq.txt, replaced"
[[ "$(cat "$home/ssq.txt")" == "999" ]] || fail "ssq.txt holds $(cat "$home/ssq.txt"), not the row 999"
[[ "$(questions_since "$from")" == 1 ]] || fail "saving as ssq.txt asked $(questions_since "$from") times"

# A scenario: a new name asks nothing; saved again under the bare name it asks about mine.sc,
# whose 取消 goes back to the dialog, where another name saves.
forget_notices
from=${#seen[@]}
menu_item menuFile 保存方案
type_name mine
wait_for_script "$main" "$(notice_text)" '"保存成功！"' "保存方案 as mine"
[[ "$(questions_since "$from")" == 0 ]] || fail "saving a new scenario asked whether to replace"
cp "$home/mine.sc" "$scratch/mine.before"
forget_notices
menu_item menuFile 保存方案
type_name mine
asked mine.sc SaveScenario
click_question_button left
dialog_back
type_name other
wait_for_script "$main" "$(notice_text)" '"保存成功！"' "保存方案 answered no, then as other"
cmp -s "$home/mine.sc" "$scratch/mine.before" || fail "mine.sc changed though the question was answered no"
[[ -s "$home/other.sc" ]] || fail "the scenario was not saved as other.sc"

# Saves over the player's own file in folders that are not the player's: typed as a path, asked
# about, replaced with Enter; the file stays the same file, of the same owner and group.
for folder in locked sticky; do
  file="$shared/$folder/ssq.txt"
  before=$(stat -c '%i %U:%G' "$file") || fail "no $file"
  forget_notices
  menu_item menuFile 保存过滤结果
  type_name "$file"
  asked ssq.txt SaveResult "$shared/$folder"
  [[ "$folder" != locked ]] || screenshot "$question_xid" qel-save-replace-unwritable-folder-question.png
  answer_question Return
  wait_for_script "$main" "$(notice_text)" '"保存成功！"' "保存过滤结果 over ssq.txt in the $folder folder"
  [[ "$folder" != locked ]] || screenshot root qel-save-replace-unwritable-folder.png
  [[ "$(cat "$file")" == "999" ]] || fail "ssq.txt in the $folder folder holds $(cat "$file"), not the row 999"
  after=$(stat -c '%i %U:%G' "$file")
  [[ "$after" == "$before" ]] || fail "ssq.txt in the $folder folder was $before (inode owner:group), is $after"
  [[ "$(ls -A "$shared/$folder")" == ssq.txt ]] || fail "the $folder folder holds $(ls -A "$shared/$folder")"
done

exit_program "$main"
