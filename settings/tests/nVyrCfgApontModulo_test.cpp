// The entry-count configurations through their data modules: the exclusive
// subdivisions, the longest list, the details following their header.
#include "nMensagens_U.h"
#include "nVyrTesteConfiguracoes.h"

namespace {

class CfgApont : public TnTesteConfiguracoes {
protected:
    TnDMDataSet& Registro() {
        if (!FRegistro) FRegistro = &Abrir("TnVyrDMCfgApontModulo");
        return *FRegistro;
    }
    TnClientDataSet& Ds() { return *Registro().nClientDataSet; }
    TnField& Subdivisoes() { return Ds().FieldByName("MODULOSUBDIVISAO"); }
    void Nova(const char* descricao) {
        Ds().Append();
        Ds().FieldByName("DESCRCFGAPONT").SetValue(descricao);
        for (const char* f : {"CONTARPARTDOBRADA", "CONTARLCTOGER", "CONSOLIDCONTACAIXA", "DETALHARESTAB"})
            Ds().FieldByName(f).SetValue("1");
    }
    // Ticks or unticks one code, as the check list writes the field.
    void Marcar(const QString& codigo, bool ligado) {
        QStringList c = Subdivisoes().AsString().split(';', Qt::SkipEmptyParts);
        if (ligado) c << codigo;
        else c.removeAll(codigo);
        Subdivisoes().SetValue(c.join(';'));
    }

    TnDMDataSet* FRegistro = nullptr;
};

TEST_F(CfgApont, TickingOneOfAnExclusivePairUnticksTheOther) {
    const struct {
        const char *Antes, *Codigo;
        bool Ligar;
        const char* Depois;
    } casos[] = {
        {"1;45", "46", true, "1;46"},     {"46", "45", true, "45"},        {"60;62", "61", true, "62;61"},
        {"61", "60", true, "60"},         {"120", "121", true, "121"},     {"121;122", "120", true, "122;120"},
        {"45;60;120", "47", true, "45;60;120;47"},
        {"46;45", "45", false, "46"},     // unticking never ticks the partner
        {"1", "46", true, "1;46"},
    };
    Configuracao(1, "1");
    Registro();
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 + %2").arg(c.Antes, c.Codigo).toStdString());
        Ds().Edit();
        Subdivisoes().SetValue(c.Antes);
        Ds().Post();
        Ds().Edit();
        Marcar(c.Codigo, c.Ligar);
        EXPECT_EQ(Subdivisoes().AsString(), c.Depois);
        EXPECT_EQ(Gravar(Ds()), "ok");
    }
    // Ticking 46 and then 45 in one edit keeps the last one ticked.
    Ds().Edit();
    Subdivisoes().SetValue("1");
    Marcar("46", true);
    Marcar("45", true);
    EXPECT_EQ(Subdivisoes().AsString(), "1;45");
    Ds().Cancel();
}

// A pair stored at once (an import, a job, a list typed) is refused on
// saving, with or without a screen, the first pair in order telling.
TEST_F(CfgApont, BothOfAPairAreRefusedOnSaving) {
    const struct {
        const char* Subdivisoes;
        const char* Mensagem;
    } casos[] = {
        {"1;45;46", "nVyrSCfgApontProdutosExclusivos"},
        {"60;61;62", "nVyrSCfgApontFolhaExclusivos"},
        {"120;121", "nVyrSCfgApontProtocoloExclusivos"},
        {"120;121;60;61;46;45", "nVyrSCfgApontProdutosExclusivos"},
        {"121;61", nullptr},
    };
    Registro();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Subdivisoes);
        Nova("Importada");
        Subdivisoes().SetValue(c.Subdivisoes);
        EXPECT_EQ(Subdivisoes().AsString(), c.Subdivisoes);
        EXPECT_EQ(Gravar(Ds()), c.Mensagem ? "MODULOSUBDIVISAO: " + nMensagem(c.Mensagem) : QString("ok"));
        if (Ds().State() != dsBrowse) Ds().Cancel();
    }
    EXPECT_EQ(Contar("CFGAPONTMODULO"), 1);
}

// Every subdivision but one of each pair: the longest list a configuration
// may hold is stored whole; a longer one is refused, never cut.
TEST_F(CfgApont, LongestAllowedListIsStoredWhole) {
    const QString todas = "1;20;21;40;48;41;42;43;44;45;46;47;60;61;62;63;64;65;80;100;101;102;120;121;122";
    QStringList permitidas = todas.split(';');
    for (const char* c : {"46", "61", "121"}) permitidas.removeAll(c);
    Registro();
    Nova("Completa");
    Subdivisoes().SetValue(permitidas.join(';'));
    ASSERT_EQ(Gravar(Ds()), "ok");
    EXPECT_EQ(Valor("CFGAPONTMODULO", "MODULOSUBDIVISAO", "DESCRCFGAPONT = 'Completa'").toString(),
              permitidas.join(';'));
    Nova("Longa");
    Subdivisoes().SetValue(todas);
    EXPECT_EQ(Gravar(Ds()).section(':', 0, 0), "MODULOSUBDIVISAO");
    Ds().Cancel();
    EXPECT_EQ(Contar("CFGAPONTMODULO"), 1);
}

