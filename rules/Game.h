// One game from start to finish, as plain state: the board, the secret, the history, the
// titles and texts the windows show, and the celebration's count. The windows call these
// operations from their handlers and then draw what they read back; nothing here knows Qt.
#pragma once

#include "rules/Board.h"
#include "rules/DrawSource.h"
#include "rules/SecretCode.h"

#include <string>
#include <vector>

namespace kadrelo {

class Game {
public:
    // Ticks of the win celebration before the play-again question.
    static constexpr int blinkTicks = 20;

    // The game starts idle, as the main window is when it first appears.
    explicit Game(DrawSource& draws);

    const Board& board() const { return m_board; }
    // A game is running (the Clear button is enabled).
    bool clearEnabled() const { return m_clearEnabled; }
    bool okEnabled() const { return m_board.okEnabled(); }
    // The running game has been cracked: the result dialog's label reads "正解".
    bool solved() const;
    // The main window's title.
    const std::string& caption() const { return m_caption; }
    // The history list and its selected line (-1: none).
    const std::vector<std::string>& lstHB() const { return m_lstHB; }
    int lstHBIndex() const { return m_lstHBIndex; }
    // The result dialog's caption (the verdict) and label.
    const std::string& ansCaption() const { return m_ansCaption; }
    const std::string& ansLabel() const { return m_ansLabel; }
    // The secret code of the current or the last game.
    const SecretCode& lstDmyAns() const { return m_lstDmyAns; }
    // Guesses acknowledged in this game; the title names try intTryCount() + 1.
    int intTryCount() const { return m_intTryCount; }
    // The result code of the latest scored guess ("" before the first).
    const std::string& strLastHB() const { return m_strLastHB; }
    int intBlinkCount() const { return m_intBlinkCount; }
    bool timerEnabled() const { return m_timerEnabled; }
    // False from the win decoration until the play-again question: the main window then takes
    // no input, and every player's operation below does nothing.
    bool windowEnabled() const { return m_windowEnabled; }

    // Back to idle: empty fixed board, OK and Clear off, no history, title "Kadrelo".
    void formCreate();

    // A running, unsolved game would be abandoned: ask first and, on Yes, reveal.
    bool giveUpCondition() const;
    // Fills the result dialog with the loss and the secret.
    void prepareReveal();
    // A new game: marks off, board cleared, history emptied, a new secret, "Kadrelo - 1st Try".
    // Neither the celebration's timer nor its count is touched. Returns whether it acted.
    bool start();

    // The Clear button; only while a game runs. Returns whether it acted.
    bool clear();
    // Dropping the panel with sourceTag onto the panel with targetTag; only slots take drops.
    bool drop(int targetTag, int sourceTag);
    // Keyboard play: a digit key places that digit's tile in the first empty slot, as a drop
    // would; Backspace empties the last filled slot and releases its tile.
    bool typeDigit(int digit);
    bool eraseLastDigit();
    // A mouse press on a tile: with the right button down during a game it steps the mark.
    void mouseDownOnTile(int digit, bool rightButtonDown);

    // The OK button (only while every slot holds a digit): scores the guess and fills the
    // result dialog with the verdict and label. Returns whether it acted.
    bool submit();
    // The result dialog's OK: the history line, the try count, and the next title or, when the
    // label shows the solved marker, the win decoration and the celebration's timer.
    void acknowledge();
    // One tick of the celebration's timer. Returns true on the last tick, when the timer has
    // stopped, the window is enabled again and the play-again question is due.
    bool timerTick();

private:
    DrawSource& m_draws;
    Board m_board;
    bool m_clearEnabled = false;
    std::string m_caption;
    std::vector<std::string> m_lstHB;
    int m_lstHBIndex = -1;
    std::string m_ansCaption = "Ans";
    std::string m_ansLabel = "lblAns";
    SecretCode m_lstDmyAns;
    int m_intTryCount = 0;
    std::string m_strLastHB;
    int m_intBlinkCount = 0;
    bool m_timerEnabled = false;
    bool m_windowEnabled = true;
};

} // namespace kadrelo
