// The spreadsheet's sheet of cells and its recalculation.
#include "nPlanilha_U.h"

#include "nExcecao_U.h"

TnPlanilha::TnPlanilha(QObject* dono) : QObject(dono) {}

// Sorts an entry into formula, number or text. "=A1+2" is compiled without its sign and waits as
// Pendente for Recalcular to give it a value; a lone "=" is not taken as a formula. The typed text
// is kept in Entrada in each case.
TnPlanilha::TnCelula TnPlanilha::LerEntrada(const QString& entrada) {
    TnCelula c;
    c.Entrada = entrada;
    double d = 0;
    if (entrada.startsWith(QLatin1Char('=')) && entrada.size() > 1) {
        c.EhFormula = true;
        c.Formula = TnFormulaPlanilha::Compilar(entrada.mid(1));
        c.Estado = Pendente;
    } else if (nNumeroDeTexto(entrada, d)) {
        c.Valor.Valor = d;
    } else {
        c.Valor.Valor = entrada;
    }
    return c;
}

// An empty entry removes the cell, so the sheet's size can shrink. Dependants are not tracked:
// each change recalculates the whole sheet.
void TnPlanilha::SetCelula(int linha, int coluna, const QString& entrada) {
    if (entrada.isEmpty()) FCelulas.remove({linha, coluna});
    else FCelulas.insert({linha, coluna}, LerEntrada(entrada));
    Recalcular();
}

void TnPlanilha::SetCelula(const QString& nome, const QString& entrada) {
    int linha = 0, coluna = 0;
    // A bad name raises here, before the sheet is touched, whereas reading by a bad name answers a
    // nepRef error value.
    if (!nLerNomeCelula(nome, linha, coluna)) throw EnErro(QStringLiteral("Célula inválida: %1").arg(nome));
    SetCelula(linha, coluna, entrada);
}

QString TnPlanilha::Entrada(int linha, int coluna) const {
    const auto it = FCelulas.constFind({linha, coluna});
    return it == FCelulas.constEnd() ? QString() : it->Entrada;
}

TnValorPlanilha TnPlanilha::Valor(int linha, int coluna) const {
    const auto it = FCelulas.constFind({linha, coluna});
    return it == FCelulas.constEnd() ? TnValorPlanilha() : it->Valor;
}

TnValorPlanilha TnPlanilha::Valor(const QString& nome) const {
    int linha = 0, coluna = 0;
    if (!nLerNomeCelula(nome, linha, coluna)) return TnValorPlanilha::DeErro(nepRef);
    return Valor(linha, coluna);
}

int TnPlanilha::Linhas() const {
    int n = 0;
    // Keys count from 0, so a cell in row 4 alone makes five rows, the empty ones above it
    // included; an empty sheet has none.
    for (auto it = FCelulas.constBegin(); it != FCelulas.constEnd(); ++it) n = qMax(n, it.key().first + 1);
    return n;
}

int TnPlanilha::Colunas() const {
    int n = 0;
    for (auto it = FCelulas.constBegin(); it != FCelulas.constEnd(); ++it) n = qMax(n, it.key().second + 1);
    return n;
}

void TnPlanilha::Limpar() {
    FCelulas.clear();
    // Nothing is calculated here, but listeners still need to learn that the values are gone.
    emit Recalculada();
}

void TnPlanilha::Recalcular() {
    // Every formula is marked before the first is calculated; otherwise an early one could read
    // the old value of a later one.
    for (TnCelula& c : FCelulas)
        if (c.EhFormula) c.Estado = Pendente;
    // Calculating one formula may settle others it reads, and the state check then passes over
    // those.
    for (auto it = FCelulas.begin(); it != FCelulas.end(); ++it)
        if (it->Estado == Pendente) Calcular(it.key().first, it.key().second);
    emit Recalculada();
}

// A formula's cell is calculated when first read; one read again while it is
// being calculated is a circular reference.
TnValorPlanilha TnPlanilha::Calcular(int linha, int coluna) {
    const auto it = FCelulas.find({linha, coluna});
    if (it == FCelulas.end()) return {};
    if (it->Estado == Calculando)
        return TnValorPlanilha::DeErro(nepRef, QStringLiteral("Referência circular em %1").arg(nNomeCelula(linha, coluna)));
    if (it->Estado == Calculada) return it->Valor;
    // The mark has to be set before the evaluation, or a cell that reads itself would recurse
    // without end.
    it->Estado = Calculando;
    // The formula reads other cells through this same method, so order in the map does not matter.
    // With A1 "=B1*2" and B1 "=3+4", starting at A1 settles B1 at 7 first and then A1 at 14, and
    // B1 is not calculated again in that pass.
    const TnContextoFormula contexto{this, [this](int l, int c) { return Calcular(l, c); }};
    const TnValorPlanilha v = it->Formula.Avaliar(contexto);
    // The map is not changed while calculating, so the iterator still holds.
    it->Valor = v;
    it->Estado = Calculada;
    return v;
}
