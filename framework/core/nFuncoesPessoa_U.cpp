/*
 * Turns the text typed in a person field into a PESSOA code and sets the field to it.
 * CODIGOPESSOASetText trims the text and takes one of three paths: empty text clears the field,
 * digits alone are checked as a code, and the rest goes to CodigoPeloNome for a search by name.
 * Both error paths throw before SetValue is reached, so the field keeps its value.
 */
#include "nFuncoesPessoa_U.h"

#include "nCampo_U.h"
#include "nClientDataSet_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"
#include "nSQLDataSet_U.h"

namespace {

bool SoDigitos(const QString& t) {
    for (const QChar c : t)
        if (!c.isDigit()) return false;
    return !t.isEmpty();
}

QVariant CodigoPeloNome(const TnField& campo, const QString& nome, TnDMConexao* conexao) {
    auto ds = ExecutarSQL(QStringLiteral("select CODIGOPESSOA, NOMEPESSOA from PESSOA where upper(NOMEPESSOA) like :n "
                                         "order by NOMEPESSOA, CODIGOPESSOA"),
                          QVariantMap{{QStringLiteral("n"), nome.toUpper() + QLatin1Char('%')}}, conexao);
    if (ds->IsEmpty()) throw EnField(campo.FieldName, nMensagem("nFwSPessoaNaoCadastrada").arg(nome));
    // An exact name wins over longer ones: with ANA and ANA PAULA stored, typing ana gives the
    // code of ANA and not the ambiguity error.
    for (ds->First(); !ds->Eof(); ds->Next())
        if (ds->FieldByName("NOMEPESSOA").AsString().compare(nome, Qt::CaseInsensitive) == 0)
            return ds->FieldByName("CODIGOPESSOA").Value();
    if (ds->RecordCount() > 1) throw EnField(campo.FieldName, nMensagem("nFwSPessoaAmbigua").arg(nome));
    ds->First();
    return ds->FieldByName("CODIGOPESSOA").Value();
}

}  // namespace

void CODIGOPESSOASetText(TnField& campo, const QString& texto, TnDMConexao* conexao) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        campo.SetValue({});
        return;
    }
    if (!SoDigitos(t)) {
        campo.SetValue(CodigoPeloNome(campo, t, conexao));
        return;
    }
    bool ok = false;
    const qint64 codigo = t.toLongLong(&ok);
    // The range test comes first, so 2147483648 is refused without a query.
    if (!ok || codigo > std::numeric_limits<qint32>::max() ||
        !nDMSQLDataSet.PegarTemRegistro(QStringLiteral("PESSOA"), QStringLiteral("CODIGOPESSOA"),
                                        QStringLiteral("CODIGOPESSOA = ") + ValorParaSQL(codigo, ftInteger), conexao))
        throw EnField(campo.FieldName, nMensagem("nFwSPessoaNaoCadastrada").arg(t));
    campo.SetValue(codigo);
}
