"""The end-to-end Python tests' private desktop (desktop.sh is the same for the shell tests).

Each test gets a folder of its own that holds its home, runtime and scratch folders, and starts
its own X server, session bus, accessibility bus and, where it needs them, speech-dispatcher and
the screen reader Orca, so that several tests run side by side and none touches the desktop of
the user who runs them. Used as a context manager, the desktop ends everything it started, last
first, and removes its folder.

A failure is raised as Stop; run(main) prints it as the test's verdict.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

GAME_FILES = ["L3.wri", "L4.wri", "L5.wri", "L6.wri", "L7.wri", "ZukHelp"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SPEECH_MODULE = "/usr/lib/speech-dispatcher-modules/sd_dummy"
SKIPPED = 77  # ctest's SKIP_RETURN_CODE for the tests that need the screen reader
# ALSA reads ~/.asoundrc: speech-dispatcher's dummy module plays its sound into nothing.
ALSA_NULL = "pcm.!default { type null }\nctl.!default { type hw card 0 }\n"


class Stop(Exception):
    """A failure after which the test cannot go on."""


def fail(message):
    raise Stop(message)


def run(main):
    """Runs a test's main(); a Stop ends it with its message as the verdict."""
    try:
        main()
    except Stop as stop:
        print(f"FAIL: {stop}", flush=True)
        sys.exit(1)


def need_tools(*tools, optional=()):
    """Fails unless every one of tools is installed; skips the test without one of optional."""
    for tool in tools:
        if shutil.which(tool) is None and not os.access(tool, os.X_OK):
            fail(f"{tool} is not installed")
    for tool in optional:
        if shutil.which(tool) is None and not os.access(tool, os.X_OK):
            print(f"SKIP: {tool} is not installed")
            sys.exit(SKIPPED)


