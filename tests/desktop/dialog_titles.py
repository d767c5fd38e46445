#!/usr/bin/python3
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
from kadrelo_harness import Failure, XSession, run, say, wait_for  # noqa: E402
from kadrelo_harness.titlebar import TitlePictures, shows_title  # noqa: E402

LIMIT = 20
# The secret is 1234 (draws 1, 2, 3, 4); each guess and the verdict it earns.
GUESSES = (("5678", "残念！"), ("1305", "まだまだ！"), ("2310", "もう少し！"), ("1243", "惜しい！"))
LOSS = "あなたの負け！"
WIN = "お見事！"
ABOUT = "バージョン情報"


def check_dialog(session, game, title, pictures, problems):
    """Waits for the game's dialog titled title and checks its bar shows the title whole."""
    dialog = session.wait_window(title, game, LIMIT)
    session.x.activate(dialog)
    frame = dialog.frame_rect()
    if shows_title(session.x, dialog, pictures.of(title)):
        say(f"  {title} whole in a {frame.width}-px frame")
    else:
        shot = os.path.abspath(f"title-{len(problems)}.png")
        session.x.screenshot(shot, frame)
        problems.append(f"{title!r} is not whole in its {frame.width}-px frame ({shot})")
        say(f"  {title} CUT in a {frame.width}-px frame: {shot}")
    return dialog


def gone(session, game, title):
    wait_for(f"the dialog {title!r} to close",
             lambda: not [w for w in session.x.windows(pid=game.pid) if w.title() == title],
             LIMIT, game)


def one_session(binary, locale, problems):
    say(f"-- {locale}")
    with XSession(window_manager=True, accessibility=True, locale=locale) as session:
        x = session.x
        pictures = TitlePictures(x)
        for title in [verdict for _, verdict in GUESSES] + [LOSS, WIN, ABOUT]:
            pictures.of(title)
        game = session.start_program([binary], env={"KADRELO_SCRIPTED_DRAWS": "1,2,3,4"})
        main = session.wait_window("Kadrelo", game, LIMIT)
        x.activate(main)
        x.key("F2")
        main = session.wait_window("Kadrelo - 1st Try", game, LIMIT)
        board = session.accessible(game).board()
        ok = board.buttons["OK"].center()

        for guess, verdict in GUESSES:
            x.key("Escape", *guess)
            x.click(*ok)
            check_dialog(session, game, verdict, pictures, problems)
            x.key("Return")
            gone(session, game, verdict)

        # Giving the game up: the question, answered Yes, then the loss.
        x.key("F2")
        question = session.wait_window("Kadrelo", game, LIMIT, wm_class=None)
        x.activate(question)
        x.key("Return")
        check_dialog(session, game, LOSS, pictures, problems)
        x.key("Return")
        gone(session, game, LOSS)

        # The new game's secret is 1234 again: the win, then No to playing again.
        session.wait_window("Kadrelo - 1st Try", game, LIMIT)
        x.key(*"1234")
        x.click(*ok)
        check_dialog(session, game, WIN, pictures, problems)
        x.key("Return")
        gone(session, game, WIN)
        again = wait_for("the play-again question", lambda: [
            w for w in x.windows(pid=game.pid) if w.title() == "Kadrelo" and w != main],
            LIMIT, game)[0]
        x.activate(again)
        x.key("Escape")
        session.wait_window("Kadrelo", game, LIMIT)

        x.activate(main)
        x.key("alt+h")
        wait_for("the Help menu", lambda: any(w.is_menu() for w in x.windows(pid=game.pid)),
                 LIMIT, game)
        x.key("a")
        check_dialog(session, game, ABOUT, pictures, problems)
        x.key("Return")
        gone(session, game, ABOUT)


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
