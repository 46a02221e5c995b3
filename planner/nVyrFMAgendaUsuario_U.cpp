#include "nVyrFMAgendaUsuario_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDBXDataModel_U.h"
#include "nDMPowerParam_U.h"
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nExcecao_U.h"
#include "nFormularios_U.h"
#include "nFrmPowerParam_U.h"
#include "nIniModulo_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrDMAgendaUsuario_U.h"
#include "nVyrSFuncoesAgenda_U.h"
#include "ncxSchedulerEventEditor_U.h"
#include "ncxSchedulerEventReminder_U.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

namespace {

struct TnItemVisao {
    const char* Nome;
    const char* Caption;
    int Tag;
    TnModoVisaoAgenda Modo;
};
const TnItemVisao ItensVisao[] = {
    {"CalendriodeDia1", "Calendário de &Dia", 0, nmvaDia},
    {"CalendriodeSemana1", "Calendário de &Semana", 1, nmvaSemana},
    {"CalendriodeMs1", "Calendário de &Mês", 2, nmvaMes},
    {"CalendriodeSemanadeTrabalho1", "Calendário de Semana de &Trabalho", 3, nmvaSemanaTrabalho},
};

}  // namespace

TnVyrFMAgendaUsuario::TnVyrFMAgendaUsuario(TnDMDataSet* dm, bool dono, QWidget* parent)
    : TnFrmVisDataSet(dm, dono, parent) {
    setObjectName(NomeComponente);
    setWindowTitle(QStringLiteral("Agenda"));
}

TnVyrFMAgendaUsuario::~TnVyrFMAgendaUsuario() = default;

TnVyrDMAgendaUsuario& TnVyrFMAgendaUsuario::Agenda() const { return *static_cast<TnVyrDMAgendaUsuario*>(DM()); }

int TnVyrFMAgendaUsuario::Logado() const { return Agenda().UsuarioLogado(); }

// ---------------------------------------------------------------- building
QWidget* TnVyrFMAgendaUsuario::MontarCorpo() {
    auto* corpo = new QSplitter(Qt::Horizontal);
    nListBox = new QListWidget(corpo);
    nListBox->setObjectName(QStringLiteral("nListBox"));
    nListBox->setToolTip(QStringLiteral("Usuários referentes ao compromisso selecionado"));
    cxScheduler = new TnVisaoAgenda(corpo);
    cxScheduler->setObjectName(QStringLiteral("cxScheduler"));
    cxScheduler->SetExpediente(8, 18);
    cxScheduler->SetModelo(&FModelo);
    corpo->addWidget(nListBox);
    corpo->addWidget(cxScheduler);
    corpo->setStretchFactor(1, 1);
    corpo->setSizes({160, 640});

    connect(cxScheduler, &TnVisaoAgenda::SelecaoAlterada, this, &TnVyrFMAgendaUsuario::cxSchedulerClick);
    connect(cxScheduler, &TnVisaoAgenda::DataAlterada, this, [this](const QDate& d) { FDiaAtual = d; });
    connect(cxScheduler, &TnVisaoAgenda::EventoAberto, this, [this](const TnEventoAgenda& e) {
        Executar([&] {
            validausuario();
            Editar(&e);
        });
    });
    connect(cxScheduler, &TnVisaoAgenda::NovoEventoPedido, this,
            [this](const QDateTime& inicio, const QDateTime& fim, bool diaInteiro) {
                Executar([&] {
                    validausuario();
                    Editar(nullptr, {inicio, fim, diaInteiro});
                });
            });
    connect(cxScheduler, &TnVisaoAgenda::EventoMovido, this, &TnVyrFMAgendaUsuario::Mover);
    connect(cxScheduler, &TnVisaoAgenda::EventoRedimensionado, this, &TnVyrFMAgendaUsuario::Mover);
    connect(cxScheduler, &TnVisaoAgenda::ExclusaoPedida, this, &TnVyrFMAgendaUsuario::Excluir);
    return corpo;
}

// Of the data set's bar the refresh stays; the agenda's own actions follow.
void TnVyrFMAgendaUsuario::MontarBarra() {
    TnFrmVisDataSet::MontarBarra();
    for (const char* nome : {"actPrimeiro", "actAnterior", "actProximo", "actUltimo", "actIncluir", "actAlterar",
                             "actGravar", "actCancelar", "actExcluir", "actLocalizar", "actFiltrar"}) {
        QAction* a = Acao(QString::fromLatin1(nome));
        if (!a) continue;
        a->setVisible(false);
        a->setEnabled(false);
    }
    QAction* novo = NovaAcao(QStringLiteral("actNewEvent"), QStringLiteral("Novo Compromisso"), {QKeySequence(Qt::Key_F3)},
                             [this] { actNewEventExecute(); }, QStringLiteral("Cadastrar Novo Compromisso"));
    QAction* usuario = NovaAcao(QStringLiteral("ActCfgUsuario"), QStringLiteral("Seleção Usuário"),
                                {QKeySequence(Qt::Key_F6)}, [this] { ActCfgUsuarioExecute(); },
                                QStringLiteral("Seleção Usuário"));
    QAction* lembrete = NovaAcao(QStringLiteral("actLembrete"), QStringLiteral("Lembrete"),
                                 {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_L)}, [this] { actLembreteExecute(); });
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    FGrupoVisao = new QActionGroup(this);
    for (const TnItemVisao& i : ItensVisao) {
        QAction* a = PopupMenu->addAction(QString::fromUtf8(i.Caption));
        a->setObjectName(QString::fromLatin1(i.Nome));
        a->setData(i.Tag);
        a->setCheckable(true);
        a->setChecked(i.Tag == 0);
        FGrupoVisao->addAction(a);
        connect(a, &QAction::triggered, this, [this, tag = i.Tag] { TipoCalendrioClick(tag); });
    }
    lembrete->setMenu(PopupMenu);
    FBarra->addAction(novo);
    FBarra->addAction(usuario);
    FBarra->addSeparator();
    FBarra->addAction(lembrete);
    if (auto* b = qobject_cast<QToolButton*>(FBarra->widgetForAction(lembrete)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    FBarra->addSeparator();
}

void TnVyrFMAgendaUsuario::FormCreate() {
    TnFrmVisDataSet::FormCreate();
    FDiaAtual = cxScheduler->Data();
    Recarregar();
}

QAction* TnVyrFMAgendaUsuario::ItemVisao(int tag) const {
    for (QAction* a : PopupMenu->actions())
        if (a->data().toInt() == tag) return a;
    return nullptr;
}

// ---------------------------------------------------------------- view and its settings
void TnVyrFMAgendaUsuario::TipoCalendrioClick(int tag) {
    if (cxScheduler->Modo() != nmvaSemana) FDiaAtual = cxScheduler->Data();
    for (const TnItemVisao& i : ItensVisao)
        if (i.Tag == tag) cxScheduler->SetModo(i.Modo);
    cxScheduler->SetData(FDiaAtual);
    if (QAction* a = ItemVisao(tag)) a->setChecked(true);
}

void TnVyrFMAgendaUsuario::LerVisao() {
    const std::unique_ptr<TnArquivoIni> ini = CriarINIModuloCfg();
    const QString secao = PegarSectionUsuario(NomeComponente, Logado());
    auto inteiro = [&](const char* chave, int padrao) {
        bool ok = false;
        const int v = ini->Ler(secao, QString::fromLatin1(chave)).trimmed().toInt(&ok);
        return ok ? v : padrao;
    };
    const int tipo = inteiro("TipoVisualizacao", 0);
    if (ItemVisao(tipo)) TipoCalendrioClick(tipo);
    FLinhaMeses = inteiro("LinhaMeses", 1);
    FColunaMeses = inteiro("ColunaMeses", 1);
    cxScheduler->SetEscalaTempo(inteiro("EscalaTempo", 30));
}

void TnVyrFMAgendaUsuario::GravarVisao() {
    const std::unique_ptr<TnArquivoIni> ini = CriarINIModuloCfg();
    const QString secao = PegarSectionUsuario(NomeComponente, Logado());
    int tipo = 0;
    for (const TnItemVisao& i : ItensVisao)
        if (i.Modo == cxScheduler->Modo()) tipo = i.Tag;
    ini->Escrever(secao, QStringLiteral("TipoVisualizacao"), QString::number(tipo));
    ini->Escrever(secao, QStringLiteral("LinhaMeses"), QString::number(FLinhaMeses));
    ini->Escrever(secao, QStringLiteral("ColunaMeses"), QString::number(FColunaMeses));
    ini->Escrever(secao, QStringLiteral("EscalaTempo"), QString::number(cxScheduler->EscalaTempo()));
    ini->Gravar();
}

void TnVyrFMAgendaUsuario::showEvent(QShowEvent* e) {
    TnFrmVisDataSet::showEvent(e);
    if (FVisaoLida) return;
    FVisaoLida = true;
    Executar([this] { LerVisao(); });
    DefinirPeriodo();
}

void TnVyrFMAgendaUsuario::closeEvent(QCloseEvent* e) {
    Executar([this] { GravarVisao(); });
    TnFrmVisDataSet::closeEvent(e);
}

bool TnVyrFMAgendaUsuario::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && FVisaoLida) DefinirPeriodo();
    return TnFrmVisDataSet::event(e);
}

// The days shown, from the first to the day after the last, are listed.
void TnVyrFMAgendaUsuario::DefinirPeriodo() {
    const QList<QDate> dias = cxScheduler->Dias();
    if (dias.isEmpty()) return;
    Executar([&] { Agenda().DefinirPeriodo(dias.first(), dias.last().addDays(1)); });
    Recarregar();
}

void TnVyrFMAgendaUsuario::Recarregar() {
    FModelo = Agenda().Modelo();
    cxScheduler->Recarregar();
    cxSchedulerClick();
}

// ---------------------------------------------------------------- rights and users
void TnVyrFMAgendaUsuario::validausuario() const {
    const QString escolhido = nDMDBXDataModel().ExternalVar(QStringLiteral("gCodigoUsuarioDest")).trimmed();
    if (escolhido.isEmpty() || escolhido == QString::number(Logado())) return;
    if (!nDMDireitoUsuario.TemDireito(actDireitoAgendaCompromisso()))
        throw EnErro(nMensagem(QStringLiteral("nVyrSAgendaSemDireito")));
}

QString TnVyrFMAgendaUsuario::GetNomeUsuario(int codigo) {
    auto ds = ExecutarSQL(QStringLiteral("select NOMEUSUARIO from USUARIO where CODIGOUSUARIO = :pCodigo"),
                          QVariantMap{{QStringLiteral("pCodigo"), codigo}});
    const QString nome = ds->Eof() || ds->Fields(0).IsNull() ? QStringLiteral("ADMINISTRADOR") : ds->Fields(0).AsString();
    DestruirSQL(ds);
    return nome;
}

void TnVyrFMAgendaUsuario::cxSchedulerClick() {
    nListBox->clear();
    const QList<TnEventoAgenda> selecionados = cxScheduler->Selecionados();
    if (selecionados.size() != 1) return;
    const TnEventoAgenda& e = selecionados.first();
    QList<int> usuarios;
    const QString multipla = e.Campo(QStringLiteral("MULTIPLA")).toString().trimmed();
    if (!multipla.isEmpty()) {
        auto ds = ExecutarSQL(SelectMultipla(), QVariantMap{{QStringLiteral("pMultipla"), multipla}}, DataSet()->Conexao);
        for (ds->First(); !ds->Eof(); ds->Next()) usuarios << ds->Fields(0).AsInteger();
        DestruirSQL(ds);
    } else {
        usuarios << e.Campo(QStringLiteral("CODIGOUSUARIODEST")).toInt();
    }
    for (const int u : std::as_const(usuarios))
        nListBox->addItem(QStringLiteral("%1 - %2").arg(u, 4, 10, QLatin1Char('0')).arg(GetNomeUsuario(u)));
}

// ---------------------------------------------------------------- actions
bool TnVyrFMAgendaUsuario::Editar(const TnEventoAgenda* evento, const TnPeriodoAgenda& periodo) {
    TncxSchedulerEventEditor editor(Agenda(), evento, periodo, this);
    const bool gravado = editor.exec() == QDialog::Accepted;
    Recarregar();
    return gravado;
}

void TnVyrFMAgendaUsuario::actNewEventExecute() {
    Executar([this] {
        validausuario();
        const QDateTime inicio(FDiaAtual.isValid() ? FDiaAtual : QDate::currentDate(), QTime(QTime::currentTime().hour(), 0));
        Editar(nullptr, {inicio, inicio.addSecs(30 * 60), false});
    });
}

void TnVyrFMAgendaUsuario::ActCfgUsuarioExecute() {
    Executar([this] {
        cxScheduler->LimparSelecao();
        nDMDBXDataModel().SetExternalVar(QStringLiteral("pUsuarioOrig"), QString::number(Logado()));
        std::unique_ptr<TnDM> dm = CriarDM(QStringLiteral("TnVyrDPUsuario"));
        auto* processo = qobject_cast<TnDMPowerParam*>(dm.get());
        if (!processo) return;
        processo->EdEnabledField(QStringLiteral("pListar"), true);
        TnFrmPowerParam* form = nCriarFormProcesso(processo);
        dm.release()->setParent(form);
        form->setAttribute(Qt::WA_DeleteOnClose);
        QEventLoop laco;
        connect(form, &QObject::destroyed, &laco, &QEventLoop::quit);
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
        laco.exec();
        nListBox->clear();
        Recarregar();
    });
}

void TnVyrFMAgendaUsuario::actLembreteExecute() {
    Executar([this] {
        TncxSchedulerEventReminder lembrete(Agenda(), this);
        lembrete.AbrirEditor = [this](const TnEventoAgenda& e) { Editar(&e); };
        lembrete.MostrarDia = [this](const QDate& d) { cxScheduler->SetData(d); };
        lembrete.CriarListEventos();
        if (lembrete.Linhas() > 0) lembrete.exec();
        DefinirPeriodo();
    });
}

void TnVyrFMAgendaUsuario::Mover(const TnEventoAgenda& evento, const QDateTime& inicio, const QDateTime& fim) {
    Executar([&] { Agenda().MoverEvento(evento, inicio, fim); });
    Recarregar();
}

void TnVyrFMAgendaUsuario::Excluir(const QList<TnEventoAgenda>& eventos) {
    if (nMessageDlg(QStringLiteral("Confirma a exclusão do registro?"), mtConfirmation, {"Sim", "Não"}) != 0) return;
    TnClientDataSet& ds = *DataSet();
    for (const TnEventoAgenda& e : eventos) {
        if (e.Tipo == nteOcorrencia) continue;   // computed: no record to delete
        if (!Executar([&] {
                if (ds.Locate(QStringLiteral("CODIGOUSUARIOORIG;SEQAGENDA"), {e.Campo(QStringLiteral("CODIGOUSUARIOORIG")), e.Id}))
                    ds.Delete();
            }))
            break;
    }
    Recarregar();
}

N_REGISTRAR_FORM(TnVyrFMAgendaUsuario)
