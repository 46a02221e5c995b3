/*
 * Searches the appointments the scheduler is showing and lays the matches over it. Each search
 * copies them all into an in-memory table, adding names looked up in consults, and then a record
 * filter reads the bar's controls to decide which rows are seen. The product number, read once at
 * construction, picks the controls, the visible columns and the consults: 0 works with contacts,
 * any other value with people and properties. The table belongs to the bar, while the result
 * widget is a child of the area it covers, is created by the first search and is reused by later
 * ones.
 */
#include "nVyrFraLocalizar_U.h"

#include "nClientDataSet_U.h"
#include "nConfig_U.h"
#include "nDMDataSet_U.h"
#include "nDMSelecao_U.h"
#include "nEditor_U.h"
#include "nGradeDataSet_U.h"
#include "nRegistroClasse_U.h"
#include "nVisaoAgenda_U.h"
#include "nVyrFraConGrid_U.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int AlturaLinha = 24;   // 3 pixels of space and 21 of control, per row

// Only a to z change: accented letters keep their case.
QString MaiusculasAscii(QString texto) {
    // Subtracting 32 turns code 97 (a) into 65 (A), so "ação" becomes "AçãO". Both sides of a
    // comparison must pass through here to match.
    for (QChar& c : texto)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return texto;
}

TnDescricaoEditor Pesquisa(const char* campo, const char* consulta, const char* resultado) {
    TnDescricaoEditor d;
    d.Controle = ntcLink;
    d.Tipo = ftInteger;
    d.Nome = QString::fromLatin1(campo);
    d.LinkKeyFields = d.Nome;
    d.LinkLookupDataSetNome = QString::fromLatin1(consulta);
    d.LinkLookupResultField = QString::fromLatin1(resultado);
    // Nine digits reach at most 999999999, which fits a 32-bit integer.
    d.MaxLength = 9;
    return d;
}

TnDescricaoEditor Data(const char* campo) {
    TnDescricaoEditor d;
    d.Controle = ntcActData;
    d.Tipo = ftDate;
    d.Nome = QString::fromLatin1(campo);
    return d;
}

// A consult created by name and opened, or nothing where no package offers it.
std::unique_ptr<TnDM> AbrirConsulta(const char* classe) {
    // The class is looked up before it is created, so an absent one yields null, which Buscar
    // takes as nothing found.
    if (!nFindClass(QString::fromLatin1(classe))) return nullptr;
    std::unique_ptr<TnDM> dm = CriarDM(QString::fromLatin1(classe));
    if (auto* ds = dynamic_cast<TnDMDataSet*>(dm.get())) ds->Abrir();
    return dm;
}

// The field of the consult's row found by key, empty when none is.
QString Buscar(TnDM* consulta, const QVariantList& chave, const QString& campo) {
    // The cast also turns a null consult into null. A key with a missing part is refused before
    // FindKey, and a successful FindKey leaves the consult on the row whose field is read next.
    auto* dm = dynamic_cast<TnDMDataSet*>(consulta);
    if (!dm || chave.contains(QVariant()) || !dm->nClientDataSet->FindKey(chave)) return {};
    const TnField* f = dm->nClientDataSet->FindField(campo);
    return f ? f->AsString() : QString();
}

}   // namespace

