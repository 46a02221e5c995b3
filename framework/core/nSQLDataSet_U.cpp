/*
 * Builds and runs SQL over a connection and hands back results as in-memory data sets, single
 * values or row counts. The PegarXxx methods check table and column names with
 * ValidarIdentificadores, join the condition with ComCondicao and run the text through the list
 * form of ExecutarSQL. That form and the map form drive a TnFDQuery in a fixed order: SQL text
 * first, then values, then the run. ConexaoOu picks the connection for each statement, while
 * ValorParaSQL turns a variant into literal text for callers that put values into a condition.
 */
#include "nSQLDataSet_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"

#include <QRegularExpression>

// The class has no fields and its methods are const, so this one shared object keeps nothing
// between calls.
TnDMSQLDataSet nDMSQLDataSet;

namespace {

// A connection passed by the caller wins over the global nDMConexao. With neither, it raises
// EnErro here, so callers can use the reference without a null test.
TnDMConexao& ConexaoOu(TnDMConexao* c) {
    TnDMConexao* r = c ? c : nDMConexao;
    if (!r) throw EnErro(QStringLiteral("Não há conexão com o banco de dados"));
    return *r;
}

// Follows the global connection, not one passed to a single call. Without a global connection the
// SQLite dialect answers, created once on first use, so literals can be built before connecting.
const TnDialeto& DialetoAtual() {
    static const std::unique_ptr<TnDialeto> padrao = TnDialeto::Criar(ntbSQLite);
    return nDMConexao ? nDMConexao->Dialeto() : *padrao;
}

// The condition comes without the "where" keyword; a blank one leaves the statement covering all
// rows. It is joined by concatenation after the names are filled in, so a "%1" inside a like
// pattern is not taken for a placeholder.
QString ComCondicao(const QString& sql, const QString& condicao) {
    return condicao.trimmed().isEmpty() ? sql : sql + QStringLiteral(" where ") + condicao;
}

// Never returns, which lets callers go on as if the value were good. The message shows at most 50
// characters of the value.
[[noreturn]] void Recusar(const QVariant& v, const char* tipo) {
    throw EnErro(QStringLiteral("Valor inválido para %1: %2").arg(QLatin1String(tipo), v.toString().left(50)));
}

// The literal is printed from the parsed number, not copied from the input: " 042 " gives 42,
// while "4x", "2,5" and a text beyond 64 bits are refused.
QString LiteralInteiro(const QVariant& v) {
    bool ok = false;
    const qint64 n = v.metaType().id() == QMetaType::QString ? v.toString().trimmed().toLongLong(&ok) : v.toLongLong(&ok);
    if (!ok) Recusar(v, "número inteiro");
    return QString::number(n);
}

QString LiteralDecimal(const QVariant& v) {
    // A TnDecimal is written directly, so it takes no detour through double and keeps its digits.
    if (v.metaType() == QMetaType::fromType<TnDecimal>()) return v.value<TnDecimal>().ParaSQL();
    if (v.metaType().id() == QMetaType::QString) {
        bool ok = false;
        const TnDecimal d = TnDecimal::DeTexto(v.toString().trimmed(), &ok);
        if (!ok) Recusar(v, "número");
        return d.ParaSQL();
    }
    bool ok = false;
    // Only tests that the variant converts to a number; the double is thrown away and DeVariant
    // makes the value that is written.
    v.toDouble(&ok);
    if (!ok) Recusar(v, "número");
    return TnDecimal::DeVariant(v).ParaSQL();
}

// Dates pass through and a date-time loses its time. Text is tried whole first and then by its
// first ten characters; when neither names a valid day the value is refused.
QDate ComoData(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    QDate d = ChaveParaData(t);
    if (!d.isValid()) d = ChaveParaData(t.left(10));   // a timestamp's text names its day
    if (!d.isValid()) Recusar(v, "data");
    return d;
}

QDateTime ComoDataHora(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    const QString t = v.toString().trimmed();
    // The forms are tried in turn and must match the whole text: "05/03/2024 14:30" fails the
    // first for lack of seconds and is read by the second.
    for (const QString& f : {QStringLiteral("dd/MM/yyyy hh:mm:ss"), QStringLiteral("dd/MM/yyyy hh:mm"),
                             QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"), QStringLiteral("yyyy-MM-dd hh:mm:ss")}) {
        const QDateTime dt = QDateTime::fromString(t, f);
        if (dt.isValid()) return dt;
    }
    // Text that fits none of the forms is read as a day at midnight, or refused by ComoData.
    return QDateTime(ComoData(v), QTime(0, 0));
}

TnTipoDado TipoDoValor(const QVariant& v) {
    // Tested before the switch because the type id of a custom class is known only at run time and
    // cannot be a case label.
    if (v.metaType() == QMetaType::fromType<TnDecimal>()) return ftFMTBcd;
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return ftLargeint;
    case QMetaType::Double:
    case QMetaType::Float: return ftFloat;
    case QMetaType::QDate: return ftDate;
    case QMetaType::QDateTime: return ftDateTime;
    case QMetaType::Bool: return ftBoolean;
    // Kinds not listed, such as a time of day, are written as quoted text.
    default: return ftString;
    }
}

}  // namespace

