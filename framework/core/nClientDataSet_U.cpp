#include "nClientDataSet_U.h"

#include "nDecimal_U.h"
#include "nDialeto_U.h"
#include "nExcecao_U.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// PostgreSQL type identifiers reported by the driver.
constexpr int OidNumeric = 1700;

TnTipoDado TipoDoCampo(const QSqlField& f) {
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
    default: return ftString;
    }
}

QDateTime TextoParaDataHora(const QString& t) {
    QDateTime dt = QDateTime::fromString(t, nFormatoDataHora());
    if (!dt.isValid()) dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!dt.isValid()) dt = QDateTime(QDate::fromString(t.left(10), Qt::ISODate), QTime(0, 0));
    return dt;
}

}  // namespace

// ---------------------------------------------------------------------------
TnField::TnField(TnClientDataSet* dataSet, const QString& nome, TnTipoDado tipo, int tamanho, int escala)
    : FDataSet(dataSet), FFieldName(nome), FDataType(tipo), FSize(tamanho), FEscala(escala) {}

QVariant TnField::Value() const {
    if (FDataSet->FAtual < 0 || FDataSet->FAtual >= FDataSet->RecordCount()) return {};
    return FDataSet->FLinhas[FDataSet->FAtual][FIndex];
}

void TnField::SetValue(const QVariant& v) {
    if (FDataSet->FAtual < 0 || FDataSet->FAtual >= FDataSet->RecordCount())
        throw EnErro(QStringLiteral("Não há registro corrente para o campo %1").arg(FFieldName));
    FDataSet->FLinhas[FDataSet->FAtual][FIndex] = v;
}

bool TnField::IsNull() const { return Value().isNull(); }

QString TnField::AsString() const {
    const QVariant v = Value();
    if (v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<TnDecimal>()) return v.value<TnDecimal>().ParaSQL();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(nFormatoDataHora());
    return v.toString();
}

int TnField::AsInteger() const { return static_cast<int>(AsLargeInt()); }

qint64 TnField::AsLargeInt() const {
    const QVariant v = Value();
    if (v.isNull()) return 0;
    if (v.metaType() == QMetaType::fromType<TnDecimal>()) return v.value<TnDecimal>().ParaInteiro();
    bool ok = false;
    const qint64 r = v.toLongLong(&ok);
    if (ok) return r;
    return TnDecimal::DeVariant(v).ParaInteiro();
}

double TnField::AsFloat() const {
    const QVariant v = Value();
    if (v.isNull()) return 0;
    if (v.metaType() == QMetaType::fromType<TnDecimal>()) return v.value<TnDecimal>().ParaDouble();
    return v.toDouble();
}

TnDecimal TnField::AsDecimal() const {
    const QVariant v = Value();
    if (v.isNull()) return TnDecimal();
    const int escala = FDataType == ftFMTBcd ? FEscala : 9;
    return TnDecimal::DeVariant(v, escala);
}

QDate TnField::AsDate() const {
    const QVariant v = Value();
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return TextoParaDataHora(v.toString()).date();
}

QDateTime TnField::AsDateTime() const {
    const QVariant v = Value();
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return TextoParaDataHora(v.toString());
}

bool TnField::AsBoolean() const {
    const QVariant v = Value();
    return !v.isNull() && v.toLongLong() != 0;
}

// ---------------------------------------------------------------------------
TnClientDataSet::TnClientDataSet(QObject* owner) : QObject(owner) {}
TnClientDataSet::~TnClientDataSet() = default;

TnField& TnClientDataSet::AdicionarCampo(const QString& nome, TnTipoDado tipo, int tamanho, int escala) {
    if (FindField(nome)) throw EnErro(QStringLiteral("Campo duplicado: %1").arg(nome));
    FFields.push_back(std::make_unique<TnField>(this, nome, tipo, tamanho, escala));
    FFields.back()->FIndex = FieldCount() - 1;
    for (auto& linha : FLinhas) linha.resize(FieldCount());
    return *FFields.back();
}

TnField* TnClientDataSet::FindField(const QString& nome) const {
    for (const auto& f : FFields)
        if (f->FieldName().compare(nome, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TnField& TnClientDataSet::FieldByName(const QString& nome) const {
    TnField* f = FindField(nome);
    if (!f) throw EnErro(QStringLiteral("Campo não encontrado: %1").arg(nome));
    return *f;
}

QStringList TnClientDataSet::FieldNames() const {
    QStringList r;
    for (const auto& f : FFields) r << f->FieldName();
    return r;
}

void TnClientDataSet::Close() {
    FLinhas.clear();
    FAtual = -1;
    FEof = FBof = true;
    FActive = false;
}

void TnClientDataSet::CarregarDe(QSqlQuery& consulta) {
    const QSqlRecord rec = consulta.record();
    if (FFields.empty())
        for (int i = 0; i < rec.count(); ++i) AdicionarCampo(rec.fieldName(i).toUpper(), TipoDoCampo(rec.field(i)));
    // Map result columns to fields by name, so declared fields may come in any order.
    QVector<int> mapa(rec.count(), -1);
    for (int i = 0; i < rec.count(); ++i)
        if (TnField* f = FindField(rec.fieldName(i))) mapa[i] = f->Index();
    while (consulta.next()) {
        QVector<QVariant> linha(FieldCount());
        for (int i = 0; i < rec.count(); ++i)
            if (mapa[i] >= 0) linha[mapa[i]] = consulta.value(i);
        FLinhas.append(std::move(linha));
    }
    FActive = true;
    First();
}

void TnClientDataSet::AppendRow(const QVector<QVariant>& valores) {
    QVector<QVariant> linha = valores;
    linha.resize(FieldCount());
    FLinhas.append(std::move(linha));
    FActive = true;
    FAtual = RecordCount() - 1;
    FEof = FBof = false;
}

void TnClientDataSet::SetRecNo(int recNo) {
    if (recNo < 1 || recNo > RecordCount()) return;
    FAtual = recNo - 1;
    FEof = FBof = false;
}

void TnClientDataSet::First() {
    FAtual = IsEmpty() ? -1 : 0;
    FBof = true;
    FEof = IsEmpty();
}

void TnClientDataSet::Last() {
    FAtual = RecordCount() - 1;
    FEof = false;
    FBof = IsEmpty();
    if (IsEmpty()) FEof = true;
}

void TnClientDataSet::Next() {
    FBof = false;
    if (FAtual + 1 < RecordCount()) ++FAtual;
    else FEof = true;
}

void TnClientDataSet::Prior() {
    FEof = false;
    if (FAtual > 0) --FAtual;
    else FBof = true;
}

QVariant TnClientDataSet::ValorLinha(int linha, int campo) const { return FLinhas[linha][campo]; }
