/*
 * Declares the office materials table and its form, and rescales stored quantities when a material
 * gets another unit. On an edit, ValidarDado compares the old and the new unit and passes both to
 * MudarUnidade, which looks up the factor and runs Converter over the tables in Armazenadas; EmUso
 * walks the same list to tell whether a missing factor matters. Reads and updates share the
 * connection that Conexao() picks, so the updates and the reads behind them see the same
 * transaction.
 */
#include "nVyrDMMatlEscrit_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDecimal_U.h"
#include "nDialogo_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

// CODIGOSERVICOESCRIT may stay empty: a requisition item looks it up here and is open to billing
// when it holds a service.
N_DECLARAR_TABELA(MatlEscrit, {
    "MATLESCRIT",
    {nColSmallInt("CODIGOMATLESCRIT", true), nColString("DESCRMATLESCRIT", 50, true),
     nColSmallInt("CODIGOUNIDMED", true), nColDecimal("ESTOQUEMINIMO", 9, true), nColDecimal("ESTOQUEMAXIMO", 9, true),
     nColSmallInt("CODIGOSERVICOESCRIT")},
    {"CODIGOMATLESCRIT"},
})

namespace {

// The tables that store quantities in the material's unit, with their keys.
struct TnQuantidadeArmazenada {
    const char* Tabela;
    // The key columns without CODIGOMATLESCRIT, which Converter adds to the condition itself.
    QStringList Chave;
    const char* Quantidade;
};

// Built once, on the first call. A table left out of this list would keep its quantities in the
// old unit and would not count as use in EmUso.
const QList<TnQuantidadeArmazenada>& Armazenadas() {
    static const QList<TnQuantidadeArmazenada> r{
        {"ITEMNEESCRIT", {"CODIGOPESSOA", "NUMERONE", "SERIENE"}, "QTDEMATLCONV"},
        {"REQITEMESTALMOX", {"NUMEROREQEST", "SEQREQITEM"}, "QTDEMATL"},
    };
    return r;
}

TnDefCampo Estoque(const char* nome, const char* rotulo, const char* hint) {
    return nCampoBCD(nome, 9).Req().Default("0").Label(rotulo).Display("#0.000000000").Digitos(18, 9).Max(19).Hint(hint);
}

}  // namespace

TnDefinicaoForm TnVyrDMMatlEscrit::Definicao() {
    return {
        {.Ordem = "CodigoMatlEscrit",
         .Menus = {{.Caption = "Materiais Escritório", .Category = "01 Cadastros\\20 Almoxarifado", .Index = 1,
                    .ImageIndex = 176}}},
        {.CommandText = "select t_t.CODIGOMATLESCRIT, t_t.DESCRMATLESCRIT, t_t.CODIGOUNIDMED, t_t.ESTOQUEMINIMO, "
                        "t_t.ESTOQUEMAXIMO, t_t.CODIGOSERVICOESCRIT from MATLESCRIT t_t order by t_t.CODIGOMATLESCRIT",
         .Caption = "Materiais Escritório",
         .CadCons = "nVyrDCMatlEscrit",
         .Relatorios = {"nVyrRRMatlEscrit"}},
        {
            nCampoSmallInt("CODIGOMATLESCRIT").Req().Dic("CODIGOMATLESCRIT")
                .DicFixo({"TipoControle", "LinkLookupDataSetNome"}).Max(4).AutoInc(),
            nCampoString("DESCRMATLESCRIT", 50).Req().Label("Descrição")
                .Hint("Informe a descrição para o material do escritório"),
            nCampoSmallInt("CODIGOUNIDMED").Req().Dic("CODIGOUNIDMED").Max(4),
            Estoque("ESTOQUEMINIMO", "Estoque Mínimo", "Informe o estoque mínimo"),
            Estoque("ESTOQUEMAXIMO", "Estoque Máximo", "Informe o estoque máximo"),
            nCampoSmallInt("CODIGOSERVICOESCRIT").Dic("CODIGOSERVICOESCRIT").Max(4),
        },
    };
}

TnDMConexao& TnVyrDMMatlEscrit::Conexao() const {
    return nClientDataSet->Conexao ? *nClientDataSet->Conexao : *nDMConexao;
}

void TnVyrDMMatlEscrit::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    // An inserted material has no earlier unit, so the conversion is reached just by an edit whose
    // unit differs from the stored one.
    if (nClientDataSet->State() != dsEdit) return;
    const TnField& unidade = Campo("CODIGOUNIDMED");
    if (unidade.OldValue() == unidade.Value()) return;
    MudarUnidade(unidade.OldValue(), unidade.Value());
}

