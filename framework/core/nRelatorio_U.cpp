/*
 * Builds the labels and bands of report definitions. The label helpers go through Rotulo, which
 * sets type, text, left and width and leaves the rest at its defaults, for chained setters to
 * change. Texto holds what the type calls for, such as a literal, a field name or a variable name.
 */
#include "nRelatorio_U.h"

namespace {

TnRotuloRelatorio Rotulo(TnTipoRotulo tipo, const QString& texto, double esquerda, double largura) {
    TnRotuloRelatorio r;
    r.Tipo = tipo;
    r.Texto = texto;
    r.Esquerda = esquerda;
    r.Largura = largura;
    return r;
}

}  // namespace

TnRotuloRelatorio nRotuloTexto(const QString& texto, double esquerda, double largura) {
    return Rotulo(ntrTexto, texto, esquerda, largura);
}

TnRotuloRelatorio nRotuloCampo(const QString& campo, double esquerda, double largura) {
    // Named after its field, so band events and Caption find it without a further Chamado.
    return Rotulo(ntrCampo, campo, esquerda, largura).Chamado(campo);
}

TnRotuloRelatorio nRotuloVariavel(const QString& variavel, double esquerda, double largura) {
    return Rotulo(ntrVariavel, variavel, esquerda, largura);
}

TnRotuloRelatorio nRotuloExpressao(TnExpressaoRelatorio expressao, double esquerda, double largura) {
    TnRotuloRelatorio r = Rotulo(ntrExpressao, {}, esquerda, largura);
    r.Expressao = std::move(expressao);
    return r;
}

TnRotuloRelatorio nRotuloSoma(const QString& campo, double esquerda, double largura) {
    return Rotulo(ntrSoma, campo, esquerda, largura);
}

TnRotuloRelatorio nRotuloContagem(double esquerda, double largura) { return Rotulo(ntrContagem, {}, esquerda, largura); }

TnRotuloRelatorio nRotuloPagina(double esquerda, double largura) { return Rotulo(ntrPagina, {}, esquerda, largura); }

TnBandaRelatorio nBanda(TnTipoBanda tipo, double altura, const QString& nome) {
    TnBandaRelatorio b;
    b.Nome = nome;
    b.Tipo = tipo;
    // Needed before any LinhaEmBaixo, which reads it: a 6 mm band puts its 0.3 mm rule at 5.7.
    b.Altura = altura;
    return b;
}
