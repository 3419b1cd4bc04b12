#!/usr/bin/python3
"""Plays a few moves with the mouse while the screen reader Orca runs, and checks what it said.

Run it inside a session bus of its own: dbus-run-session -- hear_game_with_orca.py PROGRAM DATA.
It starts a virtual X server, the accessibility bus, speech-dispatcher speaking through its
`dummy` module into an ALSA null device (so no sound card is needed), and Orca with settings of
its own; every home and runtime folder lies in the test's temporary folder. What Orca speaks is
read from speech-dispatcher's log: each text handed to the output module is exactly what a real
synthesizer would be asked to say.

The game runs in a scratch copy of the data. Three exchanges are played by clicks on Red's rack:
- every text shown on the message line, every cry, every new score and, once the roaming square
  settles, the target square's row and column (counted from 1) must be spoken;
- a click while Blue's roaming square runs raises the error box, whose text must be spoken;
- Orca's "where am I" key (keypad Enter) pressed in the pause after Blue's letter must not cost
  a move: the next click plays; the window must not change in that pause;
- meanwhile the game is asked about its message line and scores over the accessibility bus
  without pause, and every answer, also during the game's pauses, must come within 300 ms.
A player who cannot see the screen is followed too:
- Orca starts after the game, as a player switches it on later, and the game is not told to
  listen from the start: it must join the accessibility bus then, and be heard;
- with Red's rack focused, the arrow keys go over all 25 cells, each spoken with its letter, row
  and column (a row that the focus enters is read whole), none refused, and a key at the rack's edge, which moves nothing, is spoken too;
  Orca's left click (KP_Divide) on the cell reached plays that letter without Orca reporting a
  failure, other than its own misreading of the pointer (see Desktop.pointer_misses);
- Alt opens the menu bar and Escape leaves it without costing the next click;
- the error box's text is spoken for every click refused while Blue's square roams.
All failures found are listed at the end; what Orca said over each exchange and the slowest
answers are printed either way. ZUK_E2E_SPEECH_LOG=file keeps speech-dispatcher's log,
ZUK_E2E_ORCA_DEBUG=file keeps Orca's debug log (written in any case), and
ZUK_E2E_SCREENSHOT=file.png keeps a picture of the window taken in a pause while Orca reads the
game.
"""

import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # the shared module below lies in the source tree: leave it as it is
from atspi_client import children, find, game_app, pump_events, walk  # noqa: E402
import atspi_client  # noqa: E402

ANSWER_LIMIT = 0.3  # seconds a screen reader may wait for an answer from the game
SPEECH_DELAY = 6.0  # seconds allowed for Orca to speak what the game has just told it
TOTAL_LIMIT = 330  # seconds for the whole test, set-up included
ERROR_TEXT = "Wait for the square to stop before clicking"
SKIPPED = 77  # ctest's SKIP_RETURN_CODE for this test

Atspi = None
GLib = None
problems = []
started_at = time.monotonic()


class Stop(Exception):
    """A failure after which the run cannot go on."""


def fail(message):
    raise Stop(message)


def problem(message):
    """A failed check that does not stop the run, so that one run shows every fault."""
    print(f"problem: {message}", flush=True)
    problems.append(message)


def check_time(what):
    if time.monotonic() - started_at > TOTAL_LIMIT:
        fail(f"out of time ({TOTAL_LIMIT} s) while waiting for {what}")


# --- the private desktop -----------------------------------------------------------------------

ALSA_NULL = "pcm.!default { type null }\nctl.!default { type hw card 0 }\n"


