// The module's start-up window.
#include "nVyrSSplash_U.h"

#include "nDMImage_U.h"

#include <QLabel>

namespace {
// Supplies the base splash window with its item list and background. The one size serves both the
// label and the requested picture, so the two match.
const QSize TamanhoFundo(700, 467);
}

TnVyrSSplash::TnVyrSSplash(QWidget* parent) : TnFrmSplashHalvern(parent) {
    setObjectName(QStringLiteral("nVyrSSplash"));
    nImageFundo->setFixedSize(TamanhoFundo);
}

QStringList TnVyrSSplash::GetListaSplashItens() const {
    // Splitting gives nine entries; a semicolon inside a name would break it in two.
    return QStringLiteral("Controle Brescial;Agenda de Compromissos;Contatos e Históricos;Tarefas e Movimentos;"
                          "Custos do Escritório;Documentos;Notas e Requisições;Consulta Geral de Empresas;"
                          "Gerador de Relatórios")
        .split(QLatin1Char(';'));
}

QPixmap TnVyrSSplash::GetImagemFundo() const { return nDMImage.ImagemSplash(TamanhoFundo); }