TEST_F(CfgApont, DetailsFollowTheirHeaderAndGoWithIt) {
    Configuracao(1, "1;60");
    Configuracao(2, "40");
    Executar("insert into CFGAPONTMODULODATA (CODIGOCFGAPONT, CODIGOMODULO, AVALIARDATA) values (1, 2, 1), (1, 3, 2), "
             "(2, 5, 1)");
    Executar("insert into CFGAPONTMODULODET (CODIGOCFGAPONT, MODULOSUBDIVISAO, CODIGOSERVICOESCRIT) values "
             "(1, 1, 1), (1, 60, 2), (2, 40, 1)");
    TnDMDataSet* datas = Detalhe(Registro(), "TnVyrDMCfgApontModuloData");
    TnDMDataSet* servicos = Detalhe(Registro(), "TnVyrDMCfgApontModuloDet");
    ASSERT_TRUE(datas && servicos);
    EXPECT_EQ(datas->nClientDataSet->RecordCount(), 2);
    EXPECT_EQ(servicos->nClientDataSet->RecordCount(), 2);
    ASSERT_TRUE(Ds().Locate("CODIGOCFGAPONT", {2}));
    EXPECT_EQ(datas->nClientDataSet->RecordCount(), 1);
    EXPECT_EQ(servicos->nClientDataSet->FieldByName("MODULOSUBDIVISAO").DisplayText(), "Fiscal - Entradas e Saídas");

    // A new detail row takes its header's code.
    TnClientDataSet& d = *servicos->nClientDataSet;
    d.Append();
    d.FieldByName("MODULOSUBDIVISAO").SetValue(122);
    d.FieldByName("CODIGOSERVICOESCRIT").SetValue(2);
    ASSERT_EQ(Gravar(d), "ok");
    EXPECT_EQ(d.FieldByName("MODULOSUBDIVISAO").DisplayText(), "Protocolo - Movimento");
    EXPECT_EQ(Contar("CFGAPONTMODULODET", "CODIGOCFGAPONT = 2"), 2);

    // Deleting a header takes its rows of both details; none is left behind.
    ASSERT_TRUE(Ds().Locate("CODIGOCFGAPONT", {1}));
    ASSERT_EQ(Excluir(Ds()), "ok");
    EXPECT_EQ(Contar("CFGAPONTMODULODATA", "CODIGOCFGAPONT = 1"), 0);
    EXPECT_EQ(Contar("CFGAPONTMODULODET", "CODIGOCFGAPONT = 1"), 0);
    EXPECT_EQ(Contar("CFGAPONTMODULODET"), 2);
    EXPECT_EQ(Ds().FieldByName("CODIGOCFGAPONT").AsInteger(), 2);
    EXPECT_EQ(servicos->nClientDataSet->RecordCount(), 2);
    // The same without any data module, as a job would delete.
    Executar("delete from CFGAPONTMODULO where CODIGOCFGAPONT = 2");
    EXPECT_EQ(Contar("CFGAPONTMODULODATA") + Contar("CFGAPONTMODULODET"), 0);
    // And no detail row without its header.
    EXPECT_THROW(Executar("insert into CFGAPONTMODULODATA (CODIGOCFGAPONT, CODIGOMODULO, AVALIARDATA) values (9, 2, 1)"),
                 EnBanco);
}

// Only the header has a menu entry of its own, in this module; the company
// register's module and the finance module reach the rest by name.
TEST_F(CfgApont, MenuEntriesPerSuiteModule) {
    const struct {
        int Modulo;
        QStringList Esperadas;   // "name|category|index|menu entry"
    } casos[] = {
        {npmVyr,
         {"actTnVyrDCCfgApontModulo|10 Configurações|0|0", "actTnVyrDCCfgApontModuloData|10 Configurações|0|0",
          "actTnVyrDCCfgApontModuloDet|10 Configurações|0|0", "actTnVyrDMCfgApontModulo|10 Configurações|1|1",
          "actTnVyrDMCfgApontModuloData|10 Configurações|0|0", "actTnVyrDMCfgApontModuloDet|10 Configurações|0|0"}},
        {npmCadastro,
         {"actTnVyrDCCfgApontModulo|10 Configurações\\40 Brescial|20|0",
          "actTnVyrDCCfgApontModuloData|10 Configurações\\40 Brescial|20|0",
          "actTnVyrDCCfgApontModuloDet|10 Configurações\\40 Brescial|20|0",
          "actTnVyrDMCfgApontModulo|10 Configurações\\40 Brescial|20|0",
          "actTnVyrDMCfgApontModuloData|10 Configurações\\40 Brescial|20|0",
          "actTnVyrDMCfgApontModuloDet|10 Configurações\\40 Brescial|20|0"}},
        {npmFinanceiro,
         {"actTnVyrDCCfgApontModulo|10 Configurações|0|0", "actTnVyrDCCfgApontModuloData|10 Configurações|0|0",
          "actTnVyrDCCfgApontModuloDet|10 Configurações|0|0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modulo);
        QStringList esperadas = c.Esperadas;
        esperadas.sort();
        EXPECT_EQ(AcoesDoMenu(c.Modulo, "CfgApont").join("\n").toStdString(), esperadas.join("\n").toStdString());
    }
}

}  // namespace
