#include "nVisaoAgenda_U.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int LarguraEscala = 56;
constexpr int AlturaTitulo = 22;
constexpr int AlturaFaixaDiaInteiro = 20;
constexpr int MinutosDia = 24 * 60;

int MinutoDoDia(const QDateTime& t) { return t.time().msecsSinceStartOfDay() / 60000; }

// The last day an all-day event covers: a finish at midnight ends the day before.
QDate UltimoDia(const TnEventoAgenda& ev) {
    const QDate fim = ev.Fim.date();
    return (MinutoDoDia(ev.Fim) == 0 && fim > ev.Inicio.date()) ? fim.addDays(-1) : fim;
}

bool NaFaixaDiaInteiro(const TnEventoAgenda& ev) {
    return ev.DiaInteiro || ev.Inicio.secsTo(ev.Fim) >= 24 * 3600;
}

}   // namespace

TnVisaoAgenda::TnVisaoAgenda(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(AlturaLinha());
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    RolarParaHora(FHoraInicio);
}

void TnVisaoAgenda::SetModelo(const TnModeloAgenda* modelo) {
    FModelo = modelo;
    Recarregar();
}

void TnVisaoAgenda::SetModo(TnModoVisaoAgenda modo) {
    FModo = modo;
    Recarregar();
}

void TnVisaoAgenda::SetData(const QDate& data) {
    FData = data;
    Recarregar();
}

void TnVisaoAgenda::SetEscalaTempo(int minutos) {
    const int topo = verticalScrollBar()->value() * FEscala / AlturaLinha();
    FEscala = std::clamp(minutos, 5, 60);
    AjustarRolagem();
    verticalScrollBar()->setValue(YMinuto(topo));
    viewport()->update();
}

void TnVisaoAgenda::SetExpediente(int horaInicio, int horaFim) {
    FHoraInicio = std::clamp(horaInicio, 0, 23);
    FHoraFim = std::clamp(horaFim, FHoraInicio + 1, 24);
    viewport()->update();
}

void TnVisaoAgenda::RolarParaHora(int hora) {
    AjustarRolagem();
    verticalScrollBar()->setValue(YMinuto(hora * 60));
}

QList<QDate> TnVisaoAgenda::Dias() const {
    if (FModo == nmvaDia) return {FData};
    const QDate segunda = FData.addDays(1 - FData.dayOfWeek());
    QList<QDate> dias;
    for (int i = 0; i < (FModo == nmvaSemanaTrabalho ? 5 : 7); ++i) dias << segunda.addDays(i);
    return dias;
}

void TnVisaoAgenda::Recarregar() {
    Dispor();
    AjustarRolagem();
    viewport()->update();
}

// Only the days shown are asked of the model and laid out, so a busy month
// costs no more than the week on screen.
void TnVisaoAgenda::Dispor() {
    FItens.clear();
    if (!FModelo) return;
    const QList<QDate> dias = Dias();
    const QDate primeiro = dias.first(), ultimo = dias.last();
    QList<TnItem> diaInteiro;
    QList<QList<TnItem>> porDia(dias.size());
    const auto eventos = FModelo->EventosVisiveis(primeiro.startOfDay(), ultimo.addDays(1).startOfDay());
    for (const TnEventoAgenda& ev : eventos) {
        if (NaFaixaDiaInteiro(ev)) {
            TnItem item{ev};
            item.DiaInteiro = true;
            item.Dia = int(primeiro.daysTo(std::max(primeiro, ev.Inicio.date())));
            item.Dias = int(primeiro.daysTo(std::min(ultimo, UltimoDia(ev)))) - item.Dia + 1;
            if (item.Dias > 0) diaInteiro << item;
            continue;
        }
        for (int d = 0; d < dias.size(); ++d) {
            const QDate dia = dias[d];
            if (dia < ev.Inicio.date() || dia > ev.Fim.date()) continue;
            const int de = dia == ev.Inicio.date() ? MinutoDoDia(ev.Inicio) : 0;
            const int ate = dia == ev.Fim.date() ? MinutoDoDia(ev.Fim) : MinutosDia;
            if (ate <= de && !(ate == de && dia == ev.Inicio.date())) continue;
            TnItem item{ev};
            item.Dia = d;
            item.Topo = YMinuto(de);
            item.Base = std::max(YMinuto(ate), item.Topo + AlturaLinha());
            porDia[d] << item;
        }
    }
    DisporDiaInteiro(diaInteiro);
    for (int d = 0; d < porDia.size(); ++d) DisporDia(d, porDia[d]);
}

