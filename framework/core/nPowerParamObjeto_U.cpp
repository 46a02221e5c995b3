/*
 * Turns a parameter set into JSON text and rebuilds a set from such text. GravarObjeto writes a
 * root object and has ItemParaJson turn each item into an object of its own. On the way back Raiz
 * parses the text and checks its heading, then CriarObjeto has LerItem add the items one by one,
 * with TnLeitorItem copying a key into a field only when the key is present. Invalido raises
 * EnErro and abandons the half-built set, so CarregarObjeto touches its destination only after the
 * whole text was read.
 */
#include "nPowerParamObjeto_U.h"

#include "nExcecao_U.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Raiz compares this name exactly, so changing it makes texts already stored unreadable.
const QString Formato = QStringLiteral("nPowerParam");
constexpr int VersaoAtual = 1;

// Kinds are written by name, so that reordering an enumeration never changes
// what a stored text means.
const char* const NomesControle[] = {
    "ntcDefault", "ntcEdit", "ntcComboBox", "ntcCheckListBox", "ntcLink", "ntcLinkEdit", "ntcMultiSelecao",
    "ntcActData", "ntcActDataHora", "ntcMesAno", "ntcHora", "ntcActEmail", "ntcActHomePage", "ntcMemo",
    "ntcHtml", "ntcDBRichEditJedi", "ntcRichEdit", "ntcPowerParam", "ntcCheckBox", "ntcRadioGroup",
    "ntcSpinEdit", "ntcCurrency", "ntcMask", "ntcLookupComboBox", "ntcImage", "ntcLabel", "ntcButton",
    "ntcColor", "ntcFile", "ntcDirectory", "ntcPassword", "ntcCalc", "ntcGrid", "ntcListBox", "ntcTreeView",
};
// Names are indexed by the enumeration's value, so they must keep its order. This compares only
// the count up to ntcTreeView: a swapped pair still compiles, and a new last kind must be named
// here too.
static_assert(std::size(NomesControle) == ntcTreeView + 1, "a control kind has no name here");

const char* const NomesTipo[] = {
    "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftLargeint", "ftFMTBcd",
    "ftFloat",   "ftDate",   "ftDateTime", "ftMemo",    "ftBlob",     "ftBoolean",
};
static_assert(std::size(NomesTipo) == ftBoolean + 1, "a data kind has no name here");

const char* const NomesTipoParam[] = {"npqptUser", "npqptSistema"};

template <size_t N>
QString NomeDe(const char* const (&nomes)[N], int valor) {
    // A value outside the table is written as its digits in a string; ValorDe finds no such name
    // and answers the default on reading.
    return valor >= 0 && static_cast<size_t>(valor) < N ? QString::fromLatin1(nomes[valor]) : QString::number(valor);
}

// A name this version does not know (written by a later one) gives the default.
template <size_t N>
int ValorDe(const char* const (&nomes)[N], const QJsonValue& v, int padrao) {
    if (v.isDouble()) {
        // toInt gives -1 for a number that is not whole, so 2.5 falls to the default just as 99
        // does.
        const int n = v.toInt(-1);
        return n >= 0 && static_cast<size_t>(n) < N ? n : padrao;
    }
    for (size_t i = 0; i < N; ++i)
        if (v.toString() == QLatin1String(nomes[i])) return static_cast<int>(i);
    return padrao;
}

[[noreturn]] void Invalido(const QString& motivo) {
    throw EnErro(QStringLiteral("Texto de parâmetros inválido: %1").arg(motivo));
}

QJsonObject ItemParaJson(const TnItemPowerParam& i) {
    QJsonObject o;
    // Key spellings must match those in LerItem: a key other than Nome renamed on one side only is
    // read as missing, without an error, and its field keeps the default.
    o["Nome"] = i.Nome;
    o["Caption"] = i.Caption;
    o["CtrlType"] = NomeDe(NomesControle, i.CtrlType);
    o["Tipo"] = NomeDe(NomesTipo, i.Tipo);
    o["TipoParam"] = NomeDe(NomesTipoParam, i.TipoParam);
    o["Obrigatorio"] = i.Obrigatorio;
    o["Habilitado"] = i.Habilitado;
    o["Visivel"] = i.Visivel;
    o["Hint"] = i.Hint;
    o["Dicionario"] = i.Dicionario;
    o["NomesValores"] = QJsonArray::fromStringList(i.NomesValores);
    o["LinkLookupDataSetNome"] = i.LinkLookupDataSetNome;
    o["LinkLookupResultField"] = i.LinkLookupResultField;
    o["LinkKeyFields"] = i.LinkKeyFields;
    o["LinkLookupKeyFields"] = i.LinkLookupKeyFields;
    o["LinkLookupCadastro"] = i.LinkLookupCadastro;
    o["MultiSelecao"] = i.MultiSelecao;
    o["Tamanho"] = i.Tamanho;
    o["Decimais"] = i.Decimais;
    o["ValorPadrao"] = i.ValorPadrao;
    o["Valor"] = i.Valor();
    return o;
}