// The result is a data set of its own, returned after the local query object is gone, so the
// caller owns it.
std::unique_ptr<TnClientDataSet> ExecutarSQL(const QString& sql, const QVariantList& valores, bool, bool, int,
                                             const QString&, TnDMConexao* conexao, bool) {
    TnFDQuery q(&ConexaoOu(conexao));
    q.SetSQL(sql);
    // Binding is skipped only when there are neither values nor parameters. If just one side is
    // empty, SetValores still runs and gets to see the mismatch.
    if (!valores.isEmpty() || !q.ParamNames().isEmpty()) q.SetValores(valores);
    return q.Open();
}

std::unique_ptr<TnClientDataSet> ExecutarSQL(const QString& sql, const QVariantMap& parametros, TnDMConexao* conexao) {
    TnFDQuery q(&ConexaoOu(conexao));
    q.SetSQL(sql);
    // Binding goes by name, so the map's key order does not matter.
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) q.ParamByName(it.key(), it.value());
    return q.Open();
}

// Leaves the caller's pointer null, so a second call does nothing.
void DestruirSQL(std::unique_ptr<TnClientDataSet>& dataSet) { dataSet.reset(); }

int ExecutarSQLDireto(const QString& sql, const QVariantMap& parametros, TnDMConexao* conexao) {
    TnFDQuery q(&ConexaoOu(conexao));
    q.SetSQL(sql);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) q.ParamByName(it.key(), it.value());
    q.ExecSQL();
    // The count belongs to this query object, so it is read after ExecSQL and before the object
    // goes out of scope.
    return q.RowsAffected();
}

// Nulls are answered before the type is looked at, so a null is "null" for a number, a date or a
// text alike.
QString ValorParaSQL(const QVariant& valor, TnTipoDado tipo) {
    if (valor.isNull() || !valor.isValid()) return QStringLiteral("null");
    const TnDialeto& d = DialetoAtual();
    // A given type rules over the variant's own: the text "007" as ftInteger becomes 7, but with
    // ftUnknown it stays text and is quoted.
    switch (tipo == ftUnknown ? TipoDoValor(valor) : tipo) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint: return LiteralInteiro(valor);
    // Follows the variant's own toBool and refuses nothing: the texts "0", "false" and "" give 0,
    // other texts 1.
    case ftBoolean: return valor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case ftFMTBcd:
    case ftFloat: return LiteralDecimal(valor);
    case ftDate: return d.LiteralData(ComoData(valor));
    case ftDateTime: return d.LiteralDataHora(ComoDataHora(valor));
    case ftString:
    case ftMemo:
    case ftBlob:
    case ftUnknown: break;
    }
    return d.LiteralTexto(valor.toString());
}

// Names cannot be bound as parameters, so they enter the SQL as text and must pass this pattern:
// letters, digits and underscores, not starting with a digit, with at most one dot each. "T.A, B"
// passes; "*", "count(A)" and "A as B" raise EnErro, and so does an empty list.
QString ValidarIdentificadores(const QString& lista) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?\\s*"
                       "(,\\s*[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?\\s*)*$"));
    if (!re.match(lista).hasMatch()) throw EnErro(QStringLiteral("Nome de tabela ou coluna inválido: %1").arg(lista.left(60)));
    return lista.trimmed();
}

