#!/usr/bin/env bash
# The real programs of the sample station, each with the simulator on its lines, by day on a virtual display, and in
# the same run an empty window with a timer of 20 ms: how long each takes from its start to its main window, and
# then, over the same minutes, the processor time that each uses against the empty window's, and its resident memory.
#
# Usage: programs.sh <folder of the executables> <folder of the sample station> [minutes measured, default 3]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/station.sh"
bin=$(realpath "$1")
minutes=${3:-3}
folder=$(mktemp -d -t station-bench.XXXXXX)

finish() {
    local status=$?
    station_end_all
    if ((status == 0)); then rm -rf "$folder"; else echo "The station's folder is kept: $folder" >&2; fi
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

# The station's clock goes at the real pace from this morning moment; a daytime start asks nothing of the operator.
station_init "$folder" "$bin" "$(realpath "$2")" "2031-03-14 09:28:00" 1
station_screen 1280x1024
screen=$station_display
station_simulator
simulator=$station_pid
station_place_programs
mkdir -p "$folder/empty"
cp "$bin/empty_window" "$folder/empty"

# Processor time of a process so far, in clock ticks: its user and system time (fields 14 and 15 of its stat; the
# name in field 2 holds no blank here).
ticks() {
    local fields
    read -ra fields <"/proc/$1/stat"
    echo $((fields[13] + fields[14]))
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# start_shown <executable> <folder> <window title>: starts the program and waits, polling every 10 ms, until its
# main window is shown; leaves its process id in station_pid, the milliseconds taken in shown_after and the processor
# time that the program had used by then, in milliseconds, in shown_busy.
start_shown() {
    local started
    started=$(now_ms)
    station_start "$1" "$2" DISPLAY="$screen"
    until DISPLAY=$screen xdotool search --onlyvisible --name "^$3\$" >/dev/null 2>&1; do
        kill -0 "$station_pid" 2>/dev/null || station_fail "$1 ended; see $folder/$2/$1.log"
        (($(now_ms) - started < 30000)) || station_fail "$1 showed no window \"$3\" in 30 s"
        sleep 0.01
    done
    shown_after=$(($(now_ms) - started))
    shown_busy=$(($(ticks "$station_pid") * 1000 / $(getconf CLK_TCK)))
}

declare -A pid shown busy
for entry in empty_window:empty:Empty Kova2_d:display:Velsor Kova2_S:forecaster:Torvick Nuvra2:observer:Nuvra; do
    IFS=: read -r program place title <<<"$entry"
    start_shown "$program" "$place" "$title"
    pid[$program]=$station_pid
    shown[$program]=$shown_after
    busy[$program]=$shown_busy
done
pid[simulator]=$simulator

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

programs=(empty_window Kova2_d Kova2_S Nuvra2 simulator)
sleep 20 # the programs' first reading rounds and first drawing are over
declare -A before after
for program in "${programs[@]}"; do before[$program]=$(ticks "${pid[$program]}"); done
sleep $((minutes * 60))
for program in "${programs[@]}"; do
    kill -0 "${pid[$program]}" 2>/dev/null || station_fail "$program ended while it was measured"
    after[$program]=$(ticks "${pid[$program]}")
done

hertz=$(getconf CLK_TCK)
empty=$((after[empty_window] - before[empty_window]))
((empty > 0)) || empty=1
echo "The real programs by day, $minutes minutes measured on a virtual display of 1280x1024 (load: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-12s %12s %12s %10s %10s %12s %10s %s\n' program "to window" "of it busy" "cpu, %" "x empty" "RSS, MiB" \
    "peak, MiB" "  verdict"
for program in "${programs[@]}"; do
    used=$((after[$program] - before[$program]))
    rss=$(resident_kib "${pid[$program]}")
    peak=$(peak_kib "${pid[$program]}")
    verdict=
    if [[ $program == Kova2_d || $program == Kova2_S || $program == Nuvra2 ]]; then
        ((shown[$program] <= 1000)) || verdict+=" window"
        ((used <= 2 * empty)) || verdict+=" cpu"
        ((rss <= 100 * 1024)) || verdict+=" memory"
        verdict=${verdict:+MISSED$verdict}
        verdict=${verdict:-met}
    fi
    unit=$([[ -n ${shown[$program]:-} ]] && echo ms || echo '  ')
    awk -v name="$program" -v shown="${shown[$program]:--}" -v busy="${busy[$program]:--}" -v unit="$unit" \
        -v used="$used" -v empty="$empty" -v hertz="$hertz" -v seconds=$((minutes * 60)) -v rss="$rss" -v peak="$peak" \
        -v verdict="$verdict" 'BEGIN {
            printf "%-12s %10s %s %10s %s %10.2f %10.2f %12.1f %10.1f   %s\n", name, shown, unit, busy, unit,
                100 * used / hertz / seconds, used / empty, rss / 1024, peak / 1024, verdict
        }'
done
echo "\"Of it busy\" is the processor time that the program had used when its window was shown."
echo "Targets: each program's main window within 1000 ms of its start, at most 2 times the empty window's processor"
echo "time over the same minutes, at most 100 MiB resident. The simulator stands in for the instruments and the line."
