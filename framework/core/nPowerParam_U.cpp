/*
 * Holds the items of a parameter set and turns what is typed or assigned into one stored text form
 * per data kind. The checked setters all end in SetAsString, which has Normalizar pick a rule by
 * value list, interval or data kind, stores the result and then calls the set's OnParamChange
 * through Mudou. SetValue skips the rules, so the typed getters parse the text again and raise
 * EnParam when it does not fit. The set owns its items on the heap and each item points back at
 * the set, a link that Adicionar and Assign must keep right.
 */
#include "nPowerParam_U.h"

#include "nDataUtil_U.h"
#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nIntervalo_U.h"

#include <algorithm>
#include <limits>

TnGancho<bool(TnpqPowerParam&)> FConfigurarPowerParam;
TnGancho<bool(TnpqPowerParam&, const QString&)> FEditarParametros;

namespace {

const QString FormatoData = QStringLiteral("dd/MM/yyyy");
const QString FormatoDataHora = QStringLiteral("dd/MM/yyyy hh:mm:ss");

QDate TextoParaData(const QString& t, bool mesAno = false) {
    QDate d = ChaveParaData(t);
    // A month alone becomes its first day: "12/2024" is read as "01/12/2024". It is tried only
    // after the full date forms fail, and only for callers that ask for it.
    if (!d.isValid() && mesAno) d = QDate::fromString(QStringLiteral("01/") + t, QStringLiteral("dd/M/yyyy"));
    return d;
}

QDateTime TextoParaDataHora(const QString& t) {
    // Each format must match the whole text, so a text with seconds is not cut short by a format
    // without them. ISO text is tried next, and a plain date last, which counts as midnight.
    for (const char* f : {"dd/MM/yyyy hh:mm:ss.zzz", "dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "yyyy-MM-dd hh:mm:ss.zzz",
                          "yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm"}) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid()) return dt;
    }
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        const QDate d = TextoParaData(t);
        if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

QString DataHoraParaTexto(const QDateTime& dt) {
    // Milliseconds are written only when there are some, so 10:20:30 gets no suffix and
    // 10:20:30.005 ends in ".005". TextoParaDataHora reads both forms back.
    return dt.time().msec() ? dt.toString(FormatoDataHora + QStringLiteral(".zzz")) : dt.toString(FormatoDataHora);
}

