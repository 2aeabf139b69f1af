#!/usr/bin/env bash
# Pulls every line of the station at once and puts it back: the simulator is killed, as a power cut of the line
# equipment would, and started again after 150 s of the programs' clock, on a station whose clock runs four times as
# fast as the real one. After each restart the dispatcher's display and the forecaster's workstation must journal
# "Установлена cвязь c АРМ наблюдателя" again within 3 minutes of the programs' clock, and each must then hold the
# terminal that its link now leads to. A program that fails a round is counted and started again, so that each
# round starts with both programs hearing the observer.
#
# Several stations may run side by side, their rounds shared out; their simulators then take and free terminals
# while the others' lines are down, as other programs of a computer may.
#
# Usage: lines_back.sh <folder of the executables> <folder of the sample station> <rounds> [<stations>]
# Prints one line a round and a count of the failures of each program; fails when there is any.
set -euo pipefail
here=$(dirname "$0")
bin=$(realpath "$1")
sample=$(realpath "$2")
rounds=$3
stations=${4:-1}
rate=4
pulled=150 # s of the programs' clock without the lines
bound=180  # s of the programs' clock in which a program must hear the observer again

# One station and its share of the rounds, in a process of its own: the station's functions keep their state in
# variables of the shell.
if [[ ${LINES_BACK_STATION:-} ]]; then
    source "$here/../../scripts/lib/station.sh"
    folder=$LINES_BACK_STATION
    files=$bin/station-files
    trap 'station_end_all' EXIT
    trap 'exit 130' INT TERM HUP
    # By day, so that no start waits for the runway lights to be chosen.
    station_init "$folder" "$bin" "$sample" "2031-03-14 08:00:00" "$rate"
    station_simulator
    station_place_programs
    declare -A pid executable=([display]=Kova2_d [forecaster]=Kova2_S [observer]=Nuvra2)
    declare -A link=([display]=display [forecaster]=forecaster)

    # How many times the program has journalled the link as restored, and as lost.
    journalled() {
        local journal
        for journal in "$folder/$1"/BASE/*/*/NET*.NET; do
            if [[ -f $journal ]]; then "$files" journal "$journal" 2>/dev/null || true; fi
        done | { grep -o "$2 cвязь c АРМ наблюдателя" || true; } | wc -l
    }
    heard_beyond() { (($(journalled "$1" Установлена) > $2)); }
    # Whether the program holds the terminal that its link leads to now.
    holds_its_terminal() {
        local target fd
        target=$(readlink -f "$folder/simulator/links/${link[$1]}") || return 1
        for fd in /proc/"${pid[$1]}"/fd/*; do [[ $(readlink "$fd" 2>/dev/null) != "$target" ]] || return 0; done
        return 1
    }
    # The terminals that the program holds, for the record of a failure.
    terminals() {
        local fd names=()
        for fd in /proc/"${pid[$1]}"/fd/*; do
            local name
            name=$(readlink "$fd" 2>/dev/null) || continue
            [[ $name != /dev/pts/* ]] || names+=("$name")
        done
        echo "${names[*]:-none}"
    }
    launch() {
        station_start "${executable[$1]}" "$1" QT_QPA_PLATFORM=offscreen
        pid[$1]=$station_pid
    }
    await_hearing() {
        station_wait 90 "the $1 heard the observer after its start; see $folder/$1/${executable[$1]}.log" \
            heard_beyond "$1" "$2"
    }
    simulator=$station_pid
    for program in display forecaster observer; do launch "$program"; done
    for program in display forecaster; do await_hearing "$program" 0; done

    for round in $LINES_BACK_ROUNDS; do
        declare -A restored=() lost=()
        for program in display forecaster; do
            restored[$program]=$(journalled "$program" Установлена)
            lost[$program]=$(journalled "$program" Потеряна)
        done
        station_kill "$simulator"
        sleep "$(awk -v s="$pulled" -v r="$rate" 'BEGIN { print s / r }')"
        back=$(station_fake_seconds)
        station_simulator
        simulator=$station_pid
        # Both programs are watched at once, each until it hears again or the bound has passed.
        declare -A result=()
        while [[ -z ${result[display]:-} || -z ${result[forecaster]:-} ]]; do
            elapsed=$(($(station_fake_seconds) - back))
            for program in display forecaster; do
                [[ -z ${result[$program]:-} ]] || continue
                if heard_beyond "$program" "${restored[$program]}" && holds_its_terminal "$program"; then
                    result[$program]="ok in $elapsed s"
                elif ((elapsed > bound)); then
                    result[$program]="FAILED (holds $(terminals "$program"), its link leads to $(readlink -f \
                        "$folder/simulator/links/${link[$program]}"), journalled the loss $(($(journalled \
                        "$program" Потеряна) - lost[$program])) times)"
                fi
            done
            sleep 0.5
        done
        verdict=()
        for program in display forecaster; do
            if [[ ${result[$program]} == FAILED* ]]; then
                # Started again, so that the next round finds it hearing.
                station_kill "${pid[$program]}"
                before=$(journalled "$program" Установлена)
                launch "$program"
                await_hearing "$program" "$before"
            fi
            verdict+=("${executable[$program]} ${result[$program]}")
        done
        echo "round $round: ${verdict[0]}; ${verdict[1]}"
    done
    exit 0
fi

root=$(mktemp -d -t lines-back.XXXXXX)
began=$(date +%s)
children=()
finish() {
    local status=$? child
    for child in "${children[@]}"; do kill -TERM "$child" 2>/dev/null || true; done
    wait || true
    if ((status == 0)); then rm -rf "$root"; else echo "The stations' folders are kept: $root" >&2; fi
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

for ((station = 0; station < stations; station++)); do
    share=$(seq $((station + 1)) "$stations" "$rounds" | tr '\n' ' ')
    [[ $share ]] || continue
    LINES_BACK_STATION=$root/station$station LINES_BACK_ROUNDS=$share "$0" "$@" >"$root/station$station.out" 2>&1 &
    children+=($!)
    sleep 2 # their simulators start one after the other
done
status=0
for child in "${children[@]}"; do wait "$child" || status=1; done
children=()
cat "$root"/station*.out | sort -t' ' -k2,2n
for program in Kova2_d Kova2_S; do
    failed=$(cat "$root"/station*.out | grep -o "$program FAILED" | wc -l || true)
    done_rounds=$(cat "$root"/station*.out | grep -c "^round " || true)
    echo "$program: $failed of $done_rounds rounds without the observer again within $bound s"
    ((failed == 0)) || status=1
done
echo "$stations station(s), $(($(date +%s) - began)) s"
exit $status