TnVyrFraLocalizar::TnVyrFraLocalizar(TnVisaoAgenda* visao, QWidget* areaResultado, QWidget* parent)
    : QWidget(parent), FVisao(visao), FArea(areaResultado), FProduto(PegarProduto()),
      FTabela(std::make_unique<TnClientDataSet>()) {
    setObjectName(QStringLiteral("nVyrFraLocalizar"));
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(2, 1, 2, 1);
    grade->setVerticalSpacing(3);
    auto* rotulo = new QLabel(QStringLiteral("&Procurar:"), this);
    FTexto = new QLineEdit(this);
    FTexto->setObjectName(QStringLiteral("cxTextEdit1"));
    rotulo->setBuddy(FTexto);
    FLocalizar = new QPushButton(QStringLiteral("&Localizar agora"), this);
    FLocalizar->setObjectName(QStringLiteral("cxButton1"));
    FFechar = new QPushButton(QStringLiteral("&Fechar Consulta"), this);
    FFechar->setObjectName(QStringLiteral("cxButton2"));
    // The buttons take focus by mouse and not by Tab, so tabbing goes from the text straight to
    // the filter controls.
    for (QPushButton* b : {FLocalizar, FFechar}) b->setFocusPolicy(Qt::ClickFocus);
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(FTexto, 0, 1);
    grade->addWidget(FLocalizar, 0, 2);
    grade->addWidget(FFechar, 0, 3);
    connect(FLocalizar, &QPushButton::clicked, this, &TnVyrFraLocalizar::cxButton1Click);
    connect(FFechar, &QPushButton::clicked, this, &TnVyrFraLocalizar::cxButton2Click);
    FTexto->installEventFilter(this);
    // The order matters: the table's fields and the controls both depend on the product, and the
    // height needs the final row count. Four rows give 4 * 24 + 2 = 98 pixels.
    CriarCampos();
    CriarControles();
    setFixedHeight(FLinhas * AlturaLinha + 2);
}

TnVyrFraLocalizar::~TnVyrFraLocalizar() {
    // The result is parented to the area and not to this bar, so without this it could outlive the
    // table it points to.
    delete FResultado.data();   // before the table it shows
}

// Fields of both products are created and only their visibility differs, so the filters can read
// any of them by name. The order here is the column order that PegarTituloColunas has to follow.
void TnVyrFraLocalizar::CriarCampos() {
    TnClientDataSet& t = *FTabela;
    t.nLogChanges = false;
    t.AdicionarCampo(QStringLiteral("TituloTarefa"), ftString, 100);
    t.AdicionarCampo(QStringLiteral("DataHoraInicio"), ftDateTime);
    t.AdicionarCampo(QStringLiteral("DataHoraFim"), ftDateTime);
    t.AdicionarCampo(QStringLiteral("SeqTarefa"), ftInteger).Visible = false;
    t.AdicionarCampo(QStringLiteral("MensagemTarefa"), ftMemo).Visible = false;
    const bool contato = FProduto == 0;
    t.AdicionarCampo(QStringLiteral("CodigoContato"), ftInteger).Visible = contato;
    t.AdicionarCampo(QStringLiteral("NomeContato"), ftString, 50).Visible = contato;
    t.AdicionarCampo(QStringLiteral("CodigoPessoaFin"), ftInteger).Visible = !contato;
    t.AdicionarCampo(QStringLiteral("NomePessoa"), ftString, 100).Visible = !contato;
    t.AdicionarCampo(QStringLiteral("CodigoEscrit"), ftInteger).Visible = false;
    t.AdicionarCampo(QStringLiteral("CodigoImovel"), ftInteger).Visible = !contato;
    t.AdicionarCampo(QStringLiteral("DescrImovel"), ftString, 200).Visible = !contato;
    t.CreateDataSet();
}

// The edition's controls in their order; the office is kept, not shown,
// and takes the office of the active selection.
void TnVyrFraLocalizar::CriarControles() {
    if (FProduto == 0) {
        ConfigurarControle(nfContato, QStringLiteral("Contato"), nCriarEditor(Pesquisa("CODIGOCONTATO", "nVyrDCContato", "NomeContato"), this));
    } else {
        ConfigurarControle(nfPessoa, QStringLiteral("Pessoa"), nCriarEditor(Pesquisa("CODIGOPESSOAFIN", "nTuvDCPessoa", "NOME"), this));
        // Stored directly, without ConfigurarControle, so it takes no row or label;
        // FilterRecordByImovel still reads its text.
        FControles[nfEscrit] = nCriarEditor(Pesquisa("CODIGOESCRIT", "nVyrDCEscritorio", "NOMEESCRIT"), this);
        FControles[nfEscrit]->hide();
        ConfigurarControle(nfImovel, QStringLiteral("Imóvel"), nCriarEditor(Pesquisa("CODIGOIMOVEL", "nTuvDCImovel", "DSTPIMOVEL"), this));
        SetarCodigoEscrit();   // and whenever the property is left
    }
    ConfigurarControle(nfDataInicial, QStringLiteral("Data Inicial"), nCriarEditor(Data("DATAHORAINICIO"), this));
    ConfigurarControle(nfDataFinal, QStringLiteral("Data Final"), nCriarEditor(Data("DATAHORAFIM"), this));
}

