/*
 * Shows a client data set as a table model and keeps its current row in step with the views bound
 * by Ligar. The data set's signals drive the changes: new data or fields reset the model, a state
 * change adds or removes the row being inserted, and a record change repaints rows and tells the
 * views. Rows are 0-based here, record numbers 1-based. FBuscadas counts the rows handed to the
 * views so far and FComInsercao says whether the total includes the row being inserted, so both
 * change only between the matching begin and end calls.
 */
#include "nModeloDataSet_U.h"

#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nDecimal_U.h"
#include "nOrdemDataSet_U.h"

#include <QAbstractItemView>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableView>

namespace {

bool EhDecimal(const QVariant& v) { return v.metaType() == QMetaType::fromType<TnDecimal>(); }

// A memo or blob not read yet holds a marker of a type of the data set's own.
bool NaoLido(const QVariant& v) {
    // TnDecimal is a user type as well; without the last test a decimal would pass for an unread
    // memo.
    return v.isValid() && !v.isNull() && v.metaType().id() >= QMetaType::User && !EhDecimal(v);
}

QString TextoBruto(const QVariant& v) {
    if (EhDecimal(v)) return v.value<TnDecimal>().ParaSQL();
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    default: return v.toString();
    }
}

// The field's display rules applied to a value of another row (TnField::DisplayText
// reads the current one).
QString TextoExibicao(const TnField& f, const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    const TnTipoDado tipo = f.DataType();
    // A value list comes before the formats: its text is shown even for a numeric or date field.
    if (!f.Definicao.NomesValores.isEmpty()) return f.Definicao.TextoDoValor(TextoBruto(v));
    if (tipo == ftFMTBcd || tipo == ftFloat) {
        const TnDecimal d = TnDecimal::DeVariant(v, tipo == ftFMTBcd ? f.Size : TnDecimal::EscalaMaxima);
        return f.DisplayFormat.isEmpty() ? d.ParaTexto(tipo == ftFMTBcd ? f.Size : -1) : d.Formatar(f.DisplayFormat);
    }
    if (TipoInteiro(tipo) && !f.DisplayFormat.isEmpty()) return TnDecimal(v.toLongLong()).Formatar(f.DisplayFormat);
    if (tipo == ftDate && !f.DisplayFormat.isEmpty()) return v.toDate().toString(f.DisplayFormat);
    if (f.Definicao.TipoData == ntdMesAno) return v.toDate().toString(QStringLiteral("MM/yyyy"));
    return TextoBruto(v);
}

// Stands the data set on another row for a moment, without telling anyone:
// a display handler reads the row through the data set's current row.
QString ComGetText(TnClientDataSet& ds, int recNo, TnField& f) {
    const int atual = ds.RecNo();
    const bool eof = ds.Eof(), bof = ds.Bof();
    // The signals and both scroll hooks are silenced, or this short move would come back to the
    // model as a change of the current record.
    const QSignalBlocker mudo(&ds);
    auto antes = std::exchange(ds.BeforeScroll, {});
    auto depois = std::exchange(ds.AfterScroll, {});
    QString t;
    try {
        ds.SetRecNo(recNo);
        t = f.DisplayText();
    } catch (const std::exception&) {
        // A failing handler falls back to the plain rules, so the code below still restores the
        // row and the hooks.
        t = TextoExibicao(f, ds.ValorLinha(recNo, f.Index()));
    }
    ds.SetRecNo(atual);
    // The row alone does not tell that the data set stood past an end; a step over that edge is
    // taken again.
    if (eof) ds.Next();
    else if (bof) ds.Prior();
    ds.BeforeScroll = std::move(antes);
    ds.AfterScroll = std::move(depois);
    return t;
}

