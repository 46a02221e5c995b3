// Items of the warehouse requisitions (REQITEMESTALMOX), the grid under a
// requisition: quantities in the material's unit and, for a material tied to
// an office service, the billing to a client, kept in step with its row of
// SERVICOVARIAVEL.
#include "nConexao_U.h"
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "registers/nVyrServicoVariavelReq_U.h"

// SEQSERVVAR: the sequence of the item's billing row, which with the item's
// billing data and the requisition's date is that row's key.
N_DECLARAR_TABELA(ReqItemEstAlmox, {
    "REQITEMESTALMOX",
    {nColInteger("NUMEROREQEST", true), nColSmallInt("CODIGOMATLESCRIT", true), nColSmallInt("SEQREQITEM", true),
     nColDecimal("QTDEMATL", 9, true), nColSmallInt("CODIGOESCRIT"), nColSmallInt("CODIGOSERVICOESCRIT"),
     nColInteger("CODIGOCLIENTE"), nColDecimal("VALORUNITSERVVARIAVEL", 9), nColSmallInt("SEQSERVVAR")},
    {"NUMEROREQEST", "CODIGOMATLESCRIT", "SEQREQITEM"},
})

namespace {
const char* const CamposCobranca[] = {"CODIGOESCRIT", "CODIGOCLIENTE", "CODIGOSERVICOESCRIT", "VALORUNITSERVVARIAVEL"};

// A code looked up last, with the service found and the unit value set then.
struct TnVyrConsultaServico {
    QString Codigo;
    QVariant Servico, Valor;
    void Esquecer() { *this = {}; }
};
}  // namespace

