// The scheduler view over the headless agenda model: a day, week, work-week
// or month grid with its time scale, the all-day row, label colours,
// selection, and creating, moving, resizing and deleting by mouse and keys.
#pragma once

#include <QAbstractScrollArea>
#include <QDate>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QStaticText>
#include <vector>

#include "nModeloAgenda_U.h"

// The views, numbered as the agenda's view menu tags them.
enum TnModoVisaoAgenda : int {
    nmvaDia = 0,
    nmvaSemana = 1,
    nmvaMes = 2,
    nmvaSemanaTrabalho = 3,
};

// A period of time slots (or whole days) chosen on the grid.
struct TnPeriodoAgenda {
    QDateTime Inicio;
    QDateTime Fim;
    bool DiaInteiro = false;
    bool Valido() const { return Inicio.isValid() && Fim > Inicio; }
};

class TnPintorBarras;

class TnVisaoAgenda : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TnVisaoAgenda(QWidget* parent = nullptr);

    // The model stays the caller's; Recarregar() after changing it. The view
    // never writes to it: changes asked by mouse or keys come as signals.
    void SetModelo(const TnModeloAgenda* modelo);
    void Recarregar();

    void SetModo(TnModoVisaoAgenda modo);
    TnModoVisaoAgenda Modo() const { return FModo; }
    // The current day: the day shown (day view), a day of the week shown, or
    // of the month shown (the month view shows the six weeks from its first).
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
    // (empty when not laid out, scrolled away or past a month cell's room).
    QRect RetanguloEvento(qint64 id, int indice = -1) const;
    const TnEventoAgenda* EventoEm(const QPoint& ponto) const;
    // The start of the time slot (or all-day cell, or month day) under a point; invalid outside the grid.
    QDateTime HorarioEm(const QPoint& ponto, bool* diaInteiro = nullptr) const;
    // The rectangle of a month day's cell (empty outside the month view).
    QRect RetanguloDia(const QDate& dia) const;
    int EventosDispostos() const { return int(FItens.size()); }

    QList<TnEventoAgenda> Selecionados() const;
    void LimparSelecao();
    // Every event the view shows, once each, in the order laid out.
    QList<TnEventoAgenda> EventosMostrados() const;
    // Selects, alone, the shown event of that number, start and finish
    // (an occurrence is told by its times); false when none is shown.
    bool SelecionarEvento(qint64 id, const QDateTime& inicio, const QDateTime& fim);
    // The slots last clicked or dragged over on the empty grid.
    TnPeriodoAgenda PeriodoSelecionado() const { return FPeriodo; }

    static QColor CorDoLabel(qint64 corLabel);

