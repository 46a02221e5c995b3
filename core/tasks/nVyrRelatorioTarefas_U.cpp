/*
 * Supplies what the task reports have in common: names for codes, and ready-made bands, columns
 * and groups. TnVyrNomesRelatorio reads a name from the database on first use and answers later
 * requests from FLidos, with Ler as the single path to both. The builders return report parts
 * whose lambdas hold the shared cache and ask it for names only when a row prints. Headers are
 * made by nVyrCabecalhoColunas, whether columns have fixed positions or are laid out by name.
 */
#include "nVyrRelatorioTarefas_U.h"

#include "nDataUtil_U.h"
#include "nRelatorioContexto_U.h"
#include "nSQLDataSet_U.h"

namespace {

// The code as an integer literal for SQL. The same text also forms the cache key and the printed
// code.
QString Numero(const QVariant& v) { return ValorParaSQL(v, ftInteger); }

}  // namespace

// The key must identify table and code together, because all lookups share one map. The callers
// see to that with a prefix: "E5" is company 5 and "U5" is user 5.
QString TnVyrNomesRelatorio::Ler(const QString& chave, const QString& tabela, const QString& colunas,
                                 const QString& condicao) {
    const auto lido = FLidos.constFind(chave);
    if (lido != FLidos.constEnd()) return *lido;
    const QVariant v = nDMSQLDataSet.PegarValorCampo(tabela, colunas, condicao);
    QString nome;
    // A request for several columns comes back as a list, and its trimmed values are joined: "1.2"
    // and "Balanço" give "1.2 - Balanço".
    if (v.metaType().id() == QMetaType::QVariantList) {
        QStringList partes;
        for (const QVariant& p : v.toList()) partes << p.toString().trimmed();
        nome = partes.join(QStringLiteral(" - "));
    } else {
        nome = v.toString().trimmed();
    }
    // An empty name is stored as well, so a code that yields nothing is not read again for each
    // row.
    FLidos.insert(chave, nome);
    return nome;
}

namespace {

// Without a name the bare code is printed, so the row still shows what it refers to.
QString CodigoENome(const QString& codigo, const QString& nome) {
    return nome.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + nome;
}

}  // namespace

QString TnVyrNomesRelatorio::Empresa(const QVariant& empresa) {
    if (empresa.isNull()) return {};
    const QString c = Numero(empresa);
    return CodigoENome(c, Ler(QStringLiteral("E") + c, QStringLiteral("EMPRESA"), QStringLiteral("NOMEEMPRESA"),
                              QStringLiteral("CODIGOEMPRESA = ") + c));
}

QString TnVyrNomesRelatorio::Estab(const QVariant& empresa, const QVariant& estab) {
    if (empresa.isNull() || estab.isNull()) return {};
    const QString e = Numero(empresa), f = Numero(estab);
    // Branch numbers belong to a company, so both go into the key and the condition: branch 2 of
    // company 1 is kept as "F1/2".
    return CodigoENome(f, Ler(QStringLiteral("F%1/%2").arg(e, f), QStringLiteral("ESTAB"), QStringLiteral("NOMEESTAB"),
                              QStringLiteral("CODIGOEMPRESA = %1 and CODIGOESTAB = %2").arg(e, f)));
}

QString TnVyrNomesRelatorio::Tarefa(const QVariant& tarefa) {
    if (tarefa.isNull()) return {};
    const QString c = Numero(tarefa);
    // Reads classification and description together. The classification stands in for the code,
    // which is printed only when the lookup gives nothing.
    const QString nome = Ler(QStringLiteral("T") + c, QStringLiteral("TAREFA"),
                             QStringLiteral("CLASSIFTAREFA, DESCRTAREFA"), QStringLiteral("CODIGOTAREFA = ") + c);
    return nome.isEmpty() ? c : nome;
}

QString TnVyrNomesRelatorio::Usuario(const QVariant& usuario) {
    if (usuario.isNull()) return {};
    const QString c = Numero(usuario);
    return CodigoENome(c, Ler(QStringLiteral("U") + c, QStringLiteral("USUARIO"), QStringLiteral("NOMEUSUARIO"),
                              QStringLiteral("CODIGOUSUARIO = ") + c));
}

QString TnVyrNomesRelatorio::Contato(const QVariant& contato) {
    return Descricao(QStringLiteral("CONTATO"), QStringLiteral("CODIGOCONTATO"), QStringLiteral("NOMECONTATO"), contato);
}

QString TnVyrNomesRelatorio::Material(const QVariant& material) {
    return Descricao(QStringLiteral("MATLESCRIT"), QStringLiteral("CODIGOMATLESCRIT"), QStringLiteral("DESCRMATLESCRIT"),
                     material);
}

QString TnVyrNomesRelatorio::Descricao(const QString& tabela, const QString& coluna, const QString& descricao,
                                       const QVariant& codigo) {
    if (codigo.isNull()) return {};
    const QString c = Numero(codigo);
    // The key has the table and the code but not the description column. Within one object a table
    // must be read for one description only, or the text read first would be returned for the
    // other.
    return CodigoENome(c, Ler(tabela + QLatin1Char('/') + c, tabela, descricao,
                              ValidarIdentificadores(coluna) + QStringLiteral(" = ") + c));
}

QString TnVyrNomesRelatorio::TipoDocto(const QVariant& tipo) {
    return Descricao(QStringLiteral("TIPODOCTO"), QStringLiteral("CODIGOTIPODOCTO"), QStringLiteral("DESCRTIPODOCTO"), tipo);
}

