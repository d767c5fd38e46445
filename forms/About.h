// The About box: the game's name and version, the maker and a link to the maker's page.
#pragma once

#include "toolkit/LinkLabel.h"
#include "toolkit/ModalForm.h"

#include <QLabel>
#include <QPushButton>

namespace forms {

class TfAbout : public toolkit::ModalForm {
    Q_OBJECT

public:
    static constexpr const char* makerUrl = "https://tallowfen.github.io/kadrelo/";

    explicit TfAbout(QWidget* parent = nullptr);

    // Opens the maker's page in the default browser; the box stays open.
    void lblURLClick();

    QLabel* Label1;
    QLabel* Label4;
    QLabel* Image1;
    QLabel* Label2;
    QLabel* Label3;
    toolkit::LinkLabel* lblURL;
    QPushButton* Button1;

protected:
    void aboutToShow() override;
};

} // namespace forms
