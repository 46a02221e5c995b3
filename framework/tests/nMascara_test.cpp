#include "nExcecao_U.h"
#include "nMascara_U.h"

#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TEST(Mascara, AcceptableMasks) {
    struct {
        const char* mascara;
        bool valida;
    } const casos[] = {
        {"9", true},           {"9.99.999", true},    {"99.99.99.9999", true}, {"1.22.333", true},
        {"", false},           {".9", false},         {"9.", false},           {"9..9", false},
        {"9,99", false},       {"9.a9", false},       {" 9.99", false},        {"9 .99", false},
        {"999999999.999999999.999999999", true},    // 29 characters
        {"99999999999999999999.999999999", true},   // 30
        {"99999999999999999999.9999999999", false}, // 31
    };
    for (const auto& c : casos) EXPECT_EQ(ValidarMascaraPlanoContas(T(c.mascara)), c.valida) << c.mascara;
}

TEST(Mascara, CodeWrittenUnderMask) {
    struct {
        const char* mascara;
        const char* texto;
        const char* esperado;   // nullptr: refused
    } const casos[] = {
        {"9.99.999", "1.2.3", "1.02.003"},
        {"9.99.999", "1,2,3", "1.02.003"},
        {"9.99.999", "1.02", "1.02"},
        {"9.99.999", "1", "1"},
        {"9.99.999", " 1.2 ", "1.02"},
        {"9.99.999", "1.2.", "1.02"},          // the separator that closed the level
        {"9.99.999", "102003", "1.02.003"},    // no separators: cut by the widths
        {"9.99.999", "102", "1.02"},
        {"9.99.999", "1020", "1.02.000"},
        {"99.99", "1", "01"},
        {"9.99", "1.002", "1.02"},             // extra leading zeros go
        {"9.999.9999", "1.02.003", "1.002.0003"},
        {"9.99.999", "", ""},
        {"9.99.999", "1.2.3.4", nullptr},      // more levels than the mask
        {"9.99.999", "1.234", nullptr},        // value wider than its level
        {"9.99.999", "12.1", nullptr},
        {"9.99.999", "1020034", nullptr},
        {"9.99.999", "1..3", nullptr},
        {"9.99.999", ".1", nullptr},
        {"9.99.999", "1.a", nullptr},
        {"9.99.999", "1.2..", nullptr},
        // Empty mask: only "," becomes "."; a restructuring run keeps every code.
        {"", "1.02.003", "1.02.003"},
        {"", "1,2", "1.2"},
        {"", " 1.2 ", " 1.2 "},
    };
    for (const auto& c : casos) {
        if (c.esperado) {
            EXPECT_EQ(FormatarClassificacao(T(c.mascara), T(c.texto)), T(c.esperado)) << c.mascara << " " << c.texto;
            continue;
        }
        try {
            FormatarClassificacao(T(c.mascara), T(c.texto));
            ADD_FAILURE() << "accepted " << c.texto << " under " << c.mascara;
        } catch (const EnErro& e) {
            EXPECT_EQ(e.Mensagem(), T("Classificação não confere com a máscara")) << c.texto;
        }
    }
    EXPECT_THROW(FormatarClassificacao(T("9..99"), T("1")), EnErro);
}

TEST(Mascara, FormattedCodeIsStable) {
    // What the set-text stores comes back unchanged when set again.
    for (const char* texto : {"1", "1.02", "1.02.003", "3.10.999"})
        EXPECT_EQ(FormatarClassificacao(T("9.99.999"), T(texto)), T(texto)) << texto;
}

TEST(Mascara, EditFollowsKeys) {
    const QString m = T("9.99.999");
    struct {
        int tecla;
        const char* texto;   // as the edit holds it at key-up
        const char* mostra;
    } const casos[] = {
        {Qt::Key_1, "1", "1."},                 // a full level opens the next
        {Qt::Key_0, "1.0", "1.0"},
        {Qt::Key_2, "1.02", "1.02."},
        {Qt::Key_3, "1.02.003", "1.02.003"},    // last level: no separator after it
        {Qt::Key_4, "1.02.0034", "1.02.003"},   // past the last width: dropped
        {Qt::Key_5, "15", "1.5"},               // separator removed by hand: digits re-laid
        {Qt::Key_Period, "1.2.", "1.02."},      // closes and pads the level
        {Qt::Key_Comma, "1.2,", "1.02."},
        {Qt::Key_Comma, "1.02.3,", "1.02.003"},
        {Qt::Key_Period, "1..", "1."},          // a dot right after an automatic one
        {Qt::Key_Period, ".", ""},
        {Qt::Key_Period, "1.2", "1.02."},       // the key put no character in the text
        {int(Qt::Key_7) | int(Qt::KeypadModifier), "7", "7."},
        {int(Qt::Key_Comma) | int(Qt::KeypadModifier), "7,", "7."},
        {Qt::Key_A, "1a", "1a"},                // not a classification key
        {Qt::Key_Backspace, "1.0", "1.0"},
        {Qt::Key_1, "1.02.003.1", "1.02.003.1"},   // past the mask: left to the set-text
    };
    for (const auto& c : casos)
        EXPECT_EQ(ControlarDigitoClassificacao(c.tecla, T(c.texto), m), T(c.mostra)) << c.texto;

    // Typing a whole code key by key: the edit pads the levels it closed and
    // the set-text the last one, ending where the typed text would.
    QString texto;
    for (const QChar ch : T("1.2.3")) {
        texto += ch;
        const int tecla = ch == QLatin1Char('.') ? int(Qt::Key_Period) : int(Qt::Key_0) + ch.digitValue();
        texto = ControlarDigitoClassificacao(tecla, texto, m);
    }
    EXPECT_EQ(texto, T("1.02.3"));
    EXPECT_EQ(FormatarClassificacao(m, texto), FormatarClassificacao(m, T("1.2.3")));

    EXPECT_EQ(ControlarDigitoClassificacao(Qt::Key_Comma, T("1,2,"), QString()), T("1.2."));
    EXPECT_EQ(ControlarDigitoClassificacao(Qt::Key_1, T("1"), T("9..9")), T("1"));
}

TEST(Mascara, KeysThatDriveTheEdit) {
    for (int k : {int(Qt::Key_0), int(Qt::Key_9), int(Qt::Key_Period), int(Qt::Key_Comma),
                  int(Qt::Key_5) | int(Qt::KeypadModifier)})
        EXPECT_TRUE(TeclaClassificacao(k)) << k;
    for (int k : {int(Qt::Key_A), int(Qt::Key_Backspace), int(Qt::Key_Left), int(Qt::Key_Minus), 0x60, 0xBC, 0xBE})
        EXPECT_FALSE(TeclaClassificacao(k)) << k;
}

TEST(Mascara, LevelsAndParent) {
    struct {
        const char* classif;
        int nivel;
        const char* pai;
    } const casos[] = {
        {"", 0, ""}, {"1", 1, ""}, {"1.02", 2, "1"}, {"1.02.003", 3, "1.02"}, {" 1.02 ", 2, "1"}, {"1.02.", 2, "1"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(NivelClassificacao(T(c.classif)), c.nivel) << c.classif;
        EXPECT_EQ(ClassificacaoPai(T(c.classif)), T(c.pai)) << c.classif;
    }
}