// Old-unit quantity = new-unit quantity x f, f the conversion from the new unit
// to the old one. The statements and the material's own write share one
// transaction (the post commits it or undoes it whole), so a refused post
// leaves the stored quantities as they were and a retry converts them once.
void TnVyrDMMatlEscrit::MudarUnidade(const QVariant& anterior, const QVariant& nova) {
    // The row sought runs from the new unit to the old one; the opposite row is not tried. With
    // pieces as the old unit, boxes of 12 as the new and so 12 as the factor, a stored 36 becomes
    // 36 / 12 = 3.
    const QVariant fator = nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("UNIDMEDCONVERSAO"), QStringLiteral("VALORCONVERSAO"),
        QStringLiteral("CODIGOUNIDMEDORIG = %1 and CODIGOUNIDMEDDEST = %2")
            .arg(ValorParaSQL(nova, ftSmallint), ValorParaSQL(anterior, ftSmallint)),
        &Conexao());
    // Without a factor the change is refused if quantities are stored; otherwise there is nothing
    // to convert and it passes.
    if (fator.isNull()) {
        if (EmUso())
            throw EnErro(nMensagem("nVyrSSemUnidadeMedidaConversao").arg(nova.toString(), anterior.toString()));
        return;
    }
    if (Form()) nMessageDlg(nMensagem("nVyrSAtualizarUnidadeMedida"), mtInformation, {QStringLiteral("OK")});
    const TnDecimal f = TnDecimal::DeVariant(fator);
    // Joins a transaction already open. One started here begins after the message above, so it
    // does not stay open while the user reads it.
    if (!Conexao().InTransaction()) Conexao().StartTransaction();
    for (const TnQuantidadeArmazenada& a : Armazenadas())
        Converter(QString::fromLatin1(a.Tabela), a.Chave, QString::fromLatin1(a.Quantidade), f);
}

// Row by row in decimal: the engines' own division is binary on SQLite.
void TnVyrDMMatlEscrit::Converter(const QString& tabela, const QStringList& chave, const QString& quantidade,
                                  const TnDecimal& fator) {
    const QVariant material = Campo("CODIGOMATLESCRIT").Value();
    auto linhas = ExecutarSQL(QStringLiteral("select %1, %2 from %3 where CODIGOMATLESCRIT = :M")
                                  .arg(chave.join(QStringLiteral(", ")), quantidade, tabela),
                              {material}, true, false, -1, {}, &Conexao());
    QStringList condicao{QStringLiteral("CODIGOMATLESCRIT = :M")};
    // For REQITEMESTALMOX the condition becomes CODIGOMATLESCRIT = :M and NUMEROREQEST = :K0 and
    // SEQREQITEM = :K1. The values bound below follow the statement's order: :Q, :M, then the
    // keys.
    for (int i = 0; i < chave.size(); ++i) condicao << QStringLiteral("%1 = :K%2").arg(chave[i]).arg(i);
    TnFDQuery atualizar(&Conexao());
    atualizar.SetSQL(QStringLiteral("update %1 set %2 = :Q where %3")
                         .arg(tabela, quantidade, condicao.join(QStringLiteral(" and "))));
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        // Rounded to nine decimals, the scale of QTDEMATL: 10 / 3 is stored as 3.333333333.
        QVariantList valores{RoundValor(linhas->FieldByName(quantidade).AsDecimal() / fator, 9).ParaVariant(), material};
        // Fields(i) is a key column because the select lists the keys ahead of the quantity.
        for (int i = 0; i < chave.size(); ++i) valores << linhas->Fields(i).Value();
        atualizar.SetValores(valores);
        atualizar.ExecSQL();
    }
}

bool TnVyrDMMatlEscrit::EmUso() const {
    const QString condicao = QStringLiteral("CODIGOMATLESCRIT = ") + ValorParaSQL(Campo("CODIGOMATLESCRIT").Value(), ftSmallint);
    // One row in either table is enough, and the search stops at the first table that has one.
    for (const TnQuantidadeArmazenada& a : Armazenadas())
        if (nDMSQLDataSet.PegarTemRegistro(QString::fromLatin1(a.Tabela), QStringLiteral("CODIGOMATLESCRIT"), condicao,
                                           &Conexao()))
            return true;
    return false;
}

N_REGISTRAR_CLASSE(TnVyrDMMatlEscrit)
