// Usage time's key, period, order, statement and origins, shared by its
// register, its consult and the hours check.
#pragma once

#include <QString>
#include <QStringList>

QString nVyrChaveTempoUso();
QString nVyrSelecaoTempoUso();
// The key's columns, the rows' order.
QString nVyrOrdemTempoUso();
// The consult leaves the description out.
QString nVyrSqlTempoUso(bool comDescricao);
// ORIGEMDADO's texts: calculated, typed, imported, altered.
QStringList nVyrOrigensTempoUso();
