// Fields of the in-memory data set: the framework field classes, their
// properties, and the definition that tells the framework how to edit and
// look a value up.
#pragma once

#include "nTipoControle_U.h"
#include "nTipoDado_U.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class TnClientDataSet;
class TnDecimal;
class TnField;

enum TnFieldKind { fkData, fkCalculated, fkInternalCalc };
enum TnAlignment { taLeftJustify, taRightJustify, taCenter };
enum TnCharCase { ecNormal, ecUpperCase, ecLowerCase };
// ntdSegundoParaHoras: seconds shown and typed as hours, minutes and seconds.
enum TnTipoData { ntdNenhum, ntdMesAno, ntdMinutoParaHoras, ntdMinutoPara2Horas, ntdSegundoParaHoras };

// How the framework edits the value and looks it up.
struct TnFieldDefinicao {
    QString Dicionario;               // data dictionary entry giving defaults
    QStringList DicListaProperty;     // properties the definition fixes itself
    bool AutoIncrementar = false;     // a new row takes the next free code
    QStringList NomesValores;         // "text=value" lines, the value after the last "="
    TnTipoControle TipoControle = ntcDefault;
    TnTipoData TipoData = ntdNenhum;
    QString LinkKeyFields;            // this row's key fields, ";"-separated
    QString LinkLookupKeyFields;      // the target's, when named differently
    QString LinkLookupCadastro;       // register class to open
    QString LinkLookupDataSetNome;    // consult component listing the choices
    QString LinkLookupResultField;    // target column shown
    bool LinkLookupMultiSelecao = false;
    bool LinkZeroNenhum = false;      // 0 names no row: not looked up
    QString Hint;
    int MaxLength = 0;
    int DadoEscala = 0;               // digits accepted (a text's length)
    int DadoPrecisao = 0;             // decimals accepted
    bool Enabled = true;
    TnCharCase CharCase = ecNormal;
    int GridButtonStyle = 0;
    QString NomePage;
    bool Importar = true;
    QString CaracteresAceitos;        // empty: any character

    // The stored value of a value-list text, or the text of a stored value.
    QString ValorDoTexto(const QString& texto) const;
    QString TextoDoValor(const QString& valor) const;
};

using TnFieldNotify = std::function<void(TnField&)>;
using TnFieldGetText = std::function<void(TnField&, QString& texto, bool displayText)>;
using TnFieldSetText = std::function<void(TnField&, const QString& texto)>;

class TnField {
public:
    TnField(TnClientDataSet* dataSet, const QString& nome, TnTipoDado tipo, int tamanho = 0);
    virtual ~TnField();

    // Properties
    QString FieldName;
    int Size = 0;                 // text length, or decimals of a fixed-point field
    int Precision = 18;
    bool Required = false;
    QString DisplayLabel;
    QString DefaultExpression;    // default of a new row, as a literal text
    QVariant MinValue;
    QVariant MaxValue;
    QString ConstraintErrorMessage;
    bool Visible = true;
    bool ReadOnly = false;
    QString DisplayFormat;
    int DisplayWidth = 0;
    TnAlignment Alignment = taLeftJustify;
    TnFieldKind FieldKind = fkData;
    QString Origin;
    TnFieldDefinicao Definicao;

    TnFieldNotify OnChange;
    TnFieldNotify OnValidate;
    TnFieldGetText OnGetText;
    TnFieldSetText OnSetText;
    // The user entered the field's editor (a default proposed on entry).
    TnFieldNotify OnEnter;
    // The user left it with Tab or Enter, the value typed written. Windows only.
    TnFieldNotify OnExit;

    TnTipoDado DataType() const { return FDataType; }
    int Index() const { return FIndex; }
    TnClientDataSet& DataSet() const { return *FDataSet; }
    QString Label() const { return DisplayLabel.isEmpty() ? FieldName : DisplayLabel; }
    bool Calculado() const { return FieldKind != fkData; }

    // Reading the current row
    QVariant Value() const;
    QVariant OldValue() const;    // as stored, before the current edit
    bool IsNull() const;
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    TnDecimal AsDecimal() const;
    QDate AsDate() const;
    QDateTime AsDateTime() const;
    bool AsBoolean() const;
    QString DisplayText() const;  // OnGetText, value-list text, display format
    QString Text() const;         // edit text

    // Writing: the data set must be in edit or insert (calculated fields
    // are written while they are computed).
    void SetValue(const QVariant& v);
    void SetAsString(const QString& texto);   // through OnSetText when set
    void Clear() { SetValue(QVariant()); }

    // The value as stored for this field's type; raises EnField when the text
    // cannot be read as one.
    QVariant Converter(const QVariant& v) const;

private:
    friend class TnClientDataSet;
    TnClientDataSet* FDataSet;
    TnTipoDado FDataType;
    int FIndex = -1;
};

// The framework field classes: one per stored kind.
class TnSmallIntField : public TnField {
public:
    TnSmallIntField(TnClientDataSet* d, const QString& n) : TnField(d, n, ftSmallint) {}
};
class TnIntegerField : public TnField {
public:
    TnIntegerField(TnClientDataSet* d, const QString& n) : TnField(d, n, ftInteger) {}
};
class TnLargeIntField : public TnField {
public:
    TnLargeIntField(TnClientDataSet* d, const QString& n) : TnField(d, n, ftLargeint) {}
};
class TnStringField : public TnField {
public:
    TnStringField(TnClientDataSet* d, const QString& n, int tamanho) : TnField(d, n, ftString, tamanho) {}
};
class TnFMTBCDField : public TnField {
public:
    TnFMTBCDField(TnClientDataSet* d, const QString& n, int decimais) : TnField(d, n, ftFMTBcd, decimais) {}
};
class TnFloatField : public TnField {
public:
    TnFloatField(TnClientDataSet* d, const QString& n) : TnField(d, n, ftFloat) {}
};
class TnDateField : public TnField {
public:
    TnDateField(TnClientDataSet* d, const QString& n) : TnField(d, n, ftDate) {}
};
class TnDateTimeField : public TnField {
public:
    TnDateTimeField(TnClientDataSet* d, const QString& n) : TnField(d, n, ftDateTime) {}
};
class TnSQLTimeStampField : public TnField {
public:
    TnSQLTimeStampField(TnClientDataSet* d, const QString& n) : TnField(d, n, ftDateTime) {}
};
class TnMemoField : public TnField {
public:
    TnMemoField(TnClientDataSet* d, const QString& n) : TnField(d, n, ftMemo) {}
};
