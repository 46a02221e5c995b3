// Rich text (HTML) in a report: laid out once at the band's width in points,
// cut into slices at line boundaries to go over pages, and painted slice by slice.
#pragma once

#include <QList>
#include <QString>
#include <memory>

class QPainter;
class QRectF;
class QTextDocument;

class TnTextoRicoRelatorio {
public:
    TnTextoRicoRelatorio(const QString& html, const QString& familia, double larguraMm);
    ~TnTextoRicoRelatorio();

    double AlturaMm() const;
    // Where a slice that starts at inicioMm and may take up to alturaMm ends:
    // at the last line that fits whole, or the whole room when not one does.
    double CorteMm(double inicioMm, double alturaMm) const;
    // Paints the slice [inicioMm, inicioMm + area's height) into area (device units).
    void Desenhar(QPainter& p, const QRectF& area, double inicioMm, double alturaMm) const;

private:
    std::unique_ptr<QTextDocument> FDoc;
    QList<double> FFinsDeLinha;   // bottoms of the lines, in points
    double FLarguraPt;
};
