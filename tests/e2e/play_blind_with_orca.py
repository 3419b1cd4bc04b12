#!/usr/bin/python3
"""Plays one whole game as a player who cannot see the screen, from Orca's speech alone.

    play_blind_with_orca.py PROGRAM DATA [TRANSCRIPT.json]
The private desktop of orca_desktop.py is set up (a session bus, Xvfb, the accessibility bus,
speech-dispatcher's dummy module logging what it is asked to say, and Orca started after the
game). Every decision is taken from that speech, never from the accessibility bus or the
pixels; the bus is asked only at the end, to check that the game really ended.

Each of Red's moves: wait for the spoken target square ("Next letter: row 6, column 2; left W,
right E, ..."); the first time, put the focus on Red's rack (Tab until "Red's rack" is heard)
and read it with Home and Down (Orca speaks a whole row when the focus enters it, then the
cell's row and column); move to the chosen letter with the arrow keys, Home and End; play it
with Orca's left click (KP_Divide); the move counts as played once "Blue turn" is heard.
The letter is chosen by a simple rule from what was heard, among the rack letters remembered:
- on a bonus square, a consonant (it earns 7 rather than 5);
- with letters heard on both sides of the square (left and right, or above and below), a
  letter that makes a word of three with them, read either way (the game's 3-letter list
  stands for the player's vocabulary);
- else a vowel if the letters around are consonants, a consonant if they are vowels;
- else, or if none of that kind is left, any letter;
and of the letters that fit, the one fewest keys away from the cell last heard.
Refusals are handled from their speech: the error box (closed with Return once its button is
heard), a blank cell (another letter is chosen). Blue's moves are followed by listening, up to
the spoken end ("Red Wins", "Blue Wins" or "TIE").

On the way the player tries what plays nothing, each of which must be answered in words (their
keys are kept apart from the moves' keys): in the second move Orca's "where am I" (KP_Enter) on
the chosen letter, which must name it and its place, then Return, which is refused, and the
click after it, which must play; during the exchange it starts a click on a rack letter, which
must say why it plays nothing; before the third move F10 and the arrow keys through the menus,
each item heard as it is reached (the disabled ones as unavailable), About and Statistics opened
with Return only once their item was heard, and read whole as they open.

Printed at the end: per move the keys pressed and what was heard at each kind of step; the keys
per move (median, range, total); a summary of what was heard by kind; how often Orca said
"Could not find current location", and how often Orca's debug log says why (its own check
found the pointer unmoved: see OrcaDesktop.pointer_misses). TRANSCRIPT.json keeps all of it.
ZUK_E2E_SPEECH_LOG=file keeps speech-dispatcher's log and ZUK_E2E_ORCA_DEBUG=file Orca's.
"""

import json
import os
import re
import shutil
import statistics
import sys
import time

sys.dont_write_bytecode = True  # the shared modules lie in the source tree: leave it as it is
import atspi_client  # noqa: E402
from atspi_client import labelled, shown_text  # noqa: E402
from desktop import Stop, fail  # noqa: E402
from orca_desktop import Listener, OrcaDesktop, need_tools, start_game  # noqa: E402

KEY_SPEECH_WAIT = 10.0  # seconds for Orca to speak the cell a key reached
SILENCE = 8.0  # seconds without a word after which a key is taken to have said nothing
CLICK_WAIT = 20.0  # seconds for a click's result to be spoken
TURN_WAIT = 120.0  # seconds for Blue's move and Red's roaming square
GAME_LIMIT = 30 * 60  # seconds for the whole game, set-up included
KEYS_PER_MOVE_LIMIT = 40  # a move that takes more keys is stuck
NOT_FOUND = "Could not find current location"
TRIAL_MOVE = 2  # the move in which the keys and clicks that play nothing are tried
MENU_MOVE = 3  # the menus are walked before this move

# Orca names a cell's place after its letter; the game says both at once where Orca is silent.
CELL_PLACE = re.compile(r"^(?:([A-Z]|empty), )?row (\d+), column (\d+)\.?$")
CELL_TEXT = re.compile(r"^([A-Z]|empty|blank)\.?$")
# Orca 51 no longer ends an utterance with a full stop.
TARGET = re.compile(r"Next letter: row (\d+), column (\d+)(, bonus square)?(?:; (.*?))?(?:\. |\.?$)")
NEIGHBOUR = re.compile(r"(left|right|above|below) ([A-Z]|empty|bonus square)\b")
# "TIE!!!", not the word TIE that a move may find.
END = re.compile(r"\b(Red Wins|Blue Wins)\b|\bTIE!")
VOWELS = set("AEIOU")

