#include "tests/modelcheck/Oracle.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace oracle {

namespace {

// The board's colours as web colours, 0xRRGGBB.
constexpr Rgb web(unsigned rrggbb) {
    return {static_cast<int>(rrggbb >> 16), static_cast<int>((rrggbb >> 8) & 0xffu),
            static_cast<int>(rrggbb & 0xffu)};
}

constexpr Rgb yellow = web(0xffff00), fuchsia = web(0xff00ff), black = web(0x000000);
constexpr Rgb blue = web(0x0000ff), grey = web(0x808080), silver = web(0xc0c0c0);
constexpr Rgb aqua = web(0x00ffff), red = web(0xff0000);

// Tiles come in two sizes; the slots keep one size throughout.
constexpr int smallPoints = 14, largePoints = 18, slotPoints = 22;

const std::string winningCode = "4H0B";

bool isDigit(int digit) {
    return digit >= 0 && digit < tileCount;
}

bool isSlot(int index) {
    return index >= 0 && index < slotCount;
}

char digitChar(int digit) {
    return static_cast<char>('0' + digit);
}

} // namespace

const char* stageName(Stage stage) {
    switch (stage) {
    case Stage::noGame:
        return "no game";
    case Stage::guessing:
        return "guessing";
    case Stage::cracked:
        return "cracked";
    case Stage::blinking:
        return "blinking";
    case Stage::askingAgain:
        return "asking again";
    }
    return "?";
}

const char* topicName(Topic topic) {
    switch (topic) {
    case Topic::nothing:
        return "nothing";
    case Topic::result:
        return "a result";
    case Topic::reveal:
        return "the reveal";
    }
    return "?";
}

std::string describe(const Rgb& colour) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.red & 0xff, colour.green & 0xff,
                  colour.blue & 0xff);
    return text.data();
}

std::string describe(const PanelLook& look) {
    return "{\"" + look.caption + "\" " + describe(look.colour) + "/" + describe(look.fontColour) +
           " " + std::to_string(look.points) + "pt " + (look.draggable ? "draggable" : "fixed") +
           "}";
}

// ---------------------------------------------------------------------------------------------
// The pieces of the rules

std::int32_t drawOf(const std::vector<std::int32_t>& script, std::size_t k) {
    if (k >= script.size())
        return static_cast<std::int32_t>(k - script.size());
    return script[k];
}

Deal deal(const std::vector<std::int32_t>& script) {
    std::size_t taken = 0;
    const auto draw = [&] {
        return static_cast<int>(drawOf(script, taken++) % 10);
    };
    std::array<int, slotCount> digits{};
    for (int& digit : digits)
        digit = draw();
    // The first digit stays; each later one is drawn again while an earlier one has it.
    for (std::size_t i = 1; i < digits.size(); ++i) {
        const auto repeats = [&] {
            return std::count(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(i),
                              digits[i]) > 0;
        };
        while (repeats())
            digits[i] = draw();
    }
    Deal result;
    for (int digit : digits)
        result.secret += digitChar(digit);
    result.drawsTaken = static_cast<int>(taken);
    return result;
}

std::string resultCode(const std::string& secret, const std::array<int, slotCount>& guess) {
    // A guess never holds a digit twice, so every guessed digit the secret has is either a hit
    // or a blow.
    int hits = 0;
    int shared = 0;
    for (std::size_t i = 0; i < guess.size(); ++i) {
        if (guess[i] == noDigit)
            continue;
        if (secret.find(digitChar(guess[i])) != std::string::npos)
            ++shared;
        if (i < secret.size() && secret[i] == digitChar(guess[i]))
            ++hits;
    }
    return std::to_string(hits) + "H" + std::to_string(shared - hits) + "B";
}

std::string verdict(const std::string& code) {
    // By hits (rows) and blows (columns); "" where no guess of four different digits can land.
    using Row = std::array<const char*, 5>;
    static const std::array<Row, 5> byHitsAndBlows{{
        {"残念！", "残念！", "残念！", "もう少し！", "もう少し！"},
        {"残念！", "まだまだ！", "もう少し！", "惜しい！", ""},
        {"まだまだ！", "もう少し！", "惜しい！", "", ""},
        {"惜しい！", "", "", "", ""},
        {"お見事！", "", "", "", ""},
    }};
    if (code.size() != 4 || code[1] != 'H' || code[3] != 'B' || code[0] < '0' || code[0] > '4' ||
        code[2] < '0' || code[2] > '4')
        return "";
    return byHitsAndBlows[static_cast<std::size_t>(code[0] - '0')]
                         [static_cast<std::size_t>(code[2] - '0')];
}

