// What the task movement reports share: the columns a movement prints and the
// groups they break on, each with its count of movements.
#pragma once

#include "nRelatorio_U.h"

#include <QList>
#include <QString>

enum TnVyrColunaMovim { ncmEmpresaFilial, ncmFilial, ncmTarefa, ncmData, ncmSituacao, ncmResponsavel,
                        ncmObservacao, ncmMovimento };
enum TnVyrGrupoMovim { ngmTarefa, ngmEmpresa, ngmEmpresaFilial, ngmUsuario };

// A report over the movements register's data set, in the order given
// (fields ";"-separated), breaking on the groups outermost first.
TnRelatorio nVyrRelatorioMovimentos(const QString& titulo, const QString& ordem, const QList<TnVyrGrupoMovim>& grupos,
                                    const QList<TnVyrColunaMovim>& colunas);

// VALORMOVIM as read on paper: the values between " / ", blanks kept out.
QString nVyrValorMovimLegivel(const QString& valorMovim);
