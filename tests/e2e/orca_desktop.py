"""The private desktop of the tests that run the screen reader Orca, and what Orca said.

Orca speaks through speech-dispatcher's `dummy` module into an ALSA null device (so no sound
card is needed); what it speaks is read from speech-dispatcher's log: each text handed to the
output module is exactly what a real synthesizer would be asked to say. Orca's debug log tells
why it reported a failure; it is always written, and kept where ZUK_E2E_ORCA_DEBUG names a file.
"""

import html
import os
import re
import subprocess
import time

import atspi_client
import desktop
from desktop import BUS_LAUNCHER, SPEECH_MODULE, Desktop, fail

SPEECH_DELAY = 6.0  # seconds allowed for Orca to speak what the game has just told it
problems = []


def problem(message):
    """A failed check that does not stop the run, so that one run shows every fault."""
    print(f"problem: {message}", flush=True)
    problems.append(message)


# --- the private desktop -----------------------------------------------------------------------


class OrcaDesktop(Desktop):
    """The test's desktop with the accessibility bus, speech-dispatcher and Orca."""

    def __init__(self, prefix):
        super().__init__(prefix)
        self.speech_log = self.path("speech", "speech-dispatcher.log")
        self.speech = SpeechLog(self.speech_log)
        self.orca_debug = os.path.realpath(os.environ.get("ZUK_E2E_ORCA_DEBUG") or
                                           self.path("orca-debug.txt"))

    def start_bus(self):
        """The accessibility bus and the speech server, as a desktop runs them before any
        reader starts; once."""
        if getattr(self, "bus_started", False):
            return
        self.bus_started = True
        self.start_accessibility_bus()
        if self.start_speech() != self.speech_log:
            fail("speech-dispatcher logs elsewhere than the test reads")

    def start_reader(self):
        self.start_bus()
        self.start_orca(self.orca_debug)
        deadline = time.monotonic() + 60
        while not any("screen reader on" in u.lower() for u in self.speech.read()):
            if time.monotonic() > deadline:
                fail("Orca did not say that it is on within 60 s; its output:\n" +
                     open(self.path("orca.log")).read()[-2000:])
            self.check_running()
            time.sleep(0.2)

    def pointer_misses(self):
        """How often Orca found the pointer where it was right after asking the registry for a
        click. The click is made all the same, but Orca then says "Could not find current
        location": its check reads the pointer from its own X connection, which the X server can
        answer before it has taken in the registry's motion, more often on a busy machine."""
        try:
            with open(self.orca_debug, errors="replace") as f:
                return f.read().count("Mouse event possible failure. Pointer didn't move")
        except FileNotFoundError:
            return 0

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True, timeout=20)

    # Keypad keys by the names the X keymap gives their keys.
    KEYPAD = {"KP_Divide": "KPDV", "KP_Enter": "KPEN"}

    def key(self, name):
        """Presses a key as the player does. xdotool presses the first key that carries the
        symbol at any level, holding what that level needs: under Debian unstable's X server
        (21.1.25) that is Alt for KP_Divide, and Orca's click turned into Alt+/. A keypad key is therefore pressed
        by its own key code, with no modifier, through the accessibility bus's key synthesis."""
        if name not in self.KEYPAD:
            self.xdotool("key", name)
            return
        if not hasattr(self, "keycodes"):
            keymap = subprocess.run(["xkbcomp", "-xkb", self.env["DISPLAY"], "-"],
                                    env=self.env, capture_output=True, text=True, check=True,
                                    timeout=20).stdout
            self.keycodes = {key: int(code) for key, code in
                             re.findall(r"^\s*<(\w+)>\s*=\s*(\d+);", keymap, re.M)}
        code = self.keycodes.get(self.KEYPAD[name])
        if code is None:
            fail(f"the X keymap has no key <{self.KEYPAD[name]}> for {name}")
        atspi_client.Atspi.generate_keyboard_event(code, None,
                                                   atspi_client.Atspi.KeySynthType.PRESSRELEASE)

    def grab(self, window, keep=None):
        """The window's pixels; keep names a picture file to write them to as well."""
        pixels = subprocess.run(["import", "-window", str(window), "-depth", "8", "rgb:-"],
                                env=self.env, capture_output=True, check=True, timeout=20).stdout
        if keep:
            subprocess.run(["import", "-window", str(window), keep], env=self.env, check=True,
                           timeout=20)
        return pixels


# --- what Orca said ----------------------------------------------------------------------------

