// The scheduler view over the headless agenda model: a day, week or work-week
// grid with its time scale, the all-day row, label colours and selection.
#pragma once

#include <QAbstractScrollArea>
#include <QDate>
#include <QList>
#include <QRect>

#include "nModeloAgenda_U.h"

// The views, numbered as the agenda's view menu tags them.
enum TnModoVisaoAgenda : int {
    nmvaDia = 0,
    nmvaSemana = 1,
    nmvaSemanaTrabalho = 3,
};

class TnVisaoAgenda : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TnVisaoAgenda(QWidget* parent = nullptr);

    // The model stays the caller's; Recarregar() after changing it.
    void SetModelo(const TnModeloAgenda* modelo);
    void Recarregar();

    void SetModo(TnModoVisaoAgenda modo);
    TnModoVisaoAgenda Modo() const { return FModo; }
    // The day shown (day view) or a day of the week shown.
    void SetData(const QDate& data);
    QDate Data() const { return FData; }
    QList<QDate> Dias() const;
    // Minutes per line of the time scale (5 to 60).
    void SetEscalaTempo(int minutos);
    int EscalaTempo() const { return FEscala; }
    // The working hours, shaded apart; the view opens scrolled to their start.
    void SetExpediente(int horaInicio, int horaFim);
    void RolarParaHora(int hora);

    // What the view shows, where: the event's rectangle in the viewport
    // (empty when not laid out or scrolled away).
    QRect RetanguloEvento(qint64 id, int indice = -1) const;
    const TnEventoAgenda* EventoEm(const QPoint& ponto) const;
    // The start of the time slot (or all-day cell) under a point; invalid outside the grid.
    QDateTime HorarioEm(const QPoint& ponto, bool* diaInteiro = nullptr) const;
    int EventosDispostos() const { return int(FItens.size()); }

    QList<TnEventoAgenda> Selecionados() const;
    void LimparSelecao();

    static QColor CorDoLabel(qint64 corLabel);

signals:
    void SelecaoAlterada();
    // Double-click on an event.
    void EventoAberto(const TnEventoAgenda& evento);
    // Double-click on an empty slot: the slot's period.
    void NovoEventoPedido(const QDateTime& inicio, const QDateTime& fim, bool diaInteiro);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct TnItem {
        TnEventoAgenda Evento;
        int Dia = 0;          // first column
        int Dias = 1;         // columns taken (all-day row)
        int Faixa = 0;        // lane among overlapping events
        int Faixas = 1;
        bool DiaInteiro = false;
        int Topo = 0;         // grid pixels from midnight (timed events)
        int Base = 0;
    };

    int AlturaLinha() const { return 20; }
    int AlturaGrade() const;
    int TopoGrade() const;   // viewport y where the time grid starts
    int LarguraColuna() const;
    int XColuna(int dia) const;
    int YMinuto(int minutos) const;
    QRect Retangulo(const TnItem& item) const;
    int FaixasDiaInteiro() const;
    void Dispor();
    void DisporDia(int dia, QList<TnItem>& doDia);
    void DisporDiaInteiro(QList<TnItem>& itens);
    void AjustarRolagem();
    bool Selecionado(const TnEventoAgenda& ev) const;
    void PintarTitulos(QPainter& p) const;
    void PintarEscala(QPainter& p) const;
    void PintarItem(QPainter& p, const TnItem& item, const QRect& r) const;

    const TnModeloAgenda* FModelo = nullptr;
    TnModoVisaoAgenda FModo = nmvaDia;
    QDate FData = QDate::currentDate();
    int FEscala = 30;
    int FHoraInicio = 8;
    int FHoraFim = 18;
    QList<TnItem> FItens;
    QList<QPair<qint64, int>> FSelecao;   // id and occurrence index
};
