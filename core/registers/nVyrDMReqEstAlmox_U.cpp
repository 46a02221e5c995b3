// Warehouse requisitions (REQESTALMOX): a dated taking of office materials,
// for a user and a department, with its items as a grid under it. The
// requisition's date is its items' billing date.
#include "nConexao_U.h"
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "registers/nVyrServicoVariavelReq_U.h"

// The user and the department may be null; the number and the date may not. The index is on
// DATAREQ, the column that the form's selection filters by range.
N_DECLARAR_TABELA(ReqEstAlmox, {
    "REQESTALMOX",
    {nColInteger("NUMEROREQEST", true), nColDate("DATAREQ", true), nColSmallInt("CODIGOUSUARIO"),
     nColSmallInt("CODIGODPTOESCRIT")},
    {"NUMEROREQEST"},
    {{"REQESTALMOX_DATA", {"DATAREQ"}}},
})

class TnVyrDMReqEstAlmox : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("NUMEROREQEST"); }
    static QString PegarVerificaSelecao() { return QStringLiteral("DataReq_MAIORIGUAL;DataReq_MENORIGUAL"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "NumeroReqEst",
             .VerificaSelecao = "DataReq_MAIORIGUAL;DataReq_MENORIGUAL",
             .Menus = {{.Caption = "Requisições Almoxarifado", .Category = "02 Movimentos\\20 Almoxarifado",
                        .Index = 30, .ShortCutStr = "Shift+Ctrl+R", .ImageIndex = 177}}},
            {.CommandText = "select t_t.NUMEROREQEST, t_t.DATAREQ, t_t.CODIGOUSUARIO, t_t.CODIGODPTOESCRIT "
                            "from REQESTALMOX t_t order by t_t.NUMEROREQEST",
             .Caption = "Requisições Almoxarifado",
             .CadCons = "nVyrDCReqEstAlmox",
             .Relatorios = {"nVyrRRReqEstAlmox", "nVyrRRReqAlmoxBrancoCont", "nVyrRRReqAlmoxBrancoGraf"}},
            {
                nCampoInteger("NUMEROREQEST").Req().Label("Número").Hint("Informe o número da requisição").Max(9)
                    .AutoInc(),
                nCampoDate("DATAREQ").Req().Label("Data").Controle(ntcActData).Hint("Informe a data da requisição"),
                nCampoSmallInt("CODIGOUSUARIO").Dic("CODIGOUSUARIO").Max(4),
                nCampoSmallInt("CODIGODPTOESCRIT").Dic("CODIGODPTOESCRIT").Max(4),
            },
        };
    }

    // The handler set here runs for each written requisition row. An insert needs no work, as a
    // new requisition has no stored items yet; a delete clears items and billing, and a change may
    // move the billing to another date.
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        MensagemExclusao = nMensagem("nVyrSExclusaoReqEstAlmox");
        // The items and their billing follow the requisition in its transaction.
        nClientDataSet->AoGravarLinha = [this](TnClientDataSet&, TnUpdateKind tipo) {
            if (tipo == ukDelete) ExcluirItens();
            else if (tipo == ukModify) MoverCobrancas();
        };
    }

protected:
    void DepoisConfigurar(TnFormulario& form) override {
        // The grid is joined by the requisition's number, the first column of the item's key.
        CriarDetalhe(QStringLiteral("TnVyrDMReqItemEstAlmox"), QStringLiteral("NumeroReqEst"), &form);
    }

private:
    TnDMConexao& Conexao() const { return nClientDataSet->Conexao ? *nClientDataSet->Conexao : *nDMConexao; }

    // The requisition's billed items as stored, with their billing rows' keys.
    std::unique_ptr<TnClientDataSet> ItensCobrados() const {
        // The number is taken as stored, since the items are still filed under it if the field was
        // edited. Items with a null SEQSERVVAR own no billing row and are left out.
        auto itens = ExecutarSQL(QStringLiteral("select CODIGOMATLESCRIT, SEQREQITEM, CODIGOESCRIT, CODIGOCLIENTE, "
                                                "CODIGOSERVICOESCRIT, SEQSERVVAR from REQITEMESTALMOX "
                                                "where NUMEROREQEST = :n and SEQSERVVAR is not null"),
                                 {Campo("NUMEROREQEST").OldValue()}, true, false, -1, {}, &Conexao());
        return itens;
    }
    // The item does not store the date, which is part of the billing row's key, so the caller
    // supplies it: the old date to find a row as it now stands.
    static TnVyrCobrancaItem Cobranca(const TnClientDataSet& item, const QDate& data) {
        return {item.FieldByName("CODIGOESCRIT").Value(), item.FieldByName("CODIGOCLIENTE").Value(),
                item.FieldByName("CODIGOSERVICOESCRIT").Value(), data, item.FieldByName("SEQSERVVAR").Value()};
    }

    void ExcluirItens() {
        TnDMConexao& c = Conexao();
        // The billing rows were written under the stored date, so the old value is what finds
        // them.
        const QDate data = Campo("DATAREQ").OldValue().toDate();
        // Read before the items are deleted, because their rows hold the only keys to the billing
        // rows kept here. With the items gone first, those billing rows could no longer be found.
        auto itens = ItensCobrados();
        for (itens->First(); !itens->Eof(); itens->Next()) nVyrExcluirServVar(Cobranca(*itens, data), c);
        ExecutarSQL(QStringLiteral("delete from REQITEMESTALMOX where NUMEROREQEST = :n"),
                    {Campo("NUMEROREQEST").OldValue()}, false, false, -1, {}, &c);
    }

    // A new date moves the items' not invoiced billing rows with it; an item
    // whose row was invoiced no longer owns one.
    void MoverCobrancas() {
        const QDate antes = Campo("DATAREQ").OldValue().toDate();
        const QDate data = Campo("DATAREQ").AsDate();
        // An edit of just the user or the department ends here and leaves the billing untouched.
        if (antes == data) return;
        TnDMConexao& c = Conexao();
        auto itens = ItensCobrados();
        for (itens->First(); !itens->Eof(); itens->Next()) {
            // The sequence belongs to a key that includes the date, so the one valid on the old
            // date cannot be assumed on the new one; the item must take over what the move
            // returns.
            const QVariant seq = nVyrMoverServVar(Cobranca(*itens, antes), data, c);
            // Stored even when the result is null, which detaches the item from its former billing
            // row: ItensCobrados then skips it on a later move or delete. The three key columns
            // keep the update to this one item.
            ExecutarSQL(QStringLiteral("update REQITEMESTALMOX set SEQSERVVAR = :q where NUMEROREQEST = :n and "
                                       "CODIGOMATLESCRIT = :m and SEQREQITEM = :s"),
                        {seq, Campo("NUMEROREQEST").OldValue(), itens->FieldByName("CODIGOMATLESCRIT").Value(),
                         itens->FieldByName("SEQREQITEM").Value()},
                        false, false, -1, {}, &c);
        }
    }
};

N_REGISTRAR_CLASSE(TnVyrDMReqEstAlmox)