# What Orca says, sorted into the kinds of step a player goes through.
KINDS = [
    ("click failure", lambda u: NOT_FOUND.lower() in u.lower()),
    ("end", lambda u: END.search(u)),
    ("target", lambda u: u.startswith("Next letter:") or "Your turn" in u),
    ("refusal", lambda u: any(t in u for t in ("Wait for the square", "OK push button",
                                                "blank square", "Use mouse to click",
                                                "Click left side", "alert"))),
    ("focus", lambda u: u.startswith(("Red's rack", "Blue's rack", "table", "ZUK !! frame"))
     or re.fullmatch(r"column \d of 5 row \d of 5\.", u)),
    ("Red's words and score", lambda u: "Red's score" in u),
    ("Blue's words and score", lambda u: "Blue's score" in u),
    ("Blue's move", lambda u: u.startswith("Blue")),
    ("cell review", lambda u: CELL_PLACE.match(u) or CELL_TEXT.match(u)),
    ("cry", lambda u: u.rstrip(".") in ("YES !!", "ZUK !!")),
    ("key echo", lambda u: re.fullmatch(r"[a-z ]+", u) is not None),
]


def kind_of(utterance):
    return next((kind for kind, test in KINDS if test(utterance)), "other")


class Ear:
    """Orca's speech as the player follows it: what was said since a mark, waited for."""

    def __init__(self, desktop, started):
        self.listener = Listener(desktop)
        self.started = started

    def mark(self):
        self.listener.mark()

    def said(self):
        return self.listener.said()

    def settle(self, quiet=0.4, longest=3.0):
        """What was said since the mark, once nothing more came for quiet seconds."""
        deadline = time.monotonic() + longest
        said = self.said()
        while time.monotonic() < deadline:
            time.sleep(quiet)
            if len(self.said()) == len(said):
                break
            said = self.said()
        return said

    def wait(self, what, seconds, found, silence_ends=False):
        """Waits until found(utterances since the mark) gives something, and returns it; if
        nothing comes in time, fails, or returns None when silence_ends."""
        deadline = time.monotonic() + seconds
        while True:
            result = found(self.said())
            if result:
                return result
            if time.monotonic() - self.started > GAME_LIMIT:
                fail(f"out of time ({GAME_LIMIT} s) waiting for {what}")
            if time.monotonic() > deadline:
                if silence_ends:
                    return None
                fail(f"Orca said nothing of {what} within {seconds:.0f} s; last heard: "
                     f"{self.said()[-6:]}")
            time.sleep(0.05)


def first(pattern_or_test):
    """A finder for Ear.wait: the first utterance that matches."""
    test = (pattern_or_test if callable(pattern_or_test)
            else lambda u: re.search(pattern_or_test, u))
    return lambda said: next((u for u in said if test(u)), None)


class Move:
    """One of Red's moves as it went: the keys pressed and everything heard, in order."""

    def __init__(self, number):
        self.number = number
        self.keys = []
        self.start = 0  # the index of the move's first utterance in the speech log
        self.heard = []  # (kind, utterance)
        self.letter = None
        self.cell = None
        self.target = None
        self.rule = None
        self.seconds = 0.0
        self.pointer_misses = 0  # Orca's notes that the pointer had not moved after its click

    def hear(self, utterances):
        self.heard = [(kind_of(u), u) for u in utterances]

    def said(self, kind):
        return [u for k, u in self.heard if k == kind]

    def as_dict(self):
        return {"move": self.number, "target": self.target, "letter": self.letter,
                "rack cell": self.cell, "rule": self.rule, "keys": self.keys,
                "pointer misses": self.pointer_misses,
                "seconds": round(self.seconds, 1), "heard": self.heard}


