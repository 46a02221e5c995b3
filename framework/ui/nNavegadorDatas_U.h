// The date navigator beside a scheduler view: rows and columns of months,
// a day or a range of days selected, arrows to page the months.
#pragma once

#include <QDate>
#include <QWidget>

class TnNavegadorDatas : public QWidget {
    Q_OBJECT
public:
    explicit TnNavegadorDatas(QWidget* parent = nullptr);

    // Rows and columns of months (1 to 6 each).
    void SetLinhas(int linhas);
    void SetColunas(int colunas);
    int Linhas() const { return FLinhas; }
    int Colunas() const { return FColunas; }

    // The first month shown (any day of it).
    void SetPrimeiroMes(const QDate& dia);
    // The first and last day the months show.
    QDate PrimeiroDia() const { return FPrimeiroMes; }
    QDate UltimoDia() const;

    // Selects one day and brings its month into sight.
    void SetData(const QDate& dia);
    QDate Data() const { return FInicio; }
    QDate InicioSelecao() const { return FInicio; }
    QDate FimSelecao() const { return FFim; }

    // What lies where, for the windows and their tests.
    QRect RetanguloDia(const QDate& dia) const;
    QDate DiaEm(const QPoint& ponto) const;
    QRect RetanguloSeta(bool proxima) const;

    QSize sizeHint() const override;

signals:
    // A click, a drag, Shift+click or the keys chose these days.
    void SelecaoAlterada(const QDate& inicio, const QDate& fim);
    // The months shown changed (the arrows, or a day chosen out of sight).
    void MesesAlterados(const QDate& primeiroDia, const QDate& ultimoDia);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    int LarguraDia() const;
    int AlturaDia() const;
    QSize TamanhoMes() const;
    QRect RetanguloMes(int indice) const;
    QDate PrimeiraCelula(int indice) const;   // Monday of the month's first row
    void Selecionar(const QDate& inicio, const QDate& fim);
    void Mostrar(const QDate& dia);
    void PintarMes(QPainter& p, int indice) const;

    int FLinhas = 1;
    int FColunas = 1;
    QDate FPrimeiroMes;
    QDate FInicio;
    QDate FFim;
    QDate FAncora;   // where a drag or Shift+click started
    QDate FFoco;     // the end last moved, where the keys go on from
};
