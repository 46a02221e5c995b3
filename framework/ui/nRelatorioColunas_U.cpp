/*
 * Measures the texts a tabular report will print, shares the page's width among its columns and
 * moves the labels to match. nAjustarColunas has Necessario walk the data set and collect the
 * widest text of each stretching column, hands the result to nLargurasColunas, which is plain
 * arithmetic, and writes positions and widths back into the labels. Widths are in millimetres, and
 * labels find their column by name.
 */
#include "nRelatorioColunas_U.h"

#include "nClientDataSet_U.h"
#include "nRelatorioDocumento_U.h"

#include <QFontMetricsF>
#include <QImage>
#include <numeric>

namespace {

constexpr double MmPorPolegada = 25.4;
constexpr double Resolucao = 600;   // the PDF's
// What drawing at the screen's resolution may add to a text's width.
constexpr double FolgaRelativa = 1.03;
constexpr double FolgaMm = 0.5;

// A one-pixel image serves as the device the fonts are measured on: only its resolution matters,
// and nothing is drawn.
class TnMedida {
public:
    explicit TnMedida(const QString& familia) : FFamilia(familia), FDispositivo(1, 1, QImage::Format_RGB32) {
        const int pontosPorMetro = qRound(Resolucao / 0.0254);
        FDispositivo.setDotsPerMeterX(pontosPorMetro);
        FDispositivo.setDotsPerMeterY(pontosPorMetro);
    }
    double Largura(const QString& texto, const TnFonteRelatorio& fonte) const {
        // An empty text must not get the fixed slack: a need of 0 tells nLargurasColunas to keep
        // the declared width.
        if (texto.isEmpty()) return 0;
        const QFontMetricsF m(nFonteRelatorio(FFamilia, fonte), &FDispositivo);
        // A text 600 pixels wide is 25.4 mm, and 26.66 mm with both allowances.
        return m.horizontalAdvance(texto) / Resolucao * MmPorPolegada * FolgaRelativa + FolgaMm;
    }

private:
    QString FFamilia;
    QImage FDispositivo;
};

// The pointers lead into the report itself, so nAjustarColunas can change its labels through them;
// they hold only while r.Grupos is not resized.
QList<TnBandaRelatorio*> Bandas(TnRelatorio& r) {
    QList<TnBandaRelatorio*> bandas{&r.BandaTitulo, &r.CabecalhoPagina, &r.Detalhe, &r.Sumario, &r.RodapePagina};
    for (TnGrupoRelatorio& g : r.Grupos) bandas << &g.Cabecalho << &g.Rodape;
    return bandas;
}

qsizetype IndiceColuna(const TnRelatorio& r, const QString& nome) {
    for (qsizetype i = 0; i < r.Colunas.size(); ++i)
        if (r.Colunas[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The widest text of each stretching column.
QList<double> Necessario(TnRelatorio& r, TnClientDataSet* dados, const TnTextoRotulo& texto,
                         const std::function<void()>& passo) {
    QList<double> necessario(r.Colunas.size(), 0);
    const TnMedida medida(r.FonteFamilia);
    auto medir = [&](const TnBandaRelatorio& banda) {
        for (const TnRotuloRelatorio& rotulo : banda.Rotulos) {
            const qsizetype i = rotulo.Coluna.isEmpty() ? -1 : IndiceColuna(r, rotulo.Coluna);
            // Hidden labels and those of type ntrPagina do not widen a column, though
            // nAjustarColunas still places them on it.
            if (i < 0 || !r.Colunas[i].Estica || !rotulo.Visivel || rotulo.Tipo == ntrPagina) continue;
            necessario[i] = qMax(necessario[i], medida.Largura(texto(rotulo), rotulo.Fonte));
        }
    };
    const bool linhas = dados && dados->RecordCount() > 0;
    // The other bands are measured once, with the first row current. The loop below then leaves
    // the data set on its last row.
    if (linhas) dados->SetRecNo(1);
    for (const TnBandaRelatorio* b : Bandas(r))
        if (b != &r.Detalhe) medir(*b);
    for (int linha = 1; linhas && linha <= dados->RecordCount(); ++linha) {
        if (passo) passo();
        dados->SetRecNo(linha);
        medir(r.Detalhe);
    }
    return necessario;
}

}  // namespace

QList<double> nLargurasColunas(const QList<TnColunaRelatorio>& colunas, const QList<double>& necessario,
                               double disponivel) {
    // From each column's floor to what its texts need to what it would take
    // with room to spare: the widths lie between the two steps the room reaches.
    QList<double> declarada, piso, precisa, folgada;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const TnColunaRelatorio& c = colunas[i];
        // A stretching column with no measured text falls back on its declared width, as does one
        // past the end of necessario.
        const double n = c.Estica && necessario.value(i) > 0 ? necessario.value(i) : c.Largura;
        declarada << c.Largura;
        piso << qMin(c.Largura, n);
        precisa << n;
        folgada << qMax(c.Largura, n);
    }
    const auto soma = [](const QList<double>& l) { return std::accumulate(l.cbegin(), l.cend(), 0.0); };
    const auto entre = [&](const QList<double>& de, const QList<double>& ate) {
        const double passo = soma(ate) - soma(de);
        QList<double> r = de;
        // Each column moves from de towards ate by the same share. Take two stretching columns
        // declared 20 and 30 that need 10 and 50. With a room of 55 the floors 10 and 30 lack 15
        // of the 20 to go, giving 10 and 45; with 65, the first column grows from 10 to 15 and the
        // second keeps 50.
        for (qsizetype i = 0; passo > 0 && i < r.size(); ++i) r[i] += (disponivel - soma(de)) * (ate[i] - de[i]) / passo;
        return r;
    };
    if (soma(declarada) >= disponivel) return declarada;   // laid out by hand to the page
    if (soma(precisa) > disponivel) return entre(piso, precisa);
    if (soma(folgada) > disponivel) return entre(precisa, folgada);
    double esticam = 0;
    for (const TnColunaRelatorio& c : colunas) esticam += c.Estica ? c.Largura : 0;
    const double sobra = disponivel - soma(folgada);
    // In the same example a room of 80 leaves 10 over the 20 and 50, shared 20 to 30: the columns
    // end at 24 and 56. When no column stretches, the rest stays empty.
    for (qsizetype i = 0; esticam > 0 && i < folgada.size(); ++i)
        if (colunas[i].Estica) folgada[i] += sobra * colunas[i].Largura / esticam;
    return folgada;
}

void nAjustarColunas(TnRelatorio& relatorio, TnClientDataSet* dados, const TnTextoRotulo& texto,
                     const std::function<void()>& passo) {
    if (relatorio.Colunas.isEmpty()) return;
    const qsizetype n = relatorio.Colunas.size();
    // There is one space fewer than columns: 190 usable, a left edge of 10 and four columns 2
    // apart leave 174.
    const double disponivel =
        relatorio.Pagina.LarguraUtil() - relatorio.EsquerdaColunas - relatorio.EspacoColunas * static_cast<double>(n - 1);
    const QList<double> larguras = nLargurasColunas(relatorio.Colunas, Necessario(relatorio, dados, texto, passo), disponivel);
    QList<double> esquerdas;
    double x = relatorio.EsquerdaColunas;
    for (double l : larguras) {
        esquerdas << x;
        x += l + relatorio.EspacoColunas;
    }
    for (TnBandaRelatorio* b : Bandas(relatorio))
        for (TnRotuloRelatorio& rotulo : b->Rotulos) {
            const qsizetype i = rotulo.Coluna.isEmpty() ? -1 : IndiceColuna(relatorio, rotulo.Coluna);
            // A label without a column, or naming an unknown one, stays where it was laid out.
            if (i < 0) continue;
            rotulo.Esquerda = esquerdas[i];
            rotulo.Largura = larguras[i];
        }
}
