/*
 * Builds the appointment dialog in code, fills it from a copied event or from a period, and writes
 * it back as a row of the agenda register. The constructor makes the controls and then loads them;
 * the product decides which lookup controls exist, the others stay null, and the loops over them
 * test for that. Confirming runs accept, which calls Gravar and closes the dialog only when that
 * succeeds. A list or range of users is cut at its first user: the row takes that one and the rest
 * goes into an external variable. The first showing takes a pause on the menu's timer, which the
 * destructor releases.
 */
#include "ncxSchedulerEventEditor_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nConfig_U.h"
#include "nDBXDataModel_U.h"
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nEditorPesquisa_U.h"
#include "nEditor_U.h"
#include "nExcecao_U.h"
#include "nFormularios_U.h"
#include "nMensagens_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrDMAgendaUsuario_U.h"
#include "nVyrSFuncoesAgenda_U.h"
#include "ncxSchedulerRecurrenceEventEditor_U.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// External variable holding the destination users still to be booked after the first; Gravar sets
// it on each save and empties it when the save fails.
const QString VarInclusao = QStringLiteral("gInclusionCodigoUsuarioDest");

// Rows that hold a layout instead of one widget get no buddy from QFormLayout, so the label is
// made here and tied to its field by hand; without the buddy the & letter would not move the
// focus.
QLabel* Rotulo(const QString& texto, QWidget* buddy, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

// The event is copied, so the caller's pointer need not outlive the constructor; null leaves
// FEvento empty, which Carregar and Gravar take to mean a new appointment. Montar comes first
// because Carregar writes straight into the controls.
TncxSchedulerEventEditor::TncxSchedulerEventEditor(TnVyrDMAgendaUsuario& agenda, const TnEventoAgenda* evento,
                                                   const TnPeriodoAgenda& periodo, QWidget* parent)
    : QDialog(parent), FAgenda(agenda), FPeriodo(periodo), FProduto(PegarProduto()) {
    if (evento) FEvento = *evento;
    setObjectName(QStringLiteral("frmEditorCompromisso"));
    setWindowTitle(evento ? QStringLiteral("Compromisso - %1").arg(evento->Titulo) : QStringLiteral("Novo Compromisso"));
    Montar();
    Carregar();
}

// A window still holding the timer off (the reminder the editor was opened
// from) keeps its warnings back too.
TncxSchedulerEventEditor::~TncxSchedulerEventEditor() {
    // The editor's own pause has to go before Pausas() is read: the member would otherwise live
    // until after this body, and the count could not reach 0 for an editor that was shown.
    FPausa.reset();
    if (Tag != 1) return;
    Tag = 0;
    TnFrmMenuHalvern* menu = TnFrmMenuHalvern::Principal();
    if (menu && TnPausaTimerMenu::Pausas() == 0) menu->nTimerTimer();
}

// The number after the = becomes the combo item's data: Carregar looks an event's colour up by it
// and Gravar stores it in LABELCOR. The first entry doubles as the fallback for a colour not
// listed, so its place matters. The last two exist just for nProdutoImobiliario.
QStringList TncxSchedulerEventEditor::Rotulos() {
    QStringList r{QStringLiteral("Nenhum=%1").arg(nCorLabelPadrao), QStringLiteral("Importante=%1").arg(0x6A6AFF),
                  QStringLiteral("Negócios=%1").arg(0xFFB377),   QStringLiteral("Pessoal=%1").arg(0x77DD77),
                  QStringLiteral("Férias=%1").arg(0xC0C0C0),     QStringLiteral("Telefonema=%1").arg(0xFFE0A0)};
    if (PegarProduto() == nProdutoImobiliario)
        r << QStringLiteral("Visita Imóvel=%1").arg(0xBAED94) << QStringLiteral("Vencimentos=%1").arg(0xFF);
    return r;
}

// A consult named makes the editor a lookup on it.
TnEditor* TncxSchedulerEventEditor::CriarEditorCampo(const QString& campo, QWidget* pai, const QString& consulta,
                                                     const QString& resultado) {
    // A field the register does not have gives no editor. The callers test for null before adding
    // the row, so the form simply goes without it.
    const TnField* f = FAgenda.nClientDataSet->FindField(campo);
    if (!f) return nullptr;
    TnDescricaoEditor d = TnDescricaoEditor::DeCampo(*f);
    if (!consulta.isEmpty()) {
        d.Controle = ntcLink;
        d.LinkKeyFields = campo;
        d.LinkLookupDataSetNome = consulta;
        d.LinkLookupResultField = resultado;
    }
    TnEditor* e = nCriarEditor(d, pai);
    e->setObjectName(QStringLiteral("FFra") + campo);
    return e;
}

void TncxSchedulerEventEditor::Montar() {
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    edAssunto = new QLineEdit(this);
    edAssunto->setObjectName(QStringLiteral("edAssunto"));
    // The field's own size limits the typing, so a title cannot be longer than its column; the
    // place below is limited the same way.
    edAssunto->setMaxLength(FAgenda.nClientDataSet->FieldByName(QStringLiteral("TITULOTAREFA")).Size);
    edLocal = new QLineEdit(this);
    edLocal->setObjectName(QStringLiteral("edLocal"));
    edLocal->setMaxLength(FAgenda.nClientDataSet->FieldByName(QStringLiteral("LOCALIZACAOTAREFA")).Size);
    cbRotulo = new QComboBox(this);
    cbRotulo->setObjectName(QStringLiteral("cbRotulo"));
    for (const QString& r : Rotulos()) cbRotulo->addItem(r.section(QLatin1Char('='), 0, 0), r.section(QLatin1Char('='), 1).toLongLong());
    campos->addRow(QStringLiteral("&Assunto:"), edAssunto);
    auto* local = new QHBoxLayout;
    local->addWidget(edLocal, 1);
    local->addWidget(Rotulo(QStringLiteral("R&ótulo:"), cbRotulo, this));
    local->addWidget(cbRotulo);
    campos->addRow(Rotulo(QStringLiteral("&Local:"), edLocal, this), local);

    auto* usuario = new QHBoxLayout;
    edUsuario = new QLineEdit(this);
    edUsuario->setObjectName(QStringLiteral("edUsuario"));
    // Digits, the dot and the semicolon are all that DividirUsuarios needs for single users, lists
    // and ranges.
    edUsuario->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.;]*")), edUsuario));
    edUsuario->setMaximumWidth(120);
    lbNomeUsuario = new QLabel(this);
    lbNomeUsuario->setObjectName(QStringLiteral("lbNomeUsuario"));
    lbNomeUsuario->setMinimumWidth(207);
    usuario->addWidget(edUsuario);
    usuario->addWidget(lbNomeUsuario, 1);
    campos->addRow(Rotulo(QStringLiteral("&Usuário:"), edUsuario, this), usuario);
    if (FProduto == nProdutoPadrao) {
        if ((FFraContato = CriarEditorCampo(QStringLiteral("CODIGOCONTATO"), this)))
            campos->addRow(Rotulo(QStringLiteral("Con&tato:"), FFraContato->Foco(), this), FFraContato);
    } else {
        if ((FFraTipoPessoa = CriarEditorCampo(QStringLiteral("TIPOGRUPOPESSOA"), this)))
            campos->addRow(QStringLiteral("Tipo Pessoa: "), FFraTipoPessoa);
        FFraCODIGOPESSOAFIN = CriarEditorCampo(QStringLiteral("CODIGOPESSOAFIN"), this, QStringLiteral("nTuvDCPessoa"),
                                               QStringLiteral("NOME"));
        // The filter is hooked up only when the field really became a lookup; the cast also gives
        // null for a missing editor. The type is read when the filter is built, so a type changed
        // later still counts.
        if (auto* pessoa = qobject_cast<TnEditorPesquisa*>(FFraCODIGOPESSOAFIN))
            pessoa->OnCriarFiltro = [this](TnEditorPesquisa& s, TnCondicaoSQL& f) { DepoisCriarFiltroCODIGOPESSOAFIN(s, f); };
        if (FFraCODIGOPESSOAFIN) campos->addRow(QStringLiteral("Pessoa:"), FFraCODIGOPESSOAFIN);
        if ((FFraCodigoImovel = CriarEditorCampo(QStringLiteral("CODIGOIMOVEL"), this)))
            campos->addRow(QStringLiteral("Imóvel:"), FFraCodigoImovel);
    }

    auto* periodo = new QHBoxLayout;
    edInicio = new QDateTimeEdit(this);
    edInicio->setObjectName(QStringLiteral("edInicio"));
    edFim = new QDateTimeEdit(this);
    edFim->setObjectName(QStringLiteral("edFim"));
    for (QDateTimeEdit* e : {edInicio, edFim}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    }
    cbDiaInteiro = new QCheckBox(QStringLiteral("&Dia inteiro"), this);
    cbDiaInteiro->setObjectName(QStringLiteral("cbDiaInteiro"));
    cxCheckBoxConcluida = new QCheckBox(QStringLiteral("Co&ncluir"), this);
    cxCheckBoxConcluida->setObjectName(QStringLiteral("cxCheckBoxConcluida"));
    periodo->addWidget(edInicio);
    periodo->addWidget(Rotulo(QStringLiteral("Té&rmino:"), edFim, this));
    periodo->addWidget(edFim);
    periodo->addWidget(cbDiaInteiro);
    periodo->addWidget(cxCheckBoxConcluida);
    campos->addRow(Rotulo(QStringLiteral("&Início:"), edInicio, this), periodo);
    layout->addLayout(campos);
    edMensagem = new QPlainTextEdit(this);
    edMensagem->setObjectName(QStringLiteral("edMensagem"));
    edMensagem->setTabChangesFocus(true);
    layout->addWidget(edMensagem, 1);

    auto* botoes = new QDialogButtonBox(this);
    btnOk = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    // Enter moves between fields in this dialog. A focused button with autodefault on would take
    // the key as a click before keyPressEvent saw it, so it is off for all three.
    btnOk->setAutoDefault(false);
    QPushButton* cancelar = botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    cancelar->setAutoDefault(false);
    btnRecorrencia = botoes->addButton(QStringLiteral("&Recorrência..."), QDialogButtonBox::ActionRole);
    btnRecorrencia->setObjectName(QStringLiteral("btnRecorrencia"));
    btnRecorrencia->setAutoDefault(false);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnRecorrencia, &QPushButton::clicked, this, &TncxSchedulerEventEditor::EditarRecorrencia);
    layout->addWidget(botoes);
    // The cheap check runs on each change of the text, also when code sets it; the name needs a
    // query and so waits until editing is finished.
    connect(edUsuario, &QLineEdit::textChanged, this, &TncxSchedulerEventEditor::ControlChange);
    connect(edUsuario, &QLineEdit::editingFinished, this, &TncxSchedulerEventEditor::MostrarNomeUsuario);
    // An all-day appointment is edited by its dates alone. Being connected before Carregar ticks
    // the box, this also sets the format for an event loaded as all-day.
    connect(cbDiaInteiro, &QCheckBox::toggled, this, [this](bool dia) {
        for (QDateTimeEdit* e : {edInicio, edFim}) e->setDisplayFormat(dia ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy HH:mm"));
    });
    resize(560, 420);
}

