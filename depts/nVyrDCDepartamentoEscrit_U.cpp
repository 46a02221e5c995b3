// The office's departments as a list: the departments' lookup and the
// register's find list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// The query side of the departments (ntoConsulta). CadCons ties it to the register
// TnVyrDMDepartamentoEscrit, whose own CadCons points back here, so the two names have to change
// together.
class TnVyrDCDepartamentoEscrit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGODPTOESCRIT"); }
    static TnPerModulos Modulos() { return {npmVyr, npmProtocolo}; }

    // Three parts in a fixed order: the form with its menus, the data set, and the fields. The
    // fields match the three columns of the select, so a new column needs an entry in both. Each
    // of the two modules returned by Modulos has a menu entry of its own.
    static TnDefinicaoForm Definicao() {
        return {
            {.OrdemCaption = "Departamentos Escritório",
             .Atributos = "CODIGODPTOESCRIT,DESCRDPTOESCRIT,PERCENTUALRATEIO",
             .Pacote = "Depts",
             .Menus = {{.Caption = "Departamentos Escritório",
                        .Category = "01 Cadastros\\25 Custos e Produtividade\\00 Consultas", .Index = 120,
                        .Modulos = {npmVyr}},
                       {.Caption = "Departamentos Escritório",
                        .Category = "01 Cadastros\\02 Escritório\\00 Consultas\\02 Controle Brescial", .Index = 0,
                        .Modulos = {npmProtocolo}}}},
            {.CommandText = "select t_t.CODIGODPTOESCRIT, t_t.DESCRDPTOESCRIT, t_t.PERCENTUALRATEIO "
                            "from DEPARTAMENTOESCRIT t_t order by t_t.CODIGODPTOESCRIT",
             .Caption = "Departamentos Escritório",
             .CadCons = "nVyrDMDepartamentoEscrit",
             .TipoForm = ntfConGrid,
             .Indexs = {{"_1", "DescrDptoEscrit"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGODPTOESCRIT").Dic("CODIGODPTOESCRIT")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"}),
                nCampoString("DESCRDPTOESCRIT", 50).Label("Descrição"),
                nCampoBCD("PERCENTUALRATEIO", 2).Label("Percentual Rateio").Display("##0.00"),
            },
        };
    }
};

// Registers the class under its name, the way data modules are found and created from a string.
N_REGISTRAR_CLASSE(TnVyrDCDepartamentoEscrit)