// Last touch on a cell's text. Minutes and seconds turn into hours only when the text is a whole
// number, otherwise it stays as it is. A memo keeps its first line, cut at 120 characters: a
// single line of 300 shows 120 and the ellipsis.
QString Ajustar(const TnField& f, QString t) {
    if (f.Definicao.TipoData == ntdMinutoParaHoras || f.Definicao.TipoData == ntdMinutoPara2Horas) {
        bool ok = false;
        const qint64 minutos = t.toLongLong(&ok);
        if (ok) return ConverteMinutoEmHoraStr(minutos);
    }
    if (f.Definicao.TipoData == ntdSegundoParaHoras) {
        bool ok = false;
        const qint64 segundos = t.toLongLong(&ok);
        if (ok) return ConverteSegundoEmHoraStr(segundos);
    }
    if (f.DataType() == ftMemo || f.DataType() == ftBlob) {
        const qsizetype fim = t.indexOf(QLatin1Char('\n'));
        if (fim >= 0) t = t.left(fim) + QStringLiteral(" …");
        if (t.size() > 120) t = t.left(120) + QStringLiteral("…");
    }
    return t;
}

}  // namespace

TnModeloDataSet::TnModeloDataSet(TnClientDataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), FDataSet(dataSet) {
    connect(dataSet, &TnClientDataSet::DadosMudaram, this, &TnModeloDataSet::Reiniciar);
    connect(dataSet, &TnClientDataSet::RegistroMudou, this, &TnModeloDataSet::RegistroMudou);
    connect(dataSet, &TnClientDataSet::EstadoMudou, this, &TnModeloDataSet::EstadoMudou);
    connect(dataSet, &TnClientDataSet::CamposMudaram, this, &TnModeloDataSet::AtualizarColunas);
    // Its fields go with it: a view asking afterwards finds no columns.
    connect(dataSet, &QObject::destroyed, this, [this] {
        beginResetModel();
        FCampos.clear();
        endResetModel();
    });
    AtualizarColunas();
}

// recNo is 1-based. The unread test comes before OnGetText, so a memo not read yet shows the
// marker text without its handler being run. ComGetText moves the data set, which is why it is
// used only in browse state, with no edit pending.
QString TnModeloDataSet::TextoCelula(TnClientDataSet& ds, int recNo, TnField& f) {
    // The current row shows the edit buffer; while inserting, the buffer is the new row's.
    if ((recNo == ds.RecNo() && ds.State() != dsInsert) || recNo > ds.RecordCount()) return Ajustar(f, f.DisplayText());
    const QVariant v = ds.ValorLinha(recNo, f.Index());
    if (NaoLido(v)) return QStringLiteral("(memo)");
    if (f.OnGetText && ds.State() == dsBrowse) return Ajustar(f, ComGetText(ds, recNo, f));
    return Ajustar(f, TextoExibicao(f, v));
}

// The pointers are to the data set's own fields, so callers run this inside a model reset and the
// list is emptied when the data set is destroyed.
void TnModeloDataSet::LerCampos() {
    FCampos.clear();
    if (FDataSet)
        for (int i = 0; i < FDataSet->FieldCount(); ++i)
            if (FDataSet->Fields(i).Visible) FCampos << &FDataSet->Fields(i);
}

void TnModeloDataSet::AtualizarColunas() {
    beginResetModel();
    LerCampos();
    FComInsercao = Inserindo();
    // At least one block, and never fewer rows than before unless the data set shrank: with 1200
    // rows, 0 handed out gives 500 and 800 stays 800.
    FBuscadas = std::min(Linhas(), std::max(FBuscadas, Bloco));
    endResetModel();
}

TnField* TnModeloDataSet::Campo(int coluna) const {
    return FDataSet && coluna >= 0 && coluna < FCampos.size() ? FCampos[coluna] : nullptr;
}

