#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallowfen
# SPDX-License-Identifier: MIT
"""Every dialog's title reads whole in the title bar Openbox draws, in a session of the locale
given (Openbox picks a different fallback font for the Japanese in C.UTF-8 and ja_JP.UTF-8): the
five verdicts, the loss of a game given up, and the About box. Openbox keeps an icon and
minimise, maximise and close buttons on a dialog and cuts a title that does not fit to its
first characters and "…"; each title is judged by finding its picture, drawn on a wide window
of the harness's own, in the dialog's bar (kadrelo_harness.titlebar).

    /usr/bin/python3 tests/desktop/dialog_titles.py PATH-TO-KADRELO LOCALE

One locale a run: this process's accessibility client stays with the first session's bus.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from kadrelo_harness import Failure, Player, XSession, facts, run, say  # noqa: E402
from kadrelo_harness.titlebar import TitlePictures, shows_title  # noqa: E402

LIMIT = 20
# The secret is 1234 (draws 1, 2, 3, 4); each guess and the result it earns, one for each
# verdict short of a win (the words come from the rules: facts).
GUESSES = (("5678", "0H0B"), ("1305", "1H1B"), ("2310", "0H3B"), ("1243", "2H2B"))


def check_dialog(player, title, pictures, problems):
    """Waits for the game's dialog titled title and checks its bar shows the title whole."""
    x, dialog = player.x, player.wait_dialog(title)
    player.focus(dialog)
    frame = dialog.frame_rect()
    if shows_title(x, dialog, pictures.of(title)):
        say(f"  {title} whole in a {frame.width}-px frame")
    else:
        shot = os.path.abspath(f"title-{len(problems)}.png")
        x.screenshot(shot, frame)
        problems.append(f"{title!r} is not whole in its {frame.width}-px frame ({shot})")
        say(f"  {title} CUT in a {frame.width}-px frame: {shot}")


def one_session(binary, locale, problems):
    say(f"-- {locale}")
    loss, win, about = facts.text("lossVerdict"), facts.verdict("4H0B"), facts.text("aboutTitle")
    verdicts = [(guess, facts.verdict(code)) for guess, code in GUESSES]
    unplayed = set(facts.verdicts().values()) - {win} - {verdict for _, verdict in verdicts}
    if unplayed:
        raise Failure(f"no guess of {GUESSES} earns the verdicts {sorted(unplayed)}")
    with XSession(window_manager=True, accessibility=True, locale=locale) as session:
        pictures = TitlePictures(session.x)
        for title in [verdict for _, verdict in verdicts] + [loss, win, about]:
            pictures.of(title)
        player = Player(session, step=LIMIT)
        player.start(binary, draws="1,2,3,4")
        player.new_game()

        for guess, verdict in verdicts:
            player.clear()
            player.type(guess)
            player.ok()
            check_dialog(player, verdict, pictures, problems)
            player.acknowledge(verdict)

        # Giving the game up: the question, answered Yes, then the loss.
        player.give_up(yes=True)
        check_dialog(player, loss, pictures, problems)
        player.acknowledge(loss)

        # The new game's secret is 1234 again: the win, then No to playing again.
        player.wait_title(facts.try_title(1))
        player.type("1234")
        player.ok()
        check_dialog(player, win, pictures, problems)
        player.acknowledge(win)
        player.play_again(yes=False)
        player.wait_title(facts.idle_title())

        player.about()
        check_dialog(player, about, pictures, problems)
        player.acknowledge(about)


def body(binary, locale):
    problems = []
    one_session(binary, locale, problems)
    if problems:
        raise Failure("titles cut by the window manager:\n  " + "\n  ".join(problems))
    print(f"PASS: every dialog's title reads whole under Openbox in {locale}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(run(lambda: body(os.path.abspath(sys.argv[1]), sys.argv[2]), deadline=90))
