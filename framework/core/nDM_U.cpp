#include "nDM_U.h"

#include "nRegistroClasse_U.h"

TnDM::TnDM(QObject* owner) : QObject(owner) {}
TnDM::~TnDM() = default;

QString TnDM::NomeClasse() const {
    return FClasse ? FClasse->Nome() : QString::fromLatin1(metaObject()->className());
}
