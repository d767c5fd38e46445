// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// What a random player brings to the model tests: the draws a start takes, and the guesses a
// player composes.
#pragma once

#include "tests/modelcheck/OracleBoard.h"

#include <rapidcheck.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace modelcheck {

// The draws of one start: none to eight values, mostly small ones so that digits repeat and
// are drawn again, now and then the largest a draw can be.
rc::Gen<std::vector<std::int32_t>> drawScript();

// Four different digits a player means to try: mostly the secret itself (or its digits in other
// places), else any four; any four when no secret is known yet ("").
rc::Gen<std::array<int, oracle::slotCount>> guessInMind(const std::string& secret);

// The slots 0 to 3 in the order a player fills them.
rc::Gen<std::array<int, oracle::slotCount>> fillOrder();

} // namespace modelcheck
