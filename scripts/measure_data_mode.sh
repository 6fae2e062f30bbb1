# Sourced by the scripts that measure the game: they were written for the full data set (the
# predecessor's stand-in archives beside the build), and in limited-data mode the game offers
# other fighters and stages, so their figures would not compare.
#   require_full_data BUILD_DIR SCRIPT_NAME
# Runs velmora-play for one frame in BUILD_DIR, prints "data mode: MODE", and stops the
# script (exit 1, one line on standard error) unless MODE is "full".
require_full_data() {
    local build=$1 name=$2 mode script
    if [[ ! -x $build/velmora-play ]]; then
        echo "$name: no velmora-play in $build (build the game there first)" >&2
        exit 1
    fi
    script=$(mktemp)
    echo "# one frame, to learn the data mode" >"$script"
    mode=$(cd "$build" && VELMORA_PLAY_MEASURE=1 ./velmora-play "$script" --frames 1 2>/dev/null |
        awk '$1 == "measure" && $2 == "data-mode" { print $3 }') || true
    rm -f "$script"
    echo "data mode: ${mode:-unknown}"
    if [[ $mode != full ]]; then
        echo "$name: $build runs in ${mode:-an unknown} data mode, not the full data this script measures (build the target velmora_predecessor_data: the stand-in archives and configex482.ini)" >&2
        exit 1
    fi
}