std::string tryTitle(int tryNumber) {
    std::string suffix = "th";
    if (tryNumber == 1)
        suffix = "st";
    else if (tryNumber == 2)
        suffix = "nd";
    else if (tryNumber == 3)
        suffix = "rd";
    return "Kadrelo - " + std::to_string(tryNumber) + suffix + " Try";
}

// ---------------------------------------------------------------------------------------------
// The acts

Oracle Oracle::relaunched() const {
    Oracle fresh;
    fresh.m_drawCalls = m_drawCalls;
    return fresh;
}

void Oracle::emptySlots() {
    m_slots.fill(noDigit);
}

bool Oracle::start(const std::vector<std::int32_t>& draws) {
    if (locked())
        return false;
    const Deal made = deal(draws);
    m_drawCalls += 'R';
    m_drawCalls.append(static_cast<std::size_t>(made.drawsTaken), 'N');
    m_secret = made.secret;
    m_stage = Stage::guessing;
    emptySlots();
    m_marks.fill(0);
    m_history.clear();
    m_selectedLine = -1;
    m_tries = 0;
    // The dialog has nothing to say about the new game yet.
    m_topic = Topic::nothing;
    m_dialogCaption.clear();
    m_dialogLabel.clear();
    m_awaitingOk = false;
    return true;
}

bool Oracle::giveUp() {
    if (!mustAsk())
        return false;
    m_topic = Topic::reveal;
    m_dialogCaption = "あなたの負け！";
    m_dialogLabel = "正解は " + m_secret + " でした。";
    m_awaitingOk = true;
    return true;
}

bool Oracle::clear() {
    if (m_stage != Stage::guessing)
        return false;
    emptySlots();
    return true;
}

bool Oracle::put(int digit, int slot) {
    if (m_stage != Stage::guessing || !isDigit(digit) || !isSlot(slot) || placed(digit))
        return false;
    m_slots[static_cast<std::size_t>(slot)] = digit;
    return true;
}

bool Oracle::swapSlots(int from, int to) {
    if (m_stage != Stage::guessing || !isSlot(from) || !isSlot(to))
        return false;
    std::swap(m_slots[static_cast<std::size_t>(from)], m_slots[static_cast<std::size_t>(to)]);
    return true;
}

bool Oracle::type(int digit) {
    auto* const empty = std::find(m_slots.begin(), m_slots.end(), noDigit);
    return empty != m_slots.end() && put(digit, static_cast<int>(empty - m_slots.begin()));
}

bool Oracle::backspace() {
    if (m_stage != Stage::guessing)
        return false;
    for (int index = slotCount - 1; index >= 0; --index) {
        int& slot = m_slots[static_cast<std::size_t>(index)];
        if (slot != noDigit) {
            slot = noDigit;
            return true;
        }
    }
    return false;
}

bool Oracle::mark(int digit) {
    if (m_stage != Stage::guessing || !isDigit(digit))
        return false;
    int& marks = m_marks[static_cast<std::size_t>(digit)];
    marks = (marks + 1) % 3;
    return true;
}

bool Oracle::submit() {
    if (m_stage != Stage::guessing || !full())
        return false;
    m_lastCode = resultCode(m_secret, m_slots);
    // The line of this guess comes with its OK; until then the one before it is selected.
    m_selectedLine = static_cast<int>(m_history.size()) - 1;
    m_topic = Topic::result;
    m_dialogCaption = verdict(m_lastCode);
    m_dialogLabel = m_lastCode == winningCode ? "正解" : m_lastCode;
    m_awaitingOk = true;
    if (m_lastCode == winningCode)
        m_stage = Stage::cracked;
    return true;
}

bool Oracle::acknowledge() {
    if (!m_awaitingOk)
        return false;
    m_awaitingOk = false;
    ++m_tries;
    m_history.push_back({guessText(), m_lastCode});
    m_selectedLine = static_cast<int>(m_history.size()) - 1;
    // The win's OK sets the board blinking; the blinks count from 0, as always outside them.
    if (m_stage == Stage::cracked)
        m_stage = Stage::blinking;
    return true;
}

bool Oracle::tick() {
    if (m_stage != Stage::blinking)
        return false;
    ++m_blinks;
    if (m_blinks < celebrationBlinks)
        return false;
    m_blinks = 0;
    m_stage = Stage::askingAgain;
    return true;
}

