/*
 * Reads an ini file into a preamble and sections of lines, and writes it back with the untouched
 * lines as they were. Recarregar decodes the bytes and Interpretar sorts the lines; Ler, Escrever
 * and Remover then look up section and key without regard to case, taking the first match. Changes
 * stay in memory, marked by FAlterado, until Gravar writes the whole text.
 */
#include "nArquivoIni_U.h"

#include "nExcecao_U.h"
#include "nMensagens_U.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Files written by the older Windows programs are in the ANSI code page.
QString Decodificar(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(bytes);
    // One invalid UTF-8 sequence makes the whole text be read as Latin-1. An ANSI "ã" (byte E3)
    // followed by "o" is such a sequence.
    if (utf8.hasError()) texto = QString::fromLatin1(bytes);
    // A mark left in front would hide the "[" of a header on the first line.
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    return texto;
}

// Surrounding double quotes keep blanks at the ends; they are not part of the value.
QString ValorLido(const QString& bruto) {
    const QString v = bruto.trimmed();
    // The size test keeps a value that is a single quote character from being cut.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) return v.mid(1, v.size() - 2);
    return v;
}

QString ValorEscrito(const QString& v) {
    // Quotes are added where ValorLido would otherwise change the value: outer blanks would be
    // trimmed and existing quotes stripped. The value "a" with its quotes is written as ""a"" and
    // reads back as "a".
    const bool aspas = v != v.trimmed() || (v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')) && v.size() >= 2);
    return aspas ? QLatin1Char('"') + v + QLatin1Char('"') : v;
}

bool QuebraLinha(const QString& s) { return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')); }

// Refuses names that Interpretar would not read back as given: outer blanks are trimmed, "]" ends
// a section name, "=" ends a key, and a leading ";" or "#" makes the line a comment.
void ValidarNomes(const QString& secao, const QString& chave) {
    const QString s = secao.trimmed();
    const QString c = chave.trimmed();
    if (s.isEmpty() || s != secao || s.contains(QLatin1Char(']')) || QuebraLinha(s))
        throw EnErro(nMensagem(QStringLiteral("nFwSIniNomeInvalido"), secao));
    if (c.isEmpty() || c != chave || c.contains(QLatin1Char('=')) || c.startsWith(QLatin1Char(';')) ||
        c.startsWith(QLatin1Char('#')) || c.startsWith(QLatin1Char('[')) || QuebraLinha(c))
        throw EnErro(nMensagem(QStringLiteral("nFwSIniNomeInvalido"), chave));
}

}  // namespace

TnArquivoIni::TnArquivoIni(const QString& caminho) : FCaminho(caminho) { Recarregar(); }

void TnArquivoIni::Recarregar() {
    // Changes not yet written are dropped. When the file cannot be opened the object stays empty,
    // without an error.
    FPreambulo.clear();
    FSecoes.clear();
    FAlterado = false;
    if (FCaminho.isEmpty()) return;
    QFile f(FCaminho);
    if (!f.open(QIODevice::ReadOnly)) return;
    Interpretar(Decodificar(f.readAll()));
}

void TnArquivoIni::Interpretar(const QString& texto) {
    FFimLinha = texto.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // The break at the end of the last line leaves an empty piece after the split; kept, it would
    // add a blank line on each write.
    if (!linhas.isEmpty() && linhas.constLast().isEmpty()) linhas.removeLast();
    for (QString linha : linhas) {
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        const QString t = linha.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'))) {
            // The header's full line is kept too, so text after the "]" survives writing.
            FSecoes.append({t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed(), linha, {}});
            continue;
        }
        TnLinha l{{}, {}, linha};
        const qsizetype igual = t.indexOf(QLatin1Char('='));
        // The first "=" divides, so "a=b=c" is key "a" with value "b=c". A line without "=" or
        // starting with it keeps no key and is only carried along as text.
        if (igual > 0 && !t.startsWith(QLatin1Char(';')) && !t.startsWith(QLatin1Char('#'))) {
            l.Chave = t.left(igual).trimmed();
            l.Valor = ValorLido(t.mid(igual + 1));
        }
        (FSecoes.isEmpty() ? FPreambulo : FSecoes.last().Linhas).append(l);
    }
}

