#include "nFrmPowerParam_U.h"

#include "nDMPowerParamGrid_U.h"
#include "nDMPowerParamTab_U.h"
#include "nDMPowerParam_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nFraListaMensagem_U.h"
#include "nFraParametros_U.h"
#include "nFraProgresso_U.h"
#include "nModeloDataSet_U.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString PerguntaSair = QStringLiteral("Existem alterações não gravadas. Deseja sair assim mesmo?");

void MostrarErro(const QString& texto) {
    try {
        nMessageDlg(texto, mtError, {QStringLiteral("OK")}, 0, 0);
    } catch (const EnErro&) {
        nShowMessage(texto);   // no one to answer a question: at least say it
    }
}

QList<QKeySequence> Atalhos(const QString& atalho) {
    QList<QKeySequence> r;
    if (!atalho.isEmpty()) r << QKeySequence::fromString(atalho);
    return r;
}

}  // namespace

TnFrmPowerParam::TnFrmPowerParam(TnDMPowerParam& processo, QWidget* parent)
    : QWidget(parent, Qt::Window),
      FProcesso(&processo),
      FAcaoExecutar(&FAcoes.Adicionar()),
      FParametros(new TnFraParametros),
      FMensagem(new TnFraListaMensagem),
      FProgresso(new TnFraProgresso) {
    setObjectName(QStringLiteral("Frm") + processo.metaObject()->className());
    TnAction& a = *FAcaoExecutar;
    a.Name = QStringLiteral("actExecutar");
    a.Caption = QStringLiteral("Executar");
    a.Hint = QStringLiteral("Executar o processo");
    a.ShortCut = QStringLiteral("F10");
    a.CriarMenu = false;
    a.ControlaDireito = false;
    a.OnExecute = [this](TnAction&) { FProcesso->ExecutarProtegido(); };

    MontarJanela();
    FMensagem->Seguir(processo.Mensagem);
    FParametros->Montar(processo.npqPowerParam);
    connect(FParametros, &TnFraParametros::ValorGravado, this, &TnFrmPowerParam::AtualizarAcoes);
    FDestruido = connect(&processo, &QObject::destroyed, this, [this] {
        Esquecer();
        close();
    });
    MontarAbas();
    AtualizarControles();
    Dimensionar();
}

TnFrmPowerParam::~TnFrmPowerParam() {
    disconnect(FDestruido);
    if (!FProcesso) return;
    FMensagem->Desligar();
    FParametros->Esquecer();
    if (auto* tab = qobject_cast<TnDMPowerParamTab*>(FProcesso)) {
        tab->OnCriarTab = nullptr;
        for (int i = 0; i < tab->TabCount(); ++i) tab->Tab(i).Pagina = nullptr;
    }
}

// The process's members are gone by the time it says it is destroyed.
void TnFrmPowerParam::Esquecer() {
    FProcesso = nullptr;
    FMensagem->Esquecer();
    FParametros->Esquecer();
}

void TnFrmPowerParam::MontarJanela() {
    FBarra = new QToolBar;
    FBarra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FBarra->setVisible(false);

    QWidget* topo = FParametros;
    if (qobject_cast<TnDMPowerParamTab*>(FProcesso)) {
        FAbas = new QTabWidget;
        FAbas->addTab(FParametros, QStringLiteral("Parâmetros"));
        topo = FAbas;
    }
    FDivisor = new QSplitter(Qt::Vertical);
    FDivisor->addWidget(topo);
    if (QWidget* grade = MontarGrade()) FDivisor->addWidget(grade);
    FDivisor->addWidget(MontarRodape());
    FDivisor->setChildrenCollapsible(false);

    FBotaoExecutar = new QPushButton;
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"));
    connect(FBotaoExecutar, &QPushButton::clicked, this, &TnFrmPowerParam::Executar);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(FBotaoExecutar);
    botoes->addWidget(fechar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBarra);
    layout->addWidget(FDivisor, 1);
    layout->addLayout(botoes);
    CriarAtalhosExecutar();
}

// The parameters as tall as they need (up to a point), the messages below.
void TnFrmPowerParam::Dimensionar() {
    const QSize conteudo = FParametros->sizeHint() + (FAbas ? QSize(12, 40) : QSize());
    const int mensagens = 160;
    const int grade = FGrade ? 240 : 0;
    FDivisor->setSizes(FGrade ? QList<int>{conteudo.height(), grade, mensagens} : QList<int>{conteudo.height(), mensagens});
    FTamanho = QSize(qMax(FGrade ? 760 : 600, conteudo.width() + 40),
                     qBound(360, conteudo.height() + grade + mensagens + 90, 800));
    resize(FTamanho);
}

QSize TnFrmPowerParam::sizeHint() const { return FTamanho.isValid() ? FTamanho : QWidget::sizeHint(); }

