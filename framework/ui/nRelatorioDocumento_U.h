// A laid-out report: its pages as positioned texts and rules, painted on any
// device (PDF writer, printer, preview image) without running the report again.
#pragma once

#include "nImpressaoRelatorio_U.h"
#include "nRelatorio_U.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

class QFont;
class QPainter;

// The font a label prints in.
QFont nFonteRelatorio(const QString& familia, const TnFonteRelatorio& fonte);

struct TnItemPagina {
    enum TnTipo { ntiTexto, ntiPaginacao, ntiLinha, ntiFundo, ntiTextoRico };
    TnTipo Tipo = ntiTexto;
    QRectF Area;                   // millimetres from the paper's top left corner
    QString Texto;                 // ntiPaginacao: the pattern, %1 the page and %2 the count; ntiTextoRico: HTML
    TnFonteRelatorio Fonte;
    TnAlinhamentoRotulo Alinhamento = naEsquerda;   // never naAutomatico here
    double Inicio = 0;             // ntiTextoRico: where in the laid-out text the slice starts (mm)
};

struct TnPaginaDocumento {
    QVector<TnItemPagina> Itens;
    QString Empresa;               // the company the page counts for
    QStringList Empresas;          // companies whose rows print on it, in order
};

class TnDocumentoRelatorio {
public:
    QString Nome;
    QString Titulo;
    QString TipoFormulario;
    QString Atividade;
    QPointer<TnDM> Dono;           // the screen it was run for
    QString FonteFamilia;
    TnOrientacaoPagina Orientacao = nopRetrato;
    QVector<TnPaginaDocumento> Paginas;
    QStringList Mensagens;

    int PaginaCount() const { return static_cast<int>(Paginas.size()); }
    QSizeF TamanhoMm() const;
    // Over the pages de..ate (0-based, inclusive; -1 up to the last).
    QList<TnPaginasEmpresa> ResumoPaginas(int de = 0, int ate = -1) const;

    // Paints page `indice` (0-based) with the painter's origin at the paper's
    // corner, in the device's own resolution.
    void DesenharPagina(QPainter& p, int indice) const;
    // The page as an image at `dpi` dots per inch, white background.
    QImage ImagemPagina(int indice, double dpi) const;
};
