#!/usr/bin/python3
"""Reads a running game through the desktop's accessibility bus, as a screen reader does.

    read_game_aloud.py PROGRAM DATA_FOLDER
Starts the game under its own virtual X server with private session and accessibility buses,
reads all 100 board cells, both racks, the scores and the message line, plays one move by
clicking the rack cell where the bus says it lies, and reads everything again. The two readings must agree with
each other as a move changes the game: the clicked letter lands on the square that was reported
selected, one Blue letter leaves Blue's rack for one other free square, nothing else moves, and
the bus told of each change as it happened. Prints the board as read, the way a screen reader
would go through it. Nothing here looks at pixels.
"""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # the shared modules lie in the source tree: leave it as it is
from atspi_client import game_app, labelled, named, pump_events, until  # noqa: E402
import atspi_client  # noqa: E402
from desktop import BUS_LAUNCHER, Desktop, fail, need_tools, run  # noqa: E402


# --- the accessibility client, loaded once the private buses are in place --------------------
Atspi = None
events = []


def on_event(event):
    try:
        source = event.source
        events.append((event.type, source.get_role_name(), source.get_name()))
    except Exception:  # a source gone while the event travelled
        pass


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


class Grid:
    def __init__(self, table, side):
        self.table = table
        rows, cols = table.get_n_rows(), table.get_n_columns()
        if (rows, cols) != (side, side):
            fail(f"'{table.get_name()}' reads as {rows} by {cols}, not {side} by {side}")
        if table.get_child_count() != side * side:
            fail(f"'{table.get_name()}' has {table.get_child_count()} cells")
        self.side = side

    def cell(self, row, col):
        return self.table.get_accessible_at(row, col)

    def read(self):
        """Every cell's name, row by row, and the cells reported selected."""
        names, selected = [], []
        for row in range(self.side):
            for col in range(self.side):
                cell = self.cell(row, col)
                if cell.get_role() != Atspi.Role.TABLE_CELL:
                    fail(f"cell {row},{col} of '{self.table.get_name()}' is a "
                         f"{cell.get_role_name()}")
                names.append(cell.get_name())
                if cell.get_state_set().contains(Atspi.StateType.SELECTED):
                    selected.append(row * self.side + col)
        return names, selected


def letter(name):
    return len(name) == 1 and "A" <= name <= "Z"


class Game:
    def __init__(self, app):
        self.board = Grid(named(app, "Board"), 10)
        self.red = Grid(named(app, "Red's rack"), 5)
        self.blue = Grid(named(app, "Blue's rack"), 5)
        self.red_score = labelled(app, "Red's score")
        self.blue_score = labelled(app, "Blue's score")
        self.message = labelled(app, "Message line")
        self.red_turn = named(app, "Red's turn")

    def read(self):
        board, target = self.board.read()
        red, _ = self.red.read()
        blue, _ = self.blue.read()
        scores = []
        for label, who in ((self.red_score, "Red's score"), (self.blue_score, "Blue's score")):
            text = label.get_name()
            prefix = who + ": "
            if not text.startswith(prefix) or not text[len(prefix):].isdigit():
                fail(f"the score label reads '{text}'")
            scores.append(int(text[len(prefix):]))
        message = self.message.get_name()
        if not message.startswith("Message line: "):
            fail(f"the message line reads '{message}'")
        return {"board": board, "target": target, "red": red, "blue": blue,
                "scores": scores, "message": message[len("Message line: "):]}

    def red_may_move(self, reading):
        """Red's turn marker shows, or the message line asks for Red's letter: a square that
        settles on a bonus square hides both markers until the next move."""
        return showing(self.red_turn) or reading["message"] == "Your turn - click a letter"

    def settled(self):
        """A reading once Red may move and the roaming square has stood still for 1.5 s."""
        last, since = None, time.monotonic()
        while True:
            pump_events()
            now = self.read()
            if not self.red_may_move(now):
                now = None
            key = None if now is None else (now["target"], tuple(now["board"]))
            if key != last:
                last, since = key, time.monotonic()
            elif now is not None and len(now["target"]) == 1 and time.monotonic() - since >= 1.5:
                return now
            time.sleep(0.25)
            if time.monotonic() - self.started > 180:
                fail("the game never settled for Red's move")


def check_reading(r, what):
    letters = sum(map(letter, r["board"])) + sum(map(letter, r["red"])) + sum(map(letter, r["blue"]))
    if letters != 100:
        fail(f"{what}: board and racks read {letters} letters, not the 100 of the pool")
    for name in r["board"]:
        if not (letter(name) or name in ("empty", "bonus square")):
            fail(f"{what}: a board cell reads '{name}'")
    for name in r["red"] + r["blue"]:
        if not (letter(name) or name == "empty"):
            fail(f"{what}: a rack cell reads '{name}'")
    if len(r["target"]) != 1 or letter(r["board"][r["target"][0]]):
        fail(f"{what}: the board reports {r['target']} selected, not one free square")