class Desktop:
    """Xvfb, the accessibility bus, speech-dispatcher and Orca, with folders of their own."""

    def __init__(self, work):
        self.work = work
        self.processes = []
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "run")
        self.speech_log = os.path.join(work, "speech", "speech-dispatcher.log")
        self.speech = SpeechLog(self.speech_log)
        # Orca's debug log tells why it reported a failure; always written, kept on request.
        self.orca_debug = os.path.realpath(os.environ.get("ZUK_E2E_ORCA_DEBUG") or
                                           os.path.join(work, "orca-debug.txt"))
        config = os.path.join(home, ".config")
        for folder in (home, runtime, os.path.dirname(self.speech_log),
                       os.path.join(config, "speech-dispatcher"), os.path.join(work, "orca")):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        # ALSA reads ~/.asoundrc: the dummy module plays its sound into nothing.
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write(ALSA_NULL)
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write(f'LogLevel 5\nLogDir "{os.path.dirname(self.speech_log)}"\n'
                    'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                    'AudioOutputMethod "alsa"\n')
        self.env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config,
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime,
                        GSETTINGS_BACKEND="memory", LANG="C.UTF-8", LANGUAGE="")
        self.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # the reader must switch it on

    def start(self, args, log_name, env=None, **kwargs):
        log = open(os.path.join(self.work, log_name), "w")
        process = subprocess.Popen(args, env=env or self.env, stdout=log,
                                   stderr=subprocess.STDOUT, **kwargs)
        self.processes.append(process)
        return process

    def start_display(self):
        read_end, write_end = os.pipe()
        # -noreset: as a desktop's X server, which always has clients, it keeps the root
        # window's properties (the accessibility bus's address) when its last client leaves.
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp", "-noreset"], "xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            fail("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"
        os.environ["DISPLAY"] = self.env["DISPLAY"]

    def start_bus(self):
        """The accessibility bus and the speech server, as a desktop runs them before any
        reader starts; once."""
        if getattr(self, "bus_started", False):
            return
        self.bus_started = True
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "atspi.log")
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0"], "speechd.out")

    def start_reader(self):
        self.start_bus()
        # Orca looks for the user's other Orcas by process name across the whole machine: with
        # --replace it kills them (the user's own screen reader, or this test running in another
        # build), without it it will not start beside one. This one lives on buses of its own, so
        # it runs under the interpreter's name, which no Orca looks for, and its own search
        # (pgrep) finds nothing.
        stub = os.path.join(self.work, "bin", "pgrep")
        os.makedirs(os.path.dirname(stub), exist_ok=True)
        with open(stub, "w") as f:
            f.write("#!/bin/sh\nexit 1\n")
        os.chmod(stub, 0o755)
        env = dict(self.env, PATH=os.path.dirname(stub) + os.pathsep + self.env["PATH"])
        orca = [sys.executable, shutil.which("orca"), "--user-prefs",
                os.path.join(self.work, "orca")]
        orca.append("--debug-file=" + self.orca_debug)
        self.start(orca, "orca.log", env=env)
        deadline = time.monotonic() + 60
        while not any("screen reader on" in u.lower() for u in self.speech.read()):
            if time.monotonic() > deadline:
                fail("Orca did not say that it is on within 60 s; its output:\n" +
                     open(os.path.join(self.work, "orca.log")).read()[-2000:])
            for process in self.processes:
                if process.poll() is not None:
                    program = process.args[1 if process.args[0] == sys.executable else 0]
                    fail(f"{os.path.basename(program)} ended with status {process.returncode}")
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

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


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


# --- the game on the accessibility bus ---------------------------------------------------------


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


