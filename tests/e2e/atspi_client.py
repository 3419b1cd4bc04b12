"""The end-to-end tests' client of the desktop's accessibility bus: finding the running game
and walking its accessible objects, as a screen reader does.

connect() loads the client library once the private buses are in place; the helpers below use
the modules it loaded.
"""

import time

from desktop import fail

Atspi = None
GLib = None


def connect():
    """Loads and starts the client; returns the Atspi and GLib modules."""
    global Atspi, GLib
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi as atspi, GLib as glib
    Atspi, GLib = atspi, glib
    Atspi.init()
    return Atspi, GLib


def pump_events():
    """Delivers the events that have arrived to their listeners."""
    if GLib is None:
        return
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def walk(node, depth=0):
    """node and everything below it. Tables are leaves here: their cells are read through the
    table, not searched."""
    yield node
    if depth <= 12 and node.get_role() != Atspi.Role.TABLE:
        for child in children(node):
            yield from walk(child, depth + 1)


def find(node, test):
    """The first accessible below node (itself included) for which test holds."""
    return next((n for n in walk(node) if test(n)), None)


def game_app():
    """The game's application object, read afresh on every question, or None."""
    for app in children(Atspi.get_desktop(0)):
        if find(app, lambda n: n.get_role() == Atspi.Role.FRAME
                and n.get_name() == "  ZUK !!") is not None:
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def until(what, seconds, check, step=0.1):
    """Polls check(), delivering the events that arrive between, until it returns a true value;
    fails naming what was awaited."""
    deadline = time.monotonic() + seconds
    while True:
        pump_events()
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"timed out after {seconds} s waiting for {what}")
        time.sleep(step)


def labelled(app, description):
    node = find(app, lambda n: n.get_description() == description)
    if node is None:
        fail(f"no label '{description}' on the accessibility bus")
    return node


def named(app, name):
    node = find(app, lambda n: n.get_name() == name)
    if node is None:
        fail(f"nothing named '{name}' on the accessibility bus")
    return node


def shown_text(name, description):
    """A label's text as shown: its name without the leading 'Description: ' if it has one."""
    prefix = description + ": "
    return name[len(prefix):] if name.startswith(prefix) else name
