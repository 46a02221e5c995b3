// Text files written on other machines, read whole into lines.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of the bytes: by their byte-order mark (UTF-8, UTF-16 or UTF-32,
// the mark dropped), else as Windows-1252, the code page such files come in.
QString nDecodificarTexto(const QByteArray& bytes);

// The file's lines, split at "\r\n", "\n" or "\r", without their breaks; a
// last line ended by its break adds no empty line. A file that cannot be read
// raises EnErro naming it.
QStringList nLerLinhasArquivo(const QString& caminho);