class Player:
    def __init__(self, desktop, started, vocabulary, window):
        self.desktop = desktop
        self.window = window
        self.ear = Ear(desktop, started)
        self.vocabulary = vocabulary
        self.rack = {}  # (row, column) counted from 1 -> the letter heard, or "empty"
        self.at = None  # the rack cell last heard, None when not known
        self.rack_focused = False
        self.moves = []
        self.before_first = []  # heard before the first move
        self.refusals = 0
        self.silent_keys = 0
        self.move = None
        self.ending = []
        self.trials = []  # what was tried beside the moves: its keys and what each was answered

    # --- trials ------------------------------------------------------------------------------

    def trial(self, name):
        self.trials.append({"trial": name, "move": self.move.number, "steps": []})
        return self.trials[-1]

    def try_key(self, trial, key, quiet=0.6):
        """A key pressed for a trial, not counted for the move; returns what it was answered."""
        self.ear.mark()
        self.desktop.key(key)
        self.ear.wait(f"an answer to {key}", SILENCE, lambda s: s or None, silence_ends=True)
        said = self.ear.settle(quiet=quiet, longest=4.0)
        trial["steps"].append({"key": key, "heard": said})
        return said

    def refocus(self):
        """No window manager here: the game's window gets the keyboard back as one gives it
        when a window closes."""
        self.desktop.xdotool("windowfocus", "--sync", self.window)
        time.sleep(0.5)

    def check_trial(self, trial, ok, what):
        trial["passed"] = bool(ok)
        if not ok:
            trial["failure"] = what

    def where_am_i(self, cell):
        """Orca's "where am I" on the rack cell reached: the letter and its place are said."""
        trial = self.trial("where am I in the rack")
        said = " ".join(self.try_key(trial, "KP_Enter"))
        letter = self.rack[cell]
        self.check_trial(trial, re.search(rf"\b{letter}\b", said)
                         and f"row {cell[0]}" in said and f"column {cell[1]}" in said,
                         f"'where am I' on {letter} at row {cell[0]}, column {cell[1]} said "
                         f"'{said}'")

    def return_then_click(self):
        """Return is refused in words, and the click after it plays."""
        trial = self.trial("Return in the rack, then a click")
        said = self.try_key(trial, "Return")
        refused = any("Use mouse to click" in u for u in said)
        outcome = self.click(trial)
        trial["click"] = outcome
        self.check_trial(trial, refused and outcome == "played",
                         f"Return was answered {said}; the click after it: {outcome}")
        return outcome

    def click_during_exchange(self, cell):
        """Right after a move was heard played, while the exchange it started runs, Orca's
        focus goes to a rack letter (the rack has no current cell while the exchange runs, so
        the keys start from its first row) and its click plays nothing: it is answered, with
        why the turn's rules pass it over, or with the box that refuses a click while the
        square roams. The focus stays with the game on the cell played."""
        trial = self.trial("a click during the exchange")
        for _ in range(6):
            said = self.try_key(trial, "Right", quiet=0.3)
            places = [m for m in map(CELL_PLACE.match, said) if m]
            at = (int(places[-1].group(2)), int(places[-1].group(3))) if places else None
            if at and at != cell and self.rack.get(at, "empty") != "empty":
                break
        self.ear.mark()
        self.desktop.key("KP_Divide")
        answer = first(lambda u: "Not played" in u or "Wait for the square" in u)
        said = self.ear.wait("the answer to a click during the exchange", CLICK_WAIT, answer,
                             silence_ends=True)
        trial["steps"].append({"key": "KP_Divide", "heard": self.ear.settle()})
        if said and "Wait for the square" in said:
            trial["answered by"] = "the box of the roaming square"
            self.ear.wait("the error box's button", KEY_SPEECH_WAIT,
                          first(lambda u: "push button" in u))
            self.try_key(trial, "Return")
            self.refocus()
            self.at = None
        else:
            trial["answered by"] = "the turn's rules" if said else "nothing"
            self.at = cell
        self.check_trial(trial, said, f"the click was answered {trial['steps'][-1]['heard']}")

    def walk_menus(self):
        """F10, then the arrow keys through the menus; About and Statistics opened with Return
        once heard, read as they open, and closed with Escape."""
        trial = self.trial("menus from F10, About and Statistics")
        heard = {}
        for key in ("F10", "Right", "Down", "Down", "Down", "Right", "Down"):
            heard.setdefault(key, []).append(" ".join(self.try_key(trial, key)))
        walked = [step["heard"] for step in trial["steps"]]
        last = " ".join(walked[-1])
        about = stats = []
        if "About" in last:
            about = self.try_key(trial, "Return", quiet=1.5)
            self.try_key(trial, "Escape")
            self.refocus()
        for key in ("F10", "Right", "Right", "Down", "Down", "Down"):
            self.try_key(trial, key)
        last = " ".join(trial["steps"][-1]["heard"])
        if "Statistics" in last:
            stats = self.try_key(trial, "Return", quiet=1.5)
        self.try_key(trial, "Escape")
        self.refocus()
        self.at = None
        expected = [("F10", "File"), ("Right", "Options"), ("Down", "Difficulty"),
                    ("Down", "Look up word"), ("Down", "No bonus squares"), ("Right", "Instructions"),
                    ("Down", "About")]
        missing = [f"{key}: {text}" for (key, text), said in zip(expected, walked)
                   if text not in " ".join(said)]
        unavailable = [i for i in (2, 4) if "grayed" not in " ".join(walked[i]).lower()
                       and "unavailable" not in " ".join(walked[i]).lower()]
        about, stats = " ".join(about), " ".join(stats)
        content = [t for t in ("Zuk developers", "MIT License", "zuk-game@example.org")
                   if t not in about]
        content += [t for t in ("Hard, no bonus squares: high score", "Easy, with bonus squares",
                                "All games: high score") if t not in stats]
        if stats and stats.find("All games") < stats.find("Easy, with bonus squares"):
            content.append("All games last")
        self.check_trial(trial, not missing and not unavailable and not content,
                         f"menu items not heard: {missing}; disabled items not said to be "
                         f"unavailable: {unavailable}; window texts not heard: {content}")

    # --- keys --------------------------------------------------------------------------------

    def press(self, key):
        """Presses a key, counted for the move, and listens from then on."""
        self.move.keys.append(key)
        self.ear.mark()
        self.desktop.key(key)

    def press_in_rack(self, key):
        """A key that moves over the rack: waits for a cell's row and column, and remembers the
        letter or the whole row heard with it. A key not heard in time (its speech late on a
        busy machine, or a key at an edge that the window leaves unsaid) is followed by Orca's
        "where am I", which tells where the focus is.
        Entering a row, Orca reads all of it, and with it the focused cell's place (Orca 43),
        every cell's (Orca 48) or only the first cell's (Orca 51): there the player knows the
        column from the key, as Up and Down keep it."""
        column = self.at[1] if self.at and key in ("Up", "Down") else None
        self.press(key)
        spoken = lambda s: s if any(CELL_PLACE.match(u) for u in s) else None  # noqa: E731
        said = self.ear.wait(f"the rack cell after {key}", SILENCE, spoken, silence_ends=True)
        if said is None:
            self.silent_keys += 1
            column = None
            self.press("KP_Enter")
            said = self.ear.wait("the rack cell by 'where am I'", KEY_SPEECH_WAIT, spoken)
        said = self.ear.settle()  # the rest of a row read out
        cells = [m for m in map(CELL_PLACE.match, said) if m]
        named, row, col = cells[-1].groups()
        row, col = int(row), column or int(cells[-1].group(3))
        texts = []  # the cells' letters, "empty" or "blank", in the order heard
        for u in said:
            text, place = CELL_TEXT.match(u), CELL_PLACE.match(u)
            if text or (place and place.group(1)):
                texts.append((text or place).group(1))
        if len(texts) == 5:  # the focus entered the row
            for c, text in enumerate(texts, 1):
                self.rack[(row, c)] = "empty" if text == "blank" else text
        elif texts:
            self.rack[(row, col)] = "empty" if texts[-1] == "blank" else texts[-1]
        self.at = (row, col)
        if any(u.startswith("Red's rack") for u in said):
            self.rack_focused = True

    def focus_rack(self):
        for _ in range(8):
            if self.rack_focused:
                return
            self.press("Tab")
            self.ear.wait("the focus after Tab", KEY_SPEECH_WAIT, lambda s: s or None)
            time.sleep(0.5)
            said = self.ear.said()
            self.rack_focused = any(u.startswith("Red's rack") for u in said)
        fail("Tab never brought the focus to Red's rack")

    def read_rack(self):
        """Home then Down: Orca reads each row as the focus enters it."""
        self.press_in_rack("Home")
        for _ in range(4):
            self.press_in_rack("Down")
        unknown = [cell for cell in self.cells() if cell not in self.rack]
        if unknown:
            fail(f"the rack was read but {len(unknown)} cells were not heard")

    @staticmethod
    def cells():
        return [(r, c) for r in range(1, 6) for c in range(1, 6)]

    def go_to(self, cell):
        """Arrow keys (Home and End where shorter) until Orca says the cell's place."""
        while self.at != cell:
            if len(self.move.keys) > KEYS_PER_MOVE_LIMIT:
                fail(f"move {self.move.number}: {KEYS_PER_MOVE_LIMIT} keys did not reach "
                     f"rack row {cell[0]}, column {cell[1]}")
            if self.at is None:  # not known since a refusal: start from the row's first cell
                self.press_in_rack("Home")
                continue
            row, col = self.at
            if row != cell[0]:
                key = "Down" if cell[0] > row else "Up"
            elif cell[1] == 1 and col > 2:
                key = "Home"
            elif cell[1] == 5 and col < 4:
                key = "End"
            else:
                key = "Right" if cell[1] > col else "Left"
            self.press_in_rack(key)

    @staticmethod
    def distance(start, cell):
        across = abs(start[1] - cell[1])
        if cell[1] in (1, 5) and across > 1:
            across = 1
        return abs(start[0] - cell[0]) + across

    # --- choosing ----------------------------------------------------------------------------

    def choose(self, target):
        """The rack cell to play and the rule that chose it, from the target's speech."""
        letters = {cell: t for cell, t in self.rack.items() if t != "empty"}
        if not letters:
            fail("no letter is left in the rack as heard, but the game asks for one")
        around = dict(NEIGHBOUR.findall(target["around"] or ""))
        around = {side: t for side, t in around.items() if len(t) == 1}

        def nearest(test):
            fit = [cell for cell, t in letters.items() if test(t)]
            # Where the cursor is not known, the player counts from the rack's first cell.
            start = self.at or (1, 1)
            return min(fit, key=lambda c: (self.distance(start, c), c)) if fit else None

        if target["bonus"]:
            cell = nearest(lambda t: t not in VOWELS)
            if cell:
                return cell, "bonus square: a consonant"
        for one, other in (("left", "right"), ("above", "below")):
            if one in around and other in around:
                a, b = around[one], around[other]
                cell = nearest(lambda t: a + t + b in self.vocabulary
                               or b + t + a in self.vocabulary)
                if cell:
                    return cell, f"a word of three: {a}?{b}"
        kinds = {t in VOWELS for t in around.values()}
        if kinds == {False}:
            cell = nearest(lambda t: t in VOWELS)
            if cell:
                return cell, "a vowel beside consonants"
        if kinds == {True}:
            cell = nearest(lambda t: t not in VOWELS)
            if cell:
                return cell, "a consonant beside vowels"
        return nearest(lambda t: True), "the nearest letter"

    # --- the game ----------------------------------------------------------------------------

    def wait_for_turn(self, seconds):
        """Listens until the target square is spoken (returned) or the game's end (None)."""

        def found(said):
            for i, u in enumerate(said):
                if END.search(u):
                    return {"end": u, "at": self.ear.listener.since + i}
                match = TARGET.search(u)
                if match:
                    return {"row": int(match.group(1)), "col": int(match.group(2)),
                            "bonus": bool(match.group(3)), "around": match.group(4),
                            "text": u, "at": self.ear.listener.since + i}
            return None

        turn = self.ear.wait("Red's turn or the end", seconds, found)
        time.sleep(0.3)  # "Your turn" may follow as an utterance of its own
        return turn

    def heard_up_to(self, turn):
        """Gives the move what was heard from its start to the turn's announcement, which
        belongs to the next step, and listens on from there."""
        self.move.hear(self.desktop.speech.utterances[self.move.start:turn["at"]])
        self.ear.listener.since = turn["at"]

    def play(self):
        self.move = Move(0)
        self.ear.listener.since = 0  # the game was heard from the start of the reader
        turn = self.wait_for_turn(TURN_WAIT)
        self.move.start = 0
        self.heard_up_to(turn)
        self.rack_focused = any(u.startswith("Red's rack") for _, u in self.move.heard)
        self.before_first = self.move.heard
        while "end" not in turn:
            turn = self.play_move(turn)
        # Speech that comes after the end was first heard.
        time.sleep(3)
        self.ending = [(kind_of(u), u) for u in self.ear.said()]  # from the end's first words

    def play_move(self, turn):
        began = time.monotonic()
        self.move = move = Move(len(self.moves) + 1)
        self.moves.append(move)
        move.start = turn["at"]
        move.target = turn["text"]
        if move.number == MENU_MOVE:
            self.walk_menus()
        if len(self.rack) < 25:
            self.focus_rack()
            self.read_rack()
        while True:
            cell, move.rule = self.choose(turn)
            move.letter, move.cell = self.rack[cell], cell
            self.go_to(cell)
            if self.rack[cell] == "empty":  # what was remembered was wrong: choose again
                continue
            if move.number == TRIAL_MOVE and not self.trials:
                self.where_am_i(cell)
                outcome = self.return_then_click()
                if outcome == "silent":  # the click counted for nothing: click once more
                    outcome = self.click()
            else:
                outcome = self.click()
            if outcome == "played":
                break
            if outcome == "blank":
                self.rack[cell] = "empty"
                continue
            # Refused while the square roamed: wait for the target, then click again.
            turn = self.wait_for_turn(TURN_WAIT)
            if "end" in turn:
                fail("the game ended after a refused click")
            self.heard_up_to(turn)
        self.rack[cell] = "empty"  # and the focus stays on the cell clicked
        if move.number == TRIAL_MOVE:
            since = self.ear.listener.since  # Red's next square may be said during the trial
            self.click_during_exchange(cell)
            self.ear.listener.since = since
        after = self.wait_for_turn(TURN_WAIT)
        self.heard_up_to(after)
        move.seconds = time.monotonic() - began
        return after

    def click(self, trial=None):
        """Orca's left click on the cell under its focus; returns played, blank or refused, or,
        in a trial, silent when nothing came of it."""
        misses = self.desktop.pointer_misses()
        self.press("KP_Divide")

        def outcome(said):
            for u in said:
                if "Blue turn" in u or "Red's score" in u:
                    return "played"
                if "blank square" in u:
                    return "blank"
                if "Wait for the square" in u:
                    return "refused"
            return None

        result = self.ear.wait("the click's result", CLICK_WAIT, outcome,
                               silence_ends=trial is not None)
        if result is None:
            trial["steps"].append({"key": "KP_Divide", "heard": self.ear.said()})
            return "silent"
        time.sleep(0.3)  # Orca's note is written as it speaks its failure
        self.move.pointer_misses += self.desktop.pointer_misses() - misses
        if result == "refused":
            self.refusals += 1
            self.ear.wait("the error box's button", KEY_SPEECH_WAIT,
                          first(lambda u: "push button" in u))
            self.press("Return")
            self.ear.wait("the focus back in the game", KEY_SPEECH_WAIT,
                          first(lambda u: u.startswith(("Red's rack", "ZUK !! frame"))))
            time.sleep(0.3)
            self.rack_focused = any(u.startswith("Red's rack") for u in self.ear.said())
            self.at = None
        elif result == "blank":
            self.refusals += 1
        return result


