#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""A blind player's game, heard through the real Orca: every key goes in through XTEST and the
test judges only what Orca spoke after it (the SPEECH OUTPUT lines of Orca's debug file), with
speech-dispatcher's generic module writing the same speech to a file instead of a sound card.

With the secret 1234 (KADRELO_SCRIPTED_DRAWS=1,2,3,4) it plays F2, 5 6 7 8, Enter, Enter (a
miss, then its history line); 1 5 6 7 typed straight away (the next guess begins), Enter, Enter
(a second miss), Shift+Tab, Up, Down (the history read line by line); 1 2 3 4, Enter, Enter (the
win and the play-again question), Enter (はい); then on the board Enter short of four digits,
Space, Backspace, Esc, and the give-up: F2, Enter on はい (the reveal), Enter (the next game, and
no result of the game given up).

Orca refuses to start while another Orca of the same user runs (a player's own screen reader,
or this test in a second test run): the test then reports itself skipped, and why.

    /usr/bin/python3 tests/orca/by_ear.py PATH-TO-KADRELO
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from kadrelo_harness import Failure, Skip, XSession, run, say, wait_for  # noqa: E402

LIMIT = 20  # seconds for any one thing to be heard
SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'\s*(?:\{.*\}|voice=\S+)?\s*$")

ORCA_SETTINGS = {
    "general": {
        "enableSpeech": True,
        "enableBraille": False,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "enableKeyEcho": True,
        "activeProfile": ["Default", "default"],
        "startingProfile": ["Default", "default"],
        "firstStart": False,
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {},
}


class Orca:
    """Orca with speech-dispatcher in the session: no sound card, nothing asked at start."""

    def __init__(self, session):
        self.session = session
        home = session.path("home")
        with open(os.path.join(home, ".asoundrc"), "w") as asoundrc:
            asoundrc.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        config = session.path("config")
        modules = os.path.join(config, "speech-dispatcher", "modules")
        os.makedirs(modules)
        self.speech_file = session.path("speech.txt")
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write('AddModule "generic" "sd_generic" "generic.conf"\n'
                       'DefaultModule generic\nDefaultLanguage "c"\n'
                       'AudioOutputMethod "alsa"\n')
        with open(os.path.join(modules, "generic.conf"), "w") as conf:
            conf.write(f'GenericExecuteSynth "echo \'$DATA\' >> {self.speech_file}"\n'
                       # Without a language of its own, the module writes Latin-1: ??? for
                       # every Japanese letter.
                       + "".join(f'GenericLanguage "{code}" "{code}" "utf-8"\n'
                                 for code in ("c", "en", "en-US", "en-us", "ja"))
                       + 'AddVoice "c" "MALE1" "c"\nAddVoice "en" "MALE1" "en"\n')
        prefs = session.path("orca")
        os.mkdir(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as conf:
            json.dump(ORCA_SETTINGS, conf)
        self.debug_file = session.path("orca-debug.txt")
        env = dict(session.env, XDG_CONFIG_HOME=config, GSETTINGS_BACKEND="memory")
        self.process = session.start_service(
            "orca", ["orca", f"--debug-file={self.debug_file}", "-u", prefs], env=env)
        session.diagnostics.append(self.report)
        wait_for("Orca to speak", lambda: self.spoken(), LIMIT, self.process)

    def spoken(self):
        """Every utterance so far, as speech-dispatcher wrote it, one a line. (Orca's debug
        file says the same with times, but Orca writes it in blocks: it is read at the end.)"""
        try:
            with open(self.speech_file, encoding="utf-8", errors="replace") as speech:
                return [line.rstrip("\n") for line in speech if line.strip()]
        except FileNotFoundError:
            return []

    def logged(self):
        """The SPEECH OUTPUT lines of Orca's debug file so far, as (time, text)."""
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as log:
                return [m.groups() for m in map(SPOKEN.match, log) if m]
        except FileNotFoundError:
            return []

    def report(self):
        print("--- what Orca spoke:", flush=True)
        for text in self.spoken():
            print(f"    {text}", flush=True)


def heard_as(pattern):
    """Orca (or speech-dispatcher) turns full-width ！ and ？ into ASCII ones on the way."""
    return pattern.replace("！", "[！!]").replace("？", "[？?]")


class Ear:
    """Presses keys and checks what is heard after each."""

    def __init__(self, session, orca, game):
        self.session, self.orca, self.game = session, orca, game

    def press(self, key, *expected):
        """Sends key and waits until Orca has spoken each pattern of `expected`, in order,
        in what it spoke after the key."""
        start = len(self.orca.spoken())
        self.session.x.key(key)

        def heard():
            said = self.orca.spoken()[start:]
            position = 0
            for pattern in expected:
                position = next((i for i in range(position, len(said))
                                 if re.search(heard_as(pattern), said[i])), None)
                if position is None:
                    return None
            return said

        said = wait_for(f"Orca to say {expected} after {key}", heard, LIMIT, self.game)
        say(f"  {key:9} -> " + " | ".join(said))
        return said

    def guess(self, digits, verdict, code, acknowledged, next_guess=False):
        """Types digits, each heard with its slot (the first as the start of the next guess
        when the board still holds the last one), then Enter: the result dialog's verdict and
        code; then Enter again: what the acknowledgement says."""
        for slot, digit in enumerate(digits, start=1):
            began = "次の予想、" if next_guess and slot == 1 else ""
            self.press(digit, rf"{began}解答欄 {slot} に {digit}")
        self.press("Return", verdict, code)
        self.press("Return", *acknowledged)


def another_orca():
    """The pid of an Orca of this user that already runs, or None."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/comm", encoding="utf-8") as comm:
                name = comm.read().strip()
            owner = os.stat(f"/proc/{entry}").st_uid
        except OSError:
            continue
        if name == "orca" and owner == os.getuid():
            return int(entry)
    return None


def body(binary):
    running = another_orca()
    if running is not None:
        raise Skip(f"another Orca of this user runs already (pid {running}), and Orca will not "
                   "start beside it")
    with XSession(window_manager=True, accessibility=True,
                  keep=bool(os.environ.get("KADRELO_KEEP_SESSION"))) as session:
        orca = Orca(session)
        game = session.start_program([binary], env={"KADRELO_SCRIPTED_DRAWS": "1,2,3,4"})
        main = session.wait_window("Kadrelo", game, LIMIT)
        ear = Ear(session, orca, game)
        session.x.activate(main)
        wait_for("Orca to hear the window", lambda: any(
            "Kadrelo" in text for text in orca.spoken()), LIMIT, game)

        say("a miss")
        ear.press("F2", r"新しいゲーム、1st Try")
        ear.guess("5678", r"残念！", r"0H0B", [r"5678、0 ヒット 0 ブロー、2nd Try"])

        say("a second miss typed straight after the first, and the history read line by line")
        ear.guess("1567", r"残念！", r"1H0B", [r"1567、1 ヒット 0 ブロー、3rd Try"],
                  next_guess=True)
        ear.press("shift+Tab", r"履歴", r"2 items")
        ear.press("Up", r"5678、0 ヒット 0 ブロー")
        ear.press("Down", r"1567、1 ヒット 0 ブロー")

        say("the win")
        # Esc in the list is クリア all the same; the first digit brings the keyboard back.
        session.x.key("Escape")
        ear.guess("1234", r"お見事！", r"正解", [r"もう一度遊びますか？"])
        ear.press("Return", r"新しいゲーム、1st Try")

        say("the board's own keys")
        ear.press("5", r"解答欄 1 に 5")
        ear.press("5", r"5 は解答欄 1 にあります")
        ear.press("Return", r"あと 3 つ、解答欄 2、3、4 が空です")
        ear.press("space", r"解答欄 5、空、空、空。使えるタイル 0、1、2、3、4、6、7、8、9")
        ear.press("BackSpace", r"解答欄 1 の 5 を外しました")
        ear.press("6", r"解答欄 1 に 6")
        ear.press("Escape", r"解答欄 空、空、空、空。使えるタイル 0、1、2、3、4、5、6、7、8、9")

        say("the give-up")
        ear.press("F2", r"このゲームを終了しますか？")
        ear.press("Return", r"あなたの負け！", r"正解は 1234 でした。")
        said = ear.press("Return", r"新しいゲーム、1st Try")
        if any("ヒット" in text for text in said):
            raise Failure(f"after the reveal Orca spoke an old result: {said}")
        if "新しいゲーム" not in open(orca.speech_file, encoding="utf-8", errors="replace").read():
            raise Failure("speech-dispatcher's file holds nothing the game said")
        say("Orca heard the whole game")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(run(lambda: body(sys.argv[1]), deadline=150))
