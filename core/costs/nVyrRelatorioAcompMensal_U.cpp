/*
 * Builds the monthly follow-up layout in two stages. The base function gives the fixed skeleton in
 * landscape; the second function fetches a registered report by name, has it create its layout,
 * and adds a column and a detail label for each field of the data set, so the month columns follow
 * the data.
 */
#include "costs/nVyrRelatorioAcompMensal_U.h"

#include "nClientDataSet_U.h"
#include "nExcecao_U.h"
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

TnRelatorio nVyrRelatorioAcompMensalBase(const QString& titulo) {
    TnRelatorio r;
    r.Titulo = titulo;
    r.Pagina.Orientacao = nopPaisagem;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Atividade = QStringLiteral("Custos e Produtividade");
    return r;
}

TnRelatorio nVyrRelatorioAcompMensal(const QString& nome, const TnClientDataSet& dados) {
    const TnRelatorioRegistrado* registrado = nFindRelatorio(nome);
    if (!registrado) throw EnErro(QStringLiteral("Relatório %1 não encontrado.").arg(nome));
    TnRelatorio r = registrado->Criar();
    QList<TnVyrColunaRelatorio> colunas;
    r.Detalhe = nBanda(ntbDetalhe, 4.5);
    for (int i = 0; i < dados.FieldCount(); ++i) {
        const TnField& f = dados.Fields(i);
        const bool nome = f.FieldName == QLatin1String("NOMEEMPRESA");
        // The company code is set to the right whatever alignment its field carries.
        const bool direita = f.Alignment == taRightJustify || f.FieldName == QLatin1String("CODIGOEMPRESA");
        colunas.append({f.DisplayLabel, nome ? 45.0 : 20.0, nome, direita});
        // The display label is the link between a value and its column, so it must be the same
        // text that was put in colunas.
        TnRotuloRelatorio campo = nRotuloCampo(f.FieldName, 0).NaColuna(f.DisplayLabel).Tam(7.5);
        r.Detalhe.Com(direita ? campo.Direita() : campo);
    }
    nVyrColunas(r, 0, colunas);
    return r;
}
