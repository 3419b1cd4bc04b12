#!/usr/bin/python3
"""Plays a few moves with the mouse while the screen reader Orca runs, and checks what it said.

    hear_game_with_orca.py PROGRAM DATA
It starts a desktop of its own (orca_desktop.py): a session bus, a virtual X server, the
accessibility bus, speech-dispatcher speaking through its `dummy` module, and Orca with settings
of its own; every home and runtime folder lies in the test's temporary folder. What Orca speaks
is read from speech-dispatcher's log.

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
  failure, other than its own misreading of the pointer (see OrcaDesktop.pointer_misses);
- Alt opens the menu bar and Escape leaves it without costing the next click;
- the error box's text is spoken for every click refused while Blue's square roams.
All failures found are listed at the end; what Orca said over each exchange and the slowest
answers are printed either way. ZUK_E2E_SPEECH_LOG=file keeps speech-dispatcher's log,
ZUK_E2E_ORCA_DEBUG=file keeps Orca's debug log (written in any case), and
ZUK_E2E_SCREENSHOT=file.png keeps a picture of the window taken in a pause while Orca reads the
game.
"""

import os
import re
import shutil
import sys
import time

sys.dont_write_bytecode = True  # the shared modules lie in the source tree: leave it as it is
from atspi_client import children, find, game_app, labelled, named, pump_events, shown_text, walk  # noqa: E402
import atspi_client  # noqa: E402
from desktop import Stop, fail  # noqa: E402
from orca_desktop import (SPEECH_DELAY, Listener, OrcaDesktop, heard, heard_in_order,  # noqa: E402
                          need_tools, problem, problems, start_game)

ANSWER_LIMIT = 0.3  # seconds a screen reader may wait for an answer from the game
TOTAL_LIMIT = 330  # seconds for the whole test, set-up included
ERROR_TEXT = "Wait for the square to stop before clicking"

Atspi = None
GLib = None
started_at = time.monotonic()


def check_time(what):
    if time.monotonic() - started_at > TOTAL_LIMIT:
        fail(f"out of time ({TOTAL_LIMIT} s) while waiting for {what}")


# --- the game on the accessibility bus ---------------------------------------------------------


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


def main():
    global Atspi, GLib
    if len(sys.argv) != 3:
        fail("usage: hear_game_with_orca.py PROGRAM DATA_FOLDER")
    program, data = map(os.path.realpath, sys.argv[1:])
    need_tools()

    desktop = OrcaDesktop("zuk-orca-")
    work = desktop.work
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