signals:
    void SelecaoAlterada();
    // The current day changed by a click, the keys or the wheel.
    void DataAlterada(const QDate& data);
    // Double-click or Enter on an event.
    void EventoAberto(const TnEventoAgenda& evento);
    // Double-click on an empty slot, a drag over empty slots, or Enter on the
    // chosen slots: the period asked for.
    void NovoEventoPedido(const QDateTime& inicio, const QDateTime& fim, bool diaInteiro);
    // An event dragged to a new period (its length kept).
    void EventoMovido(const TnEventoAgenda& evento, const QDateTime& inicio, const QDateTime& fim);
    // An event's start or finish dragged.
    void EventoRedimensionado(const TnEventoAgenda& evento, const QDateTime& inicio, const QDateTime& fim);
    // Delete with events selected.
    void ExclusaoPedida(const QList<TnEventoAgenda>& eventos);

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    struct TnItem {
        const TnEventoAgenda* Evento = nullptr;   // in FEventos
        int Dia = 0;          // first column (month view: week * 7 + column)
        int Dias = 1;         // columns taken (all-day row, month bars)
        int Faixa = 0;        // lane among overlapping events
        int Faixas = 1;
        bool DiaInteiro = false;
        int Topo = 0;         // grid pixels from midnight (timed events)
        int Base = 0;
    };
    enum TnArrasto { naNenhum, naCriar, naMover, naInicio, naFim };
    struct TnEstadoArrasto {
        TnArrasto Tipo = naNenhum;
        bool Ativo = false;    // past the drag distance
        bool Barra = false;    // dragged by whole days
        TnEventoAgenda Evento;
        QPoint Ponto;
        QDateTime Ancora;
        TnPeriodoAgenda Periodo;
    };

    bool Mes() const { return FModo == nmvaMes; }
    int Margem() const;
    int AlturaLinha() const { return 20; }
    int AlturaGrade() const;
    int TopoGrade() const;   // viewport y where the time grid starts
    int AlturaSemana() const;
    int FaixasMes() const;   // event lines a month cell holds
    int LarguraColuna() const;
    int XColuna(int dia) const;
    int YMinuto(int minutos) const;
    QRect Retangulo(const TnItem& item) const;
    QList<QRect> RetangulosPeriodo(const TnPeriodoAgenda& periodo, bool barra) const;
    const TnItem* ItemEm(const QPoint& ponto) const;
    int FaixasDiaInteiro() const;
    void Listar();
    void Dispor();
    void DisporDia(int dia, QList<TnItem>& doDia);
    void DisporDiaInteiro(QList<TnItem>& itens);
    void DisporMes();
    void AjustarRolagem();
    void IrPara(const QDate& data);
    bool Selecionado(const TnEventoAgenda& ev) const;
    void Selecionar(const TnEventoAgenda* ev, bool somar);
    TnArrasto ZonaDoItem(const TnItem& item, const QPoint& ponto) const;
    void Arrastar(const QPoint& ponto);
    void TerminarArrasto();
    void PintarTitulos(QPainter& p) const;
    void PintarEscala(QPainter& p) const;
    void PintarMes(QPainter& p) const;
    void PintarMais(QPainter& p) const;
    void PintarArrasto(QPainter& p) const;
    void PintarItem(QPainter& p, const TnItem& item, const QRect& r) const;
    void PintarItensMes(QPainter& p, const QRect& area) const;
    void PintarCaixa(QPainter& p, const TnItem& item, const QRect& r) const;
    void PintarTextoMes(QPainter& p, const TnItem& item, const QRect& r) const;
    void PintarNovasBarras(QPainter& p) const;
    // A month bar as painted: its text, start minute (-1: none), colour and size.
    struct TnChaveBarra {
        QString Texto;
        int Minuto = -1;
        qint64 Cor = 0;
        QSize Tamanho;
        bool operator==(const TnChaveBarra&) const = default;
        friend size_t qHash(const TnChaveBarra& c, size_t semente = 0) {
            return qHashMulti(semente, c.Texto, c.Minuto, c.Cor, c.Tamanho.width(), c.Tamanho.height());
        }
    };
    struct TnBarra {
        QImage Imagem;
        quint32 Uso = 0;   // the last paint that drew it
    };
    TnChaveBarra ChaveBarra(const TnItem& item, const QRect& r) const;
    const QStaticText& LinhaMes(const QString& texto, int minuto = -1) const;

    const TnModeloAgenda* FModelo = nullptr;
    TnModoVisaoAgenda FModo = nmvaDia;
    QDate FData = QDate::currentDate();
    QDate FInicioMes;     // Monday of the month view's first week
    int FEscala = 30;
    int FHoraInicio = 8;
    int FHoraFim = 18;
    QList<TnEventoAgenda> FEventos;   // the days shown, as last listed
    QList<TnItem> FItens;
    QList<QPair<qint64, int>> FSelecao;   // id and occurrence index
    TnPeriodoAgenda FPeriodo;
    TnEstadoArrasto FArrasto;
    // The month view's lines laid out once, by text and the start minute put
    // before it (-1: none), kept across reloads; a font change drops them.
    mutable QHash<QPair<QString, int>, QStaticText> FLinhasMes;
    mutable std::vector<std::pair<const TnItem*, QRect>> FMostrados;   // the paint's selected month bars
    mutable std::vector<std::pair<const TnItem*, QRect>> FNovas;       // and those not kept yet
    // The month bars kept as painted, at the device's scale; bars no paint
    // drew lately go once they outnumber those shown.
    mutable QHash<TnChaveBarra, TnBarra> FBarras;
    mutable qreal FEscalaBarras = 1;
    mutable quint32 FPinturas = 0;
    mutable TnPintorBarras* FPintor = nullptr;
};
