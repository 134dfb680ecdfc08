"""Copies whatever is written to a fresh pseudo-terminal into a log file, at
once. Orca writes its debug log through a plain open(), which Python buffers
in blocks for a file but by lines for a terminal; handing Orca this terminal
as its log lets a test read each line as soon as Orca writes it.
Prints the terminal's path, then copies until killed."""
import os
import pty
import sys
import tty

master, slave = pty.openpty()
tty.setraw(slave)
print(os.ttyname(slave), flush=True)
with open(sys.argv[1], "ab", buffering=0) as log:
    while True:
        try:
            data = os.read(master, 65536)
        except OSError:
            break
        if not data:
            break
        log.write(data)