// Reads the keys of one item; a known key of the wrong JSON kind is refused.
class TnLeitorItem {
public:
    // Keeps a reference to the object, not a copy, so the object must outlive the reader.
    TnLeitorItem(const QJsonObject& o, const QString& nome) : FO(o), FNome(nome) {}

    void Texto(const char* chave, QString& destino) const {
        if (const QJsonValue v = Valor(chave, QJsonValue::String); !v.isUndefined()) destino = v.toString();
    }
    void Logico(const char* chave, bool& destino) const {
        if (const QJsonValue v = Valor(chave, QJsonValue::Bool); !v.isUndefined()) destino = v.toBool();
    }
    void Inteiro(const char* chave, int& destino) const {
        const QJsonValue v = Valor(chave, QJsonValue::Double);
        if (v.isUndefined()) return;
        // The range is tested on the double before the cast, because converting one that an int
        // cannot hold is undefined behaviour. 3.0 is taken as 3; 3.5 and 3000000000 are refused.
        const double d = v.toDouble();
        if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max() || d != std::floor(d))
            Recusar(chave);
        destino = static_cast<int>(d);
    }
    void Lista(const char* chave, QStringList& destino) const {
        const QJsonValue v = Valor(chave, QJsonValue::Array);
        if (v.isUndefined()) return;
        // Cleared only once the key is known to be there: an empty array empties the list, a
        // missing key leaves it alone.
        destino.clear();
        for (const QJsonValue& linha : v.toArray()) {
            if (!linha.isString()) Recusar(chave);
            destino << linha.toString();
        }
    }
    template <typename E, size_t N>
    void Enum(const char* chave, const char* const (&nomes)[N], E& destino) const {
        // Read directly rather than through Valor, since a name and a number are both accepted
        // here. The field's present content serves as the default for an unknown one.
        const QJsonValue v = FO.value(QLatin1String(chave));
        if (v.isUndefined()) return;
        if (!v.isString() && !v.isDouble()) Recusar(chave);
        destino = static_cast<E>(ValorDe(nomes, v, destino));
    }

private:
    QJsonValue Valor(const char* chave, QJsonValue::Type tipo) const {
        const QJsonValue v = FO.value(QLatin1String(chave));
        // JSON null is a kind of its own, so a null key is refused rather than treated as missing.
        if (!v.isUndefined() && v.type() != tipo) Recusar(chave);
        return v;
    }
    [[noreturn]] void Recusar(const char* chave) const {
        Invalido(QStringLiteral("\"%1\" do parâmetro %2 não é do tipo esperado.").arg(QLatin1String(chave), FNome));
    }
    const QJsonObject& FO;
    QString FNome;
};

