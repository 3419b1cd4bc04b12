#!/usr/bin/env python3
"""Generates the game's word lists data/L3.wri ... data/L7.wri from SCOWL.

Takes the SCOWL "english" and "american" word files up to one size level, keeps the words of
3 to 7 lower-case letters a-z (so no proper nouns, abbreviations, apostrophes or accents), drops
the words of tools/blocklist.txt, upper-cases them and writes one file per length, sorted by
byte value, one word per line with LF line ends. The same SCOWL files always give byte-identical
output.

Usage: tools/make_word_lists.py [--scowl DIR] [--level N] [--out DIR]
"""

import argparse
import pathlib
import re
import sys

# Size levels of SCOWL in order; a list "at level N" is the union of the files up to N.
SCOWL_LEVELS = (10, 20, 35, 40, 50, 55, 60, 70, 80, 95)
CATEGORIES = ("english-words", "american-words")
LENGTHS = range(3, 8)
MAX_LINES = 50000  # the game's word table holds no more
WORD = re.compile(rb"[a-z]{3,7}")

HERE = pathlib.Path(__file__).resolve().parent


def read_blocklist(path):
    words = set()
    for raw in path.read_text(encoding="ascii").splitlines():
        line = raw.strip()
        if line and not line.startswith("#"):
            words.add(line.encode("ascii"))
    return words


def collect(scowl, level, blocked):
    words = set()
    for category in CATEGORIES:
        for size in SCOWL_LEVELS:
            if size > level:
                break
            path = scowl / f"{category}.{size}"
            if not path.exists():
                continue
            for line in path.read_bytes().splitlines():
                if WORD.fullmatch(line) and line not in blocked:
                    words.add(line.upper())
    return words


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scowl", type=pathlib.Path, default=pathlib.Path("/usr/share/dict/scowl"))
    parser.add_argument("--level", type=int, default=50, choices=SCOWL_LEVELS)
    parser.add_argument("--out", type=pathlib.Path, default=HERE.parent / "data")
    args = parser.parse_args()

    if not (args.scowl / "english-words.10").exists():
        sys.exit(f"no SCOWL word files in {args.scowl} (Debian package 'scowl')")
    words = collect(args.scowl, args.level, read_blocklist(HERE / "blocklist.txt"))
    by_length = {n: sorted(w for w in words if len(w) == n) for n in LENGTHS}
    total = sum(len(v) for v in by_length.values())
    if total > MAX_LINES:
        sys.exit(f"{total} words: more than the {MAX_LINES} lines the game can hold")

    args.out.mkdir(parents=True, exist_ok=True)
    for n, run in by_length.items():
        (args.out / f"L{n}.wri").write_bytes(b"".join(w + b"\n" for w in run))
        print(f"L{n}.wri {len(run)}")
    print(f"total {total}")


if __name__ == "__main__":
    main()
