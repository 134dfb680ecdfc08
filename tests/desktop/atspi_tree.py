"""Prints what a screen reader sees of one application through the
accessibility bus: one line per object, role, name and the states that
matter (read-only, editable, focusable)."""
import sys
import time

import pyatspi


def find_app(name, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(obj):
    yield obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def main():
    app = find_app(sys.argv[1])
    if app is None:
        print("application not found on the accessibility bus", file=sys.stderr)
        return 1
    for obj in walk(app):
        states = obj.getState()
        flags = [label for state, label in ((pyatspi.STATE_READ_ONLY, "read-only"),
                                            (pyatspi.STATE_EDITABLE, "editable"),
                                            (pyatspi.STATE_FOCUSABLE, "focusable"))
                 if states.contains(state)]
        print("%s|%s|%s" % (obj.getRoleName(), obj.name, ",".join(flags)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
