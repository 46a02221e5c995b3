// The module entry counting as its callers drive it: created by name,
// parameters set, Executar, the result set and rModulos read back.
#include "nVyrTesteCalculoApont.h"

namespace {

// Each configuration is counted by a run of its own and rModulos is read back in both ways open to
// a caller.
TEST_F(CalculoApont, ModulesCountedFollowTheConfiguration) {
    // Subdivision codes go in, module codes come out in an order of their own. In the case of
    // seven codes, 1 stands sixth yet its module 2 comes first, and 4 comes before 3, so the
    // result follows neither the input nor the numbers. Unknown codes and an empty list both give
    // an empty text.
    const struct {
        const char *Subdivisoes, *Modulos;
    } casos[] = {
        {"1", "2"},           {"40", "5"},  {"1;60;45", "2;3;5"},
        {"122;101;21;80;65;1;48", "2;4;3;7;5;13;14"},     {"", ""},
        {"10;400", ""},      // codes of no module
    };
    int codigo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Subdivisoes);
        // Each case stores its configuration under a new code, so none meets the row of the case
        // before.
        Configuracao(++codigo, c.Subdivisoes);
        TnVyrDPCalculoApontamentoModulo& p = Calculo(codigo, 1);
        p.Executar();
        EXPECT_EQ(p.Retorno("rModulos"), c.Modulos);
        EXPECT_EQ(p.GetAsString("rModulos"), c.Modulos);
    }
    const TnVyrDPCalculoApontamentoModulo& p = *FCalculo;
    Configuracao(99, "1;60;45");
    Calculo(99, 1).Executar();
    // The configuration 1;60;45 counts the three modules 2;3;5, so three of the seven module
    // questions answer yes and four no.
    EXPECT_TRUE(p.PodeTotalizarJUP() && p.PodeTotalizarLUB() && p.PodeTotalizarZOG());
    EXPECT_FALSE(p.PodeTotalizarGIX() || p.PodeTotalizarQIL() || p.PodeTotalizarBEK() || p.PodeTotalizarCUV());
    EXPECT_TRUE(p.ContarPartDobrada() && p.ConsolidaContaCaixa());
    EXPECT_FALSE(p.ContarLctoGer());
}

TEST_F(CalculoApont, MissingConfigurationAndLayoutZeroAreRefused) {
    try {
        // No configuration 7 has been stored. The error is caught by hand because its text is
        // checked too, and FAIL covers the run that raises nothing.
        Calculo(7, 1).Executar();
        FAIL() << "no error";
    } catch (const EnErro& e) {
        EXPECT_EQ(e.Mensagem(), "Configuração dos apontamentos não encontrada.");
    }
    // A valid configuration is stored first, so that the refusal below is due to the layout. The
    // values 0 and 5 lie just outside the layouts 1 to 4.
    Configuracao(1, "1");
    for (int quebra : {0, 5}) {
        SCOPED_TRACE(quebra);
        EXPECT_THROW(Calculo(1, quebra).Executar(), EnParam);
    }
}

TEST_F(CalculoApont, EachLayoutHasItsFieldsAndKey) {
    // Layouts 1 and 3 carry company and establishment, 2 and 4 have neither. CODIGOESTAB joins the
    // key only with the detail on, as in layout 3 here; layout 1 still has the field without it in
    // the key. In layout 2 the detail changes nothing.
    const struct {
        int Quebra;
        const char* Detalhar;
        const char *Campos, *Chave;
    } casos[] = {
        {1, "0",
         "CodigoEmpresa;CodigoUsuario;NomeUsuario;CodigoModulo;NomeModulo;QtdadeDigit;QtdadeImport;QtdadeAutom;"
         "CodigoEstab;CodigoServicoEscrit;NomeModuloOrigem",
         "CODIGOEMPRESA;CODIGOMODULO;CODIGOUSUARIO;NOMEMODULOORIGEM"},
        {3, "1",
         "CodigoEmpresa;CodigoUsuario;NomeUsuario;CodigoModulo;NomeModulo;QtdadeDigit;QtdadeImport;QtdadeAutom;"
         "CodigoEstab;CodigoServicoEscrit;NomeModuloOrigem",
         "CODIGOEMPRESA;CODIGOESTAB;CODIGOMODULO;CODIGOUSUARIO;NOMEMODULOORIGEM"},
        {2, "1",
         "CodigoUsuario;NomeUsuario;CodigoModulo;NomeModulo;QtdadeDigit;QtdadeImport;QtdadeAutom;"
         "CodigoServicoEscrit;NomeModuloOrigem",
         "CODIGOMODULO;CODIGOUSUARIO;NOMEMODULOORIGEM"},
        {4, "0",
         "CodigoUsuario;NomeUsuario;CodigoModulo;NomeModulo;QtdadeDigit;QtdadeImport;QtdadeAutom;"
         "CodigoServicoEscrit;NomeModuloOrigem",
         "CODIGOMODULO;CODIGOUSUARIO;NOMEMODULOORIGEM"},
    };
    Configuracao(1, "1");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Quebra);
        Calculo(1, c.Quebra, c.Detalhar).Executar();
        EXPECT_EQ(Resultado().FieldNames().join(';'), c.Campos);
        EXPECT_EQ(Resultado().IndexFieldNames(), c.Chave);
        // A count that finds nothing still leaves an open set with its fields and key, only
        // without records.
        EXPECT_TRUE(Resultado().Active());
        EXPECT_EQ(Resultado().RecordCount(), 0);
    }
}

