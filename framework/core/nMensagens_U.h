// The message catalogue: every text the framework and the modules show to the
// user, worded once and looked up by identifier (nVyrS..., nFwS...).
#pragma once

#include <QString>
#include <QStringList>
#include <type_traits>

// The text of a message; an unknown identifier comes back unchanged, so a
// misspelt name shows up on screen instead of crashing.
QString nMensagem(const QString& id);

// Fills %1..%n in one pass: an argument that itself holds "%2" stays as typed.
// Placeholders without an argument are left in place.
QString nFormatar(const QString& texto, const QStringList& args);

bool nMensagemExiste(const QString& id);

// Identifiers in catalogue order, duplicates included (the tests look for them).
QStringList nMensagemIds();

namespace nMensagensDetalhe {
inline QString Texto(const QString& v) { return v; }
inline QString Texto(const char* v) { return QString::fromUtf8(v); }
template <typename T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
QString Texto(T v) {
    return QString::number(v);
}
}  // namespace nMensagensDetalhe

template <typename... A>
    requires(sizeof...(A) > 0)
QString nMensagem(const QString& id, const A&... args) {
    return nFormatar(nMensagem(id), QStringList{nMensagensDetalhe::Texto(args)...});
}
