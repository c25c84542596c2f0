# A virtual display for the game's window, shared by the roads and scripts/measure-launch.
# start_display FOLDER starts one, writing its number to FOLDER/display and its log to FOLDER/xvfb.log, sets server to
# its process and exports DISPLAY once the display answers. When it cannot, it returns 1 with the reason in
# display_fault, and server still names the process, if one was started, for the caller to stop.
# shellcheck shell=bash

# The display takes the first number that no other server holds, and writes it to the display file once it takes
# clients. It is told never to reset: by default a server starts afresh whenever its last client leaves, and drops any
# client still connecting, such as a game opening its window just as an xdotool call or the last game ends.
start_display() {
    local folder=$1
    exec 3>"$folder/display"
    Xvfb -displayfd 3 -noreset -screen 0 1280x720x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    server=$!
    exec 3>&-
    # Its keyboard's map is compiled as it starts, which a crowded machine may take many seconds to do.
    for _ in $(seq 300); do
        [[ -s $folder/display ]] && break
        if ! kill -0 "$server" 2>/dev/null; then
            display_fault="the virtual display did not start: $(grep -v '^_XSERVTrans' "$folder/xvfb.log" | tail -1)"
            return 1
        fi
        sleep 0.1
    done
    if [[ ! -s $folder/display ]]; then
        display_fault="the virtual display did not start within 30 s"
        return 1
    fi
    export DISPLAY=:$(<"$folder/display")
    if ! timeout 30 xdotool getdisplaygeometry >/dev/null 2>&1; then
        display_fault="the virtual display $DISPLAY does not answer"
        return 1
    fi
}