void Oracle::backToIdle() {
    // The secret, the try count, the last code and what the dialog says are left as they are.
    m_stage = Stage::noGame;
    emptySlots();
    m_marks.fill(0);
    m_history.clear();
    m_selectedLine = -1;
    m_blinks = 0;
}

// ---------------------------------------------------------------------------------------------
// What the game holds

bool Oracle::solved() const {
    return m_stage == Stage::cracked || inCelebration();
}

bool Oracle::inCelebration() const {
    return m_stage == Stage::blinking || m_stage == Stage::askingAgain;
}

bool Oracle::full() const {
    return std::count(m_slots.begin(), m_slots.end(), noDigit) == 0;
}

bool Oracle::placed(int digit) const {
    return isDigit(digit) && std::count(m_slots.begin(), m_slots.end(), digit) > 0;
}

int Oracle::markOf(int digit) const {
    return isDigit(digit) ? m_marks[static_cast<std::size_t>(digit)] : 0;
}

std::string Oracle::guessText() const {
    std::string text;
    for (int digit : m_slots) {
        if (digit != noDigit)
            text += digitChar(digit);
    }
    return text;
}

std::string Oracle::historyLine(std::size_t line) const {
    const Acknowledged& entry = m_history.at(line);
    return "  " + entry.guess + "  -->  " + entry.code;
}

// ---------------------------------------------------------------------------------------------
// What the player sees

std::string Oracle::title() const {
    if (m_stage == Stage::noGame)
        return "Kadrelo";
    // Once the code is cracked and its OK given, the title stays on the winning try.
    return tryTitle(inCelebration() ? m_tries : m_tries + 1);
}

PanelLook Oracle::tile(int digit) const {
    PanelLook look;
    look.caption = std::string(1, digitChar(digit));
    if (inCelebration()) {
        // The winning board: the odd digits are small yellow tiles with grey figures, the even
        // ones large fuchsia tiles with blue figures. Every odd blink trades the colours and the
        // sizes of the two kinds; the figures keep their colours.
        const bool odd = digit % 2 == 1;
        const bool traded = m_stage == Stage::blinking && m_blinks % 2 == 1;
        const bool smallYellow = odd != traded;
        look.colour = smallYellow ? yellow : fuchsia;
        look.points = smallYellow ? smallPoints : largePoints;
        look.fontColour = odd ? grey : blue;
        return look;
    }
    const std::array<Rgb, 3> byMark{yellow, fuchsia, black};
    look.colour = byMark[static_cast<std::size_t>(markOf(digit))];
    // A tile that can be used is large with a blue figure; one that sits in a slot, or any tile
    // while no game runs, is small and grey. Only while guessing can a tile be dragged.
    const bool usable = running() && !placed(digit);
    look.fontColour = usable ? blue : grey;
    look.points = usable ? largePoints : smallPoints;
    look.draggable = usable && m_stage == Stage::guessing;
    return look;
}

PanelLook Oracle::slot(int index) const {
    PanelLook look;
    const int digit = m_slots.at(static_cast<std::size_t>(index));
    if (digit != noDigit)
        look.caption = std::string(1, digitChar(digit));
    const bool traded = m_stage == Stage::blinking && m_blinks % 2 == 1;
    look.colour = traded ? red : aqua;
    look.fontColour = traded ? silver : blue;
    look.points = slotPoints;
    look.draggable = m_stage == Stage::guessing;
    return look;
}

std::string Oracle::tileSpeech(int digit) const {
    std::string status = "使用不可";
    if (m_stage == Stage::guessing && !placed(digit))
        status = "使用可";
    else if (running() && placed(digit))
        status = "配置済み";
    // The player's notes are read out only while they are of use: during a game in play.
    if (m_stage == Stage::guessing && markOf(digit) == 1)
        status += "、マーク 赤紫";
    if (m_stage == Stage::guessing && markOf(digit) == 2)
        status += "、マーク 黒";
    return "タイル " + std::to_string(digit) + "（" + status + "）";
}

std::string Oracle::slotSpeech(int index) const {
    const int digit = m_slots.at(static_cast<std::size_t>(index));
    return "解答欄 " + std::to_string(index + 1) + "（" +
           (digit == noDigit ? std::string("空") : std::string(1, digitChar(digit))) + "）";
}

} // namespace oracle