class TnVyrDMReqItemEstAlmox : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("NUMEROREQEST;CODIGOMATLESCRIT;SEQREQITEM"); }

    static TnDefinicaoForm Definicao() {
        using T = TnVyrDMReqItemEstAlmox;
        return {
            {.Ordem = "NumeroReqEst, CodigoMatlEscrit, SeqReqItem",
             .Menus = {{.Caption = "Requisição Item Estoque", .Category = "02 Movimentos\\20 Almoxarifado", .Index = 40,
                        .CriarMenu = false}}},
            {.CommandText = "select t_t.NUMEROREQEST, t_t.CODIGOMATLESCRIT, t_t.SEQREQITEM, t_t.QTDEMATL, "
                            "t_t.CODIGOESCRIT, t_t.CODIGOSERVICOESCRIT, t_t.CODIGOCLIENTE, t_t.VALORUNITSERVVARIAVEL, "
                            "t_t.SEQSERVVAR from REQITEMESTALMOX t_t "
                            "order by t_t.NUMEROREQEST, t_t.CODIGOMATLESCRIT, t_t.SEQREQITEM",
             .Caption = "Requisição Item Estoque",
             .CadCons = "nVyrDCReqItemEstAlmox",
             .Relatorios = {"nVyrRRReqItemEstAlmox"},
             .TipoForm = ntfCadGrid},
            {
                nCampoInteger("NUMEROREQEST").Req().Label("Número").Oculto().Max(9),
                nCampoSmallInt("CODIGOMATLESCRIT").Req().Dic("CODIGOMATLESCRIT").Max(4)
                    .AoMudar(&T::nClientDataSetCODIGOMATLESCRITDefIntExit),
                nCampoSmallInt("SEQREQITEM").Req().Dic("SEQSMALLINT").Max(4),
                nCampoBCD("QTDEMATL", 9).Req().Label("Quantidade").Display("#0.000000000").Digitos(18, 9).Max(19)
                    .Hint("Informe a quantidade do material"),
                nCampoSmallInt("CODIGOESCRIT").Dic("CODIGOESCRIT").Max(4).Desabilitado()
                    .AoMudar(&T::nClientDataSetCODIGOESCRITChange)
                    .AoEntrar(&T::nClientDataSetCODIGOESCRITDefIntEnter)
                    .AoSair(&T::nClientDataSetCODIGOESCRITDefIntExit),
                nCampoSmallInt("CODIGOSERVICOESCRIT").Dic("CODIGOSERVICOESCRIT").Max(4).Desabilitado()
                    .AoMudar(&T::nClientDataSetCODIGOSERVICOESCRITDefIntExit),
                // As long as the client register's codes.
                nCampoInteger("CODIGOCLIENTE").Dic("CODIGOCLIENTE").Desabilitado(),
                nCampoBCD("VALORUNITSERVVARIAVEL", 9).Label("Valor Unitário").Display("#,##0.00").Digitos(18, 9)
                    .Desabilitado().Hint("Informe o valor a ser lançado no serviço variável"),
                nCampoSmallInt("SEQSERVVAR").Label("Seq. Serviço Variável").Oculto().Desabilitado().NaoImportar(),
            },
        };
    }

    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        MensagemExclusao = nMensagem("nVyrSExclusaoReqItemEstAlmox");
        nClientDataSet->AoGravarLinha = [this](TnClientDataSet&, TnUpdateKind tipo) { AtualizarServicoVariavel(tipo); };
    }

    // A new item's material tied to a service brings the service, its price
    // and the office; any other material leaves the item unbilled.
    void nClientDataSetCODIGOMATLESCRITDefIntExit(TnField& campo) {
        ChecarConfigurarCampo(campo);
        if (nClientDataSet->State() != dsInsert || Importando() || campo.IsNull()) return;
        if (TrazerServico(FMaterial, campo.AsString())) Campo("CODIGOESCRIT").SetValue(EscritorioPadrao());
    }

    // Editing an item, a new office brings back the material's service and price.
    void nClientDataSetCODIGOESCRITChange(TnField& campo) {
        ChecarConfigurarCampo(campo);
        if (nClientDataSet->State() == dsEdit && !Importando()) TrazerServico(FEscritorio, campo.AsString());
    }

    void nClientDataSetCODIGOESCRITDefIntEnter(TnField&) { FEstadoAoEntrarEscritorio = nClientDataSet->State(); }

    // Leaving the office empty saves the item and, on a new one, opens the next.
    void nClientDataSetCODIGOESCRITDefIntExit(TnField& campo) {
        if (!Editando()) return;
        if (nClientDataSet->State() == dsEdit) TrazerServico(FEscritorio, campo.AsString());
        TnFormulario* form = Form();
        if (!campo.IsNull() || !form || !form->GravarRegistro()) return;
        form->SetarFocoPrimeiro();
        if (FEstadoAoEntrarEscritorio == dsInsert) form->IncluirRegistro();
    }

    void nClientDataSetCODIGOSERVICOESCRITDefIntExit(TnField& campo) {
        ChecarConfigurarCampo(campo);
        if (!Editando() || Importando() || campo.IsNull()) return;
        TnField& valor = Campo("VALORUNITSERVVARIAVEL");
        if (campo.AsString() == FServico.Codigo) {
            valor.SetValue(FServico.Valor);
            return;
        }
        valor.SetValue(PegarValorServico(campo.Value()));
        FServico.Valor = valor.Value();
        FServico.Codigo = campo.AsString();
    }

    // Each row looks its office's and service's prices up afresh.
    void nClientDataSetAfterInsert(TnClientDataSet& ds) override {
        TnDMClientDataSet::nClientDataSetAfterInsert(ds);
        LimparChaveConfig();
    }
    void nClientDataSetAfterEdit(TnClientDataSet& ds) override {
        TnDMClientDataSet::nClientDataSetAfterEdit(ds);
        LimparChaveConfig();
    }

