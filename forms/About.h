// SPDX-FileCopyrightText: 2026 Tallowfen
// SPDX-License-Identifier: MIT
// The About box: the game's name and version, the maker and a link to the maker's page.
#pragma once

#include "toolkit/ModalForm.h"

#include <QLabel>
#include <QPushButton>

namespace forms {

class TfAbout : public toolkit::ModalForm {
    Q_OBJECT

public:
    explicit TfAbout(QWidget* parent = nullptr);

    // The link is clicked: opens the maker's page in the default browser; the box stays open.
    void lblURLClick();

protected:
    void aboutToShow() override;

private:
    // The name, the version, the maker and the link size themselves to their text.
    QLabel* m_name;
    QLabel* m_version;
    QLabel* m_maker;
    QLabel* m_link;
    QPushButton* m_ok;
};

} // namespace forms