int TnModeloDataSet::ColunaDoCampo(const QString& nome) const {
    for (int i = 0; i < FCampos.size(); ++i)
        if (FCampos[i]->FieldName.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool TnModeloDataSet::Inserindo() const { return FDataSet && FDataSet->State() == dsInsert; }

// Counts by FComInsercao and not by the live state, so the total changes only when EstadoMudou or
// a reset tells the views.
int TnModeloDataSet::Linhas() const {
    if (!FDataSet || !FDataSet->Active()) return 0;
    return FDataSet->RecordCount() + (FComInsercao ? 1 : 0);
}

// While inserting, the current row is the one after the last stored: with 10 records it is row 10,
// and -1 means there is no row to show.
int TnModeloDataSet::Linha() const {
    if (!FDataSet || !FDataSet->Active()) return -1;
    if (FComInsercao) return FDataSet->RecordCount();
    return FDataSet->IsEmpty() ? -1 : FDataSet->RecNo() - 1;
}

// Hands the views the rows up to ate, exclusive, and never takes any back. With 500 handed out and
// ate at 801, rows 500 to 800 are announced.
void TnModeloDataSet::Buscar(int ate) {
    const int alvo = std::min(Linhas(), ate);
    if (alvo <= FBuscadas) return;
    beginInsertRows({}, FBuscadas, alvo - 1);
    FBuscadas = alvo;
    endInsertRows();
}

void TnModeloDataSet::IrPara(int linha) {
    // The row being inserted sits at RecordCount, so it is refused as a target here; moving to the
    // row already current is left out too.
    if (!FDataSet || linha < 0 || linha >= FDataSet->RecordCount() || linha == Linha()) return;
    Buscar(linha + 1);
    FDataSet->SetRecNo(linha + 1);
}

void TnModeloDataSet::Reiniciar() {
    // Keep what the view had: a refresh must not send it back to the top.
    const int antes = FBuscadas;
    beginResetModel();
    // A table rebuilt with other fields (a result laid out per run) shows them.
    LerCampos();
    FComInsercao = Inserindo();
    // The current row must be among those handed out, or the views could not select it: of 2000
    // rows, with 700 out before and the data set on row 1500, it gives 1501.
    FBuscadas = std::min(Linhas(), std::max({antes, Bloco, Linha() + 1}));
    endResetModel();
    // The old row number means nothing after the reset; forgetting it makes RegistroMudou announce
    // the current row again even when the number is the same.
    FLinhaAnterior = -1;
    RegistroMudou();
}

void TnModeloDataSet::EstadoMudou() {
    const bool inserindo = Inserindo();
    // The state also changes between browse and edit; only entering or leaving an insertion
    // changes the number of rows.
    if (inserindo != FComInsercao) {
        if (inserindo) {
            Buscar(Linhas());   // the new row goes last: every row before it is the view's
            // The flag is still false when Buscar runs, so only stored rows were handed out and
            // FBuscadas is the index of the new row.
            beginInsertRows({}, FBuscadas, FBuscadas);
            FComInsercao = true;
            ++FBuscadas;
            endInsertRows();
        } else {
            // The inserted row is the last one handed out. If the record was posted, it can come
            // back through Buscar as a stored row.
            beginRemoveRows({}, FBuscadas - 1, FBuscadas - 1);
            FComInsercao = false;
            --FBuscadas;
            endRemoveRows();
        }
    }
    RegistroMudou();
}

// Repaints the current row, whose text comes from the edit buffer, and the row just left, which
// shows stored values again. LinhaAtualMudou goes out only when the row number differs, while the
// repaint happens on every call.
void TnModeloDataSet::RegistroMudou() {
    const int linha = Linha();
    if (linha >= 0) {
        Buscar(linha + 1);
        if (linha < FBuscadas && !FCampos.isEmpty()) emit dataChanged(index(linha, 0), index(linha, int(FCampos.size()) - 1));
    }
    if (FLinhaAnterior >= 0 && FLinhaAnterior != linha && FLinhaAnterior < FBuscadas && !FCampos.isEmpty())
        emit dataChanged(index(FLinhaAnterior, 0), index(FLinhaAnterior, int(FCampos.size()) - 1));
    const bool mudou = linha != FLinhaAnterior;
    FLinhaAnterior = linha;
    if (mudou) emit LinhaAtualMudou(linha);
}

// Only the rows handed out so far, not the data set's size; canFetchMore and fetchMore let the
// view ask for the rest. With 1200 rows the count goes 500, 1000, 1200.
int TnModeloDataSet::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FBuscadas; }

int TnModeloDataSet::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(FCampos.size()); }