protected:
    void LimparChaveConfig() override {
        TnDMClientDataSet::LimparChaveConfig();
        FEscritorio.Esquecer();
        FServico.Esquecer();
    }

    void ConfigurarCampo(TnField* campo) override {
        TnDMClientDataSet::ConfigurarCampo(campo);
        if (!nClientDataSet->Active()) return;
        if (campo && campo->FieldName.compare(QLatin1String("CODIGOMATLESCRIT"), Qt::CaseInsensitive) != 0) return;
        if (!Campo("CODIGOMATLESCRIT").IsNull()) HabilitarCamposServico(!PegarServicoMaterial().isNull());
    }

    // The billing data stays whole or goes entirely.
    void ConfigurarAutoValor() override {
        TnDMClientDataSet::ConfigurarAutoValor();
        if (!Editando()) return;
        if (Campo("CODIGOESCRIT").IsNull() || Campo("CODIGOSERVICOESCRIT").IsNull() ||
            Campo("VALORUNITSERVVARIAVEL").IsNull())
            LimparCobranca(true);
    }

    void ValidarDado() override {
        if (Campo("CODIGOCLIENTE").IsNull() && !Campo("CODIGOESCRIT").IsNull()) Campo("CODIGOESCRIT").SetValue({});
        const TnField& cliente = Campo("CODIGOCLIENTE");
        const TnField& servico = Campo("CODIGOSERVICOESCRIT");
        if (!cliente.IsNull() && !servico.IsNull() &&
            nDMSQLDataSet.PegarTemRegistro(
                QStringLiteral("CLIENTESERVICOESCRIT"), QStringLiteral("CODIGOCLIENTE"),
                QStringLiteral("CODIGOCLIENTE = %1 and CODIGOSERVICOESCRIT = %2")
                    .arg(ValorParaSQL(cliente.Value(), ftInteger), ValorParaSQL(servico.Value(), ftSmallint)),
                &Conexao()))
            throw EnErro(nMensagem("nZubSClienteServicoEscrit"));
        TnDMClientDataSet::ValidarDado();
        PrepararSequenciaCobranca();
    }

