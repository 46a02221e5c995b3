// The record writer: objects that know their table's columns are stored one
// row each, found by their key fields (updated when there, inserted when
// not), on the connection's open transaction.
#pragma once

#include "nTipoDado_U.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TnDMConexao;

// The key fields that find an object's row.
class TFieldsWhere {
public:
    struct TnCampo {
        QString Nome;
        TnTipoDado Tipo;
    };
    void AddField(const QString& nome, TnTipoDado tipo) { FCampos.append({nome.toUpper(), tipo}); }
    const QList<TnCampo>& Campos() const { return FCampos; }
    bool Contem(const QString& nome) const;

private:
    QList<TnCampo> FCampos;
};

// What the writer stores: the table, the values present (an absent value is
// left as the row has it, null in a new row) and the key fields.
class TnObjetoGravavel {
public:
    virtual ~TnObjetoGravavel() = default;
    virtual QString Tabela() const = 0;
    virtual QList<QPair<QString, QVariant>> Valores() const = 0;
    TFieldsWhere FieldsWhere;
};

class TGravador {
public:
    explicit TGravador(TnDMConexao* conexao = nullptr) : FConexao(conexao) {}

    // Writes each object, in list order; answers the rows inserted. An
    // object without a key value, a table or column not declared, or a
    // refusal of the database raises and ends the write.
    int GravarLancamento(const QList<const TnObjetoGravavel*>& lista);

    int Atualizados() const { return FAtualizados; }

private:
    void Gravar(const TnObjetoGravavel& objeto);

    TnDMConexao* FConexao;
    int FInseridos = 0;
    int FAtualizados = 0;
};
