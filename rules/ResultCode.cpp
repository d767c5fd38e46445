// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "rules/ResultCode.h"

namespace kadrelo {

std::string ResultCode::text() const {
    return std::to_string(hits) + "H" + std::to_string(blows) + "B";
}

ResultCode score(const SecretCode& secret, const Guess& guess) {
    ResultCode result;
    for (std::size_t i = 0; i < guess.size(); ++i) {
        for (std::size_t j = 0; j < secret.digits().size(); ++j) {
            if (secret.digits()[j] == guess[i]) {
                if (i == j)
                    ++result.hits;
                else
                    ++result.blows;
            }
        }
    }
    return result;
}

} // namespace kadrelo
