// A value of the spreadsheet engine: empty, number, text, logical or an error
// code, with the conversions formulas and functions share.
#pragma once

#include <QString>
#include <QVariant>

// The engine's error codes; a cell shows their text.
enum TnErroPlanilha : int {
    nepNenhum = 0,
    nepNulo = 1,       // #NULO!
    nepDivZero = 2,    // #DIV/0!
    nepValor = 3,      // #VALOR!: an argument or result of the wrong kind, a failed function
    nepRef = 4,        // #REF!: a reference outside the sheet, or a circular one
    nepNome = 5,       // #NOME?: an unknown function or a formula that does not parse
    nepNum = 6,        // #NÚM!
    nepND = 7,         // #N/D
};

QString nTextoErroPlanilha(int codigo);

struct TnValorPlanilha {
    QVariant Valor;       // invalid (empty), double, QString or bool
    int Erro = nepNenhum;
    QString Mensagem;     // why, when a function failed

    static TnValorPlanilha DeErro(int codigo, const QString& mensagem = {});
    bool EhErro() const { return Erro != nepNenhum; }
    bool EhVazio() const { return !EhErro() && !Valor.isValid(); }
    // What a cell shows: numbers in the general format, errors by their text.
    QString Texto() const;
};

// Numbers in the general format of the locale: up to 15 significant digits,
// decimal comma, no grouping ("1234,5", "1E+20").
QString nTextoGeralNumero(double valor);
// A text read with the locale's number rules ("1.234,5", "2,5", "-3"); a dot
// alone as the decimal point is taken too. False when it is no number.
bool nNumeroDeTexto(const QString& texto, double& valor);
// Variant conversions functions use to read arguments: empty gives 0 and "",
// a logical 1/0 and "VERDADEIRO"/"FALSO". Raise EnErro when no conversion exists.
double nVariantParaNumero(const QVariant& valor);
QString nVariantParaTexto(const QVariant& valor);