QWidget* TnFrmPowerParam::MontarGrade() {
    auto* processo = qobject_cast<TnDMPowerParamGrid*>(FProcesso);
    if (!processo) return nullptr;
    FGrade = new QTableView;
    FGrade->setObjectName(QStringLiteral("Grade"));
    auto* modelo = new TnModeloDataSet(processo->nClientDataSet, FGrade);
    FGrade->setModel(modelo);
    modelo->Ligar(FGrade);
    FGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrade->setAlternatingRowColors(true);
    FGrade->verticalHeader()->setDefaultSectionSize(FGrade->fontMetrics().height() + 6);
    FGrade->verticalHeader()->hide();
    FGrade->horizontalHeader()->setStretchLastSection(true);
    connect(modelo, &QAbstractItemModel::modelReset, this, &TnFrmPowerParam::AjustarGrade);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, &TnFrmPowerParam::AjustarGrade);
    return FGrade;
}

void TnFrmPowerParam::AjustarGrade() {
    auto* modelo = qobject_cast<TnModeloDataSet*>(FGrade->model());
    for (int c = 0; c < modelo->columnCount(); ++c) FGrade->setColumnWidth(c, modelo->LarguraColuna(c, FGrade->fontMetrics()));
}

QWidget* TnFrmPowerParam::MontarRodape() {
    auto* rodape = new QWidget;
    auto* layout = new QVBoxLayout(rodape);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(FProgresso);
    layout->addWidget(FMensagem, 1);
    return rodape;
}

void TnFrmPowerParam::CriarAtalhosExecutar() {
    FAtalhoExecutar = new QAction(this);
    FAtalhoExecutar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(FAtalhoExecutar, &QAction::triggered, this, &TnFrmPowerParam::Executar);
    addAction(FAtalhoExecutar);
    auto* sair = new QAction(this);
    sair->setShortcut(Qt::Key_Escape);
    sair->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(sair, &QAction::triggered, this, &QWidget::close);
    addAction(sair);
}

void TnFrmPowerParam::MontarAbas() {
    auto* tab = qobject_cast<TnDMPowerParamTab*>(FProcesso);
    if (!tab) return;
    for (int i = 0; i < tab->TabCount(); ++i) CriarPagina(tab->Tab(i));
    tab->OnCriarTab = [this](TnTabPowerParam& t) { CriarPagina(t); };
}

void TnFrmPowerParam::CriarPagina(TnTabPowerParam& tab) {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("Tab%1").arg(tab.Indice));
    new QVBoxLayout(pagina);
    FAbas->addTab(pagina, tab.Caption);
    tab.Pagina = pagina;
}

bool TnFrmPowerParam::Executar() {
    if (FRodando || !FProcesso || !FAcaoExecutar->Enabled) return false;
    if (!FParametros->Gravar()) return false;
    TnAction& a = *FAcaoExecutar;
    return Rodar([&a] { a.Execute(); });
}

bool TnFrmPowerParam::Rodar(const std::function<void()>& passo) {
    if (FRodando || !FProcesso) return false;
    FRodando = true;
    AtualizarAcoes();
    FParametros->LimparRecusa();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A progress the step creates shows here, whatever shows the others.
    const auto anterior = FApresentarProgresso;
    FApresentarProgresso = [this](TnProgresso& p) { FProgresso->Seguir(p); };
    bool ok = false;
    QString erro, item;
    try {
        passo();
        ok = true;
    } catch (const EnAbort&) {
    } catch (const EnParam& e) {
        item = e.Item();
        erro = e.Mensagem();
    } catch (const EnErro& e) {
        erro = e.Mensagem();
    } catch (const std::exception& e) {
        erro = QString::fromLocal8Bit(e.what());
    }
    FApresentarProgresso = anterior;
    QApplication::restoreOverrideCursor();
    FRodando = false;
    if (!FProcesso) return ok;
    AtualizarControles();
    if (!item.isEmpty()) FParametros->MostrarRecusa(item, erro);
    else if (!erro.isEmpty()) MostrarErro(erro);
    return ok;
}

TnAction& TnFrmPowerParam::CriarToolButton(const QString& nome, const QString& hint, int imagem,
                                           const TnExecuteHandler& clique, const QString& atalho) {
    TnAction& a = TnFormulario::CriarToolButton(nome, hint, imagem, clique, atalho);
    auto* qa = new QAction(a.Caption, this);
    qa->setObjectName(a.Name);
    qa->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(qa, &QAction::triggered, this, [this, &a] {
        if (FParametros->Gravar()) Rodar([&a] { a.Execute(); });
    });
    addAction(qa);
    FBarra->addAction(qa);
    if (auto* b = qobject_cast<QToolButton*>(FBarra->widgetForAction(qa))) b->setAutoRaise(false);
    FBarra->setVisible(true);
    FBotoes.insert(&a, qa);
    AtualizarAcoes();
    return a;
}