TEST_F(CalculoApont, EstablishmentDetailFollowsParameterOrConfiguration) {
    // A parameter that is filled in wins over the configuration, and an empty one leaves the
    // choice to it. A text other than "1" counts as off: "x" gives false although the
    // configuration says 1.
    const struct {
        const char *Cfg, *Param;
        bool Detalha;
    } casos[] = {{"1", "0", false}, {"1", "", true}, {"0", "", false}, {"0", "1", true}, {"1", "x", false}};
    int codigo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.Cfg, c.Param).toStdString());
        Configuracao(++codigo, "1", c.Cfg);
        Calculo(codigo, 1, c.Param).Executar();
        EXPECT_EQ(FCalculo->DetalharEstab(), c.Detalha);
    }
}

// Groups added as the totalisers add them: summed by key, origins switched
// off counted as 0, rows with nothing left or no company dropped.
TEST_F(CalculoApont, GroupsAreSummedByKey) {
    FGrupos = true;
    Configuracao(1, "1;40");
    // Only subdivision 40 gets a service, so its rows show 1 in that column and those of
    // subdivision 1 show 0.
    Executar("insert into CFGAPONTMODULODET (CODIGOCFGAPONT, MODULOSUBDIVISAO, CODIGOSERVICOESCRIT) values (1, 40, 1)");
    // Ana's 5 typed entries in subdivision 40 of company 1 split into 4 and 1 once establishments
    // are detailed. Layout 2 joins the companies, so the 4 automatic ones of company 2 land in her
    // row, while origins "1;3" turn her 2 imported ones into 0. With origin "2" alone only those 2
    // remain and the other rows vanish.
    const struct {
        int Quebra;
        const char *Detalhar, *Origens;
        QStringList Esperado;
    } casos[] = {
        {1, "0", "", {"1|1|ana|1|Contabilidade|3|0|1|1|0|CTB", "1|1|ana|40|Fiscal - Entradas e Saídas|5|2|0|1|1|",
                      "1|2|bruno|40|Fiscal - Entradas e Saídas|1|0|0|1|1|", "2|1|ana|40|Fiscal - Entradas e Saídas|0|0|4|1|1|"}},
        {1, "1", "", {"1|1|ana|1|Contabilidade|3|0|1|1|0|CTB", "1|1|ana|40|Fiscal - Entradas e Saídas|4|2|0|1|1|",
                      "1|2|bruno|40|Fiscal - Entradas e Saídas|1|0|0|1|1|", "1|1|ana|40|Fiscal - Entradas e Saídas|1|0|0|2|1|",
                      "2|1|ana|40|Fiscal - Entradas e Saídas|0|0|4|1|1|"}},
        {2, "0", "1;3", {"1|ana|1|Contabilidade|3|0|1|0|CTB", "1|ana|40|Fiscal - Entradas e Saídas|5|0|4|1|",
                         "2|bruno|40|Fiscal - Entradas e Saídas|1|0|0|1|"}},
        {4, "0", "2", {"1|ana|40|Fiscal - Entradas e Saídas|0|2|0|1|"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Quebra);
        TnVyrDPCalculoApontamentoModulo& p = Calculo(1, c.Quebra, c.Detalhar, c.Origens);
        p.Param("pCarregarServicoEscrit").SetValue("1");
        p.Executar();
        // Joined in sequence, so the order of the rows is checked too. With detail on, Bruno's row
        // of establishment 1 comes before Ana's of establishment 2, because the establishment
        // precedes the user in the key.
        EXPECT_EQ(Linhas().join('\n').toStdString(), c.Esperado.join('\n').toStdString());
    }
}

TEST_F(CalculoApont, ActionsOnlyInTheTwoModulesAndOutsideTheMenu) {
    // The list must hold this one action and no other match, under the menu path whose levels are
    // parted by a backslash.
    for (int modulo : {npmVyr, npmFinanceiro})
        EXPECT_EQ(AcoesDoMenu(modulo, "CalculoApontamento"),
                  QStringList{"actTnVyrDPCalculoApontamentoModulo|02 Movimentos\\25 Custos e Produtividade|0|0"});
    for (int modulo : {npmCadastro, npmContabil, npmFolha})
        EXPECT_TRUE(AcoesDoMenu(modulo, "CalculoApontamento").isEmpty());
    // The action's own fields are read from a list built for npmVyr alone, searched by name so
    // that its position does not matter.
    TnActionList acoes;
    nMontarAcoes(acoes, TnPerModulos{npmVyr}, {});
    for (int i = 0; i < acoes.Count(); ++i)
        if (acoes[i].Name == "actTnVyrDPCalculoApontamentoModulo") {
            EXPECT_FALSE(acoes[i].ControlaDireito);
            EXPECT_EQ(acoes[i].Caption, "Calculo Apontamentos Módulos");
        }
}

}  // namespace
