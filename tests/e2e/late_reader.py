#!/usr/bin/python3
"""A screen reader switched on after the game: the game must join the accessibility bus then.

Run as late_reader.py PROGRAM DATA_FOLDER MODE; it starts a desktop of its own (desktop.py).
The accessibility bus runs from before the game, as a desktop starts it with the session; the
game starts with no reader on and is not told to listen anyway; then the desktop's status turns
on (org.a11y.Status.IsEnabled, which a reader sets as it starts) and the game must appear on the
bus within a few seconds. Once the reader listens for what the game says, it must hear what the
window shows then. MODE says how the desktop makes the bus known:
- published: the bus launcher also writes its address on the X root window, as on an X11
  desktop, so the toolkit connects to it at start before any reader is on (from Qt 6.8 on it
  then joins the bus at once, which is right too: the reader that comes later must still hear
  what stands);
- unpublished: only the session bus knows it (Wayland, or a launcher without X).
"""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # the shared modules lie in the source tree: leave it as it is
import atspi_client  # noqa: E402
from atspi_client import until  # noqa: E402
from desktop import BUS_LAUNCHER, Desktop, fail, need_tools, run  # noqa: E402

# A slow or busy builder may stretch the time the game is given to join (the package build does).
TIME_SCALE = int(os.environ.get("ZUK_E2E_TIME_SCALE", "1"))


def published(display):
    """The bus's address on the root window, or an empty text."""
    out = subprocess.run(["xprop", "-display", display, "-root", "AT_SPI_BUS"],
                         capture_output=True, text=True, timeout=20).stdout
    return out.split("=", 1)[1].strip() if "=" in out else ""


def shown_message(app):
    """The text the message line shows, or an empty text."""
    prefix = "Message line: "
    node = atspi_client.find(app, lambda n: (n.get_name() or "").startswith(prefix))
    return node.get_name()[len(prefix):].strip() if node is not None else ""


def session_call(method, *args, bus_name="org.freedesktop.DBus", path="/org/freedesktop/DBus",
                 interface="org.freedesktop.DBus"):
    from gi.repository import Gio, GLib
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return session.call_sync(bus_name, path, interface, method,
                             GLib.Variant(f"({''.join(a[0] for a in args)})",
                                          tuple(a[1] for a in args)) if args else None,
                             None, Gio.DBusCallFlags.NONE, 20000, None).unpack()


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in ("published", "unpublished"):
        fail("usage: late_reader.py PROGRAM DATA_FOLDER published|unpublished")
    program, data = map(os.path.realpath, sys.argv[1:3])
    mode = sys.argv[3]
    need_tools("Xvfb", "xdotool", "xprop", "dbus-daemon", BUS_LAUNCHER)

    with Desktop("zuk-late-") as desktop:
        desktop.start_session_bus()
        display = desktop.start_display()
        env = desktop.env
        launcher_env = dict(env)
        if mode == "unpublished":
            del launcher_env["DISPLAY"]
        desktop.start_accessibility_bus(env=launcher_env)
        until("the accessibility bus launcher", 30,
              lambda: session_call("NameHasOwner", ("s", "org.a11y.Bus"))[0])
        if mode == "published":
            until("the bus's address on the root window", 30, lambda: published(display))
        elif published(display):
            fail("the bus's address is on the root window although the launcher had no display")

        game = desktop.start_game(program, data)
        desktop.window()

        Atspi, _ = atspi_client.connect()
        # With no reader on and the address known only to the session bus, the game stays off
        # the bus: otherwise this tests nothing.
        time.sleep(1)
        if atspi_client.game_app() is not None:
            if mode == "unpublished":
                fail("the game is on the accessibility bus before any reader is on")
            print("the toolkit joined the accessibility bus at start")

        session_call("Set", ("s", "org.a11y.Status"), ("s", "IsEnabled"),
                     ("v", atspi_client.GLib.Variant("b", True)), bus_name="org.a11y.Bus",
                     path="/org/a11y/bus", interface="org.freedesktop.DBus.Properties")
        began = time.monotonic()
        app = until("the game on the accessibility bus once a reader is on", 20 * TIME_SCALE,
                    atspi_client.game_app)
        joined = time.monotonic() - began
        # The reader starts to listen once the first roaming square has settled, so that the
        # message line says whose turn it is.
        message = until("a message on the message line", 60, lambda: shown_message(app))
        heard = []

        def on_event(event):
            if event.type.startswith("object:announcement"):
                heard.append(str(event.any_data))
            elif event.type.startswith("object:state-changed:showing") and event.detail1 == 1:
                heard.append(event.source.get_name() or "")  # a notice shown (before Qt 6.8)

        # All at once, as a reader's burst: the game speaks when the first of them arrives.
        Atspi.EventListener.new(on_event).register("object:")
        until(f"'{message}' said to the reader that started to listen", 10,
              lambda: any(message in text for text in heard))
        if game.poll() is not None:
            fail(f"the game ended with status {game.returncode}")
        print(f"PASS ({mode}): the game was on the bus {joined:.1f} s after the reader came "
              f"on, and said '{message}' once the reader listened")


if __name__ == "__main__":
    run(main)
