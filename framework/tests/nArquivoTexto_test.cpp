// Text files from other machines: decoded by their byte-order mark, else as
// Windows-1252, and split into lines whatever their breaks; module names.
#include "nArquivoTexto_U.h"
#include "nExcecao_U.h"
#include "nNomeModulo_U.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ArquivoTexto, DecodedByTheMarkElseAsWindows1252) {
    const QString esperado = QStringLiteral("Ação – 5€");
    const QByteArray utf16le = QByteArray("\xFF\xFE", 2) +
                               QByteArray(reinterpret_cast<const char*>(esperado.utf16()), esperado.size() * 2);
    const struct {
        const char* Caso;
        QByteArray Bytes;
    } casos[] = {
        {"utf-8 com marca", QByteArray("\xEF\xBB\xBF") + esperado.toUtf8()},
        {"utf-16le com marca", utf16le},
        {"windows-1252", QByteArray("A\xE7\xE3o \x96 5\x80")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(nDecodificarTexto(c.Bytes), esperado);
    }
    // UTF-8 without a mark is no Windows text: read by the code page, as such files are.
    EXPECT_EQ(nDecodificarTexto(QStringLiteral("ç").toUtf8()), QStringLiteral("Ã§"));
    EXPECT_EQ(nDecodificarTexto({}), QString());
}

TEST(ArquivoTexto, LinesWhateverTheirBreaksAndAMissingFileNamed) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("a.txt");
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("um\r\ndois\n\ntr\xEAs\rquatro\r\n");
    f.close();
    EXPECT_EQ(nLerLinhasArquivo(caminho), QStringList({"um", "dois", "", "três", "quatro"}));
    try {
        nLerLinhasArquivo(pasta.filePath("falta.txt"));
        FAIL() << "lido";
    } catch (const EnErro& e) {
        EXPECT_TRUE(e.Mensagem().contains("falta.txt")) << e.Mensagem().toStdString();
    }
}

TEST(NomeModulo, FromTheModuleListElseNumbered) {
    EXPECT_EQ(nNomePerModulo(1), "Contabilidade");
    EXPECT_EQ(nNomePerModulo(4), "Escrita Fiscal");
    EXPECT_EQ(nNomePerModulo(13), "Protocolo");
    EXPECT_EQ(nNomePerModulo(191), "Módulo 192");
    EXPECT_EQ(nNomePerModulo(192), "");
    EXPECT_EQ(nNomePerModulo(-1), "");
}
