#!/bin/sh
# An installed copy, moved to another prefix as a relocated package is, and
# started from a folder that holds none of its files, as a desktop menu may
# start it: the main window must open on the installed catalogue instead of
# the missing-files message, and mirtal-calc --list and --explore read it. Usage: startelsewhere.sh CMAKE BUILD_DIR XVFB_RUN
set -eu
# xwininfo writes the window titles' bytes as escapes in the C locale of a bare login.
export LC_ALL=C.UTF-8
cmake="$1"
build="$2"
xvfb_run="$3"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root/installed" >/dev/null
mv "$root/installed" "$root/moved"
mkdir "$root/elsewhere"
cd "$root/elsewhere"

# mirtal-calc loads its drawing module from where the install put it, seen
# from the program's own folder: the moved copy still draws.
"$root/moved/bin/mirtal-calc" --in 1450 --min 100 --speeds 12 --ratio 1,26 --decomposition 3x2x2 --variant 1-3-2 \
    --report report.pdf >/dev/null
[ -s report.pdf ] || { echo "the moved mirtal-calc wrote no report"; exit 1; }
rm report.pdf
# --list and --explore read the installed catalogue there, as the window does.
"$root/moved/bin/mirtal-calc" --list >/dev/null || { echo "the moved mirtal-calc --list found no catalogue"; exit 1; }
"$root/moved/bin/mirtal-calc" --explore --in 1450 --min 100 --speeds 12 --ratio 1,26 >/dev/null ||
    { echo "the moved mirtal-calc --explore found no catalogue"; exit 1; }

# Prints "window" once the main window is shown, "message" once an error box
# is, "nothing" when neither has come after ten seconds.
watch='
    "$1" & program=$!
    seen=nothing
    for attempt in $(seq 50); do
        sleep 0.2
        tree="$(xwininfo -root -tree)"
        if printf "%s\n" "$tree" | grep -q "\"Error\": (\"mirtal\""; then
            seen=message
            break
        fi
        for id in $(printf "%s\n" "$tree" | grep "\"Мирталь\": (\"mirtal\"" | awk "{print \$1}"); do
            if xwininfo -id "$id" | grep -q IsViewable; then
                seen=window
            fi
        done
        [ "$seen" = nothing ] || break
    done
    kill "$program"
    echo "$seen"
'
seen="$(QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: \
        "$xvfb_run" -a -s "-screen 0 1280x1024x24" sh -c "$watch" sh "$root/moved/bin/mirtal")"
echo "started from an empty folder, the installed copy showed: $seen"
[ "$seen" = window ]