# A text is sent as SSML; from Orca 49 on a single character is sent on its own after a CHAR
# command (and a key's name after KEY), each in a line of the log of its own.
SENT = re.compile(r"Command sent to output module: \|(?:<speak>(.*?)</speak>\||(?:CHAR|KEY)\n"
                  r"\|.*?Command sent to output module: \|([^|\n]*)\|)", re.S)
OPENED = re.compile(r"Command sent to output module: \|(?:<speak>|CHAR\n|KEY\n)")


class SpeechLog:
    """Every text handed to the output module so far, marks and markup taken out. The log is
    long (every step of speech-dispatcher's work), so it is read on from where it was left."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""
        self.utterances = []

    def read(self):
        try:
            with open(self.path, errors="replace") as f:
                f.seek(self.offset)
                new = f.read()
                self.offset = f.tell()
        except FileNotFoundError:
            return self.utterances
        text = self.pending + new
        end = 0
        for match in SENT.finditer(text):
            spoken = match.group(1) if match.group(1) is not None else match.group(2)
            self.utterances.append(
                " ".join(html.unescape(re.sub(r"<[^>]*>", "", spoken)).split()))
            end = match.end()
        rest = text[end:]
        opened = OPENED.search(rest)
        # Keep an utterance still being written, or enough to find the start of the next one.
        self.pending = rest[opened.start():] if opened else rest[-len("Command sent to output module: |<speak>"):]
        return self.utterances


def words(text):
    """Text as compared with speech: case, punctuation and spacing do not matter."""
    return " ".join(re.findall(r"[a-z0-9]+", text.lower()))


def heard(utterances, text):
    """Whether the words of text were said in a row, anywhere in one utterance."""
    wanted = words(text)
    return any(f" {wanted} " in f" {words(u)} " for u in utterances)


def in_sentences(text):
    """Text with its sentence ends marked: "| your turn click a letter | row 3 |". A sentence
    ends at . ! or ? before a capital, so that Orca's own role words ("ZUK !! frame") stay
    with the name before them."""
    parts = re.split(r"(?<=[.!?])\s+(?=[A-Z])", text.strip())
    return "| " + " | ".join(words(p) for p in parts) + " |"


def heard_whole(utterances, text):
    """Whether text was said as whole sentences of one utterance, not as a part of one."""
    wanted = in_sentences(text)
    return any(wanted in in_sentences(u) for u in utterances)


def heard_in_order(utterances, texts):
    """Whether the words of each text were said one after the other, with anything between:
    a table row as Orca reads it, each cell alone or all in one utterance, with or without each
    cell's place."""
    said = iter(words(" ".join(utterances)).split())
    return all(any(word == wanted for word in said) for wanted in words(" ".join(texts)).split())


class Listener:
    """What Orca said since a mark, waiting a little for speech still on its way."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.since = 0
        self.excerpts = []

    def mark(self):
        self.since = len(self.desktop.speech.read())

    def said(self):
        return self.desktop.speech.read()[self.since:]

    def expect(self, game, what, whole=(), phrases=()):
        """Each text of whole must be heard as whole sentences, each of phrases anywhere;
        waits up to SPEECH_DELAY for the last of them."""
        deadline = time.monotonic() + SPEECH_DELAY
        while True:
            said = self.said()
            missing = [t for t in whole if not heard_whole(said, t)]
            missing += [t for t in phrases if not heard(said, t)]
            if not missing or time.monotonic() > deadline:
                break
            game.poll()
            time.sleep(0.1)
        for text in missing:
            problem(f"{what}: Orca did not say '{text.strip()}'")
        return not missing


def need_tools():
    """Fails without a tool the tests need; skips without the screen reader, which the test
    command installs and a package build leaves out."""
    desktop.need_tools("Xvfb", "xdotool", "xkbcomp", "import", "dbus-daemon", BUS_LAUNCHER,
                       optional=("orca", "speech-dispatcher", SPEECH_MODULE))


def start_game(desktop, program, data):
    """The session bus, the display, the accessibility bus and the game in a scratch copy of the
    data, its window given the keyboard focus, with no reader yet; returns the game's process
    and its window. The accessibility client is connected."""
    desktop.start_session_bus()
    desktop.start_display()
    desktop.start_bus()
    game_process = desktop.start_game(program, data)
    atspi_client.connect()
    window = desktop.window()
    # No window manager here: give the game the keyboard focus as one would.
    desktop.xdotool("windowfocus", "--sync", window)
    return game_process, window
