#!/usr/bin/env bash
# Kills the observer's workstation, the dispatcher's display and the forecaster's workstation in turn, each
# <kills> times or more, at random moments while the whole station runs on a clock ten times as fast as the real
# one, and starts each again at once, as a power cut and a restart would. After every kill:
# - the day databases pass their integrity check, and every row that they held after the previous kill is still
#   there (a committed batch is never lost);
# - every file that another reader takes only whole reads whole;
# and after every restart the program is running again by itself: the observer renews its heartbeat, a display
# reports its link with the observer again. At the end the observer must be storing its batches again.
#
# Usage: kill_and_restart.sh <folder of the executables> <folder of the sample station> <kills of each program>
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/station.sh"
bin=$(realpath "$1")
kills=$3
files=$bin/station-files
began=$(date +%s)

station_check_folder station-kills
folder=$station_check

# By day, so that no start waits for the runway lights to be chosen, and well before midnight.
station_init "$folder" "$bin" "$(realpath "$2")" "2031-03-14 08:00:00" 10
station_simulator
station_place_programs

declare -A pid executable
executable=([observer]=Nuvra2 [display]=Kova2_d [forecaster]=Kova2_S)

# How many times a display has reported its link with the observer, which each start of it does once the first
# frame arrives.
links_reported() {
    local journal
    for journal in "$folder/$1"/BASE/*/*/NET*.NET; do
        if [[ -f $journal ]]; then "$files" journal "$journal" 2>/dev/null || true; fi
    done | { grep -o "Установлена cвязь c АРМ наблюдателя" || true; } | wc -l
}
heartbeat() { cat "$folder/observer/drive_c/Nuvra.sys" 2>/dev/null || true; }
heartbeat_renewed() { [[ $(heartbeat) != "$1" ]]; }
links_reported_beyond() { (($(links_reported "$1") > $2)); }

# A sign that a program runs by itself, taken before it starts, and the wait for its change.
sign_of_life() {
    if [[ $1 == observer ]]; then heartbeat; else links_reported "$1"; fi
}
wait_for_life() {
    if [[ $1 == observer ]]; then
        station_wait 90 "the observer renewed its heartbeat after a start; see $folder/observer/Nuvra2.log" \
            heartbeat_renewed "$2"
    else
        station_wait 90 "the $1 reported its link after a start; see $folder/$1/${executable[$1]}.log" \
            links_reported_beyond "$1" "$2"
    fi
}
launch() {
    station_start "${executable[$1]}" "$1" QT_QPA_PLATFORM=offscreen
    pid[$1]=$station_pid
}
# start <program>: starts it and waits until it runs by itself.
start() {
    local before
    before=$(sign_of_life "$1")
    launch "$1"
    wait_for_life "$1" "$before"
}

declare -A before
for program in display forecaster observer; do
    before[$program]=$(sign_of_life "$program")
    launch "$program"
done
for program in display forecaster observer; do wait_for_life "$program" "${before[$program]}"; done

# A random moment: now and then during the start-up, mostly while the program runs.
random_pause() {
    local milliseconds=$((RANDOM % 5000))
    printf '%d.%03d' $((milliseconds / 1000)) $((milliseconds % 1000))
}

rows=$folder/rows
: >"$rows"
# Every row counted after the previous kill, for each table and time, is still counted after this one.
check_batches() {
    "$files" batches "$folder/observer" >"$rows.now" ||
        station_fail "after kill $1 (of the observer) a day database fails (above)"
    local lost
    lost=$(awk -F'|' 'NR == FNR { now[$1 "|" $2 "|" $3] = $4; next }
                      !(($1 "|" $2 "|" $3) in now) || now[$1 "|" $2 "|" $3] < $4' "$rows.now" "$rows" | head -n 5)
    [[ -z $lost ]] || station_fail "after kill $1 (of the observer) committed rows are gone, such as: $lost"
    mv "$rows.now" "$rows"
}

done_kills=0
# kill_now <program>: a kill, and what must hold after it.
kill_now() {
    station_kill "${pid[$1]}"
    ((++done_kills))
    if [[ $1 == observer ]]; then check_batches "$done_kills"; fi
    "$files" check "$1" "$folder/$1" || station_fail "after kill $done_kills (of the $1) a file does not read whole"
}

for ((round = 1; round <= kills; round++)); do
    for program in observer display forecaster; do
        sleep "$(random_pause)"
        kill_now "$program"
        if ((RANDOM % 5 == 0)); then
            # Once in five, again while it starts: the day file, the archive's folders, the first records.
            launch "$program"
            sleep "0.$((RANDOM % 10))"
            kill_now "$program"
        fi
        start "$program"
    done
    ((round % 10)) || echo "round $round: $done_kills kills, $(($(date +%s) - began)) s"
done

# After the last restart the observer stores its batches again, one each 15 s of the programs' clock; half of them is
# enough here, as a loaded machine may hold the sped-up programs back.
resumed=$(station_fake_time)
sleep 20
station_end_all
station_sanitizer_reports || station_fail "a sanitizer reported a fault in a program (above)"
check_batches last
stored=$(awk -F'|' -v since="$resumed" '$2 == "OsnZnacheniya" && $3 > since' "$rows" | wc -l)
((stored >= 20 * station_rate / 15 / 2)) ||
    station_fail "the observer stored only $stored batches in the $((20 * station_rate)) s after its last start"
echo "passed: $done_kills kills with a restart each, the programs' clock from 08:00 to $(station_fake_time)," \
    "$(cut -d'|' -f3 "$rows" | sort -u | wc -l) stored times in the day database ($stored after the last start)," \
    "$(($(date +%s) - began)) s"
