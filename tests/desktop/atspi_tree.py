"""Prints what a screen reader sees of one application through the
accessibility bus: one line per object, role, name and the states that
matter (read-only, editable, focusable).
    atspi_tree.py APPLICATION [TEXT_BOXES]
waits, up to 30 seconds, for the application and for that many text boxes."""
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


def lines(app):
    for obj in walk(app):
        states = obj.getState()
        flags = [label for state, label in ((pyatspi.STATE_READ_ONLY, "read-only"),
                                            (pyatspi.STATE_EDITABLE, "editable"),
                                            (pyatspi.STATE_FOCUSABLE, "focusable"))
                 if states.contains(state)]
        yield "%s|%s|%s" % (obj.getRoleName(), obj.name, ",".join(flags))


def main():
    # The application, then its tree once it shows as many text boxes as
    # asked for: a busy machine may export the window's controls a while
    # after the application itself.
    wanted = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    deadline = time.time() + 30
    app = find_app(sys.argv[1], 30)
    if app is None:
        print("application not found on the accessibility bus", file=sys.stderr)
        return 1
    while True:
        tree = list(lines(app))
        boxes = sum(1 for line in tree if line.startswith("text|"))
        if boxes >= wanted or time.time() > deadline:
            break
        time.sleep(0.2)
    print("\n".join(tree))
    return 0


if __name__ == "__main__":
    sys.exit(main())