void TncxSchedulerEventEditor::Carregar() {
    // For a new appointment an empty event stands in, so the texts come out blank, while the dates
    // and the all-day mark come from the period instead.
    const TnEventoAgenda e = FEvento.value_or(TnEventoAgenda{});
    auto texto = [&](const char* campo) { return e.Campo(QString::fromLatin1(campo)).toString(); };
    edAssunto->setText(e.Titulo);
    edLocal->setText(texto("LOCALIZACAOTAREFA"));
    edMensagem->setPlainText(texto("MENSAGEMTAREFA"));
    edInicio->setDateTime(FEvento ? e.Inicio : FPeriodo.Inicio);
    edFim->setDateTime(FEvento ? e.Fim : FPeriodo.Fim);
    cbDiaInteiro->setChecked(FEvento ? e.DiaInteiro : FPeriodo.DiaInteiro);
    const int rotulo = cbRotulo->findData(e.CorLabel);
    // findData gives -1 for a colour that is not offered; qMax turns that into row 0, so the combo
    // has a valid label to save.
    cbRotulo->setCurrentIndex(qMax(0, rotulo));
    cxCheckBoxConcluida->setChecked(texto("CONCLUIDA").trimmed() == QLatin1String("1"));
    Regra = e.Regra;
    btnRecorrencia->setEnabled(!e.EhOcorrencia());
    // The destination user is the event's own, else the one in the external variable, else the
    // logged-in user.
    QString usuario = texto("CODIGOUSUARIODEST");
    if (usuario.isEmpty()) usuario = nDMDBXDataModel().ExternalVar(QStringLiteral("gCodigoUsuarioDest")).trimmed();
    if (usuario.isEmpty()) usuario = QString::number(FAgenda.UsuarioLogado());
    edUsuario->setText(usuario);
    MostrarNomeUsuario();
    // The user can be changed only with the right to do so and only while MULTIPLA is blank.
    edUsuario->setEnabled(texto("MULTIPLA").trimmed().isEmpty() &&
                          nDMDireitoUsuario.TemDireito(actDireitoAgendaCompromisso()));
    for (TnEditor* f : {FFraContato, FFraTipoPessoa, FFraCODIGOPESSOAFIN, FFraCodigoImovel})
        if (f) f->SetTexto(e.Campo(f->Descricao().Nome).toString());
}