class Desktop:
    """The processes of one test's desktop, with folders of their own under work."""

    def __init__(self, prefix="zuk-e2e-"):
        self.work = tempfile.mkdtemp(prefix=prefix)
        self.processes = []
        self.game = None
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "run")
        config = os.path.join(home, ".config")
        for folder in (home, runtime, config):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        self.env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config,
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime,
                        GSETTINGS_BACKEND="memory", LANG="C.UTF-8", LANGUAGE="",
                        QT_QPA_PLATFORM="xcb")
        # Nothing of the caller's desktop: the game, the tools and this test's own client of the
        # accessibility bus find only this one.
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                     "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "SESSION_MANAGER"):
            self.env.pop(name, None)
            os.environ.pop(name, None)

    def __enter__(self):
        return self

    def __exit__(self, kind, *_):
        self.stop()
        # A failure shows what the desktop's processes said: the only trace of a fault that
        # does not come back when the test is run again.
        if kind is not None and issubclass(kind, Stop):
            self.print_logs()
        shutil.rmtree(self.work, ignore_errors=True)

    def print_logs(self, lines=15):
        for name in sorted(os.listdir(self.work)):
            path = self.path(name)
            if name.endswith((".log", ".out")) and os.path.isfile(path):
                with open(path, errors="replace") as f:
                    # Xvfb's notes on each display number it found taken say nothing here.
                    tail = [line for line in f if "_XSERVTrans" not in line][-lines:]
                if tail:
                    print(f"--- last lines of {name}:\n" + "".join(tail).rstrip(), flush=True)

    def path(self, *names):
        return os.path.join(self.work, *names)

    def start(self, args, log_name, env=None, **kwargs):
        """A process of the desktop, its output in log_name in the folder."""
        log = open(self.path(log_name), "w")
        process = subprocess.Popen(args, env=env or self.env, stdout=log,
                                   stderr=subprocess.STDOUT, **kwargs)
        log.close()
        self.processes.append(process)
        return process

    def share(self, name, value):
        """Sets a variable of the desktop for its processes and for the test's own client."""
        self.env[name] = value
        os.environ[name] = value

    def start_session_bus(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                "--print-address=1"], env=self.env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
        self.processes.append(bus)
        address = bus.stdout.readline().strip()
        if not address:
            fail("the session bus did not start")
        self.share("DBUS_SESSION_BUS_ADDRESS", address)

    def start_display(self, *options):
        """A virtual X server on a free display: Xvfb picks the number and writes it to a
        pipe. Like a desktop's X server, which always has clients, it never resets (a bare one
        resets each time its last client leaves, wiping the root window's properties, and a
        client that connects meanwhile may be turned away). A server that says it is ready but
        lets no client in (a game turned away from a display just reported ready was seen now
        and then, with a dozen servers starting at once) is replaced, twice at most."""
        need_tools("xdpyinfo")
        for _ in range(3):
            read_end, write_end = os.pipe()
            xvfb = self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp", "-noreset", *options],
                              "xvfb.log", pass_fds=(write_end,))
            os.close(write_end)
            with os.fdopen(read_end) as f:
                number = f.readline().strip()
            if number and subprocess.run(["xdpyinfo", "-display", f":{number}"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         timeout=30).returncode == 0:
                self.share("DISPLAY", f":{number}")
                return self.env["DISPLAY"]
            print(f"note: Xvfb on :{number} let no client in "
                  f"({'running' if xvfb.poll() is None else f'ended, {xvfb.returncode}'}); "
                  "starting another", flush=True)
            xvfb.kill()
            xvfb.wait()
        fail("Xvfb did not start")

    def start_accessibility_bus(self, env=None):
        """The accessibility bus, as a desktop starts it with the session (once); with a
        display it writes its address on the root window too."""
        if getattr(self, "accessibility_bus", None) is None:
            self.accessibility_bus = self.start([BUS_LAUNCHER, "--launch-immediately"],
                                                "atspi.log", env=env)
        return self.accessibility_bus

    def seed_game_folder(self, data, name="game"):
        """A folder with the shipped word lists and help and an all-zero sta.dat."""
        folder = self.path(name)
        os.makedirs(folder)
        for file in GAME_FILES:
            shutil.copy(os.path.join(data, file), folder)
        with open(os.path.join(folder, "sta.dat"), "w") as f:
            f.write("0/" * 18)
        return folder

    def start_game(self, program, data, **env):
        """The game in a seeded folder, its output in game.log; env adds to its environment."""
        folder = self.seed_game_folder(data)
        self.game = self.start([program], "game.log", env=dict(self.env, **env), cwd=folder)
        return self.game

    def while_game_runs(self, check):
        """check, for a wait on the game: a game that has ended fails the wait at once rather
        than when its time is up."""
        def checked():
            value = check()
            if not value and self.game.poll() is not None:
                fail(f"the game ended (exit status {self.game.returncode}) while it was awaited")
            return value
        return checked

    def window(self, name="^  ZUK !!$"):
        """The first visible window of that name, waited for up to a minute."""
        def search():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                                  env=self.env, capture_output=True, text=True,
                                  timeout=20).stdout.split()
        deadline = time.monotonic() + 60
        found = search()
        while not found and time.monotonic() < deadline:
            if self.game is not None and self.game.poll() is not None:
                fail(f"the game ended (exit status {self.game.returncode}) before its window "
                     "appeared")
            time.sleep(0.2)
            found = search()
        if not found:
            fail("the game window did not appear")
        return found[0]

    def start_speech(self):
        """speech-dispatcher with its dummy module, logging every text it is asked to say;
        returns the log's path. Its socket lies in the desktop's runtime folder."""
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        log_folder = self.path("speech")
        for folder in (config, log_folder):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        with open(os.path.join(self.env["HOME"], ".asoundrc"), "w") as f:
            f.write(ALSA_NULL)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(f'LogLevel 5\nLogDir "{log_folder}"\n'
                    'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                    'AudioOutputMethod "alsa"\n')
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0"], "speechd.out")
        return os.path.join(log_folder, "speech-dispatcher.log")

    def start_orca(self, debug_file):
        """Orca with settings of its own, writing its debug log to debug_file."""
        # Orca looks for the user's other Orcas by process name across the whole machine: with
        # --replace it kills them (the user's own screen reader, or this test running in another
        # build), without it it will not start beside one. This one lives on buses of its own, so
        # it runs under the interpreter's name, which no Orca looks for, and its own search
        # (pgrep) finds nothing.
        stub = self.path("bin", "pgrep")
        os.makedirs(os.path.dirname(stub), exist_ok=True)
        with open(stub, "w") as f:
            f.write("#!/bin/sh\nexit 1\n")
        os.chmod(stub, 0o755)
        prefs = self.path("orca")
        os.makedirs(prefs, mode=0o700, exist_ok=True)
        env = dict(self.env, PATH=os.path.dirname(stub) + os.pathsep + self.env["PATH"])
        return self.start([sys.executable, shutil.which("orca"), "--user-prefs", prefs,
                           "--debug-file=" + debug_file], "orca.log", env=env)

    def check_running(self):
        """Fails naming the first process of the desktop that has ended."""
        for process in self.processes:
            if process.poll() is not None:
                program = process.args[1 if process.args[0] == sys.executable else 0]
                fail(f"{os.path.basename(program)} ended with status {process.returncode}")

    def stop(self):
        """Ends the processes started, last first."""
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []
