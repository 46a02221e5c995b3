// Process parameters: a parameter set of "p"-named items, each with its
// caption, control kind, rules and value as text.
#pragma once

#include "nGancho_U.h"
#include "nTipoControle_U.h"
#include "nTipoDado_U.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TnDecimal;
class TnpqPowerParam;

// Who gives an item its value: the user on the form, or the program.
enum TnTipoPowerParam : int { npqptUser = 0, npqptSistema = 1 };

class TnItemPowerParam {
public:
    QString Nome;                 // "p" + name; "r" + name for a value handed back
    QString Caption;
    TnTipoControle CtrlType = ntcEdit;
    TnTipoDado Tipo = ftString;
    TnTipoPowerParam TipoParam = npqptUser;
    bool Obrigatorio = false;
    bool Habilitado = true;
    bool Visivel = true;
    QString Hint;
    QString Dicionario;           // data dictionary entry
    QStringList NomesValores;     // "text=value" lines, the value after the last "="
    QString LinkLookupDataSetNome;  // consult that lists the choices
    QString LinkLookupResultField;
    QString LinkKeyFields;        // ";"-separated
    QString LinkLookupKeyFields;  // the consult's key fields when named differently
    QString LinkLookupCadastro;   // register class the lookup opens
    bool MultiSelecao = false;    // several codes as an interval text
    int Tamanho = 0;              // text length; 0: no limit
    int Decimais = 0;             // decimals of a fixed-point value; 0: as typed
    QString ValorPadrao;          // see SetValorPadrao and RestaurarPadroes

    const QString& Valor() const { return FValor; }
    QString GetAsString() const { return FValor; }
    int GetAsInteger() const;      // 0 when empty; raises when not a number
    qint64 GetAsLargeInt() const;
    QDate GetAsDate() const;       // invalid when empty; raises when not a date
    QDateTime GetAsDateTime() const;
    TnDecimal GetAsDecimal() const;
    bool GetAsBoolean() const;     // "1" (or any non-zero number) is true
    bool Vazio() const { return FValor.trimmed().isEmpty(); }
    // The value-list text of a value ("4" -> "Mensal"); the value itself when not listed.
    QString TextoDoValor(const QString& valor) const;

    // Setters taking the text as the form would (see TnpqPowerParam::SetValues);
    // they raise EnParam when refused and tell the set's OnParamChange.
    void SetAsString(const QString& texto);
    void SetAsInteger(qint64 valor);
    void SetAsDate(const QDate& data);
    void SetAsDateTime(const QDateTime& dataHora);
    void SetAsDecimal(const TnDecimal& valor);
    // Stores the text exactly as given, blanks included, without checks: for
    // values the program composes (displays, results, values read back).
    void SetValue(const QString& texto);
    // The default, also taken as the value while the item has none.
    void SetValorPadrao(const QString& texto);

private:
    friend class TnpqPowerParam;
    void Mudou();
    QString FValor;
    TnpqPowerParam* FDono = nullptr;
};

class TnpqPowerParam {
public:
    TnpqPowerParam() = default;
    // Items point back at their set, so a set stays where it was made; copy with Assign.
    TnpqPowerParam(const TnpqPowerParam&) = delete;
    TnpqPowerParam& operator=(const TnpqPowerParam&) = delete;

    QString Caption;

    TnItemPowerParam& Adicionar(const QString& nome, const QString& caption, TnTipoControle ctrl = ntcEdit,
                                TnTipoDado tipo = ftString, bool obrigatorio = false);
    TnItemPowerParam& AddParam(const QString& nome, const QString& caption, TnTipoControle ctrl = ntcEdit,
                               TnTipoDado tipo = ftString, bool obrigatorio = false) {
        return Adicionar(nome, caption, ctrl, tipo, obrigatorio);
    }
    TnItemPowerParam* Find(const QString& nome) const;    // case-insensitive
    TnItemPowerParam& Param(const QString& nome) const;   // raises when missing
    // The item the form's control of that name edits; none when missing. The
    // window layer maps the item to its control.
    TnItemPowerParam* EdFindFieldControl(const QString& nome) const { return Find(nome); }
    int IndexOf(const QString& nome) const;               // -1 when missing
    int GetCount() const { return static_cast<int>(FItens.size()); }
    TnItemPowerParam& GetParams(int indice) const;        // raises when out of range

    bool Remover(const QString& nome);   // false when there was no such item
    void Limpar();                        // deletes every item
    void LimparValores();                 // every value empty, items kept
    void RestaurarPadroes();              // every value back to its default
    // Caption and items (every property and value) of the other set; the
    // change event stays this set's own.
    void Assign(const TnpqPowerParam& origem);

    QString GetValues(const QString& nome) const { return Param(nome).Valor(); }
    // Takes the text as the parameter form would: a date in "dd/mm/yyyy" or
    // "yyyy-mm-dd" (a month "mm/yyyy" for a month control), a number, a
    // value-list text or value ("Mensal;Semanal" in a check list), an interval
    // text for a multiple choice. Stores it in its canonical form; raises EnParam.
    void SetValues(const QString& nome, const QString& texto);
    // The text as SetValues would store it; raises EnParam when refused.
    static QString Normalizar(const TnItemPowerParam& item, const QString& texto);

    // Told after every value change through SetValues and the item setters.
    std::function<void(TnItemPowerParam&)> OnParamChange;

private:
    friend class TnItemPowerParam;
    std::vector<std::unique_ptr<TnItemPowerParam>> FItens;
};

// Edits a parameter set's items in the framework's configuration form; set by
// the window layer. Answers whether the user confirmed.
extern TnGancho<bool(TnpqPowerParam&)> FConfigurarPowerParam;
// Asks the user for a parameter set's values in a dialog of that title; set by
// the window layer. Answers whether the user confirmed.
extern TnGancho<bool(TnpqPowerParam&, const QString& titulo)> FEditarParametros;