void TncxSchedulerEventEditor::DepoisCriarFiltroCODIGOPESSOAFIN(TnEditorPesquisa& sender, TnCondicaoSQL& filtro) {
    (void)sender;
    // Text that is not a number, or no type editor at all, leaves the filter untouched. Otherwise
    // one condition is added: a type of 5 gives CODIGOPESSOAFIN in the PESSOAGRUPO rows whose
    // TIPOGRUPOPESSOA equals the parameter, bound to 5. The interested parties come from
    // INTERESSADO, with a where clause only if the access filter is not empty.
    bool numero = false;
    const int tipo = FFraTipoPessoa ? FFraTipoPessoa->Texto().trimmed().toInt(&numero) : 0;
    if (!numero) return;
    QString pessoas;
    if (tipo == nTipoPessoaInteressado) {
        pessoas = QStringLiteral("select distinct CODIGOPESSOAFIN from INTERESSADO");
        const QString acesso = FiltroAcessoInteressadoImobiliario(QString());
        if (!acesso.isEmpty()) pessoas += QStringLiteral(" where ") + acesso;
    } else {
        pessoas = QStringLiteral("select CODIGOPESSOAFIN from PESSOAGRUPO where TIPOGRUPOPESSOA = :pTipoGrupoPessoa");
        filtro.Parametros.insert(QStringLiteral("pTipoGrupoPessoa"), tipo);
    }
    filtro.Adicionar(QStringLiteral("(CODIGOPESSOAFIN in (%1))").arg(pessoas));
}

