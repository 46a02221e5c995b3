// Results of the spreadsheet functions and their calls' parameters.
#include "nResultadoFormula_U.h"

// Calls FAvaliar on each request and keeps no result here. An index out of range gives a default
// value: with 2 arguments, index 2 is already outside.
TnValorPlanilha TnTokenFormula::Argumento(int indice) const {
    if (indice < 0 || indice >= FQuantidade) return {};
    return FAvaliar(indice);
}

int TnResultadoFormula::GetParamsCount(const TnTokenFormula* parametros) const {
    return parametros ? parametros->Quantidade() : 0;
}

// On false, valor is null; an argument's error is also carried into this result. On true, the
// value is passed on unconverted.
bool TnResultadoFormula::ExtractNumericParameter(QVariant& valor, const TnTokenFormula* parametros, int indice) {
    valor = QVariant();
    if (!parametros) return false;
    const TnValorPlanilha v = parametros->Argumento(indice);
    if (v.EhErro()) {
        SetError(v.Erro, v.Mensagem);
        return false;
    }
    valor = v.Valor;
    return true;
}

void TnResultadoFormula::AddValue(const QVariant& valor) {
    // An error already set wins over later values.
    if (!FValor.EhErro()) FValor.Valor = valor;
}

void TnResultadoFormula::SetError(int codigo, const QString& mensagem) {
    if (FValor.EhErro()) return;   // the first error stands
    FValor = TnValorPlanilha::DeErro(codigo, mensagem);
}
