// The Yes/No question the game asks, with the question icon, its answers はい(Y) and いいえ(N),
// and Yes as the default answer.
#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Returns true when the player answers Yes.
bool askYesNo(QWidget* parent, const QString& caption, const QString& text);

} // namespace toolkit