// A list or range of users books copies: a series cannot be one of them.
void TncxSchedulerEventEditor::ControlChange() {
    const QString t = edUsuario->text();
    // One dot is enough, so the button goes off at "3." while the range is still being typed. It
    // comes back once the text is a single user again, unless the event is an occurrence.
    const bool lista = t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('.'));
    btnRecorrencia->setEnabled(!lista && !(FEvento && FEvento->EhOcorrencia()));
}

void TncxSchedulerEventEditor::MostrarNomeUsuario() {
    // Only the first user is named: "3..8" shows the name of 3. An empty text is no number and
    // clears the label.
    const QString primeiro = DividirUsuarios(edUsuario->text().trimmed()).first;
    bool numero = false;
    const int codigo = primeiro.toInt(&numero);
    if (!numero) return lbNomeUsuario->clear();
    auto ds = ExecutarSQL(QStringLiteral("select NOMEUSUARIO from USUARIO where CODIGOUSUARIO = :pCodigo"),
                          QVariantMap{{QStringLiteral("pCodigo"), codigo}}, FAgenda.nClientDataSet->Conexao);
    const bool existe = !ds->Eof();
    // A stored name wins; code 0 without a row still reads as the administrator, and other unknown
    // codes as not registered.
    lbNomeUsuario->setText(existe ? ds->Fields(0).AsString()
                                  : codigo == 0 ? QStringLiteral("ADMINISTRADOR") : QStringLiteral("Valor não cadastrado"));
    DestruirSQL(ds);
}

