/*
 * Keeps a statement's rows in memory, edits one at a time through a buffer, and writes changes to
 * the table at once or later from a log. Open fills FLinhas; Reconstruir derives FVisiveis, the
 * filtered and ordered row positions that FCursor walks. Append and Edit prepare FBuffer,
 * DefinirValor changes it, and Post validates it, then calls GravarLinha under AutoApply or logs a
 * change for ApplyUpdates. A row holds its current values in Valores and the stored ones in
 * Originais, from which the where clauses are built. Moving, ordering or filtering first posts a
 * pending edit, so these calls can raise validation errors.
 */
#include "nClientDataSet_U.h"

#include "nConexao_U.h"
#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nExpressaoFiltro_U.h"
#include "nFDQuery_U.h"
#include "nFiltroSQL_U.h"
#include "nSQLDataSet_U.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr int OidNumeric = 1700;   // PostgreSQL's numeric type

TnTipoDado TipoDoCampo(const QSqlField& f) {
    // Tested before the C++ type, so that a numeric column becomes an exact decimal field whatever
    // type the driver reports for it.
    if (f.typeID() == OidNumeric) return ftFMTBcd;
    switch (f.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort: return ftSmallint;
    case QMetaType::Int:
    case QMetaType::UInt: return ftInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return ftLargeint;
    case QMetaType::Double: return ftFloat;
    case QMetaType::QDate: return ftDate;
    case QMetaType::QDateTime: return ftDateTime;
    case QMetaType::QByteArray: return ftBlob;
    case QMetaType::Bool: return ftBoolean;
    default: return ftUnknown;   // SQLite: values keep the form they come in
    }
}

bool EhDecimal(const QVariant& v) { return v.metaType() == QMetaType::fromType<TnDecimal>(); }

// A blob value not read yet: equal only to another one, so that an unread
// value is never written back.
struct TnNaoLido {};
const QVariant NaoLido = QVariant::fromValue(TnNaoLido{});
bool EhNaoLido(const QVariant& v) { return v.metaType() == QMetaType::fromType<TnNaoLido>(); }

bool EhNumero(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double: return true;
    default: return EhDecimal(v);
    }
}

