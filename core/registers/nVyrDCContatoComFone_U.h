// Contacts with their phones, one row per phone and one for a contact without
// any: the search list of the contact register and of the contact history,
// kept in step with every contact and phone saved while it is open.
#pragma once

#include "nDMDataSet_U.h"

#include <functional>

class TnVyrDCContatoComFone : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static TnDefinicaoForm Definicao();

    // ---- Kept in step, in memory only
    // A contact saved: each of its rows takes its name and e-mail; a new one
    // comes in without a phone.
    void AtualizarContato(const TnClientDataSet& contato);
    void RetirarContato(const QVariant& codigo);
    // A phone saved (antes: its key before an edit, empty for a new one): its
    // row follows it, or the contact's row without a phone takes it, or a row
    // is added. A contact not listed is left alone.
    void MesclarFone(const TnClientDataSet& fone, const QVariantList& antes);
    // A phone deleted: its row goes, or becomes the contact's row without a
    // phone when it was the last.
    void RetirarFone(const QVariantList& chave);

private:
    using TnCondicao = std::function<bool(int recNo)>;
    // The first visible row that meets the condition (RecNo), 0 when none.
    int Procurar(const TnCondicao& condicao) const;
    bool DoContato(int recNo, const QVariant& codigo) const;
    bool DoFone(int recNo, const QVariantList& chave) const;
    void Gravar(int recNo, const QList<QPair<const char*, QVariant>>& valores);
};
