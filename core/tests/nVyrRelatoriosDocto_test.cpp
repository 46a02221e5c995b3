// The reports of the document registers: each fits its register, names the
// row's company, branch and type, and keeps only the rows it is about
// (pending requests, each branch's latest document).
#include "nVyrTesteRelatorios.h"

namespace {

class RelatoriosDocto : public TnTesteRelatorios {
protected:
    void SetUp() override {
        TnTesteRelatorios::SetUp();
        Executar("insert into TIPODOCTO (CODIGOTIPODOCTO, DESCRTIPODOCTO, DIASEMISSAODOCTO, DIASVALIDADE) values "
                 "(1, 'Certidão Negativa Federal', 2, 180), (3, 'CND do FGTS', 1, 30)");
        Executar("insert into DOCTOESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO) values (1, 1, 1), (1, 2, 3)");
        Executar("insert into DOCTOSOLIC (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO, DATASOLICDOCTO, SOLICITADO, "
                 "OBSERVSOLIC) values (1, 2, 3, '2025-01-05', '1', 'pelo site'), (1, 2, 3, '2025-02-05', '0', null)");
        Executar("insert into DOCTOEMIT (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO, DATAEMISSAODOCTO, DATASOLICDOCTO, "
                 "DATAVCTODOCTO, NUMERODOCTO) values (1, 2, 3, '2025-01-10', '2025-01-05', '2025-02-09', 'P-1'), "
                 "(1, 2, 3, '2025-02-10', null, '2099-03-12', 'P-2')");
    }

    // The detail lines of the rows the report keeps, in its order.
    QStringList Detalhes(const char* relatorio, const char* cadastro) {
        TnClientDataSet& ds = *Abrir(cadastro).nClientDataSet;
        const TnRelatorio r = nFindRelatorio(relatorio)->Criar();
        TnContextoLinha c(r, ds);
        ds.SetIndexFieldNames(r.Ordem);
        QStringList linhas;
        for (ds.First(); !ds.Eof(); ds.Next())
            if (!r.Filtro || r.Filtro(c)) linhas << Linha(r.Detalhe, c);
        return linhas;
    }
};

}  // namespace

TEST_F(RelatoriosDocto, EveryListedReportFitsItsRegister) {
    EXPECT_EQ(VerificarRelatorios({"TnVyrDMTipoDocto", "TnVyrDMDoctoEstab", "TnVyrDMDoctoSolic", "TnVyrDMDoctoEmit"}), 9);
}

TEST_F(RelatoriosDocto, RowsNameTheirCompanyBranchAndType) {
    const struct {
        const char *Relatorio, *Cadastro;
        QStringList Linhas;
    } casos[] = {
        {"nVyrRRDocto", "TnVyrDMTipoDocto", {"1 | Certidão Negativa Federal | 2 | 180", "3 | CND do FGTS | 1 | 30"}},
        {"nVyrRRDoctoEstab", "TnVyrDMDoctoEstab", {"1 - Padaria Modelo | 1 - Matriz", "1 - Padaria Modelo | 2 - Filial Centro"}},
        {"nVyrRREstabDocto", "TnVyrDMDoctoEstab", {"1 - Certidão Negativa Federal", "3 - CND do FGTS"}},
        // The first request is answered by the January document.
        {"nVyrRREstabDoctoSolicPendente", "TnVyrDMDoctoSolic", {"3 - CND do FGTS | 05/02/2025 | Não"}},
        {"nVyrRRDoctoEstabEmit", "TnVyrDMDoctoEmit",
         {"1 - Padaria Modelo | 2 - Filial Centro | 10/01/2025 | 05/01/2025 | 09/02/2025 | P-1",
          "1 - Padaria Modelo | 2 - Filial Centro | 10/02/2025 | 12/03/2099 | P-2"}},
        // Only the latest document of the branch and type counts.
        {"nVyrRREstabDoctoVenc", "TnVyrDMDoctoEmit", {"3 - CND do FGTS | 12/03/2099 | 10/02/2025 | P-2 | A vencer"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Relatorio);
        EXPECT_EQ(Detalhes(c.Relatorio, c.Cadastro), c.Linhas);
        FAbertos.clear();
    }
    Executar("update DOCTOEMIT set DATAVCTODOCTO = '2025-03-12' where NUMERODOCTO = 'P-2'");
    EXPECT_EQ(Detalhes("nVyrRRDoctoEstabVenc", "TnVyrDMDoctoEmit"),
              QStringList({"1 - Padaria Modelo | 2 - Filial Centro | 12/03/2025 | 10/02/2025 | P-2 | Vencido"}));
}