bool TnModeloDataSet::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && FBuscadas < Linhas(); }

void TnModeloDataSet::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid()) Buscar(FBuscadas + Bloco);
}

QVariant TnModeloDataSet::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !FDataSet || index.row() >= FBuscadas) return {};
    TnField* f = Campo(index.column());
    if (!f) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // Index RecordCount is one past the stored rows, so during an insertion it is the new row
        // and its text is read straight from the field.
        const bool novo = FComInsercao && index.row() == FDataSet->RecordCount();
        if (novo) return Ajustar(*f, f->DisplayText());
        return TextoCelula(*FDataSet, index.row() + 1, *f);
    }
    case Qt::TextAlignmentRole: return Alinhamento(*f);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: return EstiloCelula(index.row() + 1, role);
    default: return {};
    }
}

// The hook runs again for each style role of each cell, so a slow one slows the painting. The row
// being inserted has no stored record to judge and gets no style.
QVariant TnModeloDataSet::EstiloCelula(int recNo, int role) const {
    if (!EstiloLinha || recNo > FDataSet->RecordCount()) return {};
    TnEstiloLinha estilo;
    EstiloLinha(*FDataSet, recNo, estilo);
    if (role == Qt::BackgroundRole) return estilo.Cor.isEmpty() ? QVariant() : QVariant(QColor(estilo.Cor));
    if (role == Qt::ForegroundRole) return estilo.CorFonte.isEmpty() ? QVariant() : QVariant(QColor(estilo.CorFonte));
    if (!estilo.Negrito) return {};
    QFont fonte;
    fonte.setBold(true);
    return fonte;
}

// Reached only with a field from Campo, which gives null once the data set is gone, so FDataSet
// can be dereferenced.
bool TnModeloDataSet::Ordenado(const TnField& f) const {
    return f.FieldName.compare(CampoOrdemFixa, Qt::CaseInsensitive) == 0 || nCampoNaOrdem(*FDataSet, f.FieldName);
}

// A value list shows texts: they read from the left, whatever the stored type.
int TnModeloDataSet::Alinhamento(const TnField& f) {
    // Right alignment, usual for numeric codes, is ignored for a value list, but centring is kept.
    if (!f.Definicao.NomesValores.isEmpty()) return int(f.Alignment == taCenter ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (f.Alignment == taRightJustify) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (f.Alignment == taCenter) return int(Qt::AlignCenter);
    return int(Qt::AlignLeft | Qt::AlignVCenter);
}

QVariant TnModeloDataSet::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole) return {};
        // The hook receives the 0-based row, while the default text counts from 1.
        return TextoLinha ? QVariant(TextoLinha(section)) : QVariant(section + 1);
    }
    TnField* f = Campo(section);
    if (!f) return {};
    if (role == Qt::BackgroundRole && MarcarOrdenados && Ordenado(*f)) return QColor(Qt::yellow);
    if (role == Qt::DisplayRole) return f->Label();
    if (role == Qt::ToolTipRole) return f->Definicao.Hint.isEmpty() ? f->Label() : f->Definicao.Hint;
    if (role == Qt::TextAlignmentRole) return Alinhamento(*f);
    return {};
}

Qt::ItemFlags TnModeloDataSet::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

int TnModeloDataSet::LarguraColuna(int coluna, const QFontMetrics& fm) const {
    const TnField* f = Campo(coluna);
    return f ? LarguraCampo(*f, fm) : 80;
}

