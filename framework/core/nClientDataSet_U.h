// In-memory data set: rows read from a statement, walked with a cursor.
#pragma once

#include "nTipoDado_U.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

class QSqlQuery;
class TnClientDataSet;
class TnDecimal;

class TnField {
public:
    TnField(TnClientDataSet* dataSet, const QString& nome, TnTipoDado tipo, int tamanho = 0, int escala = 0);
    virtual ~TnField() = default;

    const QString& FieldName() const { return FFieldName; }
    TnTipoDado DataType() const { return FDataType; }
    int Size() const { return FSize; }
    int Index() const { return FIndex; }

    QVariant Value() const;
    void SetValue(const QVariant& v);
    bool IsNull() const;
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    TnDecimal AsDecimal() const;
    QDate AsDate() const;
    QDateTime AsDateTime() const;
    bool AsBoolean() const;

private:
    friend class TnClientDataSet;
    TnClientDataSet* FDataSet;
    QString FFieldName;
    TnTipoDado FDataType;
    int FSize;
    int FEscala;
    int FIndex = -1;
};

class TnClientDataSet : public QObject {
    Q_OBJECT
public:
    explicit TnClientDataSet(QObject* owner = nullptr);
    ~TnClientDataSet() override;

    // Structure
    TnField& AdicionarCampo(const QString& nome, TnTipoDado tipo, int tamanho = 0, int escala = 0);
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TnField& Fields(int i) const { return *FFields[static_cast<size_t>(i)]; }
    TnField* FindField(const QString& nome) const;     // case-insensitive
    TnField& FieldByName(const QString& nome) const;   // raises when missing
    QStringList FieldNames() const;

    // Rows and cursor
    bool Active() const { return FActive; }
    void Close();
    void CarregarDe(QSqlQuery& consulta);   // builds fields when none were declared
    void AppendRow(const QVector<QVariant>& valores);
    int RecordCount() const { return static_cast<int>(FLinhas.size()); }
    bool IsEmpty() const { return FLinhas.isEmpty(); }
    int RecNo() const { return FAtual + 1; }
    void SetRecNo(int recNo);
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    void First();
    void Last();
    void Next();
    void Prior();

    QVariant ValorLinha(int linha, int campo) const;

protected:
    QVector<QVector<QVariant>> FLinhas;
    int FAtual = -1;

private:
    friend class TnField;
    std::vector<std::unique_ptr<TnField>> FFields;
    bool FActive = false;
    bool FEof = true;
    bool FBof = true;
};