void LerItem(TnpqPowerParam& destino, const QJsonValue& valor, int posicao) {
    if (!valor.isObject()) Invalido(QStringLiteral("o parâmetro %1 não é um objeto.").arg(posicao + 1));
    const QJsonObject o = valor.toObject();
    const QString nome = o.value(QLatin1String("Nome")).toString();
    if (nome.trimmed().isEmpty()) Invalido(QStringLiteral("o parâmetro %1 não tem nome.").arg(posicao + 1));
    // Find ignores case, so "pData" and "PDATA" in one text count as duplicates.
    if (destino.Find(nome)) Invalido(QStringLiteral("parâmetro duplicado: %1.").arg(nome));
    TnItemPowerParam& i = destino.Adicionar(nome, QString());
    const TnLeitorItem l(o, nome);
    l.Texto("Caption", i.Caption);
    l.Enum("CtrlType", NomesControle, i.CtrlType);
    i.Tipo = ftString;   // an unknown kind reads as text
    l.Enum("Tipo", NomesTipo, i.Tipo);
    l.Enum("TipoParam", NomesTipoParam, i.TipoParam);
    l.Logico("Obrigatorio", i.Obrigatorio);
    l.Logico("Habilitado", i.Habilitado);
    l.Logico("Visivel", i.Visivel);
    l.Texto("Hint", i.Hint);
    l.Texto("Dicionario", i.Dicionario);
    l.Lista("NomesValores", i.NomesValores);
    l.Texto("LinkLookupDataSetNome", i.LinkLookupDataSetNome);
    l.Texto("LinkLookupResultField", i.LinkLookupResultField);
    l.Texto("LinkKeyFields", i.LinkKeyFields);
    l.Texto("LinkLookupKeyFields", i.LinkLookupKeyFields);
    l.Texto("LinkLookupCadastro", i.LinkLookupCadastro);
    l.Logico("MultiSelecao", i.MultiSelecao);
    l.Inteiro("Tamanho", i.Tamanho);
    l.Inteiro("Decimais", i.Decimais);
    l.Texto("ValorPadrao", i.ValorPadrao);
    // The item's text is private, so the value passes through a local that stays empty when the
    // key is missing. SetValue skips Normalizar, so a stored value that the item's rules would
    // refuse still loads.
    QString v;
    l.Texto("Valor", v);
    i.SetValue(v);   // as stored, blanks included: the set has no change event yet
}

QJsonObject Raiz(const QString& texto) {
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    // The offset counts bytes of the UTF-8 form, so each accented letter before the error moves
    // the reported position beyond the character count.
    if (erro.error != QJsonParseError::NoError)
        Invalido(QStringLiteral("%1 (posição %2).").arg(erro.errorString()).arg(erro.offset));
    if (!doc.isObject()) Invalido(QStringLiteral("não é um conjunto de parâmetros."));
    const QJsonObject raiz = doc.object();
    if (raiz.value(QLatin1String("Formato")).toString() != Formato)
        Invalido(QStringLiteral("não é um conjunto de parâmetros."));
    const QJsonValue versao = raiz.value(QLatin1String("Versao"));
    // A missing version is accepted, and so is any number from 1 up; 0 or the string "1" is
    // refused.
    if (!versao.isUndefined() && (!versao.isDouble() || versao.toDouble() < 1))
        Invalido(QStringLiteral("versão %1 desconhecida.").arg(versao.toVariant().toString()));
    return raiz;
}

}  // namespace

QString GravarObjeto(const TnpqPowerParam& objeto) {
    QJsonArray itens;
    for (int i = 0; i < objeto.GetCount(); ++i) itens.append(ItemParaJson(objeto.GetParams(i)));
    QJsonObject raiz;
    raiz["Formato"] = Formato;
    raiz["Versao"] = VersaoAtual;
    raiz["Caption"] = objeto.Caption;
    raiz["Itens"] = itens;
    return QString::fromUtf8(QJsonDocument(raiz).toJson(QJsonDocument::Indented));
}

std::unique_ptr<TnpqPowerParam> CriarObjeto(const QString& texto) {
    auto objeto = std::make_unique<TnpqPowerParam>();
    if (texto.trimmed().isEmpty()) return objeto;
    const QJsonObject raiz = Raiz(texto);
    const QJsonValue caption = raiz.value(QLatin1String("Caption"));
    if (!caption.isUndefined() && !caption.isString()) Invalido(QStringLiteral("\"Caption\" não é um texto."));
    objeto->Caption = caption.toString();
    const QJsonValue itens = raiz.value(QLatin1String("Itens"));
    if (!itens.isUndefined() && !itens.isArray()) Invalido(QStringLiteral("\"Itens\" não é uma lista."));
    // A missing list converts to an empty array, which leaves a set with its caption and no items.
    const QJsonArray lista = itens.toArray();
    for (int i = 0; i < lista.size(); ++i) LerItem(*objeto, lista.at(i), i);
    return objeto;
}

// Assign puts new copies in place of the items, so pointers and references to destino's former
// items must not be used after this call.
void CarregarObjeto(TnpqPowerParam& destino, const QString& texto) { destino.Assign(*CriarObjeto(texto)); }
