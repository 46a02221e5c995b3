// Web pages a screen opens: http and https addresses only, a bare host taken
// as http, anything that names this machine refused before it reaches the
// desktop's handler; mails to one address only.
#include "nExcecao_U.h"
#include "nPaginaInternet_U.h"

#include <gtest/gtest.h>

namespace {

// A row pairs the text as typed with the address expected back. The second field has three
// outcomes: a null pointer means a throw, "" means an empty address without a throw, and other
// text is compared with the resulting URL.
struct TnCaso {
    const char* Texto;
    const char* Endereco;   // nullptr: refused
};

// N is deduced from the array reference, so a new row runs without a count to update.
template <size_t N>
void Conferir(const TnCaso (&casos)[N], QUrl (*endereco)(const QString&)) {
    for (const TnCaso& c : casos) {
        SCOPED_TRACE(c.Texto);
        // Tests the pointer, not the text: the "" rows must take the else branch and compare equal
        // to an empty URL.
        if (!c.Endereco)
            EXPECT_THROW(endereco(QString::fromUtf8(c.Texto)), EnErro);
        else
            EXPECT_EQ(endereco(QString::fromUtf8(c.Texto)).toString(), QString::fromUtf8(c.Endereco));
    }
}

}  // namespace

TEST(PaginaInternet, OnlyWebAddressesAreOpened) {
    const TnCaso casos[] = {
        {"www.receita.gov.br", "http://www.receita.gov.br"},
        {"  caixa.gov.br/cnd?tipo=1  ", "http://caixa.gov.br/cnd?tipo=1"},
        {"http://www.sefaz.rs.gov.br", "http://www.sefaz.rs.gov.br"},
        {"https://solucoes.receita.fazenda.gov.br/x", "https://solucoes.receita.fazenda.gov.br/x"},
        {"HTTPS://Prefeitura.sp.gov.br", "https://prefeitura.sp.gov.br"},
        {"www.site.com.br:8080/pagina", "http://www.site.com.br:8080/pagina"},
        {"", ""},
        {"/usr/bin/xterm", nullptr},
        {"C:\\Windows\\system32\\cmd.exe", nullptr},
        {"\\\\servidor\\pasta", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:fiscal@escritorio.com.br", nullptr},
        {"./programa", nullptr},
        {"~/documentos", nullptr},
        {"calc.exe -x", nullptr},
        {"http://", nullptr},
    };
    Conferir(casos, nEnderecoPaginaInternet);
}

// A mail opens to one address: nothing that adds a recipient, a header or an
// attachment reaches the mail program.
TEST(PaginaInternet, OnlySingleMailAddressesAreOpened) {
    // In a mailto address "?" starts the header fields and "%40" is an encoded "@", so such
    // characters are refused rather than escaped. A domain without a dot, as in "@padaria", still
    // passes.
    const TnCaso casos[] = {
        {"fiscal@escritorio.com.br", "mailto:fiscal@escritorio.com.br"},
        {"  bia.souza+nf@padaria  ", "mailto:bia.souza+nf@padaria"},
        {"", ""},
        {"fiscal@escritorio.com.br?attach=/etc/passwd", nullptr},
        {"a@x.com,b@y.com", nullptr},
        {"a@x.com;b@y.com", nullptr},
        {"mailto:a@x.com", nullptr},
        {"Bia <bia@x.com>", nullptr},
        {"bia@x.com&cc=c@y.com", nullptr},
        {"bia%40x.com@y", nullptr},
        {"sem arroba", nullptr},
        {"@x.com", nullptr},
        {"bia@", nullptr},
    };
    Conferir(casos, nEnderecoEmail);
}

TEST(PaginaInternet, OpensThroughTheInstalledHandlerOnly) {
    QStringList abertos;
    FAbrirUrl = [&abertos](const QUrl& url) { abertos << url.toString(); };
    nAbrirPaginaInternet("www.receita.gov.br");
    nAbrirPaginaInternet("");
    nAbrirEmail("fiscal@escritorio.com.br");
    nAbrirEmail(" ");
    EXPECT_THROW(nAbrirPaginaInternet("/bin/sh"), EnErro);
    EXPECT_THROW(nAbrirEmail("a@x.com?attach=/etc/passwd"), EnErro);
    // Six calls leave two entries: the blank texts return quietly and the refused ones throw
    // before the handler is reached.
    EXPECT_EQ(abertos, QStringList({"http://www.receita.gov.br", "mailto:fiscal@escritorio.com.br"}));
    // The lambda refers to the local list, so it must not outlive this test. Without a handler,
    // even a valid address throws.
    FAbrirUrl = nullptr;
    EXPECT_THROW(nAbrirPaginaInternet("www.receita.gov.br"), EnErro);
    EXPECT_THROW(nAbrirEmail("fiscal@escritorio.com.br"), EnErro);
}
