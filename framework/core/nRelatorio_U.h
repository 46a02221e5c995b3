// Report definitions declared in code: the page, the bands, the groups and the
// labels of one report, and the events a run calls while it prints them.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class TnContextoRelatorio;
struct TnEventoBanda;
struct TnEventoRotulo;

enum TnOrientacaoPagina { nopRetrato, nopPaisagem };
enum TnTipoBanda {
    ntbTitulo,
    ntbCabecalhoPagina,
    ntbCabecalhoGrupo,
    ntbDetalhe,
    ntbRodapeGrupo,
    ntbSumario,
    ntbRodapePagina,
};

// What a label shows.
enum TnTipoRotulo {
    ntrTexto,      // Texto as written
    ntrCampo,      // the field Texto of the current row (DataSet, or the report's)
    ntrVariavel,   // the report variable Texto ("g..."/"p...")
    ntrExpressao,  // what Expressao answers
    ntrSoma,       // sum of the field Texto over the group or the report
    ntrContagem,   // rows of the group or the report
    ntrPagina,     // "Página N de M"; Texto may give another pattern with %1 and %2
};

// Automatic: numbers (numeric fields, sums, counts) to the right, the rest to the left.
enum TnAlinhamentoRotulo { naAutomatico, naEsquerda, naCentro, naDireita };
enum TnEscopoTotal { netGrupo, netRelatorio };

using TnExpressaoRelatorio = std::function<QString(const TnContextoRelatorio&)>;
using TnAntesImprimirBanda = std::function<void(TnEventoBanda&)>;
using TnAoImprimirRotulo = std::function<void(TnEventoRotulo&)>;

struct TnFonteRelatorio {
    double Tamanho = 9;   // points
    bool Negrito = false;
    bool Italico = false;
};

// Positions and sizes are millimetres: a label's from its band's top left
// corner inside the margins, a band's height from its top.
struct TnRotuloRelatorio {
    QString Nome;                  // for events, texts set by band events and Caption
    TnTipoRotulo Tipo = ntrTexto;
    QString Texto;
    QString DataSet;               // ntrCampo: another named data set's current row
    TnExpressaoRelatorio Expressao;
    double Esquerda = 0;
    double Topo = 0;
    double Largura = 0;            // 0: to the right margin
    double Altura = 0;             // 0: to the band's bottom
    TnFonteRelatorio Fonte;
    TnAlinhamentoRotulo Alinhamento = naAutomatico;
    // Fields: empty shows DisplayText; numbers take a TnDecimal mask ("#,##0.00"),
    // dates a date pattern ("dd/MM/yyyy"). Sums default to "#,##0.00", counts to "#,##0".
    QString Formato;
    TnEscopoTotal Escopo = netGrupo;
    int NivelGrupo = -1;           // netGrupo: -1 is the group whose band holds the label
    bool Visivel = true;           // an invisible label still sets its Caption
    QString Coluna;                // the report's column it sits on: Esquerda and Largura are the column's
    TnAoImprimirRotulo AoImprimir;

    TnRotuloRelatorio& Chamado(const QString& nome) { Nome = nome; return *this; }
    TnRotuloRelatorio& Tam(double pontos) { Fonte.Tamanho = pontos; return *this; }
    TnRotuloRelatorio& Negrito(bool n = true) { Fonte.Negrito = n; return *this; }
    TnRotuloRelatorio& Italico(bool i = true) { Fonte.Italico = i; return *this; }
    TnRotuloRelatorio& Alinhar(TnAlinhamentoRotulo a) { Alinhamento = a; return *this; }
    TnRotuloRelatorio& Direita() { return Alinhar(naDireita); }
    TnRotuloRelatorio& Centro() { return Alinhar(naCentro); }
    TnRotuloRelatorio& Formatar(const QString& mascara) { Formato = mascara; return *this; }
    TnRotuloRelatorio& DoDataSet(const QString& nome) { DataSet = nome; return *this; }
    TnRotuloRelatorio& NoRelatorio() { Escopo = netRelatorio; return *this; }
    TnRotuloRelatorio& DoGrupo(int nivel) { Escopo = netGrupo, NivelGrupo = nivel; return *this; }
    TnRotuloRelatorio& Vertical(double topo, double altura) { Topo = topo, Altura = altura; return *this; }
    TnRotuloRelatorio& Oculto() { Visivel = false; return *this; }
    TnRotuloRelatorio& NaColuna(const QString& coluna) { Coluna = coluna; return *this; }
    TnRotuloRelatorio& Ao(TnAoImprimirRotulo evento) { AoImprimir = std::move(evento); return *this; }
};

TnRotuloRelatorio nRotuloTexto(const QString& texto, double esquerda, double largura = 0);
TnRotuloRelatorio nRotuloCampo(const QString& campo, double esquerda, double largura = 0);
TnRotuloRelatorio nRotuloVariavel(const QString& variavel, double esquerda, double largura = 0);
TnRotuloRelatorio nRotuloExpressao(TnExpressaoRelatorio expressao, double esquerda, double largura = 0);
TnRotuloRelatorio nRotuloSoma(const QString& campo, double esquerda, double largura = 0);
TnRotuloRelatorio nRotuloContagem(double esquerda, double largura = 0);
TnRotuloRelatorio nRotuloPagina(double esquerda, double largura = 0);