// Takes both kinds of column: those with a left edge and width of their own, and those that give
// zeros and a column name to be placed by.
TnBandaRelatorio nVyrCabecalhoColunas(const QList<TnVyrColuna>& colunas) {
    TnBandaRelatorio b = nBanda(ntbCabecalhoPagina, 7);
    for (const TnVyrColuna& c : colunas) {
        TnRotuloRelatorio r = nRotuloTexto(c.Titulo, c.Esquerda, c.Largura).Negrito().NaColuna(c.Coluna);
        if (c.Direita) r.Direita();
        b.Com(r);
    }
    return b.LinhaEmBaixo();
}

TnRelatorio nVyrRelatorioLista(const QString& titulo, const QString& atividade, const QString& ordem,
                               const QList<TnVyrColunaLista>& colunas, const QString& contagem) {
    TnRelatorio r;
    r.Titulo = titulo;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = ordem;
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = atividade;
    QList<TnVyrColuna> cabecalho;
    r.Detalhe = nBanda(ntbDetalhe, 5);
    for (const TnVyrColunaLista& c : colunas) {
        // Heading and detail label get the same edge, width and alignment, which keeps the values
        // under their titles.
        cabecalho.append({c.Titulo, c.Esquerda, c.Largura, c.Direita});
        TnRotuloRelatorio campo =
            c.Texto ? nRotuloExpressao(c.Texto, c.Esquerda, c.Largura) : nRotuloCampo(c.Campo, c.Esquerda, c.Largura);
        if (c.Direita) campo.Direita();
        r.Detalhe.Com(campo);
    }
    r.CabecalhoPagina = nVyrCabecalhoColunas(cabecalho);
    // The label covers 20 to 60 and the count starts at 62, so a long text in contagem has 40 to
    // fit in.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(contagem, 20, 40).Negrito())
                    .Com(nRotuloContagem(62, 20).NoRelatorio().Negrito());
    return r;
}

void nVyrColunas(TnRelatorio& r, double esquerda, const QList<TnVyrColunaRelatorio>& colunas) {
    QList<TnVyrColuna> cabecalho;
    r.EsquerdaColunas = esquerda;
    // Replaces columns declared earlier, so a second call does not add to them.
    r.Colunas.clear();
    for (const TnVyrColunaRelatorio& c : colunas) {
        r.Colunas.append({c.Titulo, c.Largura, c.Estica});
        // Position and width are zero because the column named in the last value decides them.
        // That name is the title itself, which detail labels must pass to NaColuna.
        cabecalho.append({c.Titulo, 0, 0, c.Direita, c.Titulo});
    }
    r.CabecalhoPagina = nVyrCabecalhoColunas(cabecalho);
}

void nVyrTotalHoras(TnBandaRelatorio& banda, TnEscopoTotal escopo, int nivel, const QString& coluna) {
    // The hidden label sums the raw minutes, and the visible one reads that sum and shows it as
    // hours. Both must use the same escopo and nivel to speak of the same total.
    TnRotuloRelatorio soma = nRotuloSoma(QStringLiteral("PREVISAOHORA"), 0).Oculto().NaColuna(coluna);
    soma.Escopo = escopo;
    soma.NivelGrupo = nivel;
    banda.Com(soma);
    banda.Com(nRotuloExpressao(
                  [escopo, nivel](const TnContextoRelatorio& c) {
                      const qint64 minutos = c.Soma(QStringLiteral("PREVISAOHORA"), escopo, nivel).ParaInteiro();
                      // A total of zero is left blank instead of printed as a time.
                      return minutos == 0 ? QString() : ConverteMinutoEmHoraStr(minutos);
                  },
                  0)
                  .NaColuna(coluna)
                  .Direita()
                  .Negrito());
}

TnGrupoRelatorio nVyrGrupoSombreado(const QString& nome, const QString& campo, TnExpressaoRelatorio texto) {
    TnGrupoRelatorio g;
    g.Nome = nome;
    g.Campo = campo;
    g.Cabecalho = nBanda(ntbCabecalhoGrupo, 7).Sombreado().Com(nRotuloExpressao(std::move(texto), 0).Negrito());
    return g;
}

// Breaks on CODIGOEMPRESA alone, so the report's order has to start with that field or keep its
// values together.
TnGrupoRelatorio nVyrGrupoEmpresa(const TnVyrNomes& nomes) {
    return nVyrGrupoSombreado(QStringLiteral("Empresa"), QStringLiteral("CODIGOEMPRESA"),
                              [nomes](const TnContextoRelatorio& c) {
                                  return QStringLiteral("Empresa: ") + nomes->Empresa(c.Valor(QStringLiteral("CODIGOEMPRESA")));
                              });
}

TnGrupoRelatorio nVyrGrupoFilial(const TnVyrNomes& nomes) {
    TnGrupoRelatorio filial;
    filial.Nome = QStringLiteral("Filial");
    // Joins company and branch, so that branch 1 of one company followed by branch 1 of the next
    // still starts a new group.
    filial.Expressao = [](const TnContextoRelatorio& c) {
        return c.Texto(QStringLiteral("CODIGOEMPRESA")) + QLatin1Char('/') + c.Texto(QStringLiteral("CODIGOESTAB"));
    };
    // Lower than the company header, unshaded and set in by 2, so it reads as a level beneath it.
    filial.Cabecalho = nBanda(ntbCabecalhoGrupo, 6).Com(
        nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
            return QStringLiteral("Matriz / Filial: ") +
                   nomes->Estab(c.Valor(QStringLiteral("CODIGOEMPRESA")), c.Valor(QStringLiteral("CODIGOESTAB")));
        }, 2).Negrito());
    return filial;
}
