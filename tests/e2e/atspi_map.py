#!/usr/bin/python3
"""Reads the running program's map and panel as a screen reader does, over AT-SPI: one line per
node of the map's table ("node NAME", with "focused" first when the cell has the focus), then
one line per labelled count of the panel ("count NAME"). Exits 1 when no map is in the tree."""
import sys

import pyatspi


def find(acc, match, depth=0):
    if acc is None or depth > 12:
        return None
    if match(acc):
        return acc
    for i in range(acc.childCount):
        found = find(acc.getChildAtIndex(i), match, depth + 1)
        if found is not None:
            return found
    return None


def labels(acc, out, depth=0):
    if acc is None or depth > 12:
        return
    if acc.getRole() == pyatspi.ROLE_LABEL and ": " in (acc.name or ""):
        out.append(acc.name)
    for i in range(acc.childCount):
        labels(acc.getChildAtIndex(i), out, depth + 1)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        table = find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == "Map")
        if table is None:
            continue
        for i in range(table.childCount):
            cell = table.getChildAtIndex(i)
            focused = cell.getState().contains(pyatspi.STATE_FOCUSED)
            print(("focused " if focused else "") + "node " + cell.name)
        counts = []
        labels(app, counts)
        for name in counts:
            print("count " + name)
        return 0
    return 1


sys.exit(main())