// A horizontal rule; Largura 0 runs to the right margin.
struct TnLinhaRelatorio {
    double Esquerda = 0;
    double Topo = 0;
    double Largura = 0;
    double Espessura = 0.3;
};

// A band of height 0 is not printed.
struct TnBandaRelatorio {
    QString Nome;
    TnTipoBanda Tipo = ntbDetalhe;
    double Altura = 0;
    int Codigo = 0;                // handed to the run's print hook (a harvest tells bands apart by it)
    QList<TnRotuloRelatorio> Rotulos;
    QList<TnLinhaRelatorio> Linhas;
    bool Fundo = false;            // light shade behind the band
    TnAntesImprimirBanda AntesImprimir;
    // Rich text (HTML) the band prints under its labels, from its height on, at
    // the page's width, going over as many pages as it takes.
    TnExpressaoRelatorio TextoRico;

    bool Existe() const { return Altura > 0; }
    TnBandaRelatorio& Rico(TnExpressaoRelatorio texto) { TextoRico = std::move(texto); return *this; }
    TnBandaRelatorio& Com(TnRotuloRelatorio rotulo) { Rotulos.append(std::move(rotulo)); return *this; }
    TnBandaRelatorio& LinhaEmCima(double espessura = 0.3) { Linhas.append({0, 0, 0, espessura}); return *this; }
    TnBandaRelatorio& LinhaEmBaixo(double espessura = 0.3) {
        Linhas.append({0, Altura - espessura, 0, espessura});
        return *this;
    }
    TnBandaRelatorio& Sombreado(bool s = true) { Fundo = s; return *this; }
    TnBandaRelatorio& ComCodigo(int codigo) { Codigo = codigo; return *this; }
    TnBandaRelatorio& Antes(TnAntesImprimirBanda evento) { AntesImprimir = std::move(evento); return *this; }
};

TnBandaRelatorio nBanda(TnTipoBanda tipo, double altura, const QString& nome = {});

// Rows with equal Campo (or equal Expressao) form one group; the data set must
// come ordered so that a group's rows follow each other.
struct TnGrupoRelatorio {
    QString Nome;
    QString Campo;
    TnExpressaoRelatorio Expressao;   // used when Campo is empty
    TnBandaRelatorio Cabecalho;
    TnBandaRelatorio Rodape;
    bool NovaPagina = false;          // each group after the first starts a page
};

// A column of a tabular report. Columns sit left to right from the report's
// EsquerdaColunas, EspacoColunas apart. Before the run, those that stretch
// share the room the page leaves by what their texts need, so that a text is
// cut only when the page has no room for it.
struct TnColunaRelatorio {
    QString Nome;
    double Largura = 0;            // the least it takes
    bool Estica = false;
};

struct TnPaginaRelatorio {
    TnOrientacaoPagina Orientacao = nopRetrato;   // A4
    double MargemEsquerda = 10;
    double MargemDireita = 10;
    double MargemTopo = 10;
    double MargemBase = 10;

    double Largura() const { return Orientacao == nopRetrato ? 210 : 297; }
    double Altura() const { return Orientacao == nopRetrato ? 297 : 210; }
    double LarguraUtil() const { return Largura() - MargemEsquerda - MargemDireita; }
};

// The standard title block at the top of every page reads these variables
// when set: company name on the left, page count on the right, the title
// centred, "Período: " + gPeriodo on the left and the date of issue on the right.
inline constexpr const char* nVarNomeEmpresa = "gNomeEmpresa";
inline constexpr const char* nVarPeriodo = "gPeriodo";
inline constexpr const char* nVarCodigoEmpresa = "gCodigoEmpresa";

class TnRelatorio {
public:
    QString Nome;                  // "nVyrRR" + entity
    QString Titulo;
    TnPaginaRelatorio Pagina;
    QString FonteFamilia = QStringLiteral("Arial");
    bool CabecalhoPadrao = true;   // the title block above
    QString DataSet;               // the named data set the detail band walks
    QString Ordem;                 // index fields set for the run; empty keeps the data set's order

    // The rows printed: those it accepts, all when unset.
    std::function<bool(const TnContextoRelatorio&)> Filtro;

    TnBandaRelatorio BandaTitulo;  // first page only, under the title block
    TnBandaRelatorio CabecalhoPagina;
    QList<TnGrupoRelatorio> Grupos;   // outermost first
    TnBandaRelatorio Detalhe;
    TnBandaRelatorio Sumario;
    TnBandaRelatorio RodapePagina;
    QList<TnColunaRelatorio> Colunas;
    double EsquerdaColunas = 0;
    double EspacoColunas = 2;

    // Company of each page in the pages summary of a printing: this field of
    // the data set when named, otherwise this report variable.
    QString CampoEmpresa;
    QString VariavelEmpresa = QString::fromLatin1(nVarCodigoEmpresa);
    // Carried to the after-print event as they are.
    QString TipoFormulario;
    QString Atividade;

    static constexpr double AlturaCabecalhoPadrao = 19;
};
