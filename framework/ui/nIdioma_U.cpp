/*
 * Applies the program's locale, then loads Qt's translations for it and installs them in the
 * application.
 */
#include "nIdioma_U.h"

#include "nLocalidade_U.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

QPointer<QTranslator> TraducaoQt;

}  // namespace

void nInstalarIdioma() {
    nAplicarLocalidade();
    // Filled only after a successful load, so a failed call leaves it null and a later call tries
    // again.
    if (TraducaoQt) return;
    auto* t = new QTranslator(qApp);
    // "qt" is the catalogue that pulls in qtbase's and the other modules'.
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!t->load(nLocalidade(), QStringLiteral("qt"), QStringLiteral("_"), pasta)) {
        qWarning("Traduções do Qt para pt-BR não encontradas em %s", qPrintable(pasta));
        delete t;
        return;
    }
    QCoreApplication::installTranslator(t);
    TraducaoQt = t;
}