QObject* TnFrmPowerParam::EdFindFieldControl(const QString& nome) { return FParametros->Editor(nome); }

void TnFrmPowerParam::SetarFocoPrimeiro() { FParametros->FocarPrimeiro(); }

void TnFrmPowerParam::AtualizarControles() {
    if (!FProcesso) return;
    // The title follows the set's caption when the process changes it, and
    // is otherwise left as the opener set it.
    const QString caption = FProcesso->npqPowerParam.Caption;
    if (caption != FCaption || windowTitle().isEmpty()) {
        FCaption = caption;
        if (!caption.isEmpty()) setWindowTitle(caption);
        else if (FProcesso->Action()) setWindowTitle(QString(FProcesso->Action()->Caption).remove(QLatin1Char('&')));
        else setWindowTitle(FProcesso->NomeClasse());
    }
    FParametros->Atualizar();
    AtualizarAcoes();
    // A run may have made the result's fields: the columns are read again.
    if (FGrade) {
        qobject_cast<TnModeloDataSet*>(FGrade->model())->AtualizarColunas();
        AjustarGrade();
    }
}

void TnFrmPowerParam::AtualizarAcoes() {
    const TnAction& a = *FAcaoExecutar;
    const bool pode = a.Enabled && !FRodando && FProcesso;
    FBotaoExecutar->setText(a.Caption.contains(QLatin1Char('&')) ? a.Caption : QLatin1Char('&') + a.Caption);
    FBotaoExecutar->setToolTip(a.ShortCut.isEmpty() ? a.Hint : QStringLiteral("%1 (%2)").arg(a.Hint, a.ShortCut));
    FBotaoExecutar->setEnabled(pode);
    FBotaoExecutar->setDefault(true);
    FAtalhoExecutar->setShortcuts(Atalhos(a.ShortCut) << QKeySequence(Qt::CTRL | Qt::Key_Return)
                                                      << QKeySequence(Qt::CTRL | Qt::Key_Enter));
    FAtalhoExecutar->setEnabled(pode);
    for (auto i = FBotoes.cbegin(); i != FBotoes.cend(); ++i) {
        const TnAction& b = *i.key();
        i.value()->setText(b.Caption);
        i.value()->setToolTip(b.ShortCut.isEmpty() ? b.Hint : QStringLiteral("%1 (%2)").arg(b.Hint, b.ShortCut));
        i.value()->setShortcuts(Atalhos(b.ShortCut));
        i.value()->setEnabled(b.Enabled && !FRodando);
    }
}

void TnFrmPowerParam::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (FMostrado) return;
    FMostrado = true;
    SetarFocoPrimeiro();
}

void TnFrmPowerParam::closeEvent(QCloseEvent* evento) {
    if (PodeFechar()) evento->accept();
    else evento->ignore();
}

bool TnFrmPowerParam::PodeFechar() {
    // Closing in the middle of a run would free what the run is using.
    if (FRodando || FPerguntando) return false;
    if (!FProcesso || !FProcesso->TemAlteracao()) return true;
    FPerguntando = true;
    int resposta = 1;
    try {
        resposta = nMessageDlg(PerguntaSair, mtConfirmation, {QStringLiteral("Sim"), QStringLiteral("Não")}, 1, 1);
    } catch (const EnErro&) {
    }
    FPerguntando = false;
    return resposta == 0;
}

TnFrmPowerParam* nCriarFormProcesso(TnDMPowerParam* processo, QWidget* parent) {
    if (!processo) throw EnErro(QStringLiteral("Processo inexistente."));
    return new TnFrmPowerParam(*processo, parent);
}

bool nEditarParametros(TnpqPowerParam& parametros, const QString& titulo, QWidget* parent, const QSize& tamanho) {
    // The dialog edits a copy: a cancel leaves every value as it was.
    TnpqPowerParam copia;
    copia.Assign(parametros);
    QDialog dialogo(parent ? parent : QApplication::activeWindow());
    dialogo.setWindowTitle(titulo);
    auto* painel = new TnFraParametros;
    painel->Montar(copia);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Confirmar"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, [&] {
        if (painel->Gravar()) dialogo.accept();
    });
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialogo);
    layout->addWidget(painel, 1);
    layout->addWidget(botoes);
    dialogo.resize(tamanho);
    painel->FocarPrimeiro();
    if (dialogo.exec() != QDialog::Accepted) return false;
    for (int i = 0; i < copia.GetCount(); ++i) {
        const TnItemPowerParam& c = copia.GetParams(i);
        if (TnItemPowerParam* item = parametros.Find(c.Nome); item && item->Valor() != c.Valor()) item->SetValue(c.Valor());
    }
    return true;
}