// Puts the active selection's office into the hidden control. With no selection, or a value that
// is not a whole number, the text becomes "0", and a property search then matches rows of office 0
// alone.
void TnVyrFraLocalizar::SetarCodigoEscrit() {
    if (!FControles[nfEscrit]) return;
    const QVariant escrit = nSelecaoAtiva() ? nSelecaoAtiva()->PegarValor(QStringLiteral("CodigoEscrit")) : QVariant();
    bool numero = false;
    const int codigo = escrit.toString().toInt(&numero);
    FControles[nfEscrit]->SetTexto(QString::number(numero ? codigo : 0));
}

// One more row of the bar; Enter in a lookup searches too.
void TnVyrFraLocalizar::ConfigurarControle(TnFiltro filtro, const QString& caption, TnEditor* editor) {
    FControles[filtro] = editor;
    auto* rotulo = new QLabel(caption + QLatin1Char(':'), this);
    rotulo->setMinimumWidth(50);
    rotulo->setBuddy(editor->Foco());
    // The cast relies on the constructor having installed the grid layout before any control is
    // added.
    auto* grade = static_cast<QGridLayout*>(layout());
    grade->addWidget(rotulo, FLinhas, 0);
    // The editor spans columns 1 to 3, under the text and the two buttons.
    grade->addWidget(editor, FLinhas, 1, 1, 3);
    // The property editor is a lookup, so this same filter also reports its loss of focus to
    // eventFilter.
    if (editor->Descricao().EhPesquisa()) editor->Foco()->installEventFilter(this);
    ++FLinhas;
}

