/*
 * Declares parameter items for the processes, turns chosen companies and branches into a query,
 * and checks a typed user. The names given here are the keys by which a process reads the values
 * back, so both sides must change together. The destination texts of nVyrParamOrigemDestino are
 * meant for nVyrSqlEstabs.
 */
#include "tasks/nVyrParamTarefa_U.h"

#include "nExcecao_U.h"
#include "nIntervalo_U.h"
#include "nMensagens_U.h"
#include "nSQLDataSet_U.h"

// The item is returned by reference so that the caller can go on adjusting it.
TnItemPowerParam& nVyrParamData(TnpqPowerParam& p, const char* nome, const char* caption, const char* hint) {
    TnItemPowerParam& i = p.Adicionar(nome, caption, ntcActData, ftDate, true);
    i.Dicionario = QStringLiteral("DICDATA");
    i.Hint = QString::fromUtf8(hint);
    return i;
}

TnItemPowerParam& nVyrParamEstabs(TnpqPowerParam& p, const char* nome, const char* caption, TnTipoControle controle,
                                  bool obrigatorio, const char* dicionario) {
    TnItemPowerParam& i = p.Adicionar(nome, caption, controle, ftSmallint, obrigatorio);
    i.MultiSelecao = true;
    i.Dicionario = QString::fromLatin1(dicionario);
    i.LinkLookupDataSetNome = QStringLiteral("nKyvDCEstab");
    i.LinkKeyFields = QStringLiteral("CodigoEstab");
    // The hint speaks of typing a code, so only the control with an edit receives it.
    if (controle == ntcLinkEdit) i.Hint = QStringLiteral("Informe o código da matriz ou filial");
    return i;
}

void nVyrParamOrigemDestino(TnpqPowerParam& p, TnTipoControle controleEstabs) {
    p.Adicionar("pCodigoEmpresaOrigem", "Empresa Origem", ntcEdit, ftSmallint, true).Dicionario =
        QStringLiteral("CodigoEmpresa");
    p.Adicionar("pCodigoEstabOrigem", "Matriz / Filial Origem", ntcEdit, ftSmallint, true).Dicionario =
        QStringLiteral("CodigoEstab");
    TnItemPowerParam& empresas = p.Adicionar("pCodigoEmpresaDestino", "Empresa Destino", ntcMultiSelecao, ftSmallint, true);
    empresas.MultiSelecao = true;
    empresas.Dicionario = QStringLiteral("CodigoEmpresa");
    // The destination branches reuse the general branch item and are required here, while the
    // caller still chooses the control.
    nVyrParamEstabs(p, "pCodigoEstabDestino", "Matriz / Filial Destino", controleEstabs, true);
}

QString nVyrSqlEstabs(const QString& empresas, const QString& estabs) {
    // The condition 1 = 1 gives the filters a where clause to extend, whichever of them add
    // something. The inner join drops branches whose company has no EMPRESA row.
    return QStringLiteral("select E.CODIGOEMPRESA, E.CODIGOESTAB from ESTAB E "
                          "join EMPRESA M on M.CODIGOEMPRESA = E.CODIGOEMPRESA where 1 = 1") +
           FilterInterval("E.CODIGOEMPRESA", empresas.trimmed(), ntiNumerico, true) +
           FilterInterval("E.CODIGOESTAB", estabs.trimmed(), ntiNumerico, true) +
           QStringLiteral(" order by E.CODIGOEMPRESA, E.CODIGOESTAB");
}

TnItemPowerParam& nVyrParamClassifTarefa(TnpqPowerParam& p) {
    TnItemPowerParam& i = p.Adicionar("pClassifTarefa", "Classificação", ntcLink, ftString);
    i.MultiSelecao = true;
    i.LinkLookupDataSetNome = QStringLiteral("nVyrDCTarefa");
    i.LinkKeyFields = QStringLiteral("ClassifTarefa");
    i.Hint = QStringLiteral("Informe a classificação da tarefa");
    return i;
}

QVariant nVyrUsuarioCadastrado(const TnItemPowerParam& item) {
    // Tested first, so an empty item means no user and is not looked up as a code.
    if (item.Vazio()) return {};
    const int codigo = item.GetAsInteger();
    if (!nDMSQLDataSet.PegarTemRegistro(QStringLiteral("USUARIO"), QStringLiteral("CODIGOUSUARIO"),
                                        QStringLiteral("CODIGOUSUARIO = ") + ValorParaSQL(codigo, ftSmallint)))
        throw EnParam(item.Nome, nMensagem("nVyrSUsuarioNaoCadastrado", codigo));
    return codigo;
}
