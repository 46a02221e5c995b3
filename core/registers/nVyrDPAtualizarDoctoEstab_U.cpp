/*
 * Pairs the chosen document types with the chosen branches and reports how many relations were
 * generated. The constructor declares the parameters, and SqlTipos and SqlEstabs turn their values
 * into two queries. Executar runs both, then hands the results to FRelacao, which does the pairing
 * and returns the count kept in FGerados. The parameter names are the only tie between the
 * constructor and the queries, so they must be spelled alike in both.
 */
#include "registers/nVyrDPAtualizarDoctoEstab_U.h"

#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nIntervalo_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrParamTarefa_U.h"

TnVyrDPAtualizarDoctoEstab::TnVyrDPAtualizarDoctoEstab(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Gerar Documentos por Filial");
    p.Adicionar("pCodigoEmpresa", "Empresa", ntcMultiSelecao, ftSmallint, true).MultiSelecao = true;
    nVyrParamEstabs(p, "pCodigoEstab1", "Matriz / Filial", ntcLink, true);
    // More than one type can be picked, so the value is a list that SqlTipos passes through
    // FilterInterval. The dictionary entry is the one the document types register adds under the
    // same name.
    TnItemPowerParam& tipos = p.Adicionar("pCodigoTipoDocto", "Tipo Documento", ntcLink, ftSmallint, true);
    tipos.MultiSelecao = true;
    tipos.Dicionario = QStringLiteral("CODIGOTIPODOCTO");
    tipos.LinkLookupDataSetNome = QStringLiteral("nVyrDCTipoDocto");
    tipos.LinkKeyFields = QStringLiteral("CodigoTipoDocto");
}

TnDefinicaoForm TnVyrDPAtualizarDoctoEstab::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Gerar Documentos por Filial", .Category = "01 Cadastros\\10 Documentos", .Index = 30}};
    d.DataSet.Caption = QStringLiteral("Gerar Documentos por Filial");
    return d;
}

QString TnVyrDPAtualizarDoctoEstab::SqlTipos() const {
    // The condition 1 = 1 is always true and gives the where clause a first term, so that the
    // filter can be appended as a further condition.
    return QStringLiteral("select T.CODIGOTIPODOCTO from TIPODOCTO T where 1 = 1") +
           FilterInterval("T.CODIGOTIPODOCTO", GetValues("pCodigoTipoDocto").trimmed(), ntiNumerico, true) +
           QStringLiteral(" order by T.CODIGOTIPODOCTO");
}

// Only branches of registered companies take part.
QString TnVyrDPAtualizarDoctoEstab::SqlEstabs() const {
    return nVyrSqlEstabs(GetValues("pCodigoEmpresa"), GetValues("pCodigoEstab1"));
}

void TnVyrDPAtualizarDoctoEstab::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    // The count and the messages start afresh, so a second run on the same object doesn't add to
    // the first.
    FGerados = 0;
    Mensagem.Limpar();
    std::unique_ptr<TnClientDataSet> tipos = ExecutarSQL(SqlTipos());
    std::unique_ptr<TnClientDataSet> estabs = ExecutarSQL(SqlEstabs());
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarMultiplo();
    // The total is the number of branches, not of pairs: 20 branches and 3 types give a total of
    // 20. The queries must therefore have run before this.
    progresso->ConfigurarProgressoTotal(0, estabs->RecordCount(),
                                        QStringLiteral("Gerando relacionamento Documentos x Empresas/Filiais... "));
    FGerados = FRelacao.Relacionar(*estabs, *tipos, *progresso, Mensagem);
    Mensagem.Adicionar(4, QStringLiteral("Foi(ram) gerado(s) %1 relacionamento(s).").arg(FGerados));
    AvisarConcluido(inicio);
    DestruirSQL(estabs);
    DestruirSQL(tipos);
}

N_REGISTRAR_CLASSE(TnVyrDPAtualizarDoctoEstab)