def dump(r):
    """The reading as a screen reader user would go through it, row by row."""
    short = {"empty": ".", "bonus square": "*"}
    lines = ["Board (10 by 10; [ ] marks the cell reported selected):"]
    for row in range(10):
        cells = []
        for col in range(10):
            i = row * 10 + col
            mark = short.get(r["board"][i], r["board"][i])
            cells.append(f"[{mark}]" if i in r["target"] else f" {mark} ")
        lines.append(f"  row {row}: " + "".join(cells))
    for who in ("red", "blue"):
        rack = [short.get(n, n) for n in r[who]]
        lines.append(f"{who.capitalize()}'s rack: " +
                     " / ".join(" ".join(rack[i:i + 5]) for i in range(0, 25, 5)))
    lines.append(f"Red's score: {r['scores'][0]}; Blue's score: {r['scores'][1]}")
    lines.append(f"Message line: {r['message']}")
    return "\n".join(lines)


def main():
    global Atspi
    if len(sys.argv) != 3:
        fail("usage: read_game_aloud.py PROGRAM DATA_FOLDER")
    program, data = map(os.path.realpath, sys.argv[1:])
    need_tools("Xvfb", "xdotool", "dbus-daemon", BUS_LAUNCHER)

    with Desktop("zuk-a11y-") as desktop:
        desktop.start_session_bus()
        # Started before the display, the bus is known only to the session bus.
        desktop.start_accessibility_bus()
        desktop.start_display()
        env = desktop.env
        desktop.start_game(program, data, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

        Atspi, _ = atspi_client.connect()

        app = until("the game on the accessibility bus", 60, desktop.while_game_runs(game_app))
        game = Game(app)
        game.started = time.monotonic()
        before = game.settled()
        check_reading(before, "before the move")
        if sum(map(letter, before["board"])) != 50 or before["scores"] != [0, 0]:
            fail("a new game does not read as 50 board letters and scores of 0")
        if any(not letter(n) for n in before["red"] + before["blue"]):
            fail("a new game's racks do not read as 25 letters each")

        listener = Atspi.EventListener.new(on_event)
        for kind in ("object:property-change:accessible-name", "object:state-changed:selected"):
            listener.register(kind)
        pump_events()
        events.clear()

        # Red plays the letter at rack row 1, column 2, clicked where the bus says it lies.
        pick = 1 * 5 + 2
        played = before["red"][pick]
        box = game.red.cell(1, 2).get_extents(Atspi.CoordType.SCREEN)
        subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                        str(box.y + box.height // 2), "click", "1"], env=env, check=True,
                       timeout=20)
        until("Red's letter on the board", 60,
              lambda: sum(map(letter, game.read()["board"])) >= 51)
        after = until("Blue's answer and the next roaming square", 120,
                      lambda: (lambda r: r if sum(map(letter, r["board"])) == 52 else None)(
                          game.settled()))
        check_reading(after, "after the move")
        target = before["target"][0]

        if after["board"][target] != played:
            fail(f"Red played '{played}' but the square reported selected reads "
                 f"'{after['board'][target]}'")
        red_changes = [i for i in range(25) if before["red"][i] != after["red"][i]]
        if red_changes != [pick] or after["red"][pick] != "empty":
            fail(f"Red's rack changed at {red_changes}, not just the clicked cell")
        board_changes = [i for i in range(100) if before["board"][i] != after["board"][i]]
        blue_square = [i for i in board_changes if i != target]
        if len(board_changes) != 2 or len(blue_square) != 1:
            fail(f"the board changed at {board_changes}, not at Red's and Blue's squares")
        blue_letter = after["board"][blue_square[0]]
        blue_changes = [i for i in range(25) if before["blue"][i] != after["blue"][i]]
        if len(blue_changes) != 1 or before["blue"][blue_changes[0]] != blue_letter:
            fail(f"Blue put '{blue_letter}' on the board but its rack changed at {blue_changes}")
        if any(a < b for a, b in zip(after["scores"], before["scores"])):
            fail(f"the scores went from {before['scores']} to {after['scores']}")

        pump_events()
        names = [e for e in events if e[0].startswith("object:property-change:accessible-name")]
        selections = [e for e in events if e[0].startswith("object:state-changed:selected")]
        told = {(role, name) for _, role, name in names}
        for expected in (("table cell", played), ("table cell", blue_letter),
                         ("table cell", "empty")):
            if expected not in told:
                fail(f"no name change was sent for a {expected[0]} now reading '{expected[1]}'"
                     f" (heard {sorted(told)[:12]}...)")
        if not any(name.startswith("Message line: ") for _, _, name in names):
            fail("no name change was sent for the message line")
        if not selections:
            fail("no change of the selected state was sent while the square roamed")

        print(dump(after))
        print(f"PASS: read 100 board cells, 50 rack cells and both scores twice across a move; "
              f"{len(names)} name changes and {len(selections)} selection changes heard")


if __name__ == "__main__":
    run(main)
