#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""A blind player's game, heard through the real Orca (43 on Debian 12, 48 on Debian 13, 51 on
unstable): every key goes in through XTEST and the test judges only what Orca spoke after it,
as speech-dispatcher's generic module writes it to a file instead of a sound card.

With the secret 1234 (KADRELO_SCRIPTED_DRAWS=1,2,3,4) it plays F2, 5 6 7 8, Enter, Enter (a
miss, then its history line); 1 5 6 7 typed straight away (the next guess begins), Enter, Enter
(a second miss), Shift+Tab, Up, Down (the history read line by line), Esc (クリア, the keyboard
still in the list) and 1 2 3 4, Enter, Enter (the win and the play-again question), Enter (はい:
the new game); then on the board 5 5, Enter short of four digits, Space, Backspace, 6, Esc, and
the give-up: F2 (the question), Enter on はい (the reveal), Enter (the next game, and no result
of the game given up).

Every key's words must be heard, in order, within LIMIT seconds: a digit's key echo as the
digit itself, and nothing heard may be noise (bytes that are no text). A result dialog's label
and a question are heard once, not twice. Every text it listens for is the game's own, as the
rules give it (kadrelo_harness.facts: the board's speech, the verdicts and labels, the
questions, the history lines); only "2 items" is Orca's.

Orca refuses to start while another Orca of the same user runs (a player's own screen reader,
or this test in a second test run): the test then reports itself skipped, and why.

    /usr/bin/python3 tests/orca/by_ear.py PATH-TO-KADRELO
"""

import json
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from kadrelo_harness import Failure, Skip, XSession, facts, run, say, wait_for  # noqa: E402

LIMIT = 20  # seconds for any one thing to be heard
SECRET = "1234"  # every game's code: the draws the program is started with
SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'\s*(?:\{.*\}|voice=\S+)?\s*$")
KEY_PROCESSED = re.compile(r"^vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '(.*?)'")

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
                       # every Japanese letter. UTF-8 is named "utf8", not "utf-8": with "utf-8"
                       # the module of speech-dispatcher 0.12.0 (Debian 13) writes stray bytes,
                       # different each run, for every key or character message (Orca 48 echoes
                       # a digit as a key); named so, the module recodes each message and writes
                       # what it was given, on 0.11 and 0.12.1 as well.
                       + "".join(f'GenericLanguage "{code}" "{code}" "utf8"\n'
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

    def keys_after(self, text):
        """The key presses Orca's debug file shows it processed after it first said text."""
        keys, said = [], False
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as log:
                for line in log:
                    spoken = SPOKEN.match(line)
                    if spoken and heard_as(text) in heard_as(spoken.group(2)):
                        said = True
                    pressed = KEY_PROCESSED.match(line)
                    if said and pressed:
                        keys.append(pressed.group(1))
        except FileNotFoundError:
            pass
        return keys

    def unheard(self, texts):
        """Why texts are missing from speech-dispatcher's file, as far as Orca's debug file
        tells (it is written in blocks, so its latest lines may not be there yet): said by Orca
        and then cut short before speech-dispatcher's module wrote it, or never said."""
        heard = [heard_as(line) for line in self.spoken()]
        logged = [heard_as(text) for _, text in self.logged()]
        notes = []
        for text in texts:
            if any(heard_as(text) in line for line in heard):
                continue
            if any(heard_as(text) in line for line in logged):
                keys = self.keys_after(text)
                why = (f"Orca processed the press of {keys[0]!r} after it, and every key press "
                       "interrupts Orca's speech (its key events came late: a loaded machine?)"
                       if keys else "cut short by what Orca said next")
                notes.append(f"Orca said {text!r} (its debug file) but speech-dispatcher's file "
                             f"lacks it: {why}")
            else:
                notes.append(f"Orca's debug file has no {text!r} said, so far")
        return "; ".join(notes)

    def cut_by_late_keys(self, texts):
        """Whether every text missing from speech-dispatcher's file was said by Orca and then
        cut by a key press Orca processed only after saying it: Orca's lateness, not the
        game's silence."""
        heard = [heard_as(line) for line in self.spoken()]
        logged = [heard_as(text) for _, text in self.logged()]
        missing = [text for text in texts if not any(heard_as(text) in line for line in heard)]
        return bool(missing) and all(
            any(heard_as(text) in line for line in logged) and self.keys_after(text)
            for text in missing)

    def report(self):
        print("--- what Orca spoke:", flush=True)
        for text in self.spoken():
            print(f"    {text}", flush=True)


def heard_as(text):
    """A text as it arrives in speech-dispatcher's file: Orca (or speech-dispatcher) turns
    full-width ！ and ？ into ASCII ones on the way."""
    return text.replace("！", "!").replace("？", "?")


