#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does and prints, one a line and at once,
what the program announces: "focus NAME" when a node of the map takes the focus, "name NAME" when
a node's name changes. Runs until killed, or for the seconds given as its argument."""
import sys

import pyatspi
from gi.repository import GLib


def heard(event):
    source = event.source
    try:
        if source is None or source.getRole() != pyatspi.ROLE_TABLE_CELL:
            return
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            print("focus " + source.name, flush=True)
        elif event.type.startswith("object:property-change:accessible-name"):
            print("name " + source.name, flush=True)
    except Exception:  # a node gone while its event travelled
        pass


def main():
    seconds = int(sys.argv[1]) if len(sys.argv) > 1 else 120
    pyatspi.Registry.registerEventListener(
        heard, "object:state-changed:focused", "object:property-change:accessible-name")
    GLib.timeout_add_seconds(seconds, pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()


main()
