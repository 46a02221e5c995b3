// The spreadsheet data module and its company and page functions.
#include "nDMPlanilha_U.h"

#include "nClientDataSet_U.h"
#include "nDecimal_U.h"
#include "nDBXDataModel_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nFormatoDataHora_U.h"
#include "nFuncoesPlanilha_U.h"
#include "nPlanilha_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

#include <QDateTime>

N_REGISTRAR_CLASSE(TnDMPlanilha)

namespace {

// A column's value as the engine holds it: numbers and dates as numbers, the rest as text.
QVariant ValorDaPlanilha(const QVariant& v) {
    if (v.isNull()) return QString();
    // The id of a type outside Qt is only given at run time, so it cannot be a case label in the
    // switch.
    if (v.typeId() == qMetaTypeId<TnDecimal>()) return v.value<TnDecimal>().ParaDouble();
    switch (v.typeId()) {
    case QMetaType::QDate: return nDataHoraParaSerial(v.toDate().startOfDay());
    case QMetaType::QDateTime: return nDataHoraParaSerial(v.toDateTime());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Double: return v.toDouble();
    // Types not listed above go as text, a bool among them: true reaches the sheet as "true", not
    // as 1.
    default: return v.toString();
    }
}

}  // namespace

TnDMPlanilha::TnDMPlanilha(QObject* owner) : TnDM(owner), FPlanilha(new TnPlanilha(this)) {}

TnDefinicaoForm TnDMPlanilha::Definicao() {
    TnDefinicaoForm d;
    d.DataSet.Caption = QStringLiteral("Planilha");
    return d;
}

int TnDMPlanilha::CodigoEmpresa() const {
    // Zero means that no company was set here, so SetCodigoEmpresa(0) goes back to the host's
    // variable. toInt answers 0 when that variable is empty or does not read as a number, and
    // EmpresaFuncao refuses that.
    if (FCodigoEmpresa) return FCodigoEmpresa;
    return nDMDBXDataModel().ExternalVar(QStringLiteral("gCodigoEmpresa")).toInt();
}

void TnDMPlanilha::EmpresaFuncao(TnResultadoFormula& resultado, const TnTokenFormula* parametros) {
    QVariant campo, empresa;
    if (!resultado.ExtractNumericParameter(campo, parametros, 0)) return;
    if (!resultado.ExtractNumericParameter(empresa, parametros, 1)) return;
    // The name is matched without outer spaces and in capitals: " cidade " looks for CIDADE.
    const QString coluna = campo.isValid() && !nVariantParaTexto(campo).isEmpty()
                               ? nVariantParaTexto(campo).trimmed().toUpper()
                               : QStringLiteral("NOMEEMPRESA");
    const TnTabela* tabela = nTabelaDeclarada(QStringLiteral("EMPRESA"));
    if (!tabela || !tabela->Coluna(coluna))
        return resultado.SetError(nepValor, QStringLiteral("A empresa não tem o campo %1").arg(coluna));
    // Only a parameter that was left out falls back to CodigoEmpresa(). A company given as 0 is
    // not replaced by the current one: it is refused on the next line.
    const int codigo = empresa.isValid() ? int(nVariantParaNumero(empresa)) : CodigoEmpresa();
    if (codigo <= 0) return resultado.SetError(nepValor, QStringLiteral("Nenhuma empresa escolhida"));
    // The column is one of the declared table's, so it may stand in the statement.
    std::unique_ptr<TnClientDataSet> q =
        ExecutarSQL(QStringLiteral("SELECT %1 FROM EMPRESA WHERE CODIGOEMPRESA = :EMPRESA").arg(tabela->Coluna(coluna)->Nome),
                    QVariantList{codigo});
    if (q->IsEmpty()) {
        DestruirSQL(q);
        return resultado.SetError(nepValor, QStringLiteral("Empresa %1 não cadastrada").arg(codigo));
    }
    // The value is copied out before DestruirSQL, since the field belongs to the data set that
    // goes there. Each way out after the query has to release it.
    const QVariant valor = q->Fields(0).Value();
    DestruirSQL(q);
    resultado.AddValue(ValorDaPlanilha(valor));
}

// The parameters are ignored. The page goes in as a double, the form ValorDaPlanilha gives to
// numbers as well.
void TnDMPlanilha::PaginaFuncao(TnResultadoFormula& resultado, const TnTokenFormula*) {
    resultado.AddValue(double(FPagina));
}

// SetCodigoEmpresa and SetPagina only store their value, so cells that depend on them need a
// recalculation like this one after a change.
void TnDMPlanilha::AtualizarDados() { FPlanilha->Recalcular(); }