# --- the report --------------------------------------------------------------------------------


def short(text, length=110):
    return text if len(text) <= length else text[:length - 3] + "..."


def not_found(player):
    return sum(len(m.said("click failure")) for m in player.moves)


def summary(player):
    keys = [len(m.keys) for m in player.moves]
    lines = []
    for m in player.moves:
        lines.append(f"move {m.number:2}: {len(m.keys):2} keys {' '.join(m.keys)}; "
                     f"'{m.letter}' from rack row {m.cell[0]}, column {m.cell[1]} "
                     f"({m.rule}); {m.seconds:.1f} s")
        lines.append(f"    target: {short(m.target)}")
        for kind, u in m.heard:
            if kind not in ("cell review", "target"):
                lines.append(f"    {kind}: {short(u)}")
        reviews = [u for kind, u in m.heard if kind == "cell review"]
        if reviews:
            lines.append(f"    cell review ({len(reviews)}): {short(' '.join(reviews), 200)}")
    for kind, u in player.ending:
        lines.append(f"end of the game, {kind}: {short(u)}")
    if keys:
        lines.append(f"keys per move over {len(keys)} moves: median {statistics.median(keys)}, "
                     f"min {min(keys)}, max {max(keys)}, total {sum(keys)}")
    misses = sum(m.pointer_misses for m in player.moves)
    lines.append(f"'{NOT_FOUND}' after a click: {not_found(player)} times, Orca's debug log "
                 f"noting 'Pointer didn't move' {misses} times; refused clicks: "
                 f"{player.refusals}; rack keys unspoken for {SILENCE:.0f} s: "
                 f"{player.silent_keys}")
    for t in player.trials:
        lines.append(f"tried in move {t['move']}: {t['trial']}: "
                     f"{'passed' if t.get('passed') else 'FAILED: ' + t.get('failure', '')}")
        for step in t["steps"]:
            lines.append(f"    {step['key']}: {short(' | '.join(step['heard']), 300)}")
    by_kind = {}
    for kind, u in (player.before_first + [h for m in player.moves for h in m.heard]
                    + player.ending):
        by_kind.setdefault(kind, []).append(u)
    lines.append("heard, by kind of step (count, then up to four different texts):")
    for kind, said in by_kind.items():
        seen = list(dict.fromkeys(said))
        lines.append(f"  {kind} ({len(said)}): " + " | ".join(short(u, 80) for u in seen[:4]))
    return "\n".join(lines)


