#!/usr/bin/env bash
# The real station through a half-hour term, on a clock four times as fast as the real one: the forecaster hands a
# TREND back, the observer sends the term's METAR, the telegraph PC acknowledges it, and both displays show it.
# Everything is judged from outside, by what the programs write into their files and what the simulator prints.
#
# Usage: half_hour_term.sh <folder of the executables> <folder of the sample station>
# The observer and the forecaster each have a virtual screen of 1280x1024, where the operators' presses are made
# with xdotool. The station's folder is removed after a pass and kept after a failure.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/station.sh"
bin=$(realpath "$1")
files=$bin/station-files
observer_journal=

report() {
    echo "--- the simulator's last lines" >&2
    tail -n 5 "$folder/simulator/simulator.log" >&2 || true
    echo "--- the observer's journal" >&2
    "$files" journal "$observer_journal" 2>&1 | tr '=' '\n' | tail -n 20 >&2 || true
}
station_check_folder station-run report
folder=$station_check

# A few minutes before the term, by day: a night start would wait for the runway lights to be chosen.
station_init "$folder" "$bin" "$(realpath "$2")" "2031-03-14 09:27:00" 4
day=BASE/2031_03/14_03
observer_journal=$folder/observer/$day/GUR14_03.GUR
forecaster_journal=$folder/forecaster/$day/GUR14_03.GUR
display_log=$folder/display/$day/Tele.DAT

station_screen 1280x1024
observer_screen=$station_display
station_screen 1280x1024
forecaster_screen=$station_display
station_simulator
station_place_programs
station_start Kova2_d display QT_QPA_PLATFORM=offscreen
station_start Kova2_S forecaster DISPLAY="$forecaster_screen"
station_start Nuvra2 observer DISPLAY="$observer_screen"

# has <file> <extended regular expression>: the file, a plain log in Windows-1251, has a line that matches.
has() {
    [[ -f $1 ]] && iconv -f WINDOWS-1251 -t UTF-8 "$1" | grep -qE -- "$2"
}
# journal_has <file> <extended regular expression>: the scrambled journal holds a record that matches.
journal_has() {
    [[ -f $1 ]] && "$files" journal "$1" 2>/dev/null | tr '=' '\n' | grep -qE -- "$2"
}
# The programs' windows start full screen, so each control stands where the 1280x1024 layout puts it.
press() { DISPLAY=$1 xdotool mousemove "$2" "$3" click "${4:-1}"; }

station_wait 120 "the forecaster reported its link with the observer in its connection journal" \
    journal_has "$folder/forecaster/$day/NET14_03.NET" "Установлена cвязь c АРМ наблюдателя"

# The forecaster unlocks the box of the TREND for MET REPORT by a double click, types NOSIG and presses
# "Передать TREND", the large arrow beside the TREND boxes.
DISPLAY=$forecaster_screen xdotool mousemove 243 975 click --repeat 2 --delay 80 1
sleep 0.5
DISPLAY=$forecaster_screen xdotool type --delay 100 NOSIG
sleep 0.5
press "$forecaster_screen" 601 927
station_wait 60 "the forecaster journalled the TREND handed back (did the press reach \"Передать TREND\"?)" \
    has "$forecaster_journal" "Отправлен TREND для MET REPORT: NOSIG"
station_wait 120 "the observer journalled the TREND from the forecaster" \
    journal_has "$observer_journal" "Принят тренд METREP от синоптика: NOSIG"

# At the term the observer's METAR box holds the term's METAR, and its arrow sends it.
station_wait 240 "the observer proposed the METAR of 09:30 at the term" \
    journal_has "$observer_journal" "^09:3[0-9]:[0-9]{2} Предложено METAR UKNN 140930Z"
for ((press_count = 1; ; press_count++)); do
    press "$observer_screen" 623 650
    sleep 15
    grep -q "telegram METAR: .*METAR UKNN 140930Z" "$folder/simulator/simulator.log" && break
    ((press_count < 3)) ||
        station_fail "no METAR reached the telegraph PC (did the press reach the METAR's send button?)"
done
station_wait 120 "the observer journalled the telegraph PC's receipt" \
    journal_has "$observer_journal" "Квитанция получена"
station_wait 120 "the dispatcher's display logged the METAR" has "$display_log" "METAR UKNN 140930Z"
station_wait 60 "the dispatcher's display logged the MET REPORT with the forecaster's TREND" \
    has "$display_log" "MET REPORT UKNN 140930Z .* NOSIG"
station_wait 60 "the forecaster journalled the METAR" has "$forecaster_journal" "METAR UKNN 140930Z"
station_wait 60 "the forecaster journalled the MET REPORT with its TREND" \
    has "$forecaster_journal" "MET REPORT UKNN 140930Z .* NOSIG"

station_end_whole "$files"
echo "passed: the METAR of 09:30 sent, acknowledged and shown on both displays; the TREND handed back"
