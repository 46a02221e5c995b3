// Contact history (CONTATOHISTORICO): each contact made with one of the
// office's contacts, when, how long, how and of which type, with its account.
// A new contact of a chargeable type for a client company opens a
// variable-cost posting for that company and day.
#pragma once

#include "nDMDataSet_U.h"

#include <QDateTime>

class TnVyrDMContatoHistorico : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCONTATO;DATAHORACONTATO"); }
    static TnDefinicaoForm Definicao();

    void DataModuleCreate() override;
    // The date filter: a day, or a moment when the text held a time; none
    // when invalid.
    const QDateTime& DataFiltro() const { return FDataFiltro; }

    bool DoMontarFiltro(const QString& campo, const QString& texto) override;
    using TnDMClientDataSet::DoMontarFiltro;

protected:
    void nClientDataSetFilterRecord(TnClientDataSet& ds, bool& aceito) override;
    void nClientDataSetBeforePost(TnClientDataSet& ds) override { FInserindo = ds.State() == dsInsert; }
    void nClientDataSetAfterPost(TnClientDataSet& ds) override;

private:
    QVariant EmpresaDaPostagem() const;
    void AbrirApontamentoCusto(const QDate& dia, const QVariant& empresa);

    bool FInserindo = false;
    QDateTime FDataFiltro;
    bool FFiltroComHora = false;
    bool FFiltroComSegundos = false;
};