def check_end(player):
    """Whether the game really ended, asked of the accessibility bus once it is over, and every
    failure Orca reported after a click was its own misreading of the pointer."""
    misses = player.desktop.pointer_misses()
    if not_found(player) > misses:
        fail(f"Orca said '{NOT_FOUND}' {not_found(player)} times, only {misses} of them after "
             "finding the pointer unmoved")
    app = atspi_client.game_app()
    if app is None:
        fail("the game is not on the accessibility bus after the end")
    message = shown_text(labelled(app, "Message line").get_name(), "Message line").strip()
    scores = {who: shown_text(labelled(app, f"{who}'s score").get_name(), f"{who}'s score")
              for who in ("Red", "Blue")}
    spoken = [u for _, u in player.ending if END.search(u)]
    print(f"checked on the bus: message line '{message}', scores {scores}; spoken: {spoken}")
    if not END.search(message):
        fail(f"the game did not end: its message line reads '{message}'")
    if len(player.moves) != 25:
        fail(f"the game ended after {len(player.moves)} of Red's moves, not 25")
    failed = [t["trial"] for t in player.trials if not t.get("passed")]
    if failed or len(player.trials) != 4:
        fail(f"of the {len(player.trials)} things tried beside the moves, these went unanswered "
             f"or wrong: {failed}")