// Optional sign and ASCII digits only: toLongLong alone would take other scripts' digits.
bool LerInteiro(const QString& t, qint64& n) {
    const qsizetype inicio = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
    // Refuses an empty text and a lone sign, which the digit test below would let pass because it
    // would have nothing to look at.
    if (t.size() == inicio) return false;
    if (!std::all_of(t.begin() + inicio, t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return false;
    bool ok = false;
    // The digits are known to be good here, so this fails only on overflow, as with
    // 9223372036854775808.
    n = t.toLongLong(&ok);
    return ok;
}

// 40000 is too large for ftSmallint but fits ftInteger. Other kinds pass, as a qint64 already
// bounds ftLargeint.
bool CabeNoTipo(TnTipoDado tipo, qint64 n) {
    if (tipo == ftSmallint) return n >= std::numeric_limits<qint16>::min() && n <= std::numeric_limits<qint16>::max();
    if (tipo == ftInteger) return n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max();
    return true;
}

QString Rotulo(const TnItemPowerParam& item) { return item.Caption.isEmpty() ? item.Nome : item.Caption; }

[[noreturn]] void Recusar(const TnItemPowerParam& item, const QString& oQue, const QString& valor) {
    // The three-argument arg fills the places in one pass, so a "%1" inside a caption or value is
    // left as it is.
    throw EnParam(item.Nome, QStringLiteral("O valor de \"%1\" não é %2: %3").arg(Rotulo(item), oQue, valor));
}

// The stored value of a value-list text ("Mensal" -> "4"), or the text itself.
QString ValorDaLista(const QStringList& nomesValores, const QString& texto) {
    for (const QString& linha : nomesValores) {
        // Searching from the end lets the text itself hold an equals sign: "A=B=3" is the text
        // "A=B" with the value "3". When two lines share a text, the first one wins.
        const qsizetype igual = linha.lastIndexOf(QLatin1Char('='));
        if (igual < 0) continue;
        if (linha.left(igual).compare(texto, Qt::CaseInsensitive) == 0) return linha.mid(igual + 1);
    }
    return texto;
}

bool ValorNaLista(const QStringList& nomesValores, const QString& valor) {
    // For a line without "=" lastIndexOf gives -1, so mid starts at 0 and the whole line is the
    // value. Unlike the text match in ValorDaLista, this one is case-sensitive.
    for (const QString& linha : nomesValores)
        if (linha.mid(linha.lastIndexOf(QLatin1Char('=')) + 1) == valor) return true;
    return false;
}

QString NormalizarLista(const TnItemPowerParam& item, const QString& valor) {
    // A check list takes several values joined by ";".
    QStringList partes = item.CtrlType == ntcCheckListBox ? valor.split(QLatin1Char(';'), Qt::SkipEmptyParts)
                                                          : QStringList{valor};
    // Each part is turned into its value before the check, so text and value are both accepted.
    // With the lines "Mensal=4" and "Semanal=2", a check list stores "Mensal; 2" as "4;2".
    for (QString& p : partes) {
        p = ValorDaLista(item.NomesValores, p.trimmed());
        if (!ValorNaLista(item.NomesValores, p))
            throw EnParam(item.Nome, QStringLiteral("Valor não permitido para \"%1\": %2").arg(Rotulo(item), p));
    }
    return partes.join(QLatin1Char(';'));
}

void ChecarLimite(const TnItemPowerParam& item, qint64 n, const QString& valor) {
    if (!CabeNoTipo(item.Tipo, n))
        throw EnParam(item.Nome, QStringLiteral("O valor de \"%1\" está fora do limite: %2").arg(Rotulo(item), valor));
}

// Each end of a numeric range fits the item's type, as a single value must.
QString NormalizarIntervalo(const TnItemPowerParam& item, const QString& valor) {
    // The parsed ranges serve only to check the text, which is returned as it came. EnErro from
    // the parser is raised again as EnParam so that the caller learns which item was refused.
    QList<TnItemIntervalo> itens;
    try {
        itens = ParseIntervalo(valor, TipoInteiro(item.Tipo) ? ntiNumerico : ntiTexto);
    } catch (const EnErro& e) {
        throw EnParam(item.Nome, QStringLiteral("Seleção inválida em \"%1\": %2").arg(Rotulo(item), e.Mensagem()));
    }
    if (TipoInteiro(item.Tipo))
        for (const TnItemIntervalo& i : itens) {
            ChecarLimite(item, i.NumInicio, i.Inicio);
            ChecarLimite(item, i.NumFim, i.Fim);
        }
    return valor;
}

QString NormalizarInteiro(const TnItemPowerParam& item, const QString& valor) {
    qint64 n = 0;
    if (!LerInteiro(valor, n)) Recusar(item, QStringLiteral("um número inteiro"), valor);
    ChecarLimite(item, n, valor);
    // Writing the number back gives equal values one text: "+007" is stored as "7".
    return QString::number(n);
}

QString NormalizarDecimal(const TnItemPowerParam& item, const QString& valor) {
    bool ok = false;
    TnDecimal d = TnDecimal::DeTexto(valor, &ok);
    if (!ok) Recusar(item, QStringLiteral("um número"), valor);
    // With Decimais at 0 the scale stays as parsed; a larger setting is capped at EscalaMaxima
    // before ComEscala sees it.
    if (item.Decimais > 0) d = d.ComEscala(std::min(item.Decimais, TnDecimal::EscalaMaxima));
    return d.ParaSQL();
}

QString NormalizarLogico(const TnItemPowerParam& item, const QString& valor) {
    static const QStringList sim{"1", "s", "sim", "true", "t", "verdadeiro"};
    static const QStringList nao{"0", "n", "não", "nao", "false", "f", "falso"};
    if (sim.contains(valor, Qt::CaseInsensitive)) return QStringLiteral("1");
    if (nao.contains(valor, Qt::CaseInsensitive)) return QStringLiteral("0");
    Recusar(item, QStringLiteral("Sim ou Não"), valor);
}

QString NormalizarTexto(const TnItemPowerParam& item, const QString& valor) {
    // A text that is too long is refused, not cut. The length counts UTF-16 units, so a character
    // outside the basic plane takes two; memo and other kinds have no limit here.
    if (item.Tipo == ftString && item.Tamanho > 0 && valor.size() > item.Tamanho)
        throw EnParam(item.Nome, QStringLiteral("\"%1\" aceita no máximo %2 caracteres.").arg(Rotulo(item)).arg(item.Tamanho));
    return valor;
}

}  // namespace

// ---------------------------------------------------------------- item
int TnItemPowerParam::GetAsInteger() const { return static_cast<int>(GetAsLargeInt()); }

qint64 TnItemPowerParam::GetAsLargeInt() const {
    // A blank value answers 0 without an error, so a caller that must tell it from a real 0 has to
    // ask Vazio first.
    if (Vazio()) return 0;
    qint64 n = 0;
    if (!LerInteiro(FValor.trimmed(), n)) Recusar(*this, QStringLiteral("um número"), FValor);
    return n;
}

QDate TnItemPowerParam::GetAsDate() const {
    if (Vazio()) return {};
    // The month flag must be the same as in Normalizar, so that "12/2024" put in by SetValue reads
    // as the date SetAsString would have stored.
    const QDate d = TextoParaData(FValor.trimmed(), CtrlType == ntcMesAno);
    if (!d.isValid()) Recusar(*this, QStringLiteral("uma data"), FValor);
    return d;
}

QDateTime TnItemPowerParam::GetAsDateTime() const {
    if (Vazio()) return {};
    const QDateTime dt = TextoParaDataHora(FValor.trimmed());
    if (!dt.isValid()) Recusar(*this, QStringLiteral("uma data e hora"), FValor);
    return dt;
}

TnDecimal TnItemPowerParam::GetAsDecimal() const {
    if (Vazio()) return TnDecimal();
    bool ok = false;
    const TnDecimal d = TnDecimal::DeTexto(FValor.trimmed(), &ok);
    if (!ok) Recusar(*this, QStringLiteral("um número"), FValor);
    return d;
}

bool TnItemPowerParam::GetAsBoolean() const {
    if (Vazio()) return false;
    // Uses the setter's own word lists, so "Sim" stored through SetValue reads as true, and a word
    // in neither list raises.
    return NormalizarLogico(*this, FValor.trimmed()) == QLatin1String("1");
}

QString TnItemPowerParam::TextoDoValor(const QString& valor) const {
    for (const QString& linha : NomesValores) {
        const qsizetype igual = linha.lastIndexOf(QLatin1Char('='));
        // The whole value is compared, so a joined "4;2" from a check list matches neither of its
        // parts and comes back unchanged.
        if (igual >= 0 && linha.mid(igual + 1) == valor) return linha.left(igual);
    }
    return valor;
}

void TnItemPowerParam::SetAsString(const QString& texto) {
    // Normalizar raises before the assignment, so a refused text leaves the old value in place and
    // no change is announced.
    FValor = TnpqPowerParam::Normalizar(*this, texto);
    Mudou();
}

void TnItemPowerParam::SetAsInteger(qint64 valor) { SetAsString(QString::number(valor)); }

void TnItemPowerParam::SetAsDate(const QDate& data) {
    // An invalid date clears the value instead of raising.
    SetAsString(data.isValid() ? data.toString(FormatoData) : QString());
}

void TnItemPowerParam::SetAsDateTime(const QDateTime& dataHora) {
    SetAsString(dataHora.isValid() ? DataHoraParaTexto(dataHora) : QString());
}

// Passes through text so that the item's rules apply; TnDecimal::DeTexto must therefore be able to
// read what ParaSQL writes.
void TnItemPowerParam::SetAsDecimal(const TnDecimal& valor) { SetAsString(valor.ParaSQL()); }

void TnItemPowerParam::SetValue(const QString& texto) {
    FValor = texto;
    Mudou();
}

void TnItemPowerParam::SetValorPadrao(const QString& texto) {
    ValorPadrao = texto;
    // Tests isEmpty, not Vazio, so a value made of blanks is kept. The default is neither checked
    // nor announced.
    if (FValor.isEmpty()) FValor = texto;
}

void TnItemPowerParam::Mudou() {
    // An item made outside a set has no owner, and calling an empty std::function would throw, so
    // both are tested. A handler that sets the same item again comes back through here and needs
    // its own stopping condition.
    if (FDono && FDono->OnParamChange) FDono->OnParamChange(*this);
}

// ---------------------------------------------------------------- set
TnItemPowerParam& TnpqPowerParam::Adicionar(const QString& nome, const QString& caption, TnTipoControle ctrl,
                                            TnTipoDado tipo, bool obrigatorio) {
    if (nome.trimmed().isEmpty()) throw EnErro(QStringLiteral("Parâmetro sem nome."));
    if (Find(nome)) throw EnErro(QStringLiteral("Parâmetro duplicado: %1").arg(nome));
    // Items live on the heap, so a reference returned here stays good while the vector grows. It
    // ends when the item is removed or the set is cleared or assigned to.
    auto item = std::make_unique<TnItemPowerParam>();
    item->Nome = nome;
    item->Caption = caption;
    item->CtrlType = ctrl;
    item->Tipo = tipo;
    item->Obrigatorio = obrigatorio;
    item->FDono = this;
    FItens.push_back(std::move(item));
    return *FItens.back();
}

TnItemPowerParam* TnpqPowerParam::Find(const QString& nome) const {
    const int i = IndexOf(nome);
    return i < 0 ? nullptr : FItens[static_cast<size_t>(i)].get();
}

TnItemPowerParam& TnpqPowerParam::Param(const QString& nome) const {
    TnItemPowerParam* i = Find(nome);
    if (!i) throw EnErro(QStringLiteral("Parâmetro desconhecido: %1").arg(nome));
    return *i;
}

int TnpqPowerParam::IndexOf(const QString& nome) const {
    for (size_t i = 0; i < FItens.size(); ++i)
        if (FItens[i]->Nome.compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

TnItemPowerParam& TnpqPowerParam::GetParams(int indice) const {
    if (indice < 0 || indice >= GetCount())
        throw EnErro(QStringLiteral("Parâmetro %1 fora da lista de %2.").arg(indice).arg(GetCount()));
    return *FItens[static_cast<size_t>(indice)];
}

bool TnpqPowerParam::Remover(const QString& nome) {
    const int i = IndexOf(nome);
    if (i < 0) return false;
    // Later items move down one index, so a loop that removes while counting up would skip one.
    FItens.erase(FItens.begin() + i);
    return true;
}

void TnpqPowerParam::Limpar() { FItens.clear(); }

void TnpqPowerParam::LimparValores() {
    // Writes the field directly, so OnParamChange is not called; RestaurarPadroes does the same.
    for (auto& i : FItens) i->FValor.clear();
}

void TnpqPowerParam::RestaurarPadroes() {
    for (auto& i : FItens) i->FValor = i->ValorPadrao;
}

void TnpqPowerParam::Assign(const TnpqPowerParam& origem) {
    if (&origem == this) return;
    // Copies are built aside first, so a failure while copying leaves this set as it was.
    std::vector<std::unique_ptr<TnItemPowerParam>> itens;
    itens.reserve(origem.FItens.size());
    for (const auto& i : origem.FItens) {
        itens.push_back(std::make_unique<TnItemPowerParam>(*i));
        // The copied item still points at the source set; without this its changes would be
        // announced there, through a pointer that may outlive that set.
        itens.back()->FDono = this;
    }
    Caption = origem.Caption;
    FItens = std::move(itens);
}

void TnpqPowerParam::SetValues(const QString& nome, const QString& texto) { Param(nome).SetAsString(texto); }

QString TnpqPowerParam::Normalizar(const TnItemPowerParam& item, const QString& texto) {
    const QString valor = texto.trimmed();
    // Blank is accepted for any item, even one marked Obrigatorio, which is not looked at here.
    if (valor.isEmpty()) return valor;
    // The value list comes first and the interval next, both ahead of the data kind: an ftInteger
    // item with a list is checked against the list, not as a number.
    if (!item.NomesValores.isEmpty()) return NormalizarLista(item, valor);
    if (item.MultiSelecao || item.CtrlType == ntcMultiSelecao) return NormalizarIntervalo(item, valor);
    switch (item.Tipo) {
    case ftDate: {
        const QDate d = TextoParaData(valor, item.CtrlType == ntcMesAno);
        if (!d.isValid()) Recusar(item, QStringLiteral("uma data"), valor);
        // Whatever form was typed, one is stored: "2024-03-05" becomes "05/03/2024".
        return d.toString(FormatoData);
    }
    case ftDateTime: {
        const QDateTime dt = TextoParaDataHora(valor);
        if (!dt.isValid()) Recusar(item, QStringLiteral("uma data e hora"), valor);
        return DataHoraParaTexto(dt);
    }
    case ftSmallint:
    case ftInteger:
    case ftLargeint: return NormalizarInteiro(item, valor);
    case ftFMTBcd:
    case ftFloat: return NormalizarDecimal(item, valor);
    case ftBoolean: return NormalizarLogico(item, valor);
    default: return NormalizarTexto(item, valor);
    }
}
