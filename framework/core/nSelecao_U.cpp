/*
 * Keeps named parameters in a list and finds them by a linear search that the name-based methods
 * share through IndiceDe. Values are normalised on the way in by CriarParam and SetarValor, so
 * readers need not handle an invalid date. TnCopiaSelecao works on top of this: it copies the list
 * when built and settles the final content in its destructor, according to whether Confirmar was
 * called.
 */
#include "nSelecao_U.h"

#include "nDataUtil_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"

#include <QDate>

namespace {

// Gives "no date" a single form, so comparing two selections does not depend on how the date was
// cleared.
QVariant Normalizado(const QVariant& valor) {
    if (valor.metaType().id() == QMetaType::QDate && !valor.toDate().isValid()) return {};
    return valor;
}

void ValidarNome(const QString& nome) {
    // ";" separates names in the screens' lists of period parameters.
    if (nome.trimmed().isEmpty() || nome.contains(QLatin1Char(';')))
        throw EnErro(QStringLiteral("Nome de parâmetro de seleção inválido: \"%1\"").arg(nome));
}

}  // namespace

const QString& TnSelecao::Nome(int indice) const {
    if (indice < 0 || indice >= Count())
        throw EnErro(QStringLiteral("Parâmetro de seleção fora da lista: %1").arg(indice));
    return FParametros[indice].Nome;
}

const QVariant& TnSelecao::Valor(int indice) const {
    // Called only for its range check, which raises EnErro on a bad index.
    Nome(indice);
    return FParametros[indice].Valor;
}

// The name sought is trimmed, as CriarParam trims what it stores, so " codigo " finds "Codigo".
int TnSelecao::IndiceDe(const QString& nome) const {
    const QString procurado = nome.trimmed();
    for (int i = 0; i < Count(); ++i)
        if (FParametros[i].Nome.compare(procurado, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant TnSelecao::PegarValor(const QString& nome) const {
    const int i = IndiceDe(nome);
    return i < 0 ? QVariant() : FParametros[i].Valor;
}

QString TnSelecao::PegarTexto(const QString& nome) const { return TextoValor(PegarValor(nome)); }

void TnSelecao::SetarValor(const QString& nome, const QVariant& valor) {
    const int i = IndiceDe(nome);
    if (i < 0) throw EnErro(nMensagem(QStringLiteral("nFwSParametroDesconhecido"), nome));
    FParametros[i].Valor = Normalizado(valor);
}

void TnSelecao::CriarParam(const QString& nome, const QVariant& valor) {
    ValidarNome(nome);
    const int i = IndiceDe(nome);
    if (i >= 0)
        FParametros[i].Valor = Normalizado(valor);
    else
        FParametros.append({nome.trimmed(), Normalizado(valor)});
}

bool TnSelecao::DeletarParam(const QString& nome) {
    const int i = IndiceDe(nome);
    if (i < 0) return false;
    // Later parameters move down one place, so indexes obtained before this call no longer hold.
    FParametros.removeAt(i);
    return true;
}

// Zero and false count as given; a text of blanks does not.
bool TnSelecao::Definido(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) return false;
    switch (valor.metaType().id()) {
        case QMetaType::QDate:
            return valor.toDate().isValid();
        case QMetaType::QString:
            return !valor.toString().trimmed().isEmpty();
        default:
            return true;
    }
}

QString TnSelecao::TextoValor(const QVariant& valor) {
    if (!Definido(valor)) return {};
    if (valor.metaType().id() == QMetaType::QDate) return DataParaChaveBR(valor.toDate());
    return valor.toString();
}

// Keeps a reference to the selection, which must therefore outlive this guard.
TnCopiaSelecao::TnCopiaSelecao(TnSelecao& selecao) : FSelecao(selecao), FCopia(selecao) {}

TnCopiaSelecao::~TnCopiaSelecao() {
    if (!FConfirmado) {
        // Puts back the whole list, so parameters added meanwhile go away too.
        FSelecao.Assign(FCopia);
        return;
    }
    // With A=1, B=2 in the copy, and a dialog that sets A=5, deletes B and adds C=3, the result is
    // A=5, B=2, C=3. It is built apart because FSelecao is still being read until the final
    // Assign.
    TnSelecao junta;
    for (const TnParamSelecao& p : FCopia.Parametros()) {
        const int i = FSelecao.IndiceDe(p.Nome);
        junta.CriarParam(p.Nome, i < 0 ? p.Valor : FSelecao.Valor(i));
    }
    for (const TnParamSelecao& p : FSelecao.Parametros())
        if (!junta.Existe(p.Nome)) junta.CriarParam(p.Nome, p.Valor);
    FSelecao.Assign(junta);
}
