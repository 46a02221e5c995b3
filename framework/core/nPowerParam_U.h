// Process parameters: a parameter set of "p"-named items, each with its
// caption, control kind, rules and value as text.
#pragma once

#include "nTipoControle_U.h"
#include "nTipoDado_U.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TnDecimal;

class TnItemPowerParam {
public:
    QString Nome;                 // "p" + name
    QString Caption;
    TnTipoControle CtrlType = ntcEdit;
    TnTipoDado Tipo = ftString;
    bool Obrigatorio = false;
    bool Habilitado = true;
    bool Visivel = true;
    QString Hint;
    QString Dicionario;           // data dictionary entry
    QStringList NomesValores;     // "text=value" lines
    QString LinkLookupDataSetNome;  // consult that lists the choices
    QString LinkLookupResultField;
    QString LinkKeyFields;
    bool MultiSelecao = false;    // several codes as an interval text
    int Tamanho = 0;

    const QString& Valor() const { return FValor; }
    QString GetAsString() const { return FValor; }
    int GetAsInteger() const;      // 0 when empty; raises when not a number
    qint64 GetAsLargeInt() const;
    QDate GetAsDate() const;       // invalid when empty; raises when not a date
    TnDecimal GetAsDecimal() const;
    bool Vazio() const { return FValor.trimmed().isEmpty(); }

private:
    friend class TnpqPowerParam;
    QString FValor;
};

class TnpqPowerParam {
public:
    QString Caption;

    TnItemPowerParam& Adicionar(const QString& nome, const QString& caption, TnTipoControle ctrl = ntcEdit,
                                TnTipoDado tipo = ftString, bool obrigatorio = false);
    TnItemPowerParam* Find(const QString& nome) const;    // case-insensitive
    TnItemPowerParam& Param(const QString& nome) const;   // raises when missing
    int GetCount() const { return static_cast<int>(FItens.size()); }
    TnItemPowerParam& GetParams(int indice) const { return *FItens[static_cast<size_t>(indice)]; }

    QString GetValues(const QString& nome) const { return Param(nome).Valor(); }
    // Takes the text as the parameter form would: a date in "dd/mm/yyyy" or
    // "yyyy-mm-dd", a number, a value-list text or value. Raises EnParam.
    void SetValues(const QString& nome, const QString& texto);
    // The text as SetValues would store it; raises EnParam when refused.
    QString Normalizar(const TnItemPowerParam& item, const QString& texto) const;

    std::function<void(TnItemPowerParam&)> OnParamChange;

private:
    std::vector<std::unique_ptr<TnItemPowerParam>> FItens;
};
