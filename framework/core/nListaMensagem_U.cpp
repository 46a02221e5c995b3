/*
 * Keeps messages in order of arrival and calls each hook, when set, after the list has changed.
 */
#include "nListaMensagem_U.h"

#include <QStringList>

void TnListaMensagem::Limpar() {
    FLinhas.clear();
    if (OnLimpar) OnLimpar();
}

void TnListaMensagem::Adicionar(int tipo, const QString& texto) {
    FLinhas.append({tipo, texto});
    if (OnAdicionar) OnAdicionar(FLinhas.last());
}

QStringList TnListaMensagem::Textos() const {
    QStringList r;
    for (const auto& l : FLinhas) r << l.Texto;
    return r;
}
