#include "toolkit/Application.h"

#include "toolkit/Fonts.h"
#include "toolkit/HeldKeys.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace toolkit {

void setUpApplication(QApplication& app) {
    // The game speaks Japanese whatever the desktop's language, so the standard buttons of its
    // question boxes read はい and いいえ.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    installFontStandIns();

    app.installEventFilter(new HeldKeyFilter(&app));
}

} // namespace toolkit
