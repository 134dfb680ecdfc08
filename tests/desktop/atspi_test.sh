#!/usr/bin/env bash
# Starts the program on a real display with the accessibility bus running and
# checks, as a screen reader would see them, the names and states of the boxes
# and the button.
#   atspi_test.sh ROLVANT
set -uo pipefail
rolvant=$1
here=$(dirname "$0")
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ROLVANT_IN_SESSION:-}" ]; then
    # A private session bus, so the accessibility bus is started for this test alone.
    exec env ROLVANT_IN_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi
. "$here/xsession.sh"

xs_start_display 1024x768 || exit 1
export LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
check "the window appears" xs_launch "Rolvant v1.0" "$rolvant" || { finish; exit 1; }
tree=$(/usr/bin/python3 "$here/atspi_tree.py" rolvant 13 2>&1)
check "the application is on the accessibility bus" test -n "$tree"

# The object with this role and name has the state (or, with !, lacks it).
has_state() { # ROLE NAME [!]STATE
    local states
    states=$(grep -F "$1|$2|" <<<"$tree" | head -n1 | cut -d'|' -f3 | tr ',' '\n')
    [ -n "$(grep -F "$1|$2|" <<<"$tree")" ] || return 1
    case $3 in
    !*) ! grep -qx "${3#!}" <<<"$states" ;;
    *) grep -qx "$3" <<<"$states" ;;
    esac
}
# Each box's name and whether it is locked, as the form gives them.
while IFS='|' read -r box name locked; do
    if [ "$locked" = true ]; then
        check "output box $box \"$name\" says it is read-only" has_state text "$name" read-only
    else
        check "input box $box \"$name\" is editable" has_state text "$name" '!read-only'
    fi
    check "box $box \"$name\" is focusable" has_state text "$name" focusable
done < <(/usr/bin/python3 - "$here/../../window/form1.ui" <<'PY'
import sys
import xml.etree.ElementTree as ET
for widget in ET.parse(sys.argv[1]).getroot().iter("widget"):
    if widget.get("class") == "QLineEdit":
        name = widget.find("property[@name='accessibleName']/string").text
        locked = widget.find("property[@name='readOnly']/bool") is not None
        print("%s|%s|%s" % (widget.get("name"), name, "true" if locked else "false"))
PY
)
check "the button is named Zamknij" has_state "push button" Zamknij focusable
if [ "$failures" -gt 0 ]; then
    echo "what the accessibility bus shows:"
    echo "$tree"
fi
finish
