# Sourced by the window runs: `own_display FOLDER` sets DISPLAY to KELVO_WINDOW_DISPLAY, or to a virtual display
# of the run's own, whose Xvfb process goes into `xvfb` for the run to end.
own_display() {
    if [[ -n "${KELVO_WINDOW_DISPLAY:-}" ]]; then
        export DISPLAY="$KELVO_WINDOW_DISPLAY"
        return
    fi
    # Xvfb picks a display that no one uses and writes its number once it takes connections.
    Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$1/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [[ -s "$1/display" ]] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$1/display")"
}