// Overlapping events share the day's width: each takes the first free lane,
// and every event of a group of overlaps is as wide as the group's lanes allow.
void TnVisaoAgenda::DisporDia(int, QList<TnItem>& doDia) {
    std::stable_sort(doDia.begin(), doDia.end(), [](const TnItem& a, const TnItem& b) { return a.Topo < b.Topo; });
    int inicioGrupo = 0, baseGrupo = 0;
    QList<int> basesFaixas;
    const auto fecharGrupo = [&](int fim) {
        for (int i = inicioGrupo; i < fim; ++i) doDia[i].Faixas = int(basesFaixas.size());
        basesFaixas.clear();
        inicioGrupo = fim;
    };
    for (int i = 0; i < doDia.size(); ++i) {
        TnItem& item = doDia[i];
        if (i > inicioGrupo && item.Topo >= baseGrupo) fecharGrupo(i);
        if (i == inicioGrupo) baseGrupo = 0;
        const auto livre = std::find_if(basesFaixas.begin(), basesFaixas.end(), [&](int b) { return b <= item.Topo; });
        item.Faixa = int(livre - basesFaixas.begin());
        if (livre == basesFaixas.end()) basesFaixas << item.Base;
        else *livre = item.Base;
        baseGrupo = std::max(baseGrupo, item.Base);
    }
    fecharGrupo(int(doDia.size()));
    FItens << doDia;
}

void TnVisaoAgenda::DisporDiaInteiro(QList<TnItem>& itens) {
    std::stable_sort(itens.begin(), itens.end(), [](const TnItem& a, const TnItem& b) { return a.Dia < b.Dia; });
    QList<int> fimFaixas;   // first free column of each lane
    for (TnItem& item : itens) {
        const auto livre = std::find_if(fimFaixas.begin(), fimFaixas.end(), [&](int f) { return f <= item.Dia; });
        item.Faixa = int(livre - fimFaixas.begin());
        if (livre == fimFaixas.end()) fimFaixas << item.Dia + item.Dias;
        else *livre = item.Dia + item.Dias;
    }
    FItens << itens;
}

int TnVisaoAgenda::FaixasDiaInteiro() const {
    int n = 1;
    for (const TnItem& item : FItens)
        if (item.DiaInteiro) n = std::max(n, item.Faixa + 1);
    return n;
}

int TnVisaoAgenda::AlturaGrade() const { return YMinuto(MinutosDia); }
int TnVisaoAgenda::TopoGrade() const { return AlturaTitulo + FaixasDiaInteiro() * AlturaFaixaDiaInteiro + 4; }
int TnVisaoAgenda::LarguraColuna() const {
    return std::max(1, (viewport()->width() - LarguraEscala) / int(Dias().size()));
}
int TnVisaoAgenda::XColuna(int dia) const { return LarguraEscala + dia * LarguraColuna(); }
int TnVisaoAgenda::YMinuto(int minutos) const { return minutos * AlturaLinha() / FEscala; }

void TnVisaoAgenda::AjustarRolagem() {
    const int visivel = std::max(0, viewport()->height() - TopoGrade());
    verticalScrollBar()->setRange(0, std::max(0, AlturaGrade() - visivel));
    verticalScrollBar()->setPageStep(visivel);
}

void TnVisaoAgenda::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    AjustarRolagem();
}

QRect TnVisaoAgenda::Retangulo(const TnItem& item) const {
    const int w = LarguraColuna();
    if (item.DiaInteiro)
        return QRect(XColuna(item.Dia) + 1, AlturaTitulo + 2 + item.Faixa * AlturaFaixaDiaInteiro,
                     item.Dias * w - 2, AlturaFaixaDiaInteiro - 2);
    const int largura = w / item.Faixas;
    const QRect r(XColuna(item.Dia) + item.Faixa * largura + 1, TopoGrade() + item.Topo - verticalScrollBar()->value(),
                  largura - 2, item.Base - item.Topo);
    return r.intersected(QRect(0, TopoGrade(), viewport()->width(), viewport()->height()));
}