bool TnVyrFraLocalizar::eventFilter(QObject* o, QEvent* e) {
    // The office is refreshed without consuming the event, so the editor still handles its own
    // loss of focus.
    if (e->type() == QEvent::FocusOut && FControles[nfImovel] && o == FControles[nfImovel]->Foco()) SetarCodigoEscrit();
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            cxButton1Click();
            // Enter is consumed here, so the control does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// One title for each visible field, in CriarCampos order: 3 + 2 = 5 for product 0, 3 + 4 = 7
// otherwise. The hidden office has no title; adding one would shift those after it.
QStringList TnVyrFraLocalizar::PegarTituloColunas() const {
    return (QStringLiteral("Título;Data / Hora Inicial;Data / Hora Final;") +
            (FProduto == 0 ? QStringLiteral("Contato;Nome") : QStringLiteral("Pessoa;Nome / Razão Social;Imóvel;Descrição")))
        .split(QLatin1Char(';'));
}

// ---------------------------------------------------------------- searching
void TnVyrFraLocalizar::cxButton1Click() {
    TnClientDataSet& t = *FTabela;
    // The filter is off while the table is refilled, so rows are stored whatever the controls say;
    // MostrarResultado turns it on again.
    t.SetFiltered(false);
    t.EmptyDataSet();
    FContato = FProduto == 0 ? AbrirConsulta("TnVyrDCContato") : nullptr;
    FPessoa = FProduto != 0 ? AbrirConsulta("TnTuvDCPessoa") : nullptr;
    FImovel = FProduto != 0 ? AbrirConsulta("TnTuvDCImovel") : nullptr;
    // The search reaches no further than what the view returns here, and without a view the result
    // is simply empty.
    for (const TnEventoAgenda& ev : FVisao ? FVisao->EventosMostrados() : QList<TnEventoAgenda>()) {
        t.Append();
        t.FieldByName(QStringLiteral("SeqTarefa")).SetValue(ev.Id);
        t.FieldByName(QStringLiteral("TituloTarefa")).SetValue(ev.Titulo);
        t.FieldByName(QStringLiteral("MensagemTarefa")).SetValue(ev.Campo(QStringLiteral("MENSAGEMTAREFA")));
        // To the second, as the text of a date and time keeps them.
        t.FieldByName(QStringLiteral("DataHoraInicio")).SetValue(ev.Inicio.addMSecs(-ev.Inicio.time().msec()));
        t.FieldByName(QStringLiteral("DataHoraFim")).SetValue(ev.Fim.addMSecs(-ev.Fim.time().msec()));
        SetarValoresFieldsByProduto(ev);
        t.Post();
    }
    // The consults are released after the fill, so the next search opens them afresh and sees
    // current names.
    FContato.reset();
    FPessoa.reset();
    FImovel.reset();
    if (FProduto != 0) ConfigurarFieldsImobiliairo();
    MostrarResultado();
}

// The names come from the consults, each opened once per search.
void TnVyrFraLocalizar::SetarValoresFieldsByProduto(const TnEventoAgenda& evento) {
    TnClientDataSet& t = *FTabela;
    TnDM* contato = FContato.get();
    TnDM* pessoa = FPessoa.get();
    TnDM* imovel = FImovel.get();
    // Null and empty text both become an invalid value, which is what Buscar recognises as a
    // missing key part.
    const auto valor = [&](const char* campo) {
        const QVariant v = evento.Campo(QString::fromLatin1(campo));
        return v.isNull() || v.toString().isEmpty() ? QVariant() : v;
    };
    if (FProduto == 0) {
        t.FieldByName(QStringLiteral("CodigoContato")).SetValue(valor("CODIGOCONTATO"));
        t.FieldByName(QStringLiteral("NomeContato")).SetValue(Buscar(contato, {valor("CODIGOCONTATO")}, QStringLiteral("NomeContato")));
        return;
    }
    t.FieldByName(QStringLiteral("CodigoPessoaFin")).SetValue(valor("CODIGOPESSOAFIN"));
    t.FieldByName(QStringLiteral("CodigoEscrit")).SetValue(valor("CODIGOESCRIT"));
    t.FieldByName(QStringLiteral("CodigoImovel")).SetValue(valor("CODIGOIMOVEL"));
    t.FieldByName(QStringLiteral("NomePessoa")).SetValue(Buscar(pessoa, {valor("CODIGOPESSOAFIN")}, QStringLiteral("NOME")));
    // A property is found by office and number together, in this order; if either is missing, no
    // description is looked up.
    const QVariantList chave{valor("CODIGOESCRIT"), valor("CODIGOIMOVEL")};
    const QString tipo = Buscar(imovel, chave, QStringLiteral("DSTPIMOVEL"));
    // One part is enough to write the text: "Casa" with no second part gives "Casa - ". With
    // neither, the field is left unset instead of holding a bare dash.
    if (!tipo.isEmpty() || !Buscar(imovel, chave, QStringLiteral("DSTIPOLOGRADORO")).isEmpty())
        t.FieldByName(QStringLiteral("DescrImovel")).SetValue(tipo + QStringLiteral(" - ") + Buscar(imovel, chave, QStringLiteral("DSTIPOLOGRADORO")));
}

void TnVyrFraLocalizar::ConfigurarFieldsImobiliairo() {
    const std::pair<const char*, int> larguras[] = {
        {"CodigoPessoaFin", 7}, {"NomePessoa", 30}, {"CodigoImovel", 7}, {"DescrImovel", 90}, {"TituloTarefa", 50}};
    for (const auto& [campo, largura] : larguras) FTabela->FieldByName(QString::fromLatin1(campo)).DisplayWidth = largura;
}

// The grid takes the scheduler's place over the whole area; the first search sorts by title.
void TnVyrFraLocalizar::MostrarResultado() {
    TnClientDataSet& t = *FTabela;
    // Built by the first search alone, so a later search keeps the order the user chose by title
    // click, unless Fechar has cleared it.
    if (!FResultado) {
        FResultado = new TnVyrFraConGrid(&t, FVisao, FArea);
        FResultado->setGeometry(FArea ? FArea->rect() : QRect());
        // The result widget watches the area itself and follows its resizes.
        if (FArea) FArea->installEventFilter(FResultado);
        FResultado->SetarTitulos(PegarTituloColunas());
        t.SetIndexFieldNames(QStringLiteral("TITULOTAREFA"));
    }
    // Set again on each search because Fechar removes it. The lambda reads the controls whenever a
    // row is tested, not as they were when the search began.
    t.OnFilterRecord = [this](TnClientDataSet&, bool& aceito) { aceito = ClientDataSetFilterRecord(); };
    t.SetFiltered(true);
    // Moves to the first row the filter accepts, which comes after the filter is on and the order
    // is set.
    t.First();
    FResultado->nDBGrid()->resizeColumnsToContents();
    FResultado->setGeometry(FArea ? FArea->rect() : QRect());
    FResultado->show();
    FResultado->raise();
    // Focus goes to the grid so that Esc and the Enter keys work at once.
    FResultado->nDBGrid()->setFocus();
}

void TnVyrFraLocalizar::cxButton2Click() {
    if (FResultado) FResultado->Fechar();
}

// ---------------------------------------------------------------- the record filter
bool TnVyrFraLocalizar::ClientDataSetFilterRecord() {
    return FilterRecordByTarefa() && FilterRecordByCodigo(nfContato, "CodigoContato") &&
           FilterRecordByCodigo(nfPessoa, "CodigoPessoaFin") && FilterRecordByImovel() && FilterRecordByDatas();
}

QString TnVyrFraLocalizar::TextoControle(TnFiltro filtro) const {
    return FControles[filtro] ? FControles[filtro]->Texto() : QString();
}

// The text as typed, blanks included, in the title or else in the message.
bool TnVyrFraLocalizar::FilterRecordByTarefa() const {
    // Trimming serves this blank test alone. A typed " ana" keeps its space, so it matches "Maria
    // Ana" but not "Ana".
    if (FTexto->text().trimmed().isEmpty()) return true;
    const QString procurado = MaiusculasAscii(FTexto->text());
    return MaiusculasAscii(FTabela->FieldByName(QStringLiteral("TituloTarefa")).AsString()).contains(procurado) ||
           MaiusculasAscii(FTabela->FieldByName(QStringLiteral("MensagemTarefa")).AsString()).contains(procurado);
}

bool TnVyrFraLocalizar::FilterRecordByCodigo(TnFiltro filtro, const char* campo) const {
    const QString valor = TextoControle(filtro);
    // The code is compared as whole text, so 12 does not match 123.
    return valor.trimmed().isEmpty() || valor == FTabela->FieldByName(QString::fromLatin1(campo)).AsString();
}

bool TnVyrFraLocalizar::FilterRecordByImovel() const {
    if (TextoControle(nfImovel).trimmed().isEmpty()) return true;
    // The number alone could belong to properties of several offices, so the office kept in the
    // hidden control must match too.
    return TextoControle(nfEscrit) == FTabela->FieldByName(QStringLiteral("CodigoEscrit")).AsString() &&
           TextoControle(nfImovel) == FTabela->FieldByName(QStringLiteral("CodigoImovel")).AsString();
}

// Both bounds against the start's calendar day; the finish plays no part.
bool TnVyrFraLocalizar::FilterRecordByDatas() const {
    const QDate dia = FTabela->FieldByName(QStringLiteral("DataHoraInicio")).AsDateTime().date();
    // Blank or unreadable text gives an invalid date, which leaves that side open. Both bounds are
    // inclusive: the same day in both keeps an appointment starting at 23:30 that day, even if it
    // ends on the next.
    const QDate de = QDate::fromString(TextoControle(nfDataInicial).trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate ate = QDate::fromString(TextoControle(nfDataFinal).trimmed(), QStringLiteral("dd/MM/yyyy"));
    return (!de.isValid() || de <= dia) && (!ate.isValid() || dia <= ate);
}