def noise(line):
    """Whether an utterance holds what is no text: bytes that were not UTF-8 (read as U+FFFD)
    or control characters."""
    return "\ufffd" in line or any(ord(c) < 0x20 or 0x7f <= ord(c) < 0xa0 for c in line)


class Echo:
    """Orca's key echo: an utterance that is the key's text and nothing else."""

    def __init__(self, text):
        self.text = text

    def found_in(self, line):
        return line.strip() == self.text

    def __repr__(self):
        return f"the key echo {self.text!r}"


class Words:
    """Words heard somewhere in an utterance."""

    def __init__(self, text):
        self.text = text

    def found_in(self, line):
        return heard_as(self.text) in heard_as(line)

    def __repr__(self):
        return repr(self.text)


QUIET = 1.0  # seconds without a new utterance before what a key said is counted
PAUSE = 0.5  # seconds without a new utterance before a key that opens a dialog


class Ear:
    """Presses keys and checks what is heard after each."""

    def __init__(self, session, orca, game):
        self.session, self.orca, self.game = session, orca, game

    def press(self, key, *expected, once=(), after=None):
        """Sends key and waits until Orca has spoken each of `expected` (a text, the game's from
        the facts or Orca's own words, or an Echo), in order, in what it spoke after the key;
        nothing spoken may be noise. Each text of `once` (a dialog's, which such a key opens) must
        then be heard exactly once, counted when Orca has been quiet for QUIET seconds; the key
        itself waits for a PAUSE in Orca's speech. With `after`, a (what, probe) pair, the time
        for hearing starts once probe() holds, which it must within the same time of the key:
        what the program does first at its own pace (the celebration's blinks) is not taken from
        what Orca is given to speak."""
        wanted = [item if isinstance(item, Echo) else Words(item) for item in expected]
        if once:
            # A key that opens a dialog comes when Orca is done with the last one, as a player's
            # does: Orca busy with the last key's events takes the press after the dialog's
            # speech, and a press interrupts Orca's speech.
            self.settled(self.orca.spoken, PAUSE)
        start = len(self.orca.spoken())
        self.session.x.key(key)
        if after is not None:
            wait_for(f"{after[0]} after {key}", after[1], LIMIT, self.game)

        def said():
            return self.orca.spoken()[start:]

        def heard():
            """What was said once all of `wanted` is in it, in order, or at once when some of
            it is noise (there is no use waiting for more then)."""
            lines = said()
            if any(noise(line) for line in lines):
                return lines
            position = 0
            for item in wanted:
                position = next((i for i in range(position, len(lines))
                                 if item.found_in(lines[i])), None)
                if position is None:
                    return None
            return lines

        try:
            lines = wait_for(f"Orca to say {wanted} after {key}", heard, LIMIT, self.game)
            if once:
                lines = self.settled(said)
        except Failure as failure:
            texts = [w.text for w in wanted]
            why = f"{failure}: {self.orca.unheard(texts)}"
            raise (LateKey if self.orca.cut_by_late_keys(texts) else Failure)(why) from None
        say(f"  {key:9} -> " + " | ".join(lines))
        noisy = [line for line in lines if noise(line)]
        if noisy:
            raise Failure(f"Orca's speech after {key} holds noise: {noisy!r}")
        for text in once:
            count = sum(heard_as(line).count(heard_as(text)) for line in lines)
            if count != 1:
                raise Failure(f"after {key} Orca spoke {text!r} {count} times, not once: {lines}")
        return lines

    def settled(self, said, quiet=None):
        """What said() returns once no utterance has come for `quiet` seconds (QUIET)."""
        quiet = QUIET if quiet is None else quiet
        lines, since = said(), time.monotonic()
        end = since + LIMIT
        while time.monotonic() - since < quiet:
            if time.monotonic() > end:
                raise Failure(f"Orca did not fall quiet within {LIMIT}s")
            time.sleep(0.05)
            now = said()
            if len(now) != len(lines):
                lines, since = now, time.monotonic()
        return lines

    def digit(self, digit, words):
        """A digit typed: its key echo, then what the board says of it."""
        self.press(digit, Echo(digit), words)

    def guess(self, digits, code, label, acknowledged, next_guess=False, after=None):
        """Types digits, each heard with its slot (the first as the start of the next guess
        when the board still holds the last one), then Enter: the result dialog's verdict for
        the result code and its label, once; then Enter again: what the acknowledgement says
        (heard from when `after` holds, as in press)."""
        for slot, digit in enumerate(digits):
            if next_guess and slot == 0:
                self.digit(digit, facts.speech("digit.began", int(digit)))
            else:
                self.digit(digit, facts.speech("digit.placed", slot, int(digit)))
        self.press("Return", facts.verdict(code), label, once=[label])
        self.press("Return", *acknowledged, once=acknowledged, after=after)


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


