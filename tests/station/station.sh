# A whole station in a folder of its own, for the checks that run the real programs: the simulator, the dispatcher's
# display, the forecaster's workstation and the observer's workstation, each in its own folder with the sample's
# settings and its lines on the simulator's pseudo-terminals, as scripts/run sets them up. Every program runs on a
# clock that starts at a chosen moment and goes `rate` times as fast as the real one, timers included; a program
# started later starts where the others' clocks stand, so that all of them keep one time.
#
# Sourced by bash scripts under `set -euo pipefail`. The caller calls station_init first and station_end_all on exit.

# station_init <folder> <folder of the executables> <folder of the sample> <start "YYYY-MM-DD hh:mm:ss"> <rate>
station_init() {
    station_folder=$1 station_bin=$2 station_sample=$3
    station_rate=$5
    export TZ=UTC # as on an aerodrome; the sample's table of day and night is in UTC too
    station_fake_start=$(date -d "$4" +%s)
    station_real_start=$(date +%s%N)
    station_started=()
    station_libfaketime=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -n 1)
    [[ -n $station_libfaketime ]] || station_fail "libfaketime is missing (the package libfaketime)"
    mkdir -p "$station_folder"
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
# its output appended to <executable>.log there. Leaves its process id in station_pid.
station_start() {
    local program=$1 folder=$2
    shift 2
    (
        cd "$station_folder/$folder"
        # The sanitizers' run-time then need not come first among the libraries.
        exec env LD_PRELOAD="$station_libfaketime" FAKETIME="@$(station_fake_time) x$station_rate" \
            ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$@" "./$program" >>"$program.log" 2>&1
    ) &
    station_pid=$!
    station_started+=("$station_pid")
}

# station_stop <process id>: asks the program to end as a shutdown does, and kills it when it has not ended in 20 s.
station_stop() {
    local pid=$1 waited
    kill -TERM "$pid" 2>/dev/null || return 0
    for ((waited = 0; waited < 200; waited++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Last started, first ended: the programs go before their display and the simulator.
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
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$announcement" 2>>"$station_folder/Xvfb.log" &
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
