#!/usr/bin/env bash
# The real station asked to end as a shutdown asks, by SIGTERM to each program, on a clock ten times as fast as the
# real one. Each program must end by itself with status 143 (128 + SIGTERM) and leave in its files what its exit
# button leaves, in this order:
# - the forecaster: the closing line of its connection journal, the 3-hour file with the minutes up to the end, and
#   the record of the current hour;
# - the dispatcher's display: the closing line of its connection journal;
# - the observer, asked while its own exit question waits for an answer: one record "Окончили работу с системой" as
#   the journal's last and one exit row in SystemWork.
#
# Usage: asked_to_end.sh <folder of the executables> <folder of the sample station>
# The observer has a virtual screen of 1280x1024, where its exit button is pressed with xdotool. The station's folder
# is removed after a pass and kept after a failure.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/station.sh"
bin=$(realpath "$1")
files=$bin/station-files
began=$(date +%s)

station_check_folder station-end
folder=$station_check

# By day, and early in an hour and in a 3-hour window, so that the run stays within both.
station_init "$folder" "$bin" "$(realpath "$2")" "2031-03-14 09:40:00" 10
day=BASE/2031_03/14_03
station_screen 1280x1024
observer_screen=$station_display
station_simulator
station_place_programs
station_start Kova2_d display QT_QPA_PLATFORM=offscreen
display=$station_pid
station_start Kova2_S forecaster QT_QPA_PLATFORM=offscreen
forecaster=$station_pid
station_start Nuvra2 observer DISPLAY="$observer_screen"
observer=$station_pid

# A scrambled journal's text: the observer's records end with "=", the forecaster's with CR LF, and the display's
# follow one another on one line, each ending with ".".
journal() { "$files" journal "$1"; }
journal_has() { [[ -f $1 ]] && journal "$1" | grep -q -- "$2"; }
# The slot of the forecaster's 3-hour window that the programs' clock stands in.
slot_now() { echo $((($(station_fake_seconds) % (3 * 3600)) / 60)); }
clock_past() { (($(station_fake_seconds) >= $(date -d "$1" +%s))); }

for program in display forecaster; do
    station_wait 120 "the $program reported its link with the observer; see $folder/$program/*.log" \
        journal_has "$folder/$program/$day/NET14_03.NET" "Установлена cвязь c АРМ наблюдателя"
done
# A few minutes of the forecaster's archive.
station_wait 120 "the programs' clock reached 09:45" clock_past "2031-03-14 09:45:00"

# ask_to_end <process id> <program>: SIGTERM, and the program ends by itself with 143.
ask_to_end() {
    station_end "$1"
    ((station_status == 143)) ||
        station_fail "the $2 ended with status $station_status, not 143; see $folder/$2/*.log"
}

# The forecaster first, while its link with the observer still stands.
before=$(slot_now)
hour=$(date -d "@$(station_fake_seconds)" +%H)
ask_to_end "$forecaster" forecaster
after=$(slot_now)
records=$(journal "$folder/forecaster/$day/NET14_03.NET" | tr -d '\r')
(($(grep -c "Закончили работу с системой" <<<"$records") == 1)) &&
    tail -n 1 <<<"$records" | grep -qE "^[0-9:]{8} Закончили работу с системой\.$" ||
    station_fail "the forecaster's connection journal does not end with its closing line"
# The window's file is written only at the window's end and at the exit: its minutes run to the one before the end
# (the end may come before the tick that moves to the new minute).
minutes=$("$files" minutes "$folder/forecaster/$day/14_09.3AM" | cut -d' ' -f1)
last=$(tail -n 1 <<<"$minutes")
(($(wc -l <<<"$minutes") >= 3 && last >= before - 2 && last <= after - 1)) ||
    station_fail "the forecaster's 3-hour file holds the minutes $(tr '\n' ' ' <<<"$minutes")," \
        "not those up to its end in slot $before to $after"
# Only the exit writes the record of an hour that has not ended.
written=$("$files" hours "$folder/forecaster/BASE/2031_03/ALLmonth.TCH" | cut -d' ' -f1)
[[ $written == $((13 * 24 + 10#$hour + 1)) ]] ||
    station_fail "the forecaster's month file holds the hours $written, not the record of hour $hour of the 14th"

ask_to_end "$display" display
text=$(journal "$folder/display/$day/NET14_03.NET")
(($(grep -o "Закончили работу с системой" <<<"$text" | wc -l) == 1)) &&
    grep -qE "[0-9:]{8} Закончили работу с системой\.$" <<<"$text" ||
    station_fail "the display's connection journal does not end with its closing line"

# The observer's exit button, at the right end of its window's foot; the question holds the program in its own
# event loop when the request comes.
question_open() {
    DISPLAY=$observer_screen xdotool search --onlyvisible --name "Замечания при выполнении программы" >/dev/null
}
DISPLAY=$observer_screen xdotool mousemove 1252 1001 click 1
station_wait 30 "the observer asked its exit question (did the press reach its exit button?)" question_open
ask_to_end "$observer" observer
records=$(journal "$folder/observer/$day/GUR14_03.GUR" | tr '=' '\n')
(($(grep -c "Окончили работу с системой" <<<"$records") == 1)) &&
    tail -n 1 <<<"$records" | grep -qE "^[0-9:]{8} Окончили работу с системой$" ||
    station_fail "the observer's journal does not end with its one exit record"
marks=$("$files" rows "$folder/observer" SystemWork | cut -d'|' -f2 | tr '\n' ' ')
[[ $marks == "1 0 " ]] || station_fail "the observer's SystemWork holds the marks $marks, not a start and an exit"

station_end_whole "$files"
echo "passed: each program asked to end wrote its exit, the observer with its question open; $(($(date +%s) - began)) s"