class LateKey(Failure):
    """Orca said the words, and a key press it processed only afterwards cut them short."""


def body(binary):
    """The game, played again once where Orca's own lateness cut its speech (a loaded machine
    delivers Orca its key events late): twice so, the test is skipped with the reason, since
    the game said every word. A word the game never said fails at once."""
    try:
        play(binary)
    except LateKey as first:
        say(f"Orca cut its own speech with a key it took late; the game once more: {first}")
        try:
            play(binary)
        except LateKey as second:
            raise Skip("twice, Orca took a key press only after the words it caused and cut "
                       f"them short (a loaded machine): {second}") from None


def play(binary):
    running = another_orca()
    if running is not None:
        raise Skip(f"another Orca of this user runs already (pid {running}), and Orca will not "
                   "start beside it")
    with XSession(window_manager=True, accessibility=True,
                  keep=bool(os.environ.get("KADRELO_KEEP_SESSION"))) as session:
        orca = Orca(session)
        game = session.start_program([binary], env={"KADRELO_SCRIPTED_DRAWS": ",".join(SECRET)})
        main = session.wait_window(facts.idle_title(), game, LIMIT)
        ear = Ear(session, orca, game)
        session.x.activate(main)
        wait_for("Orca to hear the window", lambda: any(
            facts.idle_title() in text for text in orca.spoken()), LIMIT, game)
        new_game = facts.text("gameStartedSpeech")

        say("a miss")
        ear.press("F2", new_game)
        ear.guess("5678", "0H0B", facts.result_label("0H0B"),
                  [facts.acknowledged_speech("5678", "0H0B", 2)])

        say("a second miss typed straight after the first, and the history read line by line")
        ear.guess("1567", "1H0B", facts.result_label("1H0B"),
                  [facts.acknowledged_speech("1567", "1H0B", 3)], next_guess=True)
        # Orca's own words for a list of two lines.
        ear.press("shift+Tab", facts.text("historyName"), "2 items")
        ear.press("Up", facts.history_speech("5678", "0H0B"))
        ear.press("Down", facts.history_speech("1567", "1H0B"))

        say("the win, typed after Esc in the history")
        # Esc in the list is クリア all the same, said by nothing but Orca's key echo; the first
        # digit brings the keyboard back to the board.
        ear.press("Escape", Echo("escape"))
        # The question follows the celebration's blinks: Orca is given its time from when the
        # question box is on screen.
        question = facts.text("questionCaption")
        ear.guess(SECRET, "4H0B", facts.text("crackedLabel"), [facts.text("askPlayAgain")],
                  after=("the play-again question on screen", lambda: [
                      w for w in session.x.windows(pid=game.pid) if w.title() == question]))
        ear.press("Return", new_game)

        say("the board's own keys")
        ear.digit("5", facts.speech("digit.placed", 0, 5))
        ear.digit("5", facts.speech("digit.refused", 0, 5))
        ear.press("Return", facts.speech("missing", 1))
        ear.press("space", facts.speech("board.first", 5))
        ear.press("BackSpace", facts.speech("erased", 0, 5))
        ear.digit("6", facts.speech("digit.placed", 0, 6))
        ear.press("Escape", facts.speech("board.empty"))

        say("the give-up")
        ear.press("F2", facts.text("askEndGame"), once=[facts.text("askEndGame")])
        reveal = facts.reveal_label(SECRET)
        ear.press("Return", facts.text("lossVerdict"), reveal, once=[reveal])
        said = ear.press("Return", new_game)
        # No result of any kind, of this game or another, is read out after the reveal (a line
        # of a game given up may hold fewer than four digits).
        results = [re.compile(re.escape(heard_as(facts.history_speech("{guess}", code)))
                              .replace(re.escape("{guess}"), "[0-9]{0,4}"))
                   for code in facts.verdicts()]
        old = [text for text in said if any(r.search(heard_as(text)) for r in results)]
        if old:
            raise Failure(f"after the reveal Orca spoke an old result: {old}")
        if new_game not in open(orca.speech_file, encoding="utf-8", errors="replace").read():
            raise Failure("speech-dispatcher's file holds nothing the game said")
        noisy = [line for line in orca.spoken() if noise(line)]
        if noisy:
            raise Failure(f"Orca's speech holds noise: {noisy!r}")
        say("Orca heard the whole game")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(run(lambda: body(sys.argv[1]), deadline=300))
