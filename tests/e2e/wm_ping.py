#!/usr/bin/env python3
"""Pings a window as a window manager does (a _NET_WM_PING message every 100 ms) and prints the
longest time, in milliseconds, that any ping went unanswered; a ping never answered counts until
the end. Window managers such as openbox call a window "Not Responding" after a few seconds.

    wm_ping.py WINDOW_ID SECONDS        (DISPLAY names the X server)

It takes the root window's redirection, as a window manager does: run it only where no window
manager runs, after the window is mapped.
"""
import ctypes
import ctypes.util
import sys
import time

from close_window import ClientMessage, Event

CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0
SUBSTRUCTURE_NOTIFY = 1 << 19
SUBSTRUCTURE_REDIRECT = 1 << 20


def main():
    window = int(sys.argv[1], 0)
    seconds = float(sys.argv[2])
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    root = x11.XDefaultRootWindow(display)
    protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    ping = x11.XInternAtom(display, b"_NET_WM_PING", 0)
    # The answer is sent to the root window, where only the redirecting client sees it.
    x11.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY | SUBSTRUCTURE_REDIRECT)

    sent = {}
    longest = 0.0
    serial = 1
    start = time.monotonic()
    next_ping = start
    while time.monotonic() - start < seconds:
        now = time.monotonic()
        if now >= next_ping:
            event = Event()
            event.client.type = CLIENT_MESSAGE
            event.client.send_event = 1
            event.client.display = display
            event.client.window = window
            event.client.message_type = protocols
            event.client.format = 32
            event.client.data[0] = ping
            event.client.data[1] = serial
            event.client.data[2] = window
            x11.XSendEvent(display, window, 0, NO_EVENT_MASK, ctypes.byref(event))
            x11.XFlush(display)
            sent[serial] = now
            serial += 1
            next_ping = now + 0.1
        while x11.XPending(display):
            event = Event()
            x11.XNextEvent(display, ctypes.byref(event))
            answer = event.client
            if answer.type == CLIENT_MESSAGE and answer.data[0] == ping and answer.data[1] in sent:
                longest = max(longest, time.monotonic() - sent.pop(answer.data[1]))
        time.sleep(0.005)
    end = time.monotonic()
    for at in sent.values():
        longest = max(longest, end - at)
    print(f"{longest * 1000:.0f}")


if __name__ == "__main__":
    main()
