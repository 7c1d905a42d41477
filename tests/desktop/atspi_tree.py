#!/usr/bin/python3
"""What a screen reader reads of one running program, through the desktop's accessibility bus.

Usage: atspi_tree.py PID SECONDS [--role ROLE] [NAME ...]

Reads the tree of the application whose process id is PID, again and again until every NAME is
the name of one of its objects (of the role ROLE, where given) or SECONDS have passed, and prints the last tree read: one object a
line, as depth, role, name and description separated by tabs (a line break within a text written
as \\n). Exits 0 when every NAME was found, 1 when not, 3 when the program never showed on the
bus, and 77 where the accessibility client cannot be loaded.
"""
import sys
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:
    print(f"no accessibility client (gir1.2-atspi-2.0, python3-gi): {error}", file=sys.stderr)
    sys.exit(77)

# A program of a few windows has some dozens of objects; a tree past this is not the one meant.
MAX_OBJECTS = 2000


def flat(text):
    return (text or "").replace("\\", "\\\\").replace("\n", "\\n").replace("\t", " ")


def read_tree(app, role):
    Atspi.Accessible.clear_cache(app)
    lines, names, stack = [], set(), [(app, 0)]
    while stack and len(lines) < MAX_OBJECTS:
        node, depth = stack.pop()
        name, role_name = node.get_name() or "", node.get_role_name()
        if role is None or role_name == role:
            names.add(name)
        lines.append(f"{depth}\t{role_name}\t{flat(name)}\t{flat(node.get_description())}")
        count = node.get_child_count()
        # Children in their order: pushed last to first.
        for index in reversed(range(count)):
            child = node.get_child_at_index(index)
            if child is not None:
                stack.append((child, depth + 1))
    return lines, names


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def main():
    pid, seconds, rest = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3:]
    role = None
    if rest[:1] == ["--role"]:
        role, rest = rest[1], rest[2:]
    wanted = set(rest)
    deadline = time.monotonic() + seconds
    lines, found = None, False
    while True:
        try:
            app = application(pid)
            if app is not None:
                lines, names = read_tree(app, role)
                found = wanted <= names
        except GLib.Error as error:
            # The program may be between two windows: read again.
            print(f"read failed: {error.message}", file=sys.stderr)
        if found or time.monotonic() >= deadline:
            break
        time.sleep(0.1)
    if lines is None:
        print(f"no application with process id {pid} on the accessibility bus", file=sys.stderr)
        return 3
    print("\n".join(lines))
    return 0 if found else 1


sys.exit(main())
