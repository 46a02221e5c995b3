// The layout of the two monthly follow-up reports: the fixed part by name,
// and the inquiry's grid laid out over it, one column per field, the month
// columns those of the last run.
#pragma once

#include "nRelatorio_U.h"

class TnClientDataSet;

// The registered skeleton: title, page, activity.
TnRelatorio nVyrRelatorioAcompMensalBase(const QString& titulo);
// The registered report of that name with the data set's columns; raises
// EnErro for an unknown name.
TnRelatorio nVyrRelatorioAcompMensal(const QString& nome, const TnClientDataSet& dados);
