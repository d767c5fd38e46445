// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// How both model tests run RapidCheck: a property with repeatable defaults (a fixed seed, the
// number and length of the sequences) that RC_PARAMS overrides, through RapidCheck's public
// API only. RapidCheck prints its configuration and, on a failure, the seed and the shrunk
// sequence to replay it (RC_PARAMS="reproduce=...").
#pragma once

#include <rapidcheck.h>

#include <string>
#include <utility>

namespace modelcheck {

// Puts the defaults in front of the RC_PARAMS the caller set, so that whatever the caller set
// wins. RapidCheck reads RC_PARAMS once, at its first use; a later call changes nothing and says
// so on stderr.
void setDefaultParams(const std::string& defaults);

// Checks the property under those parameters; true when every case held.
template <typename Property>
bool checkWithDefaults(const std::string& defaults, const std::string& description,
                       Property&& property) {
    setDefaultParams(defaults);
    return rc::check(description, std::forward<Property>(property));
}

} // namespace modelcheck
