// Social contracts (CONTRATOSOCIAL) per company and date: capital, quotas,
// purpose, registration and the full text; the partners it brings in,
// changes or removes in a grid under it.
#include "nConexao_U.h"
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Registers one company's social contracts by date and hangs the partners of each contract under
// it. The table declaration gives the database shape and its foreign keys, while Definicao gives
// the query, the form's fields and their defaults over those columns, so a column added to one has
// to be carried to the other. At run time the data set is created first, with its blob loading
// chosen by the connection, and the partners grid is attached once the form has been configured.
N_DECLARAR_TABELA(ContratoSocial, {
    "CONTRATOSOCIAL",
    {nColSmallInt("CODIGOEMPRESA", true), nColDate("DATACONTRATO", true), nColSmallInt("CODIGOTIPOCONTR", true),
     nColDecimal("VALORNOMINALCOTAS", 2, true), {"VALORCAPITAL", ftFMTBcd, 18, 2, true, "0"},
     nColString("OBJETIVOSOCIAL", 100, true), nColString("OBSERV", 100), nColMemo("DETALHCONTRATO"),
     {"TIPOREGIST", ftSmallint, 0, 0, true, "1"}, nColString("NUMEROREGIST", 15), nColDate("DATAREGIST"),
     nColString("OBSERVREGIST", 100)},
    {"CODIGOEMPRESA", "DATACONTRATO"},
    {},
    {{{"CODIGOEMPRESA"}, "EMPRESA", {"CODIGOEMPRESA"}}, {{"CODIGOTIPOCONTR"}, "TIPOCONTRSOCIAL", {"CODIGOTIPOCONTR"}}},
})

class TnVyrDMContratoSocial : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // Company and date identify a contract, so one company has at most one contract per date. The
    // same two columns, in this order, tie the partners to it in DepoisConfigurar.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;DATACONTRATO"); }

    // Columns are matched by name between the select and the field list, so both must change
    // together. The capital starts at 0 and the registration type at 1, which the list shows as
    // "Junta Comercial"; the number, date and note of the registration may stay empty, so a
    // contract can be entered before it is registered.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoEmpresa, DataContrato",
             .Menus = {{.Caption = "Contratos Sociais", .Category = "02 Movimentos\\15 Contratos Sociais", .Index = 10}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.DATACONTRATO, t_t.CODIGOTIPOCONTR, t_t.VALORNOMINALCOTAS, "
                            "t_t.VALORCAPITAL, t_t.OBJETIVOSOCIAL, t_t.OBSERV, t_t.DETALHCONTRATO, t_t.TIPOREGIST, "
                            "t_t.NUMEROREGIST, t_t.DATAREGIST, t_t.OBSERVREGIST from CONTRATOSOCIAL t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.DATACONTRATO",
             .Caption = "Contratos Sociais",
             .CadCons = "nVyrDCContratoSocial",
             .Relatorios = {"nVyrRRContratoSocial"}},
            {
                nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA").Max(4),
                nCampoDate("DATACONTRATO").Req().Label("Data").Controle(ntcActData).Hint("Informe a data do contrato"),
                nCampoSmallInt("CODIGOTIPOCONTR").Req().Dic("CODIGOTIPOCONTR").Max(4),
                nCampoBCD("VALORNOMINALCOTAS", 2).Req().Dic("VALORNOMINALCOTAS").Display("#,##0.00").Digitos(14, 2),
                nCampoBCD("VALORCAPITAL", 2).Req().Default("0").Label("Valor Capital").Display("#,##0.00")
                    .Digitos(14, 2).Max(14).Hint("Informe o valor do capital"),
                nCampoString("OBJETIVOSOCIAL", 100).Req().Label("Objetivo Social").Hint("Informe o objetivo social"),
                nCampoString("OBSERV", 100).Label("Observação").Hint("Obeservação"),
                nCampoMemo("DETALHCONTRATO").Req().Label("Detalhe").Controle(ntcDBRichEditJedi)
                    .Hint("Informe o detalhe do contrato"),
                nCampoSmallInt("TIPOREGIST").Req().Default("1").Label("Tipo Registro")
                    .Valores({"Junta Comercial=1", "Cartório=2", "OAB=3"}).Hint("Informe o tipo do registro").Max(1),
                nCampoString("NUMEROREGIST", 15).Label("Número Registro").Hint("Informe o número do registro"),
                nCampoDate("DATAREGIST").Label("Data Registro").Controle(ntcActData).Hint("Informe a data do registro"),
                nCampoString("OBSERVREGIST", 100).Label("Observação Registro").Hint("Observação do registro"),
            },
        };
    }

    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        // With a connection whose PegarTipoCon is zero or false, blobs are asked for on demand,
        // which concerns DETALHCONTRATO, the only memo here. The base call comes first because
        // nClientDataSet is used right after it.
        if (nDMConexao && !nDMConexao->PegarTipoCon()) nClientDataSet->BlobsSobDemanda = true;
    }

protected:
    // The partners of the contract, in a grid under it.
    void DepoisConfigurar(TnFormulario& form) override {
        // The detail is named by text, so the compiler won't notice if that class is renamed. Its
        // own key is these two columns plus CODIGOSOCIO, which lets one contract hold many
        // partners, each once.
        CriarDetalhe(QStringLiteral("TnVyrDMContrSocialSocio"), QStringLiteral("CODIGOEMPRESA;DATACONTRATO"), &form);
    }
};

N_REGISTRAR_CLASSE(TnVyrDMContratoSocial)