private:
    TnDMConexao& Conexao() const { return nClientDataSet->Conexao ? *nClientDataSet->Conexao : *nDMConexao; }
    bool Editando() const {
        const TnDataSetState estado = nClientDataSet->State();
        return estado == dsEdit || estado == dsInsert;
    }

    void HabilitarCamposServico(bool ligado) {
        for (const char* c : CamposCobranca) EdEnabledField(QString::fromLatin1(c), ligado);
    }
    // soHabilitados: only the fields whose controls are enabled.
    void LimparCobranca(bool soHabilitados) {
        for (const char* c : CamposCobranca) {
            TnField& f = Campo(QString::fromLatin1(c));
            if (!f.IsNull() && (!soHabilitados || EdEnabledField(f.FieldName))) f.SetValue({});
        }
    }

    // The material's service and price, again when the code is the one
    // looked up last; a material without a service closes and clears the
    // billing. Answers whether the item may be billed.
    bool TrazerServico(TnVyrConsultaServico& ultima, const QString& codigo) {
        if (codigo != ultima.Codigo) {
            ultima.Codigo = codigo;
            ultima.Servico = PegarServicoMaterial();
            ultima.Valor = {};
            if (!ultima.Servico.isNull()) {
                HabilitarCamposServico(true);
                Campo("CODIGOSERVICOESCRIT").SetValue(ultima.Servico);
                Campo("VALORUNITSERVVARIAVEL").SetValue(PegarValorServico(ultima.Servico));
                ultima.Valor = Campo("VALORUNITSERVVARIAVEL").Value();
                return true;
            }
        } else if (!ultima.Servico.isNull()) {
            HabilitarCamposServico(true);
            Campo("CODIGOSERVICOESCRIT").SetValue(ultima.Servico);
            Campo("VALORUNITSERVVARIAVEL").SetValue(ultima.Valor);
            return true;
        }
        LimparCobranca(false);
        HabilitarCamposServico(false);
        return false;
    }

    QVariant PegarServicoMaterial() const {
        const TnField& material = Campo("CODIGOMATLESCRIT");
        if (material.IsNull()) return {};
        return nDMSQLDataSet.PegarValorCampo(QStringLiteral("MATLESCRIT"), QStringLiteral("CODIGOSERVICOESCRIT"),
                                             QStringLiteral("CODIGOMATLESCRIT = ") +
                                                 ValorParaSQL(material.Value(), ftSmallint),
                                             &Conexao());
    }
    QVariant PegarValorServico(const QVariant& servico) const {
        if (!Editando()) return {};
        return nDMSQLDataSet.PegarValorCampo(QStringLiteral("SERVICOESCRIT"), QStringLiteral("VALORSERVICOESCRIT"),
                                             QStringLiteral("CODIGOSERVICOESCRIT = ") + ValorParaSQL(servico, ftSmallint),
                                             &Conexao());
    }
    // The office when the suite has only one; otherwise the user says which.
    QVariant EscritorioPadrao() const {
        auto ds = ExecutarSQL(QStringLiteral("select CODIGOESCRIT from ESCRITORIO"), QVariantList{}, true, false, -1, {},
                              &Conexao());
        return ds->RecordCount() == 1 ? ds->Fields(0).Value() : QVariant();
    }

    // The stored requisition's: its rows are billed on the date it has.
    QDate DataRequisicao() const {
        const QDate data = nDMSQLDataSet
                               .PegarValorCampo(QStringLiteral("REQESTALMOX"), QStringLiteral("DATAREQ"),
                                                QStringLiteral("NUMEROREQEST = ") +
                                                    ValorParaSQL(Campo("NUMEROREQEST").Value(), ftInteger),
                                                &Conexao())
                               .toDate();
        if (!data.isValid()) throw EnErro(nMensagem("nVyrSRequisicaoNaoGravada"));
        return data;
    }
    TnVyrCobrancaItem Cobranca(bool antes) const {
        auto valor = [&](const char* c) {
            const TnField& f = Campo(QString::fromLatin1(c));
            return antes ? f.OldValue() : f.Value();
        };
        return {valor("CODIGOESCRIT"), valor("CODIGOCLIENTE"), valor("CODIGOSERVICOESCRIT"), DataRequisicao(),
                valor("SEQSERVVAR")};
    }
    bool Cobrado() const {
        for (const char* c : CamposCobranca)
            if (Campo(QString::fromLatin1(c)).IsNull()) return false;
        return true;
    }

    // Before the write, in the write's transaction: the new billing row's
    // sequence, so that the item stores the key of the row it owns.
    void PrepararSequenciaCobranca() {
        TnField& seq = Campo("SEQSERVVAR");
        if (!Cobrado()) {
            if (!seq.IsNull()) seq.SetValue({});
            return;
        }
        if (!Conexao().InTransaction()) Conexao().StartTransaction();
        seq.SetValue(nVyrProximaSeqServVar(Cobranca(false), Conexao()));
    }

    // After the item's own write: its old billing row goes (unless invoiced)
    // and its new one comes; a deleted item takes its row with it.
    void AtualizarServicoVariavel(TnUpdateKind tipo) {
        if (tipo != ukInsert && !Campo("SEQSERVVAR").OldValue().isNull())
            nVyrExcluirServVar(Cobranca(true), Conexao());
        if (tipo == ukDelete || !Cobrado()) return;
        nVyrInserirServVar(Cobranca(false), Campo("QTDEMATL").AsDecimal(), Campo("VALORUNITSERVVARIAVEL").AsDecimal(),
                           nVyrObservacaoServVar(Campo("NUMEROREQEST").Value(), Campo("CODIGOMATLESCRIT").Value(),
                                                 Campo("SEQREQITEM").Value()),
                           Conexao().CodigoUsuario(), Conexao());
    }

    TnVyrConsultaServico FMaterial, FEscritorio, FServico;
    TnDataSetState FEstadoAoEntrarEscritorio = dsBrowse;
};

N_REGISTRAR_CLASSE(TnVyrDMReqItemEstAlmox)
