/*
 * Copies the document types of one origin branch to the chosen destination branches. The
 * constructor sets up the origin and destination parameters, and Executar reads them back by name.
 * It loads the types and the destinations into two datasets and hands both to FRelacao, which does
 * the relating and returns the number reported to the user.
 */
#include "registers/nVyrDPTransportarDoctoEstab_U.h"

#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrParamTarefa_U.h"

TnVyrDPTransportarDoctoEstab::TnVyrDPTransportarDoctoEstab(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Duplicar Documentos por Filial");
    nVyrParamOrigemDestino(p, ntcLink);
}

TnDefinicaoForm TnVyrDPTransportarDoctoEstab::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Duplicar Documentos por Filial", .Category = "01 Cadastros\\10 Documentos", .Index = 40}};
    d.DataSet.Caption = QStringLiteral("Duplicar Documentos por Filial");
    return d;
}

// A destination that is the origin itself finds every row there already;
// types and companies no longer registered are not copied.
void TnVyrDPTransportarDoctoEstab::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    FAtualizados = 0;
    // Both origin parameters are read as one integer each, in the order of :pEmpresa and :pEstab,
    // while the destinations below are read as lists of values.
    std::unique_ptr<TnClientDataSet> tipos = ExecutarSQL(
        QStringLiteral("select D.CODIGOTIPODOCTO from DOCTOESTAB D "
                       "join TIPODOCTO T on T.CODIGOTIPODOCTO = D.CODIGOTIPODOCTO "
                       "where D.CODIGOEMPRESA = :pEmpresa and D.CODIGOESTAB = :pEstab order by D.CODIGOTIPODOCTO"),
        QVariantList{GetAsInteger("pCodigoEmpresaOrigem"), GetAsInteger("pCodigoEstabOrigem")});
    std::unique_ptr<TnClientDataSet> destinos =
        ExecutarSQL(nVyrSqlEstabs(GetValues("pCodigoEmpresaDestino"), GetValues("pCodigoEstabDestino")));
    Mensagem.Limpar();
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarMultiplo();
    progresso->ConfigurarProgressoTotal(0, destinos->RecordCount(),
                                        QStringLiteral("Duplicando Documentos x Empresas/Filiais... "));
    // Must run before the DestruirSQL calls, since it works on both datasets; with a count of 0
    // the closing message is still added.
    FAtualizados = FRelacao.Relacionar(*destinos, *tipos, *progresso, Mensagem);
    Mensagem.Adicionar(4, QStringLiteral("Foi(ram) atualizado(s) %1 relacionamento(s).").arg(FAtualizados));
    AvisarConcluido(inicio);
    DestruirSQL(destinos);
    DestruirSQL(tipos);
}

N_REGISTRAR_CLASSE(TnVyrDPTransportarDoctoEstab)