QRect TnVisaoAgenda::RetanguloEvento(qint64 id, int indice) const {
    for (const TnItem& item : FItens)
        if (item.Evento.Id == id && item.Evento.IndiceRecorrencia == indice) return Retangulo(item);
    return {};
}

const TnEventoAgenda* TnVisaoAgenda::EventoEm(const QPoint& ponto) const {
    for (auto it = FItens.crbegin(); it != FItens.crend(); ++it)
        if (Retangulo(*it).contains(ponto)) return &it->Evento;
    return nullptr;
}

QDateTime TnVisaoAgenda::HorarioEm(const QPoint& ponto, bool* diaInteiro) const {
    const int coluna = ponto.x() < LarguraEscala ? -1 : (ponto.x() - LarguraEscala) / LarguraColuna();
    if (coluna < 0 || coluna >= Dias().size() || ponto.y() < AlturaTitulo) return {};
    const QDate dia = Dias()[coluna];
    const bool todoDia = ponto.y() < TopoGrade();
    if (diaInteiro) *diaInteiro = todoDia;
    if (todoDia) return dia.startOfDay();
    const int linha = (ponto.y() - TopoGrade() + verticalScrollBar()->value()) / AlturaLinha();
    return QDateTime(dia, QTime(0, 0).addSecs(std::min(linha * FEscala, MinutosDia - FEscala) * 60));
}

bool TnVisaoAgenda::Selecionado(const TnEventoAgenda& ev) const {
    return FSelecao.contains(qMakePair(ev.Id, ev.IndiceRecorrencia));
}

QList<TnEventoAgenda> TnVisaoAgenda::Selecionados() const {
    QList<TnEventoAgenda> r;
    for (const TnItem& item : FItens)
        if (Selecionado(item.Evento) && std::none_of(r.cbegin(), r.cend(), [&](const TnEventoAgenda& e) {
                return e.Id == item.Evento.Id && e.IndiceRecorrencia == item.Evento.IndiceRecorrencia;
            }))
            r << item.Evento;
    return r;
}

void TnVisaoAgenda::LimparSelecao() {
    if (FSelecao.isEmpty()) return;
    FSelecao.clear();
    viewport()->update();
    emit SelecaoAlterada();
}

// The label colour as the agenda stores it (blue, green, red from the high
// byte down); the default value and anything past 24 bits mean no label.
QColor TnVisaoAgenda::CorDoLabel(qint64 corLabel) {
    if (corLabel < 0 || corLabel > 0xFFFFFF) return QColor(0xE8, 0xEF, 0xFB);
    return QColor(int(corLabel & 0xFF), int((corLabel >> 8) & 0xFF), int((corLabel >> 16) & 0xFF));
}

void TnVisaoAgenda::mousePressEvent(QMouseEvent* e) {
    setFocus();
    if (e->button() != Qt::LeftButton) return;
    const TnEventoAgenda* ev = EventoEm(e->position().toPoint());
    const auto antes = FSelecao;
    if (!(e->modifiers() & Qt::ControlModifier)) FSelecao.clear();
    if (ev) {
        const auto chave = qMakePair(ev->Id, ev->IndiceRecorrencia);
        if (FSelecao.contains(chave)) FSelecao.removeAll(chave);
        else FSelecao << chave;
    }
    if (FSelecao == antes) return;
    viewport()->update();
    emit SelecaoAlterada();
}

void TnVisaoAgenda::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint ponto = e->position().toPoint();
    if (const TnEventoAgenda* ev = EventoEm(ponto)) {
        const TnEventoAgenda copia = *ev;   // the handler may reload the view
        emit EventoAberto(copia);
        return;
    }
    bool todoDia = false;
    const QDateTime inicio = HorarioEm(ponto, &todoDia);
    if (inicio.isValid()) emit NovoEventoPedido(inicio, todoDia ? inicio.addDays(1) : inicio.addSecs(FEscala * 60), todoDia);
}

