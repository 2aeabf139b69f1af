# A whole station in a folder: the simulator, the dispatcher's display, the forecaster's workstation and the
# observer's workstation, each in its own folder with the sample's settings and its lines on the simulator's
# pseudo-terminals. scripts/run starts it on the real clock; the checks that run the real programs start it on a
# clock that starts at a chosen moment and goes `rate` times as fast as the real one, timers included. A program
# started later starts where the others' clocks stand, so that all of them keep one time.
#
# Sourced by bash scripts under `set -euo pipefail`. The caller calls station_init first and station_end_all on exit.

# station_init <folder> <folder of the executables> <folder of the sample> [<start "YYYY-MM-DD hh:mm:ss"> <rate>]
# Without a start the programs keep the computer's time.
station_init() {
    station_folder=$1 station_bin=$2 station_sample=$3
    station_rate=${5:-1}
    export TZ=UTC # as on an aerodrome; the sample's table of day and night is in UTC too
    station_fake_start=$(date -d "${4:-now}" +%s)
    station_real_start=$(date +%s%N)
    station_started=()
    station_leaks=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../tests/station/outside_leaks.supp")
    station_libfaketime=
    if [[ -n ${4:-} ]]; then
        station_libfaketime=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -n 1)
        [[ -n $station_libfaketime ]] || station_fail "libfaketime is missing (the package libfaketime)"
    fi
    mkdir -p "$station_folder"
}

# station_check_folder <name> [<function>]: a new folder for a check of the station, left in station_check; when the
# script ends, the station ends, and the folder is removed after a pass and kept after a failure, when the function,
# if one is named, tells what it holds. Call it before station_init, with the folder that it leaves.
station_check_folder() {
    station_check=$(mktemp -d -t "$1.XXXXXX")
    station_check_report=${2:-}
    station_started=()
    trap station_check_end EXIT
    trap 'exit 130' INT TERM HUP
}

station_check_end() {
    local status=$?
    station_end_all
    if ((status == 0)); then
        rm -rf "$station_check"
        return
    fi
    echo "The station's folder is kept: $station_check" >&2
    [[ -z $station_check_report ]] || "$station_check_report"
}

station_fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The programs' time now, in whole seconds since 1970.
station_fake_seconds() {
    echo $((station_fake_start + ($(date +%s%N) - station_real_start) * station_rate / 1000000000))
}

station_fake_time() {
    date -d "@$(station_fake_seconds)" '+%Y-%m-%d %H:%M:%S'
}

# station_place <executable> <its folder under the sample>: the sample's files and the executable, in a folder of the
# station's own name.
station_place() {
    mkdir -p "$station_folder/$2"
    cp -r --remove-destination "$station_sample/$2/." "$station_bin/$1" "$station_folder/$2"
}

# station_ports <folder> COMn=<link of the simulator>...: the program's lines lead to the simulator.
station_ports() {
    local folder=$1 line
    shift
    {
        sed -n '1,/^\[Ports\]/p' "$station_sample/$folder/platform.ini"
        for line in "$@"; do echo "${line%%=*}=$station_folder/simulator/links/${line#*=}"; done
        sed '1,/^\[Ports\]/d' "$station_sample/$folder/platform.ini"
    } >"$station_folder/$folder/platform.ini"
}

# station_start <executable> <folder> [VARIABLE=value...]: starts the program in its folder on the station's clock,
# its output appended to <executable>.log there. Leaves its process id in station_pid. The program has a session of
# its own, so that a Ctrl+C or a closed terminal reaches only the script, which then ends each program in turn.
station_start() {
    local program=$1 folder=$2
    shift 2
    (
        cd "$station_folder/$folder"
        local clock=()
        [[ -z $station_libfaketime ]] ||
            clock=(LD_PRELOAD="$station_libfaketime" FAKETIME="@$(station_fake_time) x$station_rate")
        # With the clock's library loaded first, the sanitizers' run-time need not come first among the libraries.
        exec setsid env "${clock[@]}" \
            ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
            LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$station_leaks" \
            "$@" "./$program" >>"$program.log" 2>&1
    ) &
    station_pid=$!
    station_started+=("$station_pid")
}

# Whether the process is one that this script started and that has not been reaped. The id of a process that ended
# is soon given to another program, perhaps somebody else's, which must never be signalled.
station_running() {
    local stat fields
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -ra fields <<<"${stat##*) }" # the state and the parent's id follow the command's name in parentheses
    [[ ${fields[1]} -eq $$ ]]
}