std::pair<QString, QString> TncxSchedulerEventEditor::DividirUsuarios(const QString& texto) {
    // Whichever separator comes first decides. In "5;3..8" the semicolon is at 1 and the dots at
    // 3, so the result is 5 and "3..8", the range left whole for the next split.
    const qsizetype i = texto.indexOf(QLatin1Char(';'));
    const qsizetype j = texto.indexOf(QLatin1String(".."));
    if (i >= 0 && (j < 0 || i < j)) return {texto.left(i), texto.mid(i + 1)};
    if (j >= 0) {
        const QString primeiro = texto.left(j);
        // The rest keeps everything from the dots on and only its start grows by one: "10..12;20"
        // gives 10 and "11..12;20".
        return {primeiro, QString::number(primeiro.toLongLong() + 1) + texto.mid(j)};
    }
    return {texto, {}};
}

bool TncxSchedulerEventEditor::EditarRecorrencia() {
    TncxSchedulerRecurrenceEventEditor dlg(Regra, edInicio->date(), this);
    if (dlg.exec() != QDialog::Accepted) return false;
    // The rule changes only when the dialog is accepted, and it reaches the register only through
    // Gravar.
    Regra = dlg.Regra();
    return true;
}

// ---------------------------------------------------------------- writing back
void TncxSchedulerEventEditor::Escrever(const QString& campo, const QVariant& valor) {
    // A field absent from the register is passed over. Blank text is stored as null, so emptying a
    // control really clears the column, while "0" is kept as a value.
    if (TnField* f = FAgenda.nClientDataSet->FindField(campo)) {
        if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty())) f->Clear();
        else f->SetValue(valor);
    }
}