class Timing:
    """Every answer the game gave, by what the message line showed when it was asked."""

    def __init__(self):
        self.slowest = []  # the five slowest: (seconds, what, message line then)
        self.count = 0
        self.late = 0
        self.in_blue_pause = []

    def ask(self, what, call, during):
        began = time.monotonic()
        try:
            answer = call()
        except GLib.Error as error:
            answer, what = None, f"{what} (no answer: {error.message})"
        took = time.monotonic() - began
        self.count += 1
        self.late += took > ANSWER_LIMIT
        self.slowest.append((took, what, during))
        self.slowest.sort(reverse=True)
        del self.slowest[5:]
        if during.strip().startswith("Blue played"):
            # Shown through the game's longest pause, a second, and Red's roaming square.
            self.in_blue_pause.append(took)
        return answer

    def check(self):
        if not self.in_blue_pause:
            problem("no question reached the game while Blue's letter was shown")
        if self.late:
            took, what, during = self.slowest[0]
            problem(f"{self.late} of {self.count} answers came later than "
                    f"{ANSWER_LIMIT * 1000:.0f} ms; the slowest took {took * 1000:.0f} ms, for "
                    f"{what} while the message line read '{during}'")

    def summary(self):
        lines = [f"slowest of the game's {self.count} answers:"]
        for took, what, during in self.slowest:
            lines.append(f"    {took * 1000:6.1f} ms for {what} while the message line read "
                         f"'{during}'")
        if self.in_blue_pause:
            lines.append(f"slowest of {len(self.in_blue_pause)} answers while Blue's letter "
                         f"was shown (its 1 s pause and Red's roaming square): "
                         f"{max(self.in_blue_pause) * 1000:.1f} ms")
        return "\n".join(lines)