const TnArquivoIni::TnSecao* TnArquivoIni::AcharSecao(const QString& secao) const {
    for (const TnSecao& s : FSecoes)
        if (s.Nome.compare(secao, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

TnArquivoIni::TnSecao* TnArquivoIni::AcharSecao(const QString& secao) {
    return const_cast<TnSecao*>(std::as_const(*this).AcharSecao(secao));
}

// Comments and blank lines have an empty key and are skipped, so an empty name finds nothing.
qsizetype TnArquivoIni::AcharChave(const TnSecao& s, const QString& chave) {
    for (qsizetype i = 0; i < s.Linhas.size(); ++i)
        if (!s.Linhas.at(i).Chave.isEmpty() && s.Linhas.at(i).Chave.compare(chave, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool TnArquivoIni::Existe(const QString& secao, const QString& chave) const {
    const TnSecao* s = AcharSecao(secao);
    return s && AcharChave(*s, chave) >= 0;
}

QString TnArquivoIni::Ler(const QString& secao, const QString& chave, const QString& padrao) const {
    const TnSecao* s = AcharSecao(secao);
    const qsizetype i = s ? AcharChave(*s, chave) : -1;
    return i >= 0 ? s->Linhas.at(i).Valor : padrao;
}

void TnArquivoIni::Escrever(const QString& secao, const QString& chave, const QString& valor) {
    ValidarNomes(secao, chave);
    if (QuebraLinha(valor)) throw EnErro(nMensagem(QStringLiteral("nFwSIniValorInvalido"), chave));
    TnSecao* s = AcharSecao(secao);
    if (!s) {
        // The empty original text tells Gravar to build the header from the name.
        FSecoes.append({secao, {}, {}});
        s = &FSecoes.last();
    }
    const qsizetype i = AcharChave(*s, chave);
    // Writing the value already there changes nothing, so the line keeps its spacing and FAlterado
    // stays as it was.
    if (i >= 0 && s->Linhas.at(i).Valor == valor) return;
    if (i >= 0) {
        s->Linhas[i].Valor = valor;
        // Without its original text the line is rebuilt by Gravar from key and value.
        s->Linhas[i].Original.clear();
    } else {
        // After the section's last key, before the blank lines that separate it from the next.
        qsizetype pos = s->Linhas.size();
        while (pos > 0 && s->Linhas.at(pos - 1).Chave.isEmpty() && s->Linhas.at(pos - 1).Original.trimmed().isEmpty()) --pos;
        s->Linhas.insert(pos, {chave, valor, {}});
    }
    FAlterado = true;
}

void TnArquivoIni::Remover(const QString& secao, const QString& chave) {
    TnSecao* s = AcharSecao(secao);
    const qsizetype i = s ? AcharChave(*s, chave) : -1;
    if (i < 0) return;
    s->Linhas.removeAt(i);
    FAlterado = true;
}

QStringList TnArquivoIni::Secoes() const {
    QStringList r;
    for (const TnSecao& s : FSecoes)
        if (!r.contains(s.Nome, Qt::CaseInsensitive)) r.append(s.Nome);
    return r;
}

QStringList TnArquivoIni::Chaves(const QString& secao) const {
    QStringList r;
    if (const TnSecao* s = AcharSecao(secao))
        for (const TnLinha& l : s->Linhas)
            if (!l.Chave.isEmpty() && !r.contains(l.Chave, Qt::CaseInsensitive)) r.append(l.Chave);
    return r;
}

void TnArquivoIni::Gravar() {
    QString texto;
    const auto linha = [&](const TnLinha& l) {
        // A line with a key but no original text is new or changed and is built here; a blank line
        // has neither and is written as a bare break.
        texto += (l.Original.isEmpty() && !l.Chave.isEmpty() ? l.Chave + QLatin1Char('=') + ValorEscrito(l.Valor)
                                                             : l.Original) +
                 FFimLinha;
    };
    for (const TnLinha& l : FPreambulo) linha(l);
    for (const TnSecao& s : FSecoes) {
        // A new section gets a blank line before it, unless the text already ends with one.
        if (!texto.isEmpty() && s.Original.isEmpty() && !texto.endsWith(FFimLinha + FFimLinha)) texto += FFimLinha;
        texto += (s.Original.isEmpty() ? QLatin1Char('[') + s.Nome + QLatin1Char(']') : s.Original) + FFimLinha;
        for (const TnLinha& l : s.Linhas) linha(l);
    }
    QSaveFile f(FCaminho);
    // Each step runs only if the one before succeeded, and commit puts the new file in place of
    // the old. FAlterado is cleared after that, so a failed write still counts as unsaved.
    if (FCaminho.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
        throw EnErro(nMensagem(QStringLiteral("nFwSConfigNaoGravada"), FCaminho, f.errorString()));
    FAlterado = false;
}
