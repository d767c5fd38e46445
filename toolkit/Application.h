// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// What the application sets up before its first window: free stand-ins for the fonts the
// windows name, and held keys that act once.
#pragma once

class QApplication;

namespace toolkit {

void setUpApplication(QApplication& app);

} // namespace toolkit