template <class T>
int Ordem(const T& x, const T& y) {
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Nulls first; numbers, dates and texts each in their own order.
int Comparar(const QVariant& a, const QVariant& b, bool semCaixa) {
    // Values of one field share their type: read in place, without conversions.
    if (a.typeId() == b.typeId() && !a.isNull() && !b.isNull()) {
        // The pointer casts are valid only because both type ids were found equal above; a new
        // case must cast to exactly its own type.
        switch (a.typeId()) {
        case QMetaType::Int: return Ordem(*static_cast<const int*>(a.constData()), *static_cast<const int*>(b.constData()));
        case QMetaType::LongLong:
            return Ordem(*static_cast<const qlonglong*>(a.constData()), *static_cast<const qlonglong*>(b.constData()));
        case QMetaType::QDate:
            return Ordem(*static_cast<const QDate*>(a.constData()), *static_cast<const QDate*>(b.constData()));
        default: break;
        }
    }
    // Two nulls tie and a null sorts before any value, so a descending index puts nulls last.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (EhNumero(a) && EhNumero(b)) {
        // Integers of different widths meet as 64-bit numbers, without the cost of a decimal.
        if (!EhDecimal(a) && !EhDecimal(b) && a.metaType().id() != QMetaType::Double &&
            b.metaType().id() != QMetaType::Double)
            return Ordem(a.toLongLong(), b.toLongLong());
        // As soon as one side is a decimal or a double, both go through TnDecimal, so the integer
        // 2 equals the decimal 2.00.
        const TnDecimal x = TnDecimal::DeVariant(a), y = TnDecimal::DeVariant(b);
        return x < y ? -1 : (x == y ? 0 : 1);
    }
    if (a.metaType().id() == QMetaType::QDate && b.metaType().id() == QMetaType::QDate) return Ordem(a.toDate(), b.toDate());
    if (a.metaType().id() == QMetaType::QDateTime && b.metaType().id() == QMetaType::QDateTime)
        return Ordem(a.toDateTime(), b.toDateTime());
    // Whatever is left, mixed types included, is compared as text; semCaixa matters only here.
    return QString::compare(a.toString(), b.toString(), semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

bool Iguais(const QVariant& a, const QVariant& b) {
    // The marker is tested before anything else: Comparar would take it as text, and an unread
    // blob could then pass for an empty one.
    if (EhNaoLido(a) || EhNaoLido(b)) return EhNaoLido(a) && EhNaoLido(b);
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return Comparar(a, b, false) == 0;
}

// One ApplyUpdates run: its statements stay prepared, since most of a log's
// changes share a few texts. A run that gives up at the first refusal rolls
// everything back, so its rows need no savepoint each. Nested runs stack.
class TnGravacao;
thread_local TnGravacao* GravacaoAtiva = nullptr;

class TnGravacao {
public:
    // Becomes the thread's active run and remembers the one before. Runs must therefore end in
    // reverse order of their start, which local variables ensure.
    TnGravacao(TnDMConexao& c, bool protegida) : FConexao(&c), FProtegida(protegida), FAnterior(GravacaoAtiva) {
        GravacaoAtiva = this;
    }
    ~TnGravacao() { GravacaoAtiva = FAnterior; }
    TnGravacao(const TnGravacao&) = delete;
    TnGravacao& operator=(const TnGravacao&) = delete;

    // The active run on this connection, if any.
    static TnGravacao* Ativa(const TnDMConexao& c) {
        // Looks at the innermost run only: while a run on another connection is active, one
        // further out is not found and the caller uses a statement of its own.
        return GravacaoAtiva && GravacaoAtiva->FConexao == &c ? GravacaoAtiva : nullptr;
    }
    bool Protegida() const { return FProtegida; }
    // One query per SQL text. Updates that change the same columns of a table produce the same
    // text, so only their values differ from one execution to the next.
    TnFDQuery& Comando(const QString& sql) {
        auto& q = FPorTexto[sql];
        if (!q) {
            q = std::make_unique<TnFDQuery>(FConexao);
            q->SetSQL(sql);
        }
        return *q;
    }

private:
    TnDMConexao* FConexao;
    // True when a refused row may be followed by more work in the transaction, so that statements
    // run through ExecutarProtegido.
    bool FProtegida;
    TnGravacao* FAnterior;
    std::map<QString, std::unique_ptr<TnFDQuery>> FPorTexto;
};

// ValidarIdentificadores without its pattern for the common plain name,
// which it would hand back unchanged.
QString Identificador(const QString& nome) {
    // TAREFA_1 is returned as it is; an empty name, one starting with a digit or one with a dot
    // goes to the full check.
    bool simples = !nome.isEmpty() && !nome[0].isDigit();
    for (const QChar c : nome)
        simples &= (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                   (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
    return simples ? nome : ValidarIdentificadores(nome);
}

QString TextoPadrao(const QString& expressao) {
    QString t = expressao.trimmed();
    // Strips the quotes of an SQL literal and halves the doubled ones inside: 'it''s' becomes
    // it's. Text without both quotes is only trimmed.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))
        t = t.mid(1, t.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return t;
}

}  // namespace

TnClientDataSet::TnClientDataSet(QObject* owner) : QObject(owner) {}
TnClientDataSet::~TnClientDataSet() = default;

// ---------------------------------------------------------------- structure
TnField& TnClientDataSet::AdicionarCampo(const QString& nome, TnTipoDado tipo, int tamanho, int escala) {
    // Size means decimals in a fixed-point field and length in a text, hence the choice between
    // the two arguments.
    auto f = std::make_unique<TnField>(this, nome, tipo, tipo == ftFMTBcd ? escala : tamanho);
    return AdicionarCampo(std::move(f));
}

TnField& TnClientDataSet::AdicionarCampo(std::unique_ptr<TnField> campo) {
    if (FindField(campo->FieldName)) throw EnErro(QStringLiteral("Campo duplicado: %1").arg(campo->FieldName));
    campo->FIndex = FieldCount();
    FFields.push_back(std::move(campo));
    // A field's index is also its position in the rows' values, so rows already loaded get a null
    // at the end. An empty Originais stays empty, since that means no stored values are known.
    for (auto& l : FLinhas) {
        l.Valores.resize(FieldCount());
        if (!l.Originais.isEmpty()) l.Originais.resize(FieldCount());
    }
    return *FFields.back();
}

void TnClientDataSet::LimparCampos() {
    // Rows store their values by field position, so the fields may not be dropped while the set is
    // open.
    if (Active()) throw EnErro(QStringLiteral("O conjunto de dados está aberto"));
    FFields.clear();
    emit CamposMudaram();
}

void TnClientDataSet::RemoverCampo(const QString& nome) {
    if (Active()) throw EnErro(QStringLiteral("O conjunto de dados está aberto"));
    const TnField* f = FindField(nome);
    if (!f) return;
    const int i = f->Index();
    FFields.erase(FFields.begin() + i);
    // The fields after it move up one place, and so do their values.
    for (size_t j = static_cast<size_t>(i); j < FFields.size(); ++j) FFields[j]->FIndex = static_cast<int>(j);
    for (auto& l : FLinhas) {
        if (i < l.Valores.size()) l.Valores.remove(i);
        if (i < l.Originais.size()) l.Originais.remove(i);
    }
    emit CamposMudaram();
}

// Names match whatever their case. Returns nullptr when there is no such field, where FieldByName
// raises.
TnField* TnClientDataSet::FindField(const QString& nome) const {
    for (const auto& f : FFields)
        if (f->FieldName.compare(nome, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TnField& TnClientDataSet::FieldByName(const QString& nome) const {
    TnField* f = FindField(nome);
    if (!f) throw EnErro(QStringLiteral("Campo não encontrado: %1").arg(nome));
    return *f;
}

QStringList TnClientDataSet::FieldNames() const {
    QStringList r;
    for (const auto& f : FFields) r << f->FieldName;
    return r;
}

QStringList TnClientDataSet::Chaves() const { return KeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

// ---------------------------------------------------------------- opening
void TnClientDataSet::Open() {
    if (Active()) return;
    // Runs before the statement is built, so the handler can still set CommandText and Params.
    if (BeforeOpen) BeforeOpen(*this);
    QStringList semBlobs;
    bool temBlob = false;
    for (const auto& f : FFields) {
        if (f->Calculado()) continue;
        if (SobDemanda(*f)) temBlob = true;
        else semBlobs << f->FieldName;
    }
    TnFDQuery q(Conexao);
    // Unread blobs stay out of the select; BuscarBlob fetches one when it is first read. Without
    // defined fields temBlob stays false and the statement runs as written.
    q.SetSQL(temBlob ? nSelecionarColunas(CommandText, semBlobs) : CommandText);
    // Params may hold more names than the statement uses; the extra ones are passed over.
    for (auto it = Params.cbegin(); it != Params.cend(); ++it)
        if (q.ParamNames().contains(it.key().toUpper())) q.ParamByName(it.key(), it.value());
    auto origem = q.Open();   // rows of the statement, then converted into this set's fields
    FLinhas.clear();
    FLog.clear();
    // With no field defined, the columns create them. Close keeps the fields, so the next Open
    // finds them in place.
    if (FFields.empty())
        for (int i = 0; i < origem->FieldCount(); ++i) AdicionarCampo(origem->Fields(i).FieldName, origem->Fields(i).DataType());
    // Maps column to field, -1 for a column without one: fields CODIGO, NOME and columns NOME,
    // CODIGO, TOTAL give 1, 0, -1.
    QVector<int> mapa(origem->FieldCount(), -1);
    for (int i = 0; i < origem->FieldCount(); ++i)
        if (TnField* f = FindField(origem->Fields(i).FieldName)) mapa[i] = f->Index();
    // Columns in the fields' order (the usual case): the statement's rows are
    // taken over, and every value is converted where it lies.
    bool mesmaOrdem = true;
    // Also true when the statement has fewer columns than there are fields; the resize below fills
    // the missing ones with nulls.
    for (int i = 0; i < mapa.size(); ++i) mesmaOrdem &= mapa[i] == i;
    if (mesmaOrdem) {
        FLinhas = std::move(origem->FLinhas);
    } else {
        FLinhas.reserve(origem->FLinhas.size());
        for (const TnLinha& lo : std::as_const(origem->FLinhas)) {
            TnLinha l;
            l.Valores.resize(FieldCount());
            for (int i = 0; i < mapa.size(); ++i)
                if (mapa[i] >= 0) l.Valores[mapa[i]] = lo.Valores[i];
            FLinhas.append(std::move(l));
        }
    }
    QVector<int> lidos;   // fields fed by a column, each once
    for (const int c : mapa)
        if (c >= 0 && !lidos.contains(c) && FFields[static_cast<size_t>(c)]->DataType() != ftUnknown) lidos << c;
    for (TnLinha& l : FLinhas) {
        // New ids on each opening: a bookmark taken before a Close or Refresh does not carry over.
        l.Id = FProximoId++;
        l.Valores.resize(FieldCount());
        for (const int c : std::as_const(lidos)) {
            QVariant& v = l.Valores[c];
            try {
                v = FFields[static_cast<size_t>(c)]->Converter(v);
            } catch (const EnField&) {
                // kept as read
            }
        }
        // The marker goes in before Originais is copied, so both sides hold it and an update sees
        // the blob as unchanged.
        if (temBlob)
            for (const auto& f : FFields)
                if (SobDemanda(*f)) l.Valores[f->Index()] = NaoLido;
        CalcularCampos(l.Valores);
        l.Originais = l.Valores;
    }
    FState = dsBrowse;
    Reconstruir(0);
    First();
    if (AfterOpen) AfterOpen(*this);
    emit EstadoMudou();
}

// Appends the query's remaining rows with the values as the driver gives them, neither converted
// nor calculated. Originais stays empty, and the code that needs stored values then falls back on
// Valores.
void TnClientDataSet::CarregarDe(QSqlQuery& consulta) {
    const QSqlRecord rec = consulta.record();
    if (FFields.empty())
        for (int i = 0; i < rec.count(); ++i) AdicionarCampo(rec.fieldName(i).toUpper(), TipoDoCampo(rec.field(i)));
    QVector<int> mapa(rec.count(), -1);
    for (int i = 0; i < rec.count(); ++i)
        if (TnField* f = FindField(rec.fieldName(i))) mapa[i] = f->Index();
    while (consulta.next()) {
        TnLinha l;
        l.Id = FProximoId++;
        l.Valores.resize(FieldCount());
        for (int i = 0; i < rec.count(); ++i)
            if (mapa[i] >= 0) l.Valores[mapa[i]] = consulta.value(i);
        FLinhas.append(std::move(l));
    }
    FState = dsBrowse;
    Reconstruir(0);
    First();
}

// Adds a row that counts as stored: Originais equals Valores and nothing is logged. Missing values
// become nulls. The row is not visible until the caller runs Reconstruir.
void TnClientDataSet::AcrescentarGravada(const QVector<QVariant>& valores) {
    TnLinha l;
    l.Id = FProximoId++;
    l.Valores = valores;
    l.Valores.resize(FieldCount());
    CalcularCampos(l.Valores);
    l.Originais = l.Valores;
    FLinhas.append(std::move(l));
    if (FState == dsInactive) FState = dsBrowse;
}

void TnClientDataSet::AppendRow(const QVector<QVariant>& valores) {
    AcrescentarGravada(valores);
    // Passing the new id puts the cursor on the new row, if the filter accepts it.
    Reconstruir(FLinhas.last().Id);
}

void TnClientDataSet::AppendRows(const QVector<QVector<QVariant>>& linhas) {
    FLinhas.reserve(FLinhas.size() + linhas.size());
    for (const QVector<QVariant>& valores : linhas) AcrescentarGravada(valores);
    // Opens the set for an empty list too, when the loop had no row to do it.
    if (FState == dsInactive) FState = dsBrowse;
    Reconstruir(0);
    First();
}

// Drops a pending edit and the unapplied log without writing them. Fields, Params and the index
// stay for the next Open.
void TnClientDataSet::Close() {
    if (!Active()) return;
    if (BeforeClose) BeforeClose(*this);
    FLinhas.clear();
    FVisiveis.clear();
    FLog.clear();
    FBuffer.clear();
    FCursor = -1;
    FEof = FBof = true;
    FState = dsInactive;
    FModificado = false;
    if (AfterClose) AfterClose(*this);
    emit EstadoMudou();
    Notificar();
}

void TnClientDataSet::Refresh() {
    // Posts a pending edit first, since Close would discard it.
    CheckBrowseMode();
    QVariantList chave;
    const QStringList chaves = Chaves();
    // The key is saved by value, because ids and positions change when the rows are read again.
    if (!IsEmpty())
        for (const QString& c : chaves) chave << FieldByName(c).Value();
    const int cursor = FCursor;
    auto fechar = BeforeClose, depoisFechar = AfterClose, abrir = BeforeOpen, depoisAbrir = AfterOpen;
    BeforeClose = AfterClose = BeforeOpen = AfterOpen = nullptr;   // a refresh is not a reopening
    try {
        Close();
        Open();
    } catch (...) {
        // The handlers come back on this path too; otherwise a failed refresh would leave the set
        // without them.
        BeforeClose = fechar, AfterClose = depoisFechar, BeforeOpen = abrir, AfterOpen = depoisAbrir;
        throw;
    }
    BeforeClose = fechar, AfterClose = depoisFechar, BeforeOpen = abrir, AfterOpen = depoisAbrir;
    // If the row is gone, the cursor takes its former position or the last row: from cursor 4 with
    // 3 rows left, SetRecNo(3). Without key fields it stays on the first row.
    if (!chave.isEmpty() && !Locate(KeyFields, chave)) SetRecNo(std::min(cursor + 1, RecordCount()));
    if (AfterRefresh) AfterRefresh(*this);
}

// Opens the set without running a statement: no rows, and the fields defined beforehand.
void TnClientDataSet::CreateDataSet() {
    Close();
    FState = dsBrowse;
    Reconstruir(0);
    First();
    if (AfterOpen) AfterOpen(*this);
    emit EstadoMudou();
}

void TnClientDataSet::EmptyDataSet() {
    CheckBrowseMode();
    // Empties only the memory: the log goes too, so nothing is deleted from the table later.
    FLinhas.clear();
    FLog.clear();
    Reconstruir(0);
}

// ---------------------------------------------------------------- rows and cursor
TnClientDataSet::TnLinha* TnClientDataSet::LinhaAtual() {
    // Two steps: FCursor is a position in FVisiveis, which holds positions in FLinhas. The pointer
    // is good until FLinhas changes.
    return FCursor >= 0 && FCursor < FVisiveis.size() ? &FLinhas[FVisiveis[FCursor]] : nullptr;
}

const TnClientDataSet::TnLinha* TnClientDataSet::LinhaAtual() const {
    return FCursor >= 0 && FCursor < FVisiveis.size() ? &FLinhas[FVisiveis[FCursor]] : nullptr;
}

const QVariant& TnClientDataSet::ValorAtual(int campo) const {
    static const QVariant nulo;
    // A row being calculated or filtered comes first, so that event handlers read that row and not
    // the one under the cursor.
    if (FCalculando) return (*FCalculando)[campo];
    const TnLinha* l = LinhaAtual();
    auto* eu = const_cast<TnClientDataSet*>(this);
    if (FState == dsEdit || FState == dsInsert) {
        // The fetched blob is kept in the buffer, so reading it again during the edit costs no
        // query. It is searched by the row's stored key, even if the key is being edited.
        if (EhNaoLido(FBuffer[campo]) && l) eu->FBuffer[campo] = BuscarBlob(*l, *FFields[static_cast<size_t>(campo)]);
        return FBuffer[campo];
    }
    if (!l) return nulo;
    if (EhNaoLido(l->Valores[campo])) {
        // Read once: the value becomes the row's, as if it came with it.
        const QVariant v = BuscarBlob(*l, *FFields[static_cast<size_t>(campo)]);
        auto& linha = eu->FLinhas[FVisiveis[FCursor]];
        linha.Valores[campo] = v;
        // Originais must get the value too; with the marker left there, a later update would take
        // the blob as changed and write it back.
        if (!linha.Originais.isEmpty() && EhNaoLido(linha.Originais[campo])) linha.Originais[campo] = v;
    }
    return l->Valores[campo];
}

bool TnClientDataSet::SobDemanda(const TnField& f) const {
    // A table and a key are required, as BuscarBlob finds the row by them.
    return BlobsSobDemanda && !f.Calculado() && (f.DataType() == ftMemo || f.DataType() == ftBlob) &&
           !TableName.isEmpty() && !KeyFields.isEmpty();
}

QVariant TnClientDataSet::BuscarBlob(const TnLinha& linha, const TnField& f) const {
    // The stored key is used, since the table still has the row under it when the key was changed
    // in memory.
    const QVector<QVariant>& base = linha.Originais.isEmpty() ? linha.Valores : linha.Originais;
    QStringList condicao;
    QVariantList valores;
    for (const QString& c : Chaves()) {
        const TnField& k = FieldByName(c);
        condicao << QStringLiteral("%1 = :K%2").arg(ValidarIdentificadores(c)).arg(valores.size());
        valores << base[k.Index()];
    }
    auto ds = ExecutarSQL(QStringLiteral("select %1 from %2 where %3")
                              .arg(ValidarIdentificadores(f.FieldName), ValidarIdentificadores(TableName),
                                   condicao.join(QStringLiteral(" and "))),
                          valores, true, false, -1, {}, Conexao);
    // A row no longer in the table gives a null, not an error.
    return ds->IsEmpty() ? QVariant() : f.Converter(ds->Fields(0).Value());
}

void TnClientDataSet::DefinirValor(TnField& f, const QVariant& v) {
    // Calculated fields are written straight into the row being computed. The cast is sound
    // because CalcularCampos hands over a vector it may modify; during a filter event the state
    // differs, so this branch is not taken.
    if (FState == dsCalcFields && FCalculando && f.Calculado()) {
        const_cast<QVector<QVariant>&>(*FCalculando)[f.Index()] = v;
        return;
    }
    if (FState != dsEdit && FState != dsInsert)
        throw EnErro(QStringLiteral("O registro não está em edição (campo %1)").arg(f.FieldName));
    // Stored before the events run, so a handler that reads the field gets the new value. A
    // handler may set other fields, which comes back through here.
    FBuffer[f.Index()] = v;
    FModificado = true;
    if (f.OnValidate) f.OnValidate(f);
    if (f.OnChange) f.OnChange(f);
    if (!ControlsDisabled()) emit RegistroMudou();
}

// recNo counts from 1 and must lie within RecordCount. Gives the row's own values, not those of a
// pending edit.
QVariant TnClientDataSet::ValorLinha(int recNo, int campo) const {
    return FLinhas[FVisiveis[recNo - 1]].Valores[campo];
}

int TnClientDataSet::IndiceLinha(qint64 id) const {
    for (int i = 0; i < FLinhas.size(); ++i)
        if (FLinhas[i].Id == id) return i;
    return -1;
}

// The filter text and OnFilterRecord must both accept the row; the event is not asked once the
// text has refused it.
bool TnClientDataSet::Aceita(const TnLinha& l) const {
    if (!FFiltrado) return true;
    if (FFiltro && !FFiltro->Vazia()) {
        const bool ok = FFiltro->Avaliar([&](const QString& nome) -> QVariant {
            return l.Valores[FieldByName(nome).Index()];
        });
        if (!ok) return false;
    }
    if (OnFilterRecord) {
        bool aceito = true;
        auto* eu = const_cast<TnClientDataSet*>(this);
        // Points field reads at the tested row while the handler runs. It has to be reset even
        // when the handler raises, or later reads would go to this row.
        eu->FCalculando = &l.Valores;
        try {
            eu->OnFilterRecord(*eu, aceito);
        } catch (...) {
            eu->FCalculando = nullptr;
            throw;
        }
        eu->FCalculando = nullptr;
        return aceito;
    }
    return true;
}

// Recomputes which rows show and in what order, then places the cursor: on the row manterId when
// it is still visible, otherwise near its former position. 0 keeps no particular row. To be called
// after any change to rows, filter or index.
void TnClientDataSet::Reconstruir(qint64 manterId) {
    FVisiveis.clear();
    FVisiveis.reserve(FLinhas.size());
    for (int i = 0; i < FLinhas.size(); ++i)
        if (!FFiltrado || Aceita(FLinhas[i])) FVisiveis.append(i);
    if (!FIndexCampos.isEmpty()) {
        struct Chave {
            int Campo;
            bool Desc;
            bool SemCaixa;
        };
        QVector<Chave> chaves;
        // The definition is found again by its field list. Without one, the listed fields sort
        // ascending and with case.
        const TnIndexDef* def = nullptr;
        for (const auto& d : Indexs)
            if (d.Fields.compare(FIndexCampos, Qt::CaseInsensitive) == 0) def = &d;
        const QStringList desc = def ? def->DescFields.split(QLatin1Char(';'), Qt::SkipEmptyParts) : QStringList();
        for (const QString& n : FIndexCampos.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            chaves.append({FieldByName(n.trimmed()).Index(), desc.contains(n.trimmed(), Qt::CaseInsensitive),
                           def && def->CaseInsensitive});
        const auto antes = [&](int a, int b) {
            // The first key that differs decides. Rows equal in all keys return false, which the
            // sort requires, and keep their load order.
            for (const Chave& c : chaves) {
                const int r = Comparar(FLinhas[a].Valores[c.Campo], FLinhas[b].Valores[c.Campo], c.SemCaixa);
                if (r != 0) return c.Desc ? r > 0 : r < 0;
            }
            return false;
        };
        // Rows usually come from the database in the index's order already:
        // one pass tells, instead of a sort.
        if (!std::is_sorted(FVisiveis.begin(), FVisiveis.end(), antes))
            std::stable_sort(FVisiveis.begin(), FVisiveis.end(), antes);
    }
    int cursor = -1;
    if (manterId) {
        const int linha = IndiceLinha(manterId);
        cursor = static_cast<int>(FVisiveis.indexOf(linha));
    }
    // Clamps the former position to the new list: cursor 7 with 5 rows left becomes 4. An empty
    // list gives -1.
    if (cursor < 0) cursor = std::min(std::max(FCursor, 0), static_cast<int>(FVisiveis.size()) - 1);
    FCursor = FVisiveis.isEmpty() ? -1 : cursor;
    FEof = FBof = FVisiveis.isEmpty();
    Notificar();
}

// Moves without checking the range or the state; callers pass a valid position, or -1 for an empty
// set, after CheckBrowseMode.
void TnClientDataSet::IrPara(int cursor) {
    if (BeforeScroll) BeforeScroll(*this);
    FCursor = cursor;
    if (AfterScroll) AfterScroll(*this);
    if (!ControlsDisabled()) emit RegistroMudou();
}

void TnClientDataSet::SetRecNo(int recNo) {
    // A number outside 1 to RecordCount is ignored, without posting the edit.
    if (recNo < 1 || recNo > RecordCount()) return;
    CheckBrowseMode();
    FEof = FBof = false;
    IrPara(recNo - 1);
}

void TnClientDataSet::First() {
    CheckBrowseMode();
    FBof = true;
    FEof = IsEmpty();
    IrPara(IsEmpty() ? -1 : 0);
}

void TnClientDataSet::Last() {
    CheckBrowseMode();
    // On a set with rows, Eof is not true yet on the last one; it takes one more Next.
    FEof = IsEmpty();
    FBof = IsEmpty();
    IrPara(RecordCount() - 1);
}

void TnClientDataSet::Next() {
    CheckBrowseMode();
    FBof = false;
    // On the last row the cursor stays and only Eof changes. With 3 rows, the third Next after
    // First ends the loop, each row having been seen once.
    if (FCursor + 1 < RecordCount()) IrPara(FCursor + 1);
    else FEof = true;
}

void TnClientDataSet::Prior() {
    CheckBrowseMode();
    FEof = false;
    if (FCursor > 0) IrPara(FCursor - 1);
    else FBof = true;
}

TnClientDataSet::TBookmark TnClientDataSet::GetBookmark() const {
    const TnLinha* l = LinhaAtual();
    // The row's id serves as bookmark, so it survives a new order or filter; 0 means no current
    // row.
    return l ? l->Id : 0;
}

bool TnClientDataSet::BookmarkValid(TBookmark b) const {
    const int i = IndiceLinha(b);
    return i >= 0 && FVisiveis.contains(i);
}

void TnClientDataSet::GotoBookmark(TBookmark b) {
    const int i = IndiceLinha(b);
    const auto pos = FVisiveis.indexOf(i);
    // A row that exists but is filtered out is refused as well, as the cursor can only stand on
    // visible rows.
    if (i < 0 || pos < 0) throw EnErro(QStringLiteral("Registro não encontrado"));
    SetRecNo(static_cast<int>(pos) + 1);
}

// Searches the visible rows from the first and moves to the first match; without one the cursor
// stays where it was. parcial and semCaixa affect text fields only.
bool TnClientDataSet::Locate(const QString& campos, const QVariantList& valores, bool semCaixa, bool parcial) {
    CheckBrowseMode();
    QVector<TnField*> fs;
    for (const QString& n : campos.split(QLatin1Char(';'), Qt::SkipEmptyParts)) fs << &FieldByName(n.trimmed());
    if (fs.size() != valores.size()) throw EnErro(QStringLiteral("Locate: número de valores diferente do de campos"));
    QVector<QVariant> procurados;
    for (int i = 0; i < fs.size(); ++i) {
        try {
            // Converted once to the field's type, so the text "12" finds the integer 12 and the
            // rows are compared without conversion.
            procurados << fs[i]->Converter(valores[i]);
        } catch (const EnField&) {
            return false;   // a value that cannot be of the field matches no row
        }
    }
    for (int r = 0; r < FVisiveis.size(); ++r) {
        const TnLinha& l = FLinhas[FVisiveis[r]];
        bool ok = true;
        for (int i = 0; i < fs.size() && ok; ++i) {
            const QVariant& v = l.Valores[fs[i]->Index()];
            // A partial search accepts a text that begins with the value; a null value is left to
            // the comparisons below.
            if (parcial && !procurados[i].isNull() && TipoTexto(fs[i]->DataType()))
                ok = v.toString().startsWith(procurados[i].toString(), semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
            else if (semCaixa && TipoTexto(fs[i]->DataType()))
                ok = !v.isNull() && v.toString().compare(procurados[i].toString(), Qt::CaseInsensitive) == 0;
            else
                ok = Iguais(v, procurados[i]);
        }
        if (ok) {
            FEof = FBof = false;
            IrPara(r);
            return true;
        }
    }
    return false;
}

bool TnClientDataSet::FindKey(const QVariantList& valores) {
    const QString campos = FIndexCampos.isEmpty() ? KeyFields : FIndexCampos;
    QStringList lista = campos.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Fewer values than fields search by the leading ones: with the index "EMPRESA;CODIGO", one
    // value looks for EMPRESA alone.
    return Locate(lista.mid(0, valores.size()).join(QLatin1Char(';')), valores);
}

// ---------------------------------------------------------------- order and filter
void TnClientDataSet::SetIndexName(const QString& nome) {
    for (const auto& d : Indexs)
        if (d.Name.compare(nome, Qt::CaseInsensitive) == 0) {
            SetIndexFieldNames(d.Fields);
            return;
        }
    throw EnErro(QStringLiteral("Índice não encontrado: %1").arg(nome));
}

void TnClientDataSet::SetIndexFieldNames(const QString& campos) {
    CheckBrowseMode();
    FIndexCampos = campos;
    // The cursor stays on the same row, at its new position.
    Reconstruir(GetBookmark());
}

void TnClientDataSet::SetFilter(const QString& texto) {
    auto novo = std::make_unique<TnExpressaoFiltro>(texto);
    // Parsing and name checks come before anything is replaced, so a wrong filter raises and
    // leaves the former one in force.
    for (const QString& c : novo->Campos()) FieldByName(c);   // every name must be a field
    CheckBrowseMode();
    FFiltro = std::move(novo);
    FFiltroTexto = texto;
    if (FFiltrado) Reconstruir(GetBookmark());
}

void TnClientDataSet::SetFiltered(bool ligado) {
    CheckBrowseMode();
    FFiltrado = ligado;
    Reconstruir(GetBookmark());
    // Switching the filter on or off ends on the first row, although Reconstruir had kept the
    // current one.
    if (!IsEmpty()) First();
}

// ---------------------------------------------------------------- editing
QVector<QVariant>& TnClientDataSet::Buffer() { return FBuffer; }

// Raises when the pending row is refused, and the caller's move or change then does not happen.
void TnClientDataSet::CheckBrowseMode() {
    if (FState == dsEdit || FState == dsInsert) Post();
}

void TnClientDataSet::PreencherPadroes() {
    for (const auto& f : FFields) {
        if (!f->DefaultExpression.isEmpty()) {
            // A default that cannot be read as the field's type leaves the field null instead of
            // blocking the new row.
            try {
                FBuffer[f->Index()] = f->Converter(TextoPadrao(f->DefaultExpression));
            } catch (const EnField&) {
            }
        }
        if (f->Definicao.AutoIncrementar && TipoInteiro(f->DataType())) {
            // Starts from the rows in memory, as some may not be in the table yet. With codes 7
            // and 12 here the next is 13; if the table's next code is 20, 20 is taken.
            qint64 proximo = 1;
            for (const TnLinha& l : FLinhas)
                if (!l.Valores[f->Index()].isNull()) proximo = std::max(proximo, l.Valores[f->Index()].toLongLong() + 1);
            if (!TableName.isEmpty())
                proximo = std::max(proximo, nDMSQLDataSet.PegarProximoCodigo(TableName, f->FieldName, {}, 0, 1, Conexao));
            FBuffer[f->Index()] = f->Converter(proximo);
        }
    }
}

void TnClientDataSet::Append() {
    if (!Active()) throw EnErro(QStringLiteral("O conjunto de dados não está aberto"));
    CheckBrowseMode();
    if (BeforeInsert) BeforeInsert(*this);
    // The new row lives in the buffer alone and the cursor does not move, so Cancel shows the
    // former row again.
    FBuffer = QVector<QVariant>(FieldCount());
    FAntesEdicao.clear();
    PreencherPadroes();
    // The defaults went straight into the buffer, without validate or change events. OnNewRecord
    // needs the insert state to set fields, and what it sets marks the row as modified.
    FState = dsInsert;
    FModificado = false;
    if (OnNewRecord) OnNewRecord(*this);
    emit EstadoMudou();
    if (AfterInsert) AfterInsert(*this);
}

void TnClientDataSet::Edit() {
    if (FState == dsEdit || FState == dsInsert) return;
    const TnLinha* l = LinhaAtual();
    if (!l) throw EnErro(QStringLiteral("Não há registro para alterar"));
    if (BeforeEdit) BeforeEdit(*this);
    // Edits go to this copy; the row in FLinhas stays as it was until Post succeeds.
    FBuffer = l->Valores;
    FAntesEdicao = l->Valores;
    FState = dsEdit;
    FModificado = false;
    emit EstadoMudou();
    if (AfterEdit) AfterEdit(*this);
}

// Checks the buffer and raises EnField at the first field that breaks a rule, in field order.
// Calculated fields are skipped, and a null passes all rules but Required.
void TnClientDataSet::ValidarCampos() const {
    for (const auto& f : FFields) {
        if (f->Calculado()) continue;
        const QVariant& v = FBuffer[f->Index()];
        const QString nome = f->Label();
        // A text of blanks counts as empty.
        if (f->Required && (v.isNull() || (TipoTexto(f->DataType()) && v.toString().trimmed().isEmpty())))
            throw EnField(f->FieldName, QStringLiteral("O campo \"%1\" é obrigatório.").arg(nome));
        if (v.isNull()) continue;
        if (f->DataType() == ftString && f->Size > 0 && v.toString().size() > f->Size)
            throw EnField(f->FieldName, QStringLiteral("O campo \"%1\" aceita no máximo %2 caracteres.").arg(nome).arg(f->Size));
        auto foraDaFaixa = [&](const QVariant& limite, bool minimo) {
            if (!limite.isValid() || limite.isNull()) return false;
            // The limit is converted to the field's type first, so that a limit given as the text
            // "10" is compared as a number.
            const int c = Comparar(v, f->Converter(limite), false);
            return minimo ? c < 0 : c > 0;
        };
        if (foraDaFaixa(f->MinValue, true) || foraDaFaixa(f->MaxValue, false))
            throw EnField(f->FieldName, f->ConstraintErrorMessage.isEmpty()
                                            ? QStringLiteral("Valor fora da faixa permitida para \"%1\".").arg(nome)
                                            : f->ConstraintErrorMessage);
        // The value is held wider than the column: 40000 fits the variant but not 16 bits.
        if (f->DataType() == ftSmallint && (v.toLongLong() < -32768 || v.toLongLong() > 32767))
            throw EnField(f->FieldName, QStringLiteral("Valor fora da faixa permitida para \"%1\".").arg(nome));
        if (f->DataType() == ftFMTBcd) {
            const TnDecimal d = TnDecimal::DeVariant(v);
            // Precision counts all digits, Size the decimals. With 5 and 2, three integer digits
            // remain and limite is 1000: 999.99 passes, 1000 is refused, and 12.345 fails the test
            // on decimals below.
            const int digitosInteiros = f->Precision - f->Size;
            if (RoundValor(d, f->Size) != d)
                throw EnField(f->FieldName, QStringLiteral("O campo \"%1\" aceita no máximo %2 casas decimais.").arg(nome).arg(f->Size));
            // Past 18 digits the decimal product raises, as it always did.
            TnDecimal limite = 1;
            if (digitosInteiros < TnDecimal::DigitosMaximos) {
                qint64 potencia = 1;
                for (int i = 0; i < digitosInteiros; ++i) potencia *= 10;
                limite = potencia;
            } else {
                for (int i = 0; i < digitosInteiros; ++i) limite = limite * 10;
            }
            if (d >= limite || d <= -limite)
                throw EnField(f->FieldName, QStringLiteral("O campo \"%1\" aceita no máximo %2 dígitos inteiros.").arg(nome).arg(digitosInteiros));
        }
    }
}

void TnClientDataSet::Post() {
    if (FState != dsEdit && FState != dsInsert) return;
    // Without AutoApply or a table, the change stays in memory and goes to the log when logging is
    // on.
    const bool gravaAgora = AutoApply && !TableName.isEmpty();
    // A transaction that BeforePost opens holds its statements and this row's
    // write together: committed with the write, undone whole when either fails.
    TnDMConexao* conexao = gravaAgora ? (Conexao ? Conexao : nDMConexao) : nullptr;
    // Noted before BeforePost runs: a transaction already open belongs to the caller, and this
    // method neither commits it nor rolls it back.
    const bool livre = conexao && !conexao->InTransaction();
    const bool inserindo = FState == dsInsert;
    TnLinha* atual = inserindo ? nullptr : LinhaAtual();
    TnDelta d{};
    try {
        // BeforePost fills automatic values and runs the class's checks first.
        if (BeforePost) BeforePost(*this);
        // After BeforePost, so that values it fills in count for the required fields.
        ValidarCampos();
        // Key fields of a stored row are compared with Originais, not with the row's current
        // values, so a key set back to its stored value is accepted.
        if (!inserindo && !PodeAlterarChave && !atual->Originais.isEmpty())
            for (const QString& c : Chaves()) {
                const TnField& f = FieldByName(c);
                if (!Iguais(FBuffer[f.Index()], atual->Originais[f.Index()]))
                    throw EnField(f.FieldName, QStringLiteral("O campo \"%1\" não pode ser alterado.").arg(f.Label()));
            }
        // Calculated last, from the values that passed, so that the row and its logged change
        // agree.
        CalcularCampos(FBuffer);
        // The id of a new row is only looked up here and taken below, once the write has
        // succeeded. Originais is empty for an insert, as there is no stored row to find.
        d = {inserindo ? ukInsert : ukModify, inserindo ? FProximoId : atual->Id,
             inserindo ? QVector<QVariant>() : atual->Originais, FBuffer};
        if (gravaAgora) GravarLinha(d);   // refused: the row stays in edit
        if (livre && conexao->InTransaction()) conexao->Commit();
    } catch (...) {
        if (livre && conexao->InTransaction()) conexao->RollBack();
        throw;
    }
    // A row marked unchanged has no change in the log (new rows have new ids).
    const bool foraDoLog = inserindo || atual->Situacao == TnLinha::Inalterada;
    qint64 id;
    if (inserindo) {
        TnLinha l;
        l.Id = id = FProximoId++;
        l.Valores = FBuffer;
        l.Situacao = TnLinha::Inserida;
        FLinhas.append(std::move(l));
        // Taken after the append, which may move the rows in memory.
        atual = &FLinhas.last();
    } else {
        id = atual->Id;
        atual->Valores = FBuffer;
        if (atual->Situacao == TnLinha::Inalterada) atual->Situacao = TnLinha::Alterada;
    }
    if (gravaAgora || !nLogChanges || TableName.isEmpty()) {
        // The row now counts as stored, so later edits are compared with these values.
        atual->Originais = atual->Valores;
        // A change logged before keeps the row marked, so its next post still finds it.
        const bool noLog = std::any_of(FLog.cbegin(), FLog.cend(), [id](const TnDelta& e) { return e.Id == id; });
        atual->Situacao = noLog ? TnLinha::Alterada : TnLinha::Inalterada;
    } else if (foraDoLog) {
        FLog.append(std::move(d));   // nothing for Registrar to fold into
    } else {
        // The row may have an earlier change in the log, with which this one has to be combined.
        Registrar(std::move(d));
    }
    FState = dsBrowse;
    FModificado = false;
    FBuffer.clear();
    if (!inserindo && !FFiltrado && FIndexCampos.isEmpty() && FVisiveis.size() == FLinhas.size()) {
        // Unfiltered and in load order: the edited row keeps its place, so
        // rebuilding the visible rows would give the same list and cursor.
        FEof = FBof = false;
        Notificar();
    } else {
        Reconstruir(id);
    }
    if (LinhaAtual() == nullptr || LinhaAtual()->Id != id) FEof = FBof = IsEmpty();   // filtered out
    emit EstadoMudou();
    if (AfterPost) AfterPost(*this);
}

void TnClientDataSet::Cancel() {
    if (FState != dsEdit && FState != dsInsert) return;
    if (BeforeCancel) BeforeCancel(*this);
    // Dropping the buffer is enough to undo the edit: the row itself was not touched.
    FState = dsBrowse;
    FBuffer.clear();
    FModificado = false;
    emit EstadoMudou();
    if (!ControlsDisabled()) emit RegistroMudou();
    if (AfterCancel) AfterCancel(*this);
}

void TnClientDataSet::Delete() {
    // A row still being inserted is not in FLinhas; cancelling is all there is to delete.
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (FState == dsEdit) Cancel();
    if (!LinhaAtual()) throw EnErro(QStringLiteral("Não há registro para excluir"));
    const bool gravaAgora = AutoApply && !TableName.isEmpty();
    // As with a post: a transaction that BeforeDelete opens ends with the delete.
    TnDMConexao* conexao = gravaAgora ? (Conexao ? Conexao : nDMConexao) : nullptr;
    // Same rule as in Post: only a transaction opened after this point is committed or rolled back
    // here.
    const bool livre = conexao && !conexao->InTransaction();
    TnDelta d{};
    try {
        if (BeforeDelete) BeforeDelete(*this);
        // Read after BeforeDelete, whose handler may have moved the cursor or changed the row.
        const TnLinha* l = LinhaAtual();
        // The stored values are kept: they give the key for the statement and the row that
        // CancelUpdates puts back.
        d = {ukDelete, l->Id, l->Originais.isEmpty() ? l->Valores : l->Originais, {}};
        if (gravaAgora) GravarLinha(d);
        if (livre && conexao->InTransaction()) conexao->Commit();
    } catch (...) {
        if (livre && conexao->InTransaction()) conexao->RollBack();
        throw;
    }
    if (!gravaAgora && nLogChanges && !TableName.isEmpty()) Registrar(d);
    const int cursor = FCursor;
    FLinhas.removeAt(FVisiveis[FCursor]);
    Reconstruir(0);
    // The cursor keeps its position and so lands on the following row; after deleting the last of
    // 5, cursor 4 becomes 3.
    FCursor = std::min(cursor, RecordCount() - 1);
    FEof = FBof = IsEmpty();
    if (AfterDelete) AfterDelete(*this);
    if (!ControlsDisabled()) emit RegistroMudou();
}

void TnClientDataSet::CalcularCampos(QVector<QVariant>& valores) {
    // Without a handler or a calculated field the row is left alone, sparing the event for each
    // row loaded.
    if (!OnCalcFields) return;
    bool temCalculado = false;
    for (const auto& f : FFields) temCalculado |= f->Calculado();
    if (!temCalculado) return;
    // The former state must come back on both ways out: this runs while opening, while adding rows
    // and in the middle of a Post.
    const TnDataSetState antes = FState;
    FState = dsCalcFields;
    // From here until it is reset, fields read and write this vector instead of the current row.
    FCalculando = &valores;
    try {
        OnCalcFields(*this);
    } catch (...) {
        FCalculando = nullptr;
        FState = antes;
        throw;
    }
    FCalculando = nullptr;
    FState = antes;
}

// ---------------------------------------------------------------- change log
void TnClientDataSet::Registrar(TnDelta d) {
    // Looks for the row's latest change from the end, to keep one entry per row. An insert then an
    // edit stays one insert with the last values; an insert then a delete leaves nothing.
    for (int i = FLog.size() - 1; i >= 0; --i) {
        if (FLog[i].Id != d.Id) continue;
        if (FLog[i].Tipo == ukInsert) {
            // A row never stored: its later changes fold into the insert.
            if (d.Tipo == ukDelete) FLog.removeAt(i);
            else FLog[i].Valores = d.Valores;
            return;
        }
        // The new change takes over the first one's Originais, since the table still holds those.
        // Price 10 changed to 12, then to 15, becomes one update from 10 to 15.
        if (FLog[i].Tipo == ukModify) {
            d.Originais = FLog[i].Originais;
            FLog.removeAt(i);
            break;
        }
    }
    FLog.append(std::move(d));
}

int TnClientDataSet::ChangeCount() const { return static_cast<int>(FLog.size()); }

// Builds and runs the statement for one change, raising when it is refused or finds no row. Starts
// no transaction of its own.
void TnClientDataSet::GravarDelta(const TnDelta& d) {
    if (TableName.isEmpty()) throw EnErro(QStringLiteral("O conjunto de dados não tem tabela para gravar"));
    const QString tabela = Identificador(TableName);
    QStringList chaves = Chaves();
    // Without a key the where clause would be empty and nothing would limit the statement to one
    // row.
    if (chaves.isEmpty() && d.Tipo != ukInsert)
        throw EnErro(QStringLiteral("A tabela %1 não tem chave para gravar as alterações").arg(TableName));
    QStringList colunas, condicao;
    QVariantList valores, valoresCondicao;
    auto gravavel = [](const TnField& f) { return !f.Calculado(); };
    for (const auto& f : FFields) {
        if (!gravavel(*f)) continue;
        // An update sends only the columns that changed; an unread blob equals itself and is left
        // out. An insert sends all stored fields, nulls included.
        if (d.Tipo == ukModify && !d.Originais.isEmpty() && Iguais(d.Originais[f->Index()], d.Valores[f->Index()]) &&
            d.Originais[f->Index()].isNull() == d.Valores[f->Index()].isNull())
            continue;
        if (d.Tipo == ukDelete) break;
        colunas << Identificador(f->FieldName);
        valores << d.Valores[f->Index()];
    }
    // The row is searched under its stored key, so an update that changes the key still finds it.
    const QVector<QVariant>& base = d.Originais.isEmpty() ? d.Valores : d.Originais;
    for (const QString& c : d.Tipo == ukInsert ? QStringList() : chaves) {
        const TnField& f = FieldByName(c);
        const QVariant v = base[f.Index()];
        // A null key needs "is null", as "= null" matches no row in SQL. It binds no value, so the
        // numbering counts bound values: keys 5, null, 8 give :K0, is null, :K1.
        condicao << Identificador(c) + (v.isNull() ? QStringLiteral(" is null")
                                                   : QStringLiteral(" = :K") + QString::number(valoresCondicao.size()));
        if (!v.isNull()) valoresCondicao << v;
    }
    QString sql;
    switch (d.Tipo) {
    case ukInsert: {
        QStringList marcas;
        for (int i = 0; i < colunas.size(); ++i) marcas << QStringLiteral(":V") + QString::number(i);
        sql = QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, colunas.join(QStringLiteral(", ")),
                                                                      marcas.join(QStringLiteral(", ")));
        break;
    }
    case ukModify: {
        // No column differs, so there is nothing to write and no statement runs.
        if (colunas.isEmpty()) return;
        QStringList sets;
        for (int i = 0; i < colunas.size(); ++i) sets << colunas[i] + QStringLiteral(" = :V") + QString::number(i);
        sql = QStringLiteral("update %1 set %2 where ").arg(tabela, sets.join(QStringLiteral(", ")));
        break;
    }
    case ukDelete: sql = QStringLiteral("delete from %1 where ").arg(tabela); break;
    }
    if (d.Tipo != ukInsert) sql += condicao.join(QStringLiteral(" and "));
    TnDMConexao& c = Conexao ? *Conexao : *nDMConexao;
    TnGravacao* gravacao = TnGravacao::Ativa(c);
    std::optional<TnFDQuery> avulso;
    // Inside ApplyUpdates the prepared statement is shared; a single post or delete uses a query
    // that lives for this call.
    TnFDQuery* q = gravacao ? &gravacao->Comando(sql) : &avulso.emplace(Conexao);
    if (!gravacao) q->SetSQL(sql);
    // In the order of the placeholders in the text: the :V values of the set list first, then the
    // :K values of the condition.
    q->SetValores(valores + valoresCondicao);
    // In a run that ends at the first refusal the statement goes out directly; elsewhere work may
    // follow a refusal in the same transaction, and the call is protected.
    if (gravacao && !gravacao->Protegida()) q->ExecSQL();
    else c.ExecutarProtegido([&] { q->ExecSQL(); });
    // No row has the stored key any more. Only the key is compared, so another user's change to
    // other columns is not noticed here.
    if (d.Tipo != ukInsert && q->RowsAffected() == 0)
        throw EnBanco(QStringLiteral("O registro foi alterado ou excluído por outro usuário."), sql);
}

void TnClientDataSet::GravarLinha(const TnDelta& d) {
    if (!AoGravarLinha) {
        GravarDelta(d);
        return;
    }
    TnDMConexao& c = Conexao ? *Conexao : *nDMConexao;
    // The handler's statements belong with the row: when it raises, the row's write is undone too.
    c.StartTransaction();
    try {
        GravarDelta(d);
        AoGravarLinha(*this, d.Tipo);
        c.Commit();
    } catch (...) {
        c.RollBack();
        throw;
    }
}

// Writes the log in order, in one transaction, and returns how many changes were refused. With
// maxErros 0 the first refusal ends the run, with 2 the third does, and a negative number sets no
// limit. When it raises, the log stays whole for another try.
int TnClientDataSet::ApplyUpdates(int maxErros) {
    CheckBrowseMode();
    if (FLog.isEmpty()) return 0;
    TnDMConexao& c = Conexao ? *Conexao : *nDMConexao;
    int erros = 0;
    QVector<TnDelta> restantes;
    // Outlives the transaction; with no refusal tolerated, nothing runs between
    // a refused row and the rollback.
    TnGravacao gravacao(c, maxErros != 0 || OnReconcileError);
    c.StartTransaction();
    try {
        for (const TnDelta& d : FLog) {
            try {
                GravarDelta(d);
            } catch (const EnBancoOcupado&) {
                throw;   // no refused row: the rest would wait for the same lock
            } catch (const EnErro& e) {
                // Lets GetFieldValues describe the refused change while the handler runs. It
                // points into FLog, so it is cleared right after.
                FDeltaEmErro = &d;
                const TnReconcileAction acao = OnReconcileError ? OnReconcileError(*this, e.Mensagem(), d.Tipo) : raAbort;
                FDeltaEmErro = nullptr;
                ++erros;
                if (acao == raAbort || (maxErros >= 0 && erros > maxErros)) throw;
                // A skipped change stays in the log for the next run; with any other answer that
                // gets here it leaves the log, though it was counted.
                if (acao == raSkip) restantes.append(d);
            }
        }
        c.Commit();
    } catch (...) {
        c.RollBack();
        throw;
    }
    // Done only after the commit, so a rollback leaves the log and the rows as they were.
    FLog = restantes;
    for (auto& l : FLinhas) {
        bool pendente = false;
        for (const auto& d : std::as_const(FLog)) pendente |= d.Id == l.Id;
        // A row still pending keeps its Originais, which the next run needs for the where clause.
        if (!pendente) {
            l.Originais = l.Valores;
            l.Situacao = TnLinha::Inalterada;
        }
    }
    return erros;
}

QString TnClientDataSet::GetFieldValues() const {
    QStringList r;
    const TnLinha* linha = FDeltaEmErro ? nullptr : LinhaAtual();
    for (const auto& f : FFields) {
        if (f->Calculado()) continue;
        // value() is used because a logged delete has an empty Valores, which an index would read
        // out of bounds; its fields then come out blank.
        const QVariant v = FDeltaEmErro ? FDeltaEmErro->Valores.value(f->Index()) : linha ? linha->Valores.value(f->Index()) : QVariant();
        r << f->FieldName + QLatin1Char('=') + v.toString();
    }
    return r.join(QStringLiteral("; "));
}

void TnClientDataSet::CancelUpdates() {
    CheckBrowseMode();
    const qint64 atual = GetBookmark();
    // Undone from the latest change to the first.
    for (int i = FLog.size() - 1; i >= 0; --i) {
        const TnDelta& d = FLog[i];
        const int linha = IndiceLinha(d.Id);
        if (d.Tipo == ukInsert && linha >= 0) FLinhas.removeAt(linha);
        else if (d.Tipo == ukModify && linha >= 0) {
            FLinhas[linha].Valores = d.Originais;
            FLinhas[linha].Situacao = TnLinha::Inalterada;
        } else if (d.Tipo == ukDelete) {
            // Comes back with its former id, so old bookmarks work again. It joins the end of the
            // list, and only an index returns it to its place.
            TnLinha l;
            l.Id = d.Id;
            l.Valores = l.Originais = d.Originais;
            FLinhas.append(std::move(l));
        }
    }
    FLog.clear();
    Reconstruir(atual);
}

void TnClientDataSet::MergeChangeLog() {
    // Accepts the current values as stored without writing anything to the table.
    FLog.clear();
    for (auto& l : FLinhas) {
        l.Originais = l.Valores;
        l.Situacao = TnLinha::Inalterada;
    }
}

// ---------------------------------------------------------------- controls
void TnClientDataSet::DisableControls() { ++FControlesDesligados; }

void TnClientDataSet::EnableControls() {
    // Calls nest: after two DisableControls only the second EnableControls notifies. A call
    // without a matching disable does nothing.
    if (FControlesDesligados == 0 || --FControlesDesligados > 0) return;
    if (FMudouComControlesDesligados) {
        FMudouComControlesDesligados = false;
        emit DadosMudaram();
    }
    // Sent even without a data change, because cursor moves made meanwhile were not announced or
    // noted.
    emit RegistroMudou();
}

void TnClientDataSet::Notificar() {
    // Changes made while the controls are off are reduced to one flag, and so to one signal when
    // they come back.
    if (ControlsDisabled()) FMudouComControlesDesligados = true;
    else emit DadosMudaram();
}