// No values are bound, so condicao must carry its own as literals, for instance made by
// ValorParaSQL. The same holds for the other methods of this class.
QVariant TnDMSQLDataSet::PegarValorCampo(const QString& tabela, const QString& colunas, const QString& condicao,
                                         TnDMConexao* conexao) const {
    const QString sql = ComCondicao(QStringLiteral("select %1 from %2").arg(ValidarIdentificadores(colunas),
                                                                             ValidarIdentificadores(tabela)),
                                    condicao);
    auto ds = ExecutarSQL(sql, QVariantList{}, true, false, -1, {}, &ConexaoOu(conexao));
    if (ds->IsEmpty()) return {};
    // The shape of the answer follows the number of columns: "A" gives a plain value, "A, B" a
    // list in the order asked.
    if (ds->FieldCount() == 1) return ds->Fields(0).Value();
    QVariantList r;
    for (int i = 0; i < ds->FieldCount(); ++i) r << ds->Fields(i).Value();
    return r;
}

bool TnDMSQLDataSet::PegarTemRegistro(const QString& tabela, const QString& coluna, const QString& condicao,
                                      TnDMConexao* conexao) const {
    const QString sql = ComCondicao(QStringLiteral("select %1 from %2").arg(ValidarIdentificadores(coluna),
                                                                             ValidarIdentificadores(tabela)),
                                    condicao);
    // The temporary data set lives until the end of this expression, so asking it directly is
    // valid.
    return !ExecutarSQL(sql, QVariantList{}, true, false, -1, {}, &ConexaoOu(conexao))->IsEmpty();
}

qint64 TnDMSQLDataSet::PegarQtdRegistro(const QString& tabela, const QString& coluna, const QString& condicao,
                                        TnDMConexao* conexao) const {
    const QString sql = ComCondicao(QStringLiteral("select count(%1) from %2").arg(ValidarIdentificadores(coluna),
                                                                                    ValidarIdentificadores(tabela)),
                                    condicao);
    // A count yields one row even when nothing matches, so the first field is read without an
    // IsEmpty test.
    return ExecutarSQL(sql, QVariantList{}, true, false, -1, {}, &ConexaoOu(conexao))->Fields(0).AsLargeInt();
}

// With 41 as the greatest code the answer is 42; with no codes, inicial 100 and incremento 10 give
// 110. Once a code exists inicial plays no part. Nothing is reserved: a second call before the row
// is stored answers the same code.
qint64 TnDMSQLDataSet::PegarProximoCodigo(const QString& tabela, const QString& coluna, const QString& condicao,
                                          qint64 inicial, qint64 incremento, TnDMConexao* conexao) const {
    const QString sql = ComCondicao(QStringLiteral("select max(%1) from %2").arg(ValidarIdentificadores(coluna),
                                                                                  ValidarIdentificadores(tabela)),
                                    condicao);
    auto ds = ExecutarSQL(sql, QVariantList{}, true, false, -1, {}, &ConexaoOu(conexao));
    const TnField& f = ds->Fields(0);
    // max over no rows still returns one row, holding null, which is how an empty range is told
    // from a greatest code of 0.
    return (f.IsNull() ? inicial : f.AsLargeInt()) + incremento;
}

// valorLiteral goes into the statement as written, so it must be finished SQL, such as the result
// of ValorParaSQL. A blank condicao updates every row of the table.
int TnDMSQLDataSet::UpDateValorCampo(const QString& tabela, const QString& coluna, const QString& valorLiteral,
                                     const QString& condicao, TnDMConexao* conexao) const {
    // All three parts are filled in by one arg call, so a "%1" or "%2" inside valorLiteral stays
    // as it is; chained calls would replace it.
    const QString sql = ComCondicao(QStringLiteral("update %1 set %2 = %3").arg(ValidarIdentificadores(tabela),
                                                                                 ValidarIdentificadores(coluna),
                                                                                 valorLiteral),
                                    condicao);
    return ConexaoOu(conexao).ExecuteDirect(sql);
}