def main():
    if len(sys.argv) not in (3, 4):
        fail("usage: play_blind_with_orca.py PROGRAM DATA_FOLDER [TRANSCRIPT.json]")
    program, data = map(os.path.realpath, sys.argv[1:3])
    transcript = sys.argv[3] if len(sys.argv) == 4 else None
    need_tools()
    with open(os.path.join(data, "L3.wri")) as f:
        vocabulary = set(f.read().split())
    started = time.monotonic()
    desktop = OrcaDesktop("zuk-blind-")
    work = desktop.work
    player = None
    try:
        _, window = start_game(desktop, program, data)
        desktop.start_reader()
        player = Player(desktop, started, vocabulary, window)
        player.play()
        print(summary(player), flush=True)
        check_end(player)
    except Stop as stop:
        if player is not None and player.moves:
            print(summary(player), flush=True)
        print(f"FAIL: {stop}", flush=True)
        sys.exit(1)
    finally:
        desktop.stop()
        if os.environ.get("ZUK_E2E_SPEECH_LOG") and os.path.exists(desktop.speech_log):
            shutil.copy(desktop.speech_log, os.environ["ZUK_E2E_SPEECH_LOG"])
        if transcript and player is not None:
            with open(transcript, "w") as f:
                json.dump({"before the first move": player.before_first,
                           "moves": [m.as_dict() for m in player.moves],
                           "end": player.ending, "trials": player.trials,
                           "not found": not_found(player),
                           "refusals": player.refusals}, f, indent=1)
        shutil.rmtree(work, ignore_errors=True)
    print(f"PASS: one whole game played from the speech alone in "
          f"{time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