void TncxSchedulerEventEditor::Gravar() {
    TnClientDataSet& ds = *FAgenda.nClientDataSet;
    if (!FEvento) {
        ds.Append();
    } else if (FEvento->Tipo == nteOcorrencia) {
        // An occurrence gets a row of its own. PreencherOcorrencia fills it first, because the
        // form's values are then written over what it put there.
        ds.Append();
        FAgenda.PreencherOcorrencia(*FEvento);
    } else {
        // The sequence is looked up together with the originating user, the pair this code uses as
        // a row's key. Failing here comes before Edit, so there is no open change to cancel.
        if (!ds.Locate(QStringLiteral("CODIGOUSUARIOORIG;SEQAGENDA"),
                       {FEvento->Campo(QStringLiteral("CODIGOUSUARIOORIG")), FEvento->Id}))
            throw EnErro(QStringLiteral("O compromisso %1 não está na agenda listada.").arg(FEvento->Id));
        ds.Edit();
    }
    try {
        const bool dia = cbDiaInteiro->isChecked();
        const QDateTime inicio = dia ? QDateTime(edInicio->date(), QTime(0, 0)) : edInicio->dateTime();
        QDateTime fim = dia ? QDateTime(edFim->date(), QTime(0, 0)) : edFim->dateTime();
        // An all-day appointment lasts at least one day: the 10th to the 10th is stored as the
        // 10th at 00:00 to the 11th at 00:00, while the 10th to the 12th stays as entered.
        if (dia && fim <= inicio) fim = inicio.addDays(1);
        Escrever(QStringLiteral("TITULOTAREFA"), edAssunto->text());
        Escrever(QStringLiteral("LOCALIZACAOTAREFA"), edLocal->text());
        Escrever(QStringLiteral("MENSAGEMTAREFA"), edMensagem->toPlainText());
        Escrever(QStringLiteral("DATAHORAINICIO"), inicio);
        Escrever(QStringLiteral("DATAHORAFIM"), fim);
        // Only the all-day bit is set or cleared; the other options held in the same number are
        // carried over.
        const int opcao = ds.FieldByName(QStringLiteral("OPCAOTAREFA")).AsInteger();
        Escrever(QStringLiteral("OPCAOTAREFA"), dia ? (opcao | nOpcaoDiaInteiro) : (opcao & ~nOpcaoDiaInteiro));
        // The type follows from the rule: empty means simple, anything else a series. An
        // occurrence is skipped, or it would lose the type that ties it to its series.
        if (!FEvento || !FEvento->EhOcorrencia()) {
            Escrever(QStringLiteral("INFORECORRENCIATAREFA"), Regra);
            Escrever(QStringLiteral("TIPOTAREFA"), Regra.isEmpty() ? int(nteSimples) : int(nteSerie));
        }
        for (TnEditor* f : {FFraContato, FFraTipoPessoa, FFraCODIGOPESSOAFIN, FFraCodigoImovel})
            if (f) Escrever(f->Descricao().Nome, f->Texto());
        const auto [primeiro, resto] = DividirUsuarios(edUsuario->text().trimmed());
        // Set even when there is no rest, so users left by an earlier save do not linger. "3;5;8"
        // puts 3 in the row and "5;8" here.
        nDMDBXDataModel().SetExternalVar(VarInclusao, resto);
        Escrever(QStringLiteral("CODIGOUSUARIODEST"), primeiro);
        if (!resto.isEmpty()) edUsuario->setText(resto);
        const bool concluida = cxCheckBoxConcluida->isChecked();
        Escrever(QStringLiteral("CONCLUIDA"), concluida ? QStringLiteral("1") : QStringLiteral("0"));
        const qint64 cor = cbRotulo->currentData().toLongLong();
        // Conclusion overrides the chosen label with its own colour.
        Escrever(QStringLiteral("LABELCOR"), concluida ? nCorLabelConcluido : cor);
        ds.Post();
    } catch (...) {
        // The register is shared with the agenda, so a failed save must not leave it in insert or
        // edit state, nor leave users waiting in the variable. The exception goes on to accept,
        // which reports it.
        if (ds.State() != dsBrowse) ds.Cancel();
        nDMDBXDataModel().SetExternalVar(VarInclusao, {});
        throw;
    }
}

void TncxSchedulerEventEditor::accept() {
    if (edUsuario->text().trimmed().isEmpty()) {
        edUsuario->setFocus();
        nMostrarMensagem(this, nMensagem(QStringLiteral("nVyrSUsuarioInvalido")));
        return;
    }
    try {
        Gravar();
    } catch (const EnAbort&) {
        return;
    } catch (const std::exception& e) {
        nMostrarMensagem(this, nMensagemErro(e));
        return;
    }
    QDialog::accept();
}

void TncxSchedulerEventEditor::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Taken at the first showing and not in the constructor, so an editor never shown holds
    // nothing; the test keeps a second showing from taking another.
    if (!FPausa) FPausa.emplace();
}

// Enter moves on (Shift+Enter back); Ctrl+Enter confirms.
void TncxSchedulerEventEditor::keyPressEvent(QKeyEvent* e) {
    // The message keeps Enter for its own line breaks. Ctrl+Enter goes through the button's click,
    // and so by the same way as the mouse to accept.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !edMensagem->hasFocus()) {
        if (e->modifiers() & Qt::ControlModifier) return btnOk->click();
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    QDialog::keyPressEvent(e);
}