# station_stop <process id>: asks the program to end as a shutdown does, waits while it ends in order, and kills it
# when it has not ended in 20 s. Leaves its exit status in station_status.
station_stop() {
    local pid=$1 waited
    if station_running "$pid"; then
        kill -TERM "$pid" 2>/dev/null || true
        for ((waited = 0; waited < 200; waited++)); do
            station_running "$pid" || break
            sleep 0.1
        done
        ! station_running "$pid" || kill -KILL "$pid" 2>/dev/null || true
    fi
    station_status=0
    wait "$pid" 2>/dev/null || station_status=$?
}

station_forget() {
    local i
    for i in "${!station_started[@]}"; do [[ ${station_started[i]} != "$1" ]] || unset 'station_started[i]'; done
    station_started=("${station_started[@]}")
}

# station_end <process id>: station_stop, and the program is forgotten.
station_end() {
    station_stop "$1"
    station_forget "$1"
}

# station_kill <process id>: ends the program at once, as a power cut would, and forgets it.
station_kill() {
    ! station_running "$1" || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    station_forget "$1"
}

# Last started, first ended, each after the one before has ended: the programs go before their display and the
# simulator, whose lines they still use while they end.
station_end_all() {
    local i
    for ((i = ${#station_started[@]} - 1; i >= 0; i--)); do station_stop "${station_started[i]}"; done
    station_started=()
}

# station_screen <width>x<height>: a virtual display of its own, whose name it leaves in station_display.
station_screen() {
    local announcement=$station_folder/.screen-number number
    rm -f "$announcement"
    mkfifo "$announcement"
    setsid Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset \
        3>"$announcement" 2>>"$station_folder/Xvfb.log" &
    station_started+=($!)
    read -r number <"$announcement" || station_fail "Xvfb did not start; see $station_folder/Xvfb.log"
    rm "$announcement"
    station_display=:$number
}

# station_wait <seconds> <what is awaited> <command...>: runs the command every half second until it succeeds.
station_wait() {
    local seconds=$1 what=$2 waited
    shift 2
    for ((waited = 0; waited < seconds * 2; waited++)); do
        "$@" && return 0
        sleep 0.5
    done
    station_fail "after ${seconds} s (the programs' clock at $(station_fake_time)): $what"
}

# The simulator, with its links in simulator/links of the station.
station_simulator() {
    station_place simulator simulator
    # A folder used before holds the log of its last run, the record of the telegrams that it took, and its "ready":
    # it is kept beside the new one under the time that it was last written.
    local log=$station_folder/simulator/simulator.log
    [[ ! -f $log ]] || mv "$log" "$station_folder/simulator/simulator-$(date -r "$log" +%Y%m%d-%H%M%S).log"
    station_start simulator simulator QT_QPA_PLATFORM=offscreen
    local simulator=$station_pid
    station_wait 60 "the simulator made its links; see $station_folder/simulator/simulator.log" \
        grep -qsx "simulator: ready" "$station_folder/simulator/simulator.log"
    kill -0 "$simulator" 2>/dev/null || station_fail "the simulator ended; see $station_folder/simulator/simulator.log"
}

# The display's, the forecaster's and the observer's folders, their lines on the simulator's links.
station_place_programs() {
    station_place Kova2_d display
    station_ports display COM2=display
    station_place Kova2_S forecaster
    station_ports forecaster COM2=forecaster
    station_place Nuvra2 observer
    local link ports=()
    for link in "$station_folder"/simulator/links/COM*; do ports+=("${link##*/}=${link##*/}"); done
    station_ports observer "${ports[@]}"
}

# station_end_whole <station-files tool>: the programs' files read whole, the station ends, and no sanitizer of a
# sanitize build reported a fault, the end included; fails otherwise.
station_end_whole() {
    local program
    for program in observer display forecaster; do
        "$1" check "$program" "$station_folder/$program" || station_fail "a file of the $program does not read whole"
    done
    station_end_all
    station_sanitizer_reports || station_fail "a sanitizer reported a fault in a program (above)"
}

# What the sanitizers of a sanitize build reported in the programs' logs, the end included; fails when there is any.
station_sanitizer_reports() {
    ! grep -H -m 3 -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$station_folder"/*/*.log >&2
}