void TnVisaoAgenda::keyPressEvent(QKeyEvent* e) {
    const int passo = FModo == nmvaDia ? 1 : 7;
    switch (e->key()) {
        case Qt::Key_Left: SetData(FData.addDays(-passo)); break;
        case Qt::Key_Right: SetData(FData.addDays(passo)); break;
        case Qt::Key_Escape: LimparSelecao(); break;
        default: QAbstractScrollArea::keyPressEvent(e);
    }
}

void TnVisaoAgenda::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    p.fillRect(e->rect(), palette().base());
    PintarEscala(p);
    PintarTitulos(p);
    for (const TnItem& item : FItens) {
        const QRect r = Retangulo(item);
        if (!r.isEmpty() && r.intersects(e->rect())) PintarItem(p, item, r);
    }
}

// Lines of the time scale over the days, the hours outside work shaded.
void TnVisaoAgenda::PintarEscala(QPainter& p) const {
    const int topo = TopoGrade(), rolagem = verticalScrollBar()->value();
    const int direita = XColuna(int(Dias().size()));
    p.save();
    p.setClipRect(QRect(0, topo, viewport()->width(), viewport()->height() - topo));
    const QColor fora(0xF2, 0xF2, 0xF2);
    p.fillRect(QRect(LarguraEscala, topo - rolagem, direita - LarguraEscala, YMinuto(FHoraInicio * 60)), fora);
    p.fillRect(QRect(LarguraEscala, topo - rolagem + YMinuto(FHoraFim * 60), direita - LarguraEscala,
                     AlturaGrade() - YMinuto(FHoraFim * 60)), fora);
    const int primeira = rolagem / AlturaLinha();
    const int ultima = std::min(MinutosDia / FEscala, (rolagem + viewport()->height()) / AlturaLinha() + 1);
    for (int linha = primeira; linha <= ultima; ++linha) {
        const int y = topo + linha * AlturaLinha() - rolagem;
        const bool hora = (linha * FEscala) % 60 == 0;
        p.setPen(hora ? QColor(0xB0, 0xB0, 0xB0) : QColor(0xDD, 0xDD, 0xDD));
        p.drawLine(hora ? 0 : LarguraEscala - 12, y, direita, y);
        if (hora && linha * FEscala < MinutosDia) {
            p.setPen(palette().text().color());
            p.drawText(QRect(2, y, LarguraEscala - 6, AlturaLinha()), Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("%1:00").arg(linha * FEscala / 60, 2, 10, QLatin1Char('0')));
        }
    }
    p.restore();
}

void TnVisaoAgenda::PintarTitulos(QPainter& p) const {
    const QList<QDate> dias = Dias();
    const int topo = TopoGrade();
    p.fillRect(QRect(0, 0, viewport()->width(), AlturaTitulo), palette().button());
    for (int d = 0; d < dias.size(); ++d) {
        const QRect titulo(XColuna(d), 0, LarguraColuna(), AlturaTitulo);
        p.setPen(dias[d] == QDate::currentDate() ? palette().highlight().color() : palette().buttonText().color());
        p.drawText(titulo, Qt::AlignCenter, QLocale().toString(dias[d], QStringLiteral("ddd dd/MM")));
        p.setPen(QColor(0xB0, 0xB0, 0xB0));
        p.drawLine(titulo.left(), 0, titulo.left(), viewport()->height());
    }
    p.drawLine(0, AlturaTitulo, viewport()->width(), AlturaTitulo);
    p.drawLine(0, topo - 1, viewport()->width(), topo - 1);
}

void TnVisaoAgenda::PintarItem(QPainter& p, const TnItem& item, const QRect& r) const {
    const bool selecionado = Selecionado(item.Evento);
    p.save();
    p.setClipRect(r.adjusted(0, 0, 1, 1));
    p.setBrush(CorDoLabel(item.Evento.CorLabel));
    p.setPen(QPen(selecionado ? palette().highlight().color() : QColor(0x5B, 0x7D, 0xB1), selecionado ? 2 : 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QString texto = item.Evento.Titulo;
    if (!item.DiaInteiro)
        texto = item.Evento.Inicio.toString(QStringLiteral("HH:mm")) + QLatin1Char(' ') + texto;
    p.setPen(Qt::black);
    const QRect area = r.adjusted(4, 2, -3, -2);
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               item.DiaInteiro ? p.fontMetrics().elidedText(texto, Qt::ElideRight, area.width()) : texto);
    p.restore();
}
