/*
 * Turns the bytes of a text file into lines through ICU's converters. nLerLinhasArquivo reads the
 * file, nDecodificarTexto picks the encoding by the leading mark, and Converter makes the UTF-16
 * text that is then split.
 */
#include "nArquivoTexto_U.h"

#include "nExcecao_U.h"

#include <QFile>
#include <QRegularExpression>
#include <memory>
#include <unicode/ucnv.h>

namespace {

// Lets unique_ptr close the converter on every way out of Converter, its exceptions included.
struct TnFecharConversor {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

QString Converter(const char* codificacao, const char* dados, int tamanho) {
    UErrorCode erro = U_ZERO_ERROR;
    std::unique_ptr<UConverter, TnFecharConversor> conversor(ucnv_open(codificacao, &erro));
    if (U_FAILURE(erro)) throw EnErro(QStringLiteral("Codificação %1 indisponível: %2").arg(codificacao, u_errorName(erro)));
    // Each byte gives at most two UTF-16 units, whatever the encoding.
    QString texto(2 * tamanho + 2, Qt::Uninitialized);
    // Three bytes get room for eight units; n is the number really written, and the resize cuts
    // off the uninitialized rest.
    const int32_t n = ucnv_toUChars(conversor.get(), reinterpret_cast<UChar*>(texto.data()), texto.size(), dados,
                                    tamanho, &erro);
    if (U_FAILURE(erro)) throw EnErro(QStringLiteral("Texto inválido em %1: %2").arg(codificacao, u_errorName(erro)));
    texto.resize(n);
    return texto;
}

}  // namespace

QString nDecodificarTexto(const QByteArray& bytes) {
    UErrorCode erro = U_ZERO_ERROR;
    int32_t marca = 0;
    const char* codificacao = ucnv_detectUnicodeSignature(bytes.constData(), static_cast<int32_t>(bytes.size()), &marca, &erro);
    if (U_FAILURE(erro) || !codificacao) codificacao = "windows-1252", marca = 0;
    // Conversion starts after the mark: three bytes further on for UTF-8, at the first byte when
    // there is none.
    return Converter(codificacao, bytes.constData() + marca, static_cast<int>(bytes.size() - marca));
}

QStringList nLerLinhasArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EnErro(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    const QString texto = nDecodificarTexto(arquivo.readAll());
    // "\r\n" has to be tried first, or a Windows break would count as two.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    QStringList linhas = texto.split(quebra);
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}
