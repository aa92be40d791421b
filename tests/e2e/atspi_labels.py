#!/usr/bin/python3
"""Reads the texts of a window as a screen reader does, over AT-SPI: one line per label of each
shown window titled exactly as the first argument ("label TEXT") and per entry of its lists
("item TEXT"), from whichever programs show one. Exits 1 when no such window is in the tree."""
import sys

import pyatspi


def labels(acc, out, depth=0):
    if acc is None or depth > 12:
        return
    if acc.getRole() == pyatspi.ROLE_LABEL and acc.name:
        out.append("label " + acc.name)
    elif acc.getRole() == pyatspi.ROLE_LIST_ITEM and acc.name:
        out.append("item " + acc.name)
    for i in range(acc.childCount):
        labels(acc.getChildAtIndex(i), out, depth + 1)


def main():
    title = sys.argv[1]
    found = False
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is None or window.name != title:
                continue
            if not window.getState().contains(pyatspi.STATE_SHOWING):
                continue
            out = []
            labels(window, out)
            for line in out:
                print(line)
            found = True
    return 0 if found else 1


sys.exit(main())
