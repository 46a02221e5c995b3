#include "registers/nVyrDPTransportarDoctoEstab_U.h"

#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nIntervalo_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrParamTarefa_U.h"

TnVyrDPTransportarDoctoEstab::TnVyrDPTransportarDoctoEstab(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Duplicar Documentos por Filial");
    p.Adicionar("pCodigoEmpresaOrigem", "Empresa Origem", ntcEdit, ftSmallint, true).Dicionario =
        QStringLiteral("CodigoEmpresa");
    p.Adicionar("pCodigoEstabOrigem", "Matriz / Filial Origem", ntcEdit, ftSmallint, true).Dicionario =
        QStringLiteral("CodigoEstab");
    TnItemPowerParam& empresas = p.Adicionar("pCodigoEmpresaDestino", "Empresa Destino", ntcMultiSelecao, ftSmallint, true);
    empresas.MultiSelecao = true;
    empresas.Dicionario = QStringLiteral("CodigoEmpresa");
    nVyrParamEstabs(p, "pCodigoEstabDestino", "Matriz / Filial Destino", ntcLink, true);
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
    std::unique_ptr<TnClientDataSet> tipos = ExecutarSQL(
        QStringLiteral("select D.CODIGOTIPODOCTO from DOCTOESTAB D "
                       "join TIPODOCTO T on T.CODIGOTIPODOCTO = D.CODIGOTIPODOCTO "
                       "where D.CODIGOEMPRESA = :pEmpresa and D.CODIGOESTAB = :pEstab order by D.CODIGOTIPODOCTO"),
        QVariantList{GetAsInteger("pCodigoEmpresaOrigem"), GetAsInteger("pCodigoEstabOrigem")});
    std::unique_ptr<TnClientDataSet> destinos = ExecutarSQL(
        QStringLiteral("select E.CODIGOEMPRESA, E.CODIGOESTAB from ESTAB E "
                       "join EMPRESA M on M.CODIGOEMPRESA = E.CODIGOEMPRESA where 1 = 1") +
        FilterInterval("E.CODIGOEMPRESA", GetValues("pCodigoEmpresaDestino").trimmed(), ntiNumerico, true) +
        FilterInterval("E.CODIGOESTAB", GetValues("pCodigoEstabDestino").trimmed(), ntiNumerico, true) +
        QStringLiteral(" order by E.CODIGOEMPRESA, E.CODIGOESTAB"));
    Mensagem.Limpar();
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarMultiplo();
    progresso->ConfigurarProgressoTotal(0, destinos->RecordCount(),
                                        QStringLiteral("Duplicando Documentos x Empresas/Filiais... "));
    FAtualizados = FRelacao.Relacionar(*destinos, *tipos, *progresso, Mensagem);
    Mensagem.Adicionar(4, QStringLiteral("Foi(ram) atualizado(s) %1 relacionamento(s).").arg(FAtualizados));
    Mensagem.Adicionar(1, QStringLiteral("Operação concluída! Tempo decorrido: ") + TempoFinal(inicio));
    DestruirSQL(destinos);
    DestruirSQL(tipos);
}

N_REGISTRAR_CLASSE(TnVyrDPTransportarDoctoEstab)