class Game:
    def __init__(self, desktop, app):
        self.desktop = desktop
        self.app = app
        self.board = named(app, "Board")
        self.red = named(app, "Red's rack")
        self.message_label = labelled(app, "Message line")
        self.score_labels = {who: labelled(app, f"{who}'s score") for who in ("Red", "Blue")}
        self.cry_label = labelled(app, "Cry")
        self.cry = None
        self.timing = Timing()
        self.message = shown_text(self.message_label.get_name(), "Message line")
        self.scores = {who: self.read_score(who) for who in self.score_labels}
        self.shown = [self.message]  # message line texts and cries, in order, since the mark
        self.new_scores = []
        # Rack cells never move: their centres are taken once, while the game is idle.
        self.rack_centres = []
        for index in range(25):
            box = self.red.get_accessible_at(index // 5, index % 5).get_extents(
                Atspi.CoordType.SCREEN)
            self.rack_centres.append((box.x + box.width // 2, box.y + box.height // 2))

    def read_score(self, who):
        text = shown_text(self.score_labels[who].get_name(), f"{who}'s score")
        return int(text) if text.isdigit() else None

    def poll(self):
        """One round of questions, each timed; records what changed."""
        pump_events()
        text = self.timing.ask("the message line's name", self.message_label.get_name,
                               self.message)
        if text is not None:
            text = shown_text(text, "Message line")
            if text != self.message:
                self.message = text
                self.shown.append(text)
        for who, label in self.score_labels.items():
            name = self.timing.ask(f"{who}'s score", label.get_name, self.message)
            if name is None:
                continue
            value = shown_text(name, f"{who}'s score")
            if value.isdigit() and int(value) != self.scores[who]:
                self.scores[who] = int(value)
                self.new_scores.append((who, int(value)))

        states = self.timing.ask("the cry's state", self.cry_label.get_state_set, self.message)
        if states is not None:
            cry = None
            if states.contains(Atspi.StateType.SHOWING):
                cry = self.timing.ask("the cry", self.cry_label.get_name, self.message)
                cry = cry and shown_text(cry, "Cry")
            if cry != self.cry:
                self.cry = cry
                if cry:
                    self.shown.append(cry)

    def watch(self, what, seconds, done):
        """Polls until done() holds; fails naming what was awaited."""
        deadline = time.monotonic() + seconds
        while not done():
            check_time(what)
            if time.monotonic() > deadline:
                fail(f"timed out after {seconds} s waiting for {what} (message line: "
                     f"'{self.message}')")
            self.poll()
            time.sleep(0.03)

    def mark(self):
        self.shown = [self.message]
        self.new_scores = []

    def click_rack(self, index):
        x, y = self.rack_centres[index]
        self.desktop.xdotool("mousemove", "--sync", x, y, "click", "1")

    def rack_letter(self, index):
        return self.red.get_accessible_at(index // 5, index % 5).get_name()

    def target(self):
        """Row and column of the one board square reported selected, read while idle."""
        chosen = [(row, col) for row in range(10) for col in range(10)
                  if self.board.get_accessible_at(row, col).get_state_set().contains(
                      Atspi.StateType.SELECTED)]
        if len(chosen) != 1:
            fail(f"the board reports {len(chosen)} squares selected, not one")
        return chosen[0]

    def focused(self):
        """The name of what has the keyboard focus; the window must be the active one, or keys
        would go nowhere."""
        frame = find(self.app, lambda n: n.get_role() == Atspi.Role.FRAME)
        if not frame.get_state_set().contains(Atspi.StateType.ACTIVE):
            fail("the game window is not the active window")
        node = find(frame, lambda n: n.get_state_set().contains(Atspi.StateType.FOCUSED))
        if node is None or not node.get_name():
            fail("nothing named has the keyboard focus in the game window")
        return node.get_name()

    def error_box(self):
        """A shown window of the game other than its main window and all the text in it, or
        None and None."""
        for window in children(self.app):
            if window.get_name() == "  ZUK !!" or not window.get_state_set().contains(
                    Atspi.StateType.SHOWING):
                continue
            return window, " ".join(n.get_name() for n in walk(window) if n.get_name())
        return None, None


# --- the checks --------------------------------------------------------------------------------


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


def wait_first_roaming(game):
    """Before the first move nothing on the message line tells that the square settled: wait
    until the board's selection has not changed for 1.5 s, which the 250 ms steps of the
    roaming square never allow while it runs."""
    changes = []
    listener = Atspi.EventListener.new(lambda event: changes.append(time.monotonic()))
    listener.register("object:state-changed:selected")
    since = time.monotonic()
    game.watch("the first roaming square to settle", 60,
               lambda: time.monotonic() - max(changes + [since]) >= 1.5)
    listener.deregister("object:state-changed:selected")


def play_exchange(game, listener, index, during_blue=None, click=None):
    """Clicks rack cell index while Red may move (with click(index) when given) and follows the
    exchange to Red's next turn; during_blue() runs once when the message line says Blue's
    turn."""
    letter = game.rack_letter(index)
    game.mark()
    listener.mark()
    (click or game.click_rack)(index)
    game.watch(f"the click on Red's '{letter}' to start a move", 10,
               lambda: "Blue turn" in game.message)
    if during_blue is not None:
        during_blue()
    game.watch("Red's next turn", 60, lambda: game.message == "Your turn - click a letter"
               and any(t.strip().startswith("Blue played") for t in game.shown))
    if game.rack_letter(index) != "empty":
        problem(f"Red's '{letter}' is still in the rack after the move")
    row, col = game.target()
    # The first text was shown, and heard, before the click.
    shown = whole_texts([t for t in game.shown[1:] if t.strip()])
    listener.expect(game, f"exchange with Red's '{letter}'", shown,
                    [f"row {row + 1} column {col + 1}"])
    for who, score in game.new_scores:
        if not heard(listener.said(), f"score {score}"):
            problem(f"exchange with Red's '{letter}': Orca did not say {who}'s new score "
                    f"{score}")
    excerpt = listener.said()
    listener.excerpts.append((letter, shown, excerpt))
    return excerpt


def whole_texts(shown):
    """The texts shown without the lists of found words still growing: the words a move finds
    are shown one more at a time, and only the whole list is spoken. The cry may be recorded
    between two steps of a list, so a step is known by any later text that goes on from it."""
    return [t for i, t in enumerate(shown)
            if not any(later.strip().startswith(t.strip() + " ") for later in shown[i + 1:])]


# --- a player who cannot see the screen --------------------------------------------------------


def review_rack_by_keys(game, listener):
    """With the rack focused, the arrow keys go over all 25 of its cells while Orca runs: each
    is spoken with its letter, row and column (Down, entering a row, with the whole row and its
    number), and no key is refused."""
    for _ in range(4):
        if game.focused() == "Red's rack":
            break
        game.desktop.key("Tab")
        game.poll()
    else:
        fail("Tab does not reach Red's rack")
    game.mark()
    reached = set()
    keys = ["Home"]
    for row in range(5):
        for step in range(5):
            col = step if row % 2 == 0 else 4 - step
            letter = game.rack_letter(row * 5 + col)
            key_listener = Listener(listener.desktop)
            key_listener.mark()
            game.desktop.key(keys[-1])
            what = f"the arrow key {keys[-1]} to rack row {row + 1}, column {col + 1}"
            if keys[-1] != "Down":
                expected = [letter, f"row {row + 1} column {col + 1}"]
            else:
                # Entering a row, Orca reads all of it, and with it a place: the cell's own
                # (Orca 43), each cell's (Orca 48) or the row's first cell's (Orca 51).
                expected = [f"row {row + 1} column"]
            if key_listener.expect(game, what, phrases=expected) and (
                    keys[-1] != "Down" or row_heard(game, key_listener, what, row)):
                reached.add((row, col))
            keys.append("Right" if row % 2 == 0 else "Left")
        keys[-1] = "Down"
    if len(reached) != 25:
        problem(f"the arrow keys reached {len(reached)} of the rack's 25 cells with Orca")
    # At row 5, column 5 End moves nothing: the player still hears where the focus stays.
    edge_listener = Listener(listener.desktop)
    edge_listener.mark()
    game.desktop.key("End")
    edge_listener.expect(game, "End at the rack's edge, row 5, column 5",
                         phrases=[game.rack_letter(24), "row 5 column 5"])
    if any("Use mouse to click" in t for t in game.shown):
        problem("an arrow key in the rack was refused while Orca ran")


def row_heard(game, listener, what, row):
    """Whether the rack's row was read whole, its letters in order."""
    letters = [game.rack_letter(row * 5 + col) for col in range(5)]
    deadline = time.monotonic() + SPEECH_DELAY
    while not heard_in_order(listener.said(), letters):
        if time.monotonic() > deadline:
            problem(f"{what}: Orca did not read the row {' '.join(letters)}; it said "
                    f"{listener.said()}")
            return False
        game.poll()
        time.sleep(0.1)
    return True


def orca_clicks_focused_cell(game, listener):
    """Returns a click made by Orca's left-click command (KP_Divide) on the rack cell that has
    the focus, as a player clicks the letter the arrow keys reached; Orca must find it at once."""

    def click(index):
        focused = game.red.get_accessible_at(index // 5, index % 5)
        if not focused.get_state_set().contains(Atspi.StateType.FOCUSED):
            problem(f"rack cell {index} does not have the focus for Orca's click; clicked "
                    "with the mouse instead")
            game.click_rack(index)
            return
        click_listener = Listener(listener.desktop)
        click_listener.mark()
        misses = game.desktop.pointer_misses()
        game.desktop.key("KP_Divide")
        game.watch("Orca's click on the focused rack cell to start a move", 10,
                   lambda: "Blue turn" in game.message)
        if not heard(click_listener.said(), "Could not find current location"):
            return
        if game.desktop.pointer_misses() > misses:
            print("note: Orca's click played the letter, then Orca said 'Could not find current "
                  "location': it read the pointer before the X server had moved it")
        else:
            problem("Orca's click on the focused rack letter played it but Orca reported "
                    "'Could not find current location'")

    return click


def menu_by_alt(game, listener):
    """Alt opens the menu bar and Escape leaves it: neither is a key pressed in the window."""
    game.mark()
    menu_listener = Listener(listener.desktop)
    menu_listener.mark()
    game.desktop.key("alt")
    menu_listener.expect(game, "Alt on the game window", phrases=["File"])
    game.desktop.key("Escape")
    game.poll()
    if any("Use mouse to click" in t for t in game.shown):
        problem("Alt or Escape in the menu bar was refused as a key in the window")


def refused_click(game, listener, index):
    """A click on Red's rack while Blue's roaming square runs: the error box opens and its text
    is spoken; the box is then closed with its button. Its speech is followed from the click on
    by a listener of its own: the exchange's listener must still hear the whole exchange."""
    box_listener = Listener(listener.desktop)
    box_listener.mark()
    game.click_rack(index)
    box = {}

    def opened():
        box["window"], box["text"] = game.error_box()
        return box["window"] is not None or "Blue turn" not in game.message

    game.watch("the error box after a click during the roaming square", 15, opened)
    if box["window"] is None:
        # Blue's square roams for 2.5 s; slow answers can make the click come too late.
        problem("no error box opened after a click during Blue's turn; the message line went "
                f"on to '{game.message}'")
        return []
    if ERROR_TEXT not in box["text"]:
        problem(f"the box that opened reads '{box['text']}'")
    box_listener.expect(game, "the error box", [ERROR_TEXT])
    refusal = box_listener.said()
    button = find(box["window"], lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON)
    if button is None:
        fail("the error box has no button on the accessibility bus")
    extents = button.get_extents(Atspi.CoordType.SCREEN)
    game.desktop.xdotool("mousemove", "--sync", extents.x + extents.width // 2,
                         extents.y + extents.height // 2, "click", "1")
    game.watch("the error box to close", 15, lambda: game.error_box()[0] is None)
    game.desktop.xdotool("windowfocus", "--sync", game.window)
    return refusal


def need_tools():
    """Stops unless run in a session bus of its own with every tool installed; skips without
    the screen reader."""
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        fail("run inside a session bus of its own: dbus-run-session -- " + sys.argv[0])
    for tool in ("Xvfb", "xdotool", "import", "/usr/libexec/at-spi-bus-launcher"):
        if shutil.which(tool) is None and not os.access(tool, os.X_OK):
            fail(f"{tool} is not installed")
    # The test command installs the screen reader; a build without it (a package build) skips.
    for tool in ("orca", "speech-dispatcher", "/usr/lib/speech-dispatcher-modules/sd_dummy"):
        if shutil.which(tool) is None and not os.access(tool, os.X_OK):
            print(f"SKIP: {tool} is not installed")
            sys.exit(SKIPPED)


def start_game(desktop, program, data):
    """The display, the accessibility bus and the game in a scratch copy of the data, its
    window given the keyboard focus, with no reader yet; returns the game's process and its
    window. The accessibility client is connected."""
    desktop.start_display()
    desktop.start_bus()
    game_folder = os.path.join(desktop.work, "game")
    os.mkdir(game_folder)
    for name in ["L3.wri", "L4.wri", "L5.wri", "L6.wri", "L7.wri", "ZukHelp"]:
        shutil.copy(os.path.join(data, name), game_folder)
    with open(os.path.join(game_folder, "sta.dat"), "w") as f:
        f.write("0/" * 18)
    desktop.env["QT_QPA_PLATFORM"] = "xcb"
    game_process = desktop.start([program], "game.log", cwd=game_folder)
    atspi_client.connect()
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^  ZUK !!$"], env=desktop.env, capture_output=True, text=True,
                            timeout=60).stdout.split()
    if not window:
        fail("the game window did not appear")
    # No window manager here: give the game the keyboard focus as one would.
    desktop.xdotool("windowfocus", "--sync", window[0])
    return game_process, window[0]


def main():
    global Atspi, GLib
    if len(sys.argv) != 3:
        fail("usage: hear_game_with_orca.py PROGRAM DATA_FOLDER")
    program, data = map(os.path.realpath, sys.argv[1:])
    need_tools()

    work = tempfile.mkdtemp(prefix="zuk-orca-")
    desktop = Desktop(work)
    keep = os.environ.get("ZUK_E2E_SPEECH_LOG")
    game = listener = None
    refusal = []
    try:
        game_process, window = start_game(desktop, program, data)
        Atspi, GLib = atspi_client.Atspi, atspi_client.GLib
        # The reader starts after the game, as a player switches it on with the desktop's
        # shortcut: the game must notice it without being told to listen from the start.
        desktop.start_reader()
        deadline = time.monotonic() + 60
        app = None
        while app is None:
            if time.monotonic() > deadline:
                fail("the game did not appear on the accessibility bus")
            if game_process.poll() is not None:
                fail(f"the game ended with status {game_process.returncode}")
            app = game_app()
            time.sleep(0.2)
        game = Game(desktop, app)
        game.window = window
        listener = Listener(desktop)

        wait_first_roaming(game)
        listener.since = 0
        row, col = game.target()
        listener.expect(game, "the first roaming square", [game.message],
                        [f"row {row + 1} column {col + 1}"])

        review_rack_by_keys(game, listener)
        # 1: a move, and a click while Blue's square roams.
        play_exchange(game, listener, 24,
                      lambda: refusal.extend(refused_click(game, listener, 1)),
                      orca_clicks_focused_cell(game, listener))
        # 2: a move with Orca's "where am I" pressed in the middle of Blue's turn.

        focused = game.focused()

        def where_am_i():
            game.watch("Blue's letter", 60, lambda: game.message.strip().startswith(
                "Blue played"))
            # The game now pauses for a second; it answers the bus but repaints nothing.
            began = time.monotonic()
            before = desktop.grab(game.window)
            after_key = Listener(desktop)
            after_key.mark()
            desktop.key("KP_Enter")
            game.poll()
            after = desktop.grab(game.window, os.environ.get("ZUK_E2E_SCREENSHOT"))
            took = time.monotonic() - began
            if took > 0.8:
                print(f"screen not compared: the two pictures took {took:.1f} s, too long for "
                      "the pause")
            elif before != after:
                problem("the window changed during the pause after Blue's letter")
            else:
                print(f"the window stayed the same over {took:.2f} s of the pause after Blue's "
                      "letter, questions answered and the key pressed")
            # Orca answers its key by saying what has the focus.
            after_key.expect(game, "Orca's 'where am I' key", phrases=[focused])

        play_exchange(game, listener, 2, where_am_i)
        if "Use mouse to click" in game.shown:
            problem("Orca's 'where am I' key reached the game")
        # 3: the next click must play, also after the menu was opened by Alt; every click while
        # Blue's square roams has its box heard.
        menu_by_alt(game, listener)
        play_exchange(game, listener, 3,
                      lambda: refusal.extend(refused_click(game, listener, 4)))
        if game_process.poll() is not None:
            problem(f"the game ended with status {game_process.returncode}")
        with open(os.path.join(work, "game.log"), errors="replace") as f:
            faults = [line for line in f
                      if re.search(r"ERROR: [A-Za-z]+Sanitizer|runtime error:", line)]
        if faults:
            problem("the sanitizers reported a fault: " + "".join(faults))
    except Stop as stop:
        problems.append(str(stop))
    finally:
        desktop.stop()
        if keep and os.path.exists(desktop.speech_log):
            shutil.copy(desktop.speech_log, keep)
        shutil.rmtree(work, ignore_errors=True)
    report(game, listener, refusal)


def report(game, listener, refusal):
    if listener is not None:
        for letter, shown, excerpt in listener.excerpts:
            print(f"--- exchange with Red's '{letter}'; message line: "
                  f"{[t.strip() for t in shown]}")
            for utterance in excerpt:
                print(f"    Orca: {utterance}")
    if refusal:
        print("--- the refused click:")
        for utterance in refusal:
            print(f"    Orca: {utterance}")
    if game is not None:
        game.timing.check()
        print(game.timing.summary())
    if problems:
        print(f"FAIL: {len(problems)} checks failed:\n  " + "\n  ".join(problems), flush=True)
        sys.exit(1)
    print("PASS: Orca spoke every message, score, target and the error box; the next click "
          f"after its key played; every answer came within {ANSWER_LIMIT * 1000:.0f} ms")


if __name__ == "__main__":
    try:
        main()
    except Stop as stop:
        print(f"FAIL: {stop}", flush=True)
        sys.exit(1)
