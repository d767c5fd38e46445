// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
#include "tests/modelcheck/ModelRun.h"

#include <cstdlib>
#include <iostream>

namespace modelcheck {

namespace {

bool g_configured = false;

} // namespace

void setDefaultParams(const std::string& defaults) {
    if (g_configured) {
        std::cerr << "RapidCheck is configured already; the defaults \"" << defaults
                  << "\" are not used\n";
        return;
    }
    g_configured = true;
    // RapidCheck takes the last value of a key, so the caller's come after the defaults.
    const char* fromCaller = std::getenv("RC_PARAMS");
    const std::string merged = defaults + " " + (fromCaller != nullptr ? fromCaller : "");
    setenv("RC_PARAMS", merged.c_str(), 1);
}

} // namespace modelcheck
