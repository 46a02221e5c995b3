// "Tempo Uso": the seconds each user spent per day, company and activity
// (TEMPOUSO). Rows typed here are of origin 2; a recorded or imported row
// that a user edits becomes 4. Another user's rows are kept only with the
// right AlterarTempoUsoOutroUsuario. A company or activity of 0 is none (the
// recording's rows of screens without one).
#include "costs/nVyrTempoUsoCampos_U.h"
#include "nConexao_U.h"
#include "nDMDataSet_U.h"
#include "nDireitoUsuario_U.h"
#include "nExcecao_U.h"
#include "nFormulario_U.h"
#include "nFrmMenuHalvern_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"

class TnVyrDMTempoUso : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return nVyrChaveTempoUso(); }
    static QString PegarVerificaSelecao() { return nVyrSelecaoTempoUso(); }

    static TnDefinicaoForm Definicao() {
        using T = TnVyrDMTempoUso;
        return {
            {.Ordem = nVyrOrdemTempoUso(),
             .VerificaSelecao = PegarVerificaSelecao(),
             .Menus = {{.Caption = "Tempo Uso", .Category = "02 Movimentos\\25 Custos e Produtividade", .Index = 40,
                        .ShortCutStr = "Shift+Ctrl+U", .ImageIndex = 181, .Separador = true}}},
            {.CommandText = nVyrSqlTempoUso(true),
             .Caption = "Tempo Uso",
             .CadCons = "nVyrDCTempoUso",
             .Relatorios = {"nVyrRRTempoUso"}},
            {
                nCampoDate("DATAUSO").Req().Label("Data").Hint("Informe a data").Controle(ntcActData),
                nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA").Max(4).ZeroNenhum()
                    .AoSair(&T::OnExitEmpresa),
                nCampoSmallInt("CODIGOUSUARIO").Req().Dic("CODIGOUSUARIO").Max(4)
                    .Link("CodigoUsuario", "nKyvDCUsuario", "NOMEUSUARIOCOMPL", "TnKyvDMUsuario"),
                nCampoSmallInt("CODIGOATIVIDADE").Req().Dic("CODIGOATIVIDADE").Max(4).ZeroNenhum()
                    .AoSair(&T::OnExitAtividade),
                nCampoSmallInt("ORIGEMDADO").Req().Label("Origem Dado").Hint("Informe a origem dos dados")
                    .Valores(nVyrOrigensTempoUso()).Oculto().Desabilitado()
                    .NaoImportar(),
                nCampoInteger("TEMPOUSO").Req().Label("Tempo (HH:MM:SS)").Hint("Informe o tempo em HH:MM:SS")
                    .Data(ntdSegundoParaHoras).Aceita("0123456789:").Max(11),
                nCampoString("DESCRICAO", 350).Label("Descrição Uso").Controle(ntcMemo),
            },
        };
    }

    // The register turns a recorded row into an altered one, a change of its
    // key; the user's key columns stay fixed.
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        nClientDataSet->PodeAlterarChave = true;
    }

    void nClientDataSetAfterInsert(TnClientDataSet& ds) override {
        TnDMClientDataSet::nClientDataSetAfterInsert(ds);
        ds.FieldByName("CODIGOUSUARIO").SetValue(UsuarioLogado());
    }

    // A typed row stays typed however often it is edited.
    void ConfigurarAutoValor() override {
        TnDMClientDataSet::ConfigurarAutoValor();
        TnField& origem = nClientDataSet->FieldByName("ORIGEMDADO");
        origem.ReadOnly = false;
        if (nClientDataSet->State() == dsInsert) origem.SetValue(2);
        else if (origem.AsInteger() != 2) origem.SetValue(4);
    }

    void ValidarDado() override {
        TnDMClientDataSet::ValidarDado();
        ChecarChave();
        if (!Importando()) ChecarUsuario();
    }

    void nClientDataSetBeforeDelete(TnClientDataSet& ds) override {
        TnDMClientDataSet::nClientDataSetBeforeDelete(ds);
        ChecarUsuario();
    }

    // The hours check of the row's user, from the tool button.
    void DepoisConfigurar(TnFormulario& form) override {
        TnDMClientDataSet::DepoisConfigurar(form);
        if (!form.EhVisual()) return;
        form.CriarToolButton(QStringLiteral("Total Horas"), QStringLiteral("Verificar total horas"), 76,
                             [](TnAction&) {
                                 if (FAbrirClasse) FAbrirClasse(QStringLiteral("TnVyrDPVerificarTotalHoras"), nullptr);
                             },
                             QStringLiteral("F6"));
    }

    // Leaving the company or the activity: a code other than 0 must exist.
    void OnExitEmpresa(TnField& campo) { ChecarCodigo(campo); }
    void OnExitAtividade(TnField& campo) { ChecarCodigo(campo); }

private:
    void ChecarCodigo(TnField& campo) {
        if (campo.AsInteger() != 0) ValidarPesquisa(campo);
    }
    void ChecarChave() const {
        if (nClientDataSet->State() != dsEdit) return;
        for (const char* nome : {"DATAUSO", "CODIGOUSUARIO", "CODIGOEMPRESA", "CODIGOATIVIDADE"}) {
            const TnField& f = nClientDataSet->FieldByName(QLatin1String(nome));
            if (f.Value() != f.OldValue())
                throw EnField(f.FieldName, QStringLiteral("O campo \"%1\" não pode ser alterado.").arg(f.Label()));
        }
    }
    int UsuarioLogado() const {
        TnDMConexao* c = nClientDataSet->Conexao ? nClientDataSet->Conexao : nDMConexao;
        return c ? c->CodigoUsuario() : 0;
    }
    // Another user's row: only with the right, which is denied unless granted.
    void ChecarUsuario() const {
        const TnField& usuario = nClientDataSet->FieldByName("CODIGOUSUARIO");
        if (usuario.IsNull() || usuario.AsInteger() == UsuarioLogado()) return;
        if (!nDMDireitoUsuario.TemDireito(QStringLiteral("AlterarTempoUsoOutroUsuario")))
            throw EnField(QStringLiteral("CODIGOUSUARIO"), nMensagem("nVyrSUsuarioAlteracao"));
    }
};

N_REGISTRAR_CLASSE(TnVyrDMTempoUso)