void TnModeloDataSet::AjustarColunas(QTableView& grade, int caber) {
    // Raised while the widths are set, or the resize handler connected in Ligar would store them
    // as the user's choice.
    FAjustando = true;
    QList<int> larguras;
    int total = 0;
    for (int c = 0; c < columnCount(); ++c) {
        const TnField* f = Campo(c);
        // A field with no remembered width gives 0 and falls to the computed one. Hidden columns
        // stay out of the total, so they take no share of the space.
        const int lembrada = f ? FLarguras.value(f->FieldName).toInt() : 0;
        larguras << (lembrada > 0 ? lembrada : LarguraColuna(c, grade.fontMetrics()));
        if (!grade.isColumnHidden(c)) total += larguras.last();
    }
    // Widths 100 and 300 scaled to 800 become 200 and 600. Division rounds down and no column goes
    // below 16 pixels, so the sum can differ a little from caber.
    for (int c = 0; c < columnCount(); ++c)
        grade.setColumnWidth(c, caber > 0 && total > 0 ? std::max(16, larguras[c] * caber / total) : larguras[c]);
    FAjustando = false;
}

// A positive DisplayWidth wins over the type and the value list. Otherwise a string of size 60
// counts as 45 characters and one of size 2 as 4. The title's own width is the least a column
// gets, plus 16 pixels.
int TnModeloDataSet::LarguraCampo(const TnField& campo, const QFontMetrics& fm) {
    const TnField* f = &campo;
    int caracteres = f->DisplayWidth;
    if (caracteres <= 0) {
        switch (f->DataType()) {
        case ftString: caracteres = std::clamp(f->Size, 4, 45); break;
        case ftSmallint: caracteres = 6; break;
        case ftInteger:
        case ftLargeint: caracteres = 9; break;
        case ftFMTBcd:
        case ftFloat: caracteres = 14; break;
        case ftDate: caracteres = 10; break;
        case ftDateTime: caracteres = 17; break;
        default: caracteres = 30;
        }
        if (!f->Definicao.NomesValores.isEmpty()) {
            int maior = 0;
            // Measures the text before "=", so "Ativo=1" counts 5. An entry without "=" gives -1
            // and is passed over, and the least is 3 characters.
            for (const QString& l : f->Definicao.NomesValores) maior = std::max<int>(maior, int(l.indexOf(QLatin1Char('='))));
            caracteres = std::max(maior, 3);
        }
    }
    const int texto = fm.horizontalAdvance(QLatin1Char('0')) * caracteres;
    return std::max(texto, fm.horizontalAdvance(f->Label())) + 16;
}

void TnModeloDataSet::Ligar(QAbstractItemView* view) {
    // Comes first because it gives the view the selection model connected below; setting another
    // model on the view later would leave that connection behind.
    view->setModel(this);
    auto mostrar = [this, view](int linha) {
        if (linha < 0) return;
        const QModelIndex atual = view->currentIndex();
        // Stops the echo: a move that began in the view comes back here with the row already
        // current. The column is kept when the row changes.
        if (atual.isValid() && atual.row() == linha) return;
        if (linha >= rowCount()) return;
        const QModelIndex i = index(linha, atual.isValid() ? atual.column() : 0);
        view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view->scrollTo(i);
    };
    connect(this, &TnModeloDataSet::LinhaAtualMudou, view, mostrar);
    // A reset clears the view's current index, so the data set's row is selected again.
    connect(this, &QAbstractItemModel::modelReset, view, [this, mostrar] { mostrar(Linha()); });
    // A width the user drags is the column's from then on.
    if (auto* grade = qobject_cast<QTableView*>(view))
        connect(grade->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int largura) {
            if (const TnField* f = Campo(c); f && !FAjustando) FLarguras.insert(f->FieldName, largura);
        });
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        // A row selected by mostrar is already the data set's row, so it causes no second move.
        if (!i.isValid() || i.row() == Linha()) return;
        try {
            IrPara(i.row());
        } catch (const std::exception& e) {
            // A pending row that cannot be posted keeps the data set where it was.
            emit LinhaAtualMudou(Linha());
            // By now the view has been sent back to the data set's row, so the hook finds both in
            // step.
            if (OnErro) OnErro(e);
        }
    });
    // Nothing announces the row the data set already stands on, so it is shown once here.
    mostrar(Linha());
}
