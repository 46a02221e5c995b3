// Parser and evaluator of the spreadsheet's formulas.
#include "nFormulaPlanilha_U.h"

#include "nExcecao_U.h"
#include "nFuncoesPlanilha_U.h"

#include <QList>
#include <QLocale>
#include <cmath>
#include <vector>

// One node of the parsed formula; Tipo decides which fields count. Negacao has one child, Binario
// two, and Funcao one per argument, with a Vazio node for each argument left blank. Nodes are
// const once shared, so copies of a formula can use the same tree.
struct TnFormulaPlanilha::TnNo {
    enum TnTipo { Constante, Referencia, Vazio, Negacao, Binario, Funcao };
    TnTipo Tipo = Constante;
    TnValorPlanilha Valor;   // Constante
    int Linha = 0;           // Referencia
    int Coluna = 0;
    QString Nome;            // operator or function name
    std::vector<std::shared_ptr<const TnNo>> Filhos;
};

using TnNo = TnFormulaPlanilha::TnNo;
using TnNoPtr = std::shared_ptr<const TnNo>;

namespace {

// A type apart for parse failures, so that Compilar turns only these into FProblema.
class EnSintaxe : public EnErro {
    using EnErro::EnErro;
};

TnNoPtr NovoNo(TnNo no) { return std::make_shared<const TnNo>(std::move(no)); }

bool LetraNome(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.'); }

// Grammar, loosest first:
//   comparacao := concatenacao (("=" | "<>" | "<" | ">" | "<=" | ">=") concatenacao)*
//   concatenacao := soma ("&" soma)*
//   soma := produto (("+" | "-") produto)*
//   produto := unario (("*" | "/") unario)*
//   unario := ("-" | "+") unario | primario
//   primario := numero | texto | celula | nome "(" [argumento (";" argumento)*] ")" | "(" comparacao ")"
class TnLeitor {
public:
    explicit TnLeitor(const QString& texto) : FTexto(texto) {}

    // The whole text must be used: in "1 2" the levels return here with the 2 unread, and that is
    // an error rather than a shorter formula.
    TnNoPtr Ler() {
        TnNoPtr raiz = Comparacao();
        Espacos();
        if (FPos < FTexto.size()) Falhar(QStringLiteral("caractere inesperado \"%1\"").arg(FTexto.at(FPos)));
        return raiz;
    }

private:
    // FPos counts from 0, the message from 1. Being noreturn, it lets Primario end on a call to it
    // without a node to return.
    [[noreturn]] void Falhar(const QString& motivo) const {
        throw EnSintaxe(QStringLiteral("Fórmula inválida na posição %1: %2").arg(FPos + 1).arg(motivo));
    }
    void Espacos() {
        while (FPos < FTexto.size() && FTexto.at(FPos).isSpace()) ++FPos;
    }
    // Blanks before the symbol are skipped even when the answer is false, so FPos may move without
    // a match. No blank may stand inside a symbol: "< =" is not read as "<=".
    bool Aceitar(QStringView simbolo) {
        Espacos();
        if (!QStringView(FTexto).mid(FPos).startsWith(simbolo)) return false;
        FPos += simbolo.size();
        return true;
    }
    static TnNoPtr Binario(const QString& op, TnNoPtr a, TnNoPtr b) {
        TnNo no;
        no.Tipo = TnNo::Binario;
        no.Nome = op;
        no.Filhos = {std::move(a), std::move(b)};
        return NovoNo(std::move(no));
    }

    // A left-associative level: operands of the next level joined by its operators.
    TnNoPtr Nivel(std::initializer_list<const char16_t*> operadores, TnNoPtr (TnLeitor::*proximo)()) {
        // Each operator found makes the tree so far the left operand of a new node: "10-4-3"
        // becomes (10-4)-3 = 3. The level ends when none of its operators comes next, leaving the
        // rest to its caller.
        TnNoPtr no = (this->*proximo)();
        for (;;) {
            QString op;
            for (const char16_t* s : operadores)
                if (Aceitar(QStringView(s))) {
                    op = QString::fromUtf16(s);
                    break;
                }
            if (op.isEmpty()) return no;
            no = Binario(op, no, (this->*proximo)());
        }
    }
    // Two-character operators first, so that "<=" is not read as "<".
    TnNoPtr Comparacao() { return Nivel({u"<>", u"<=", u">=", u"=", u"<", u">"}, &TnLeitor::Concatenacao); }
    TnNoPtr Concatenacao() { return Nivel({u"&"}, &TnLeitor::Soma); }
    TnNoPtr Soma() { return Nivel({u"+", u"-"}, &TnLeitor::Produto); }
    TnNoPtr Produto() { return Nivel({u"*", u"/"}, &TnLeitor::Unario); }
    TnNoPtr Unario() {
        // A plus sign leaves no node, so +A1 keeps a text in A1 as it is, whereas -A1 demands a
        // number.
        if (Aceitar(u"+")) return Unario();
        if (!Aceitar(u"-")) return Primario();
        TnNo no;
        no.Tipo = TnNo::Negacao;
        no.Filhos = {Unario()};
        return NovoNo(std::move(no));
    }
    TnNoPtr Primario() {
        Espacos();
        if (FPos >= FTexto.size()) Falhar(QStringLiteral("a fórmula terminou antes da hora"));
        const QChar c = FTexto.at(FPos);
        if (Aceitar(u"(")) {
            TnNoPtr no = Comparacao();
            if (!Aceitar(u")")) Falhar(QStringLiteral("falta \")\""));
            return no;
        }
        if (c == QLatin1Char('"')) return Texto();
        // Signs were already taken by Unario. A separator may come first, so ",5" is 0.5.
        if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.')) return Numero();
        if (c.isLetter() || c == QLatin1Char('$') || c == QLatin1Char('_')) return NomeOuCelula();
        Falhar(QStringLiteral("caractere inesperado \"%1\"").arg(c));
    }
    TnNoPtr Texto() {
        QString t;
        // Starts past the opening quote. A doubled quote stands for one quote and the scan goes
        // on, while a single one ends the text: "a""b" reads as a"b.
        for (++FPos;; ++FPos) {
            if (FPos >= FTexto.size()) Falhar(QStringLiteral("texto sem as aspas do fim"));
            if (FTexto.at(FPos) == QLatin1Char('"')) {
                if (FPos + 1 < FTexto.size() && FTexto.at(FPos + 1) == QLatin1Char('"')) {
                    t += QLatin1Char('"');
                    ++FPos;
                    continue;
                }
                ++FPos;
                break;
            }
            t += FTexto.at(FPos);
        }
        TnNo no;
        no.Valor.Valor = t;
        return NovoNo(std::move(no));
    }
    TnNoPtr Numero() {
        // Decimal comma as the locale writes it (a dot is taken too), then an optional exponent.
        const qsizetype inicio = FPos;
        // A number takes one separator at most; "1,5,2" stops after 1,5 and the rest is left
        // unread.
        bool separador = false;
        while (FPos < FTexto.size()) {
            const QChar c = FTexto.at(FPos);
            if (c.isDigit()) ++FPos;
            else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !separador) separador = true, ++FPos;
            else break;
        }
        if (FPos < FTexto.size() && FTexto.at(FPos).toUpper() == QLatin1Char('E')) {
            // p looks ahead, and FPos moves only when a digit follows the E and its optional sign.
            // "2E3" is 2000, but in "2E" the number ends at the 2 and the E stays unread.
            qsizetype p = FPos + 1;
            if (p < FTexto.size() && (FTexto.at(p) == QLatin1Char('+') || FTexto.at(p) == QLatin1Char('-'))) ++p;
            if (p < FTexto.size() && FTexto.at(p).isDigit()) {
                FPos = p;
                while (FPos < FTexto.size() && FTexto.at(FPos).isDigit()) ++FPos;
            }
        }
        QString t = FTexto.mid(inicio, FPos - inicio);
        // The C locale wants a dot for decimals, so "1,234" is 1.234 and not a grouped thousand.
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double d = QLocale::c().toDouble(t, &ok);
        if (!ok) Falhar(QStringLiteral("número inválido \"%1\"").arg(FTexto.mid(inicio, FPos - inicio)));
        TnNo no;
        no.Valor.Valor = d;
        return NovoNo(std::move(no));
    }
    TnNoPtr NomeOuCelula() {
        const qsizetype inicio = FPos;
        while (FPos < FTexto.size() && (LetraNome(FTexto.at(FPos)) || FTexto.at(FPos) == QLatin1Char('$'))) ++FPos;
        const QString nome = FTexto.mid(inicio, FPos - inicio);
        // The parenthesis is tested before the cell name because a function name can look like a
        // cell: LOG10 alone is a valid reference, LOG10( is a call.
        if (Aceitar(u"(")) return Chamada(nome);
        TnNo no;
        no.Tipo = TnNo::Referencia;
        if (!nLerNomeCelula(nome, no.Linha, no.Coluna)) {
            // Back to the start of the name, so that the message points at it: position 3 in
            // "1+abc".
            FPos = inicio;
            Falhar(QStringLiteral("nome desconhecido \"%1\"").arg(nome));
        }
        return NovoNo(std::move(no));
    }
    TnNoPtr Chamada(const QString& nome) {
        if (nome.contains(QLatin1Char('$'))) Falhar(QStringLiteral("nome de função inválido \"%1\"").arg(nome));
        TnNo no;
        no.Tipo = TnNo::Funcao;
        no.Nome = nome;
        // Without this test "F()" would come out as a call with one blank argument instead of
        // none.
        if (Aceitar(u")")) return NovoNo(std::move(no));
        for (;;) {
            Espacos();
            // A blank argument keeps its place: "F(;2)" has the children Vazio and 2, "F(1;)" has
            // 1 and Vazio.
            const bool vazio = FPos < FTexto.size() && (FTexto.at(FPos) == QLatin1Char(';') || FTexto.at(FPos) == QLatin1Char(')'));
            no.Filhos.push_back(vazio ? NovoNo(TnNo{TnNo::Vazio, {}, 0, 0, {}, {}}) : Comparacao());
            if (Aceitar(u";")) continue;
            if (Aceitar(u")")) return NovoNo(std::move(no));
            Falhar(QStringLiteral("falta \";\" ou \")\""));
        }
    }

    // Held by reference, so the text must outlive the reader; in Compilar the reader lasts a
    // single statement.
    const QString& FTexto;
    qsizetype FPos = 0;
};

TnValorPlanilha Avaliar(const TnNo& no, const TnContextoFormula& contexto);

// The results of the arithmetic operators and of negation go through here, so that an overflow
// such as 1E308*10 becomes nepNum instead of an infinity.
TnValorPlanilha Numero(double d) {
    if (!std::isfinite(d)) return TnValorPlanilha::DeErro(nepNum);
    return {d};
}

// Number of an operand; texts that read as numbers count, others give #VALOR!.
bool LerNumero(const TnValorPlanilha& v, double& d, TnValorPlanilha& erro) {
    // An error operand passes on unchanged, so the formula shows the original cause and not a
    // #VALOR! of its own.
    if (v.EhErro()) {
        erro = v;
        return false;
    }
    if (v.Valor.typeId() == QMetaType::QString && !nNumeroDeTexto(v.Valor.toString(), d)) {
        erro = TnValorPlanilha::DeErro(nepValor);
        return false;
    }
    if (v.Valor.typeId() != QMetaType::QString) d = nVariantParaNumero(v.Valor);
    return true;
}

// Order of a comparison: numbers (empty as 0) before texts (case-insensitive) before logicals.
int Comparar(const QVariant& a, const QVariant& b) {
    const auto classe = [](const QVariant& v) {
        if (v.typeId() == QMetaType::QString) return 1;
        if (v.typeId() == QMetaType::Bool) return 2;
        return 0;
    };
    // Different classes are decided without looking at the values. As comparisons chain from the
    // left, 1<2<3 compares the logical answer of 1<2 with 3 and gives false, since a logical ranks
    // after a number.
    if (classe(a) != classe(b)) return classe(a) < classe(b) ? -1 : 1;
    // This result is not limited to -1, 0 and 1; callers may rely on its sign only.
    if (classe(a) == 1) return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    const double x = nVariantParaNumero(a), y = nVariantParaNumero(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

TnValorPlanilha AvaliarBinario(const TnNo& no, const TnContextoFormula& contexto) {
    // Both sides are evaluated before either is checked, and the left error wins when both fail.
    const TnValorPlanilha a = Avaliar(*no.Filhos[0], contexto);
    const TnValorPlanilha b = Avaliar(*no.Filhos[1], contexto);
    if (a.EhErro()) return a;
    if (b.EhErro()) return b;
    const QString& op = no.Nome;
    // Joined before LerNumero is reached, as that would turn a text that is not a number into
    // #VALOR!.
    if (op == QLatin1String("&")) return {nVariantParaTexto(a.Valor) + nVariantParaTexto(b.Valor)};
    if (op.size() <= 2 && QStringLiteral("=<>").contains(op.at(0))) {
        const int c = Comparar(a.Valor, b.Valor);
        if (op == QLatin1String("=")) return {c == 0};
        if (op == QLatin1String("<>")) return {c != 0};
        if (op == QLatin1String("<")) return {c < 0};
        if (op == QLatin1String(">")) return {c > 0};
        if (op == QLatin1String("<=")) return {c <= 0};
        return {c >= 0};
    }
    double x = 0, y = 0;
    TnValorPlanilha erro;
    if (!LerNumero(a, x, erro) || !LerNumero(b, y, erro)) return erro;
    if (op == QLatin1String("+")) return Numero(x + y);
    if (op == QLatin1String("-")) return Numero(x - y);
    if (op == QLatin1String("*")) return Numero(x * y);
    // Only "/" is left by now. Without this test 1/0 would reach Numero as an infinity and be
    // reported as nepNum.
    if (y == 0) return TnValorPlanilha::DeErro(nepDivZero);
    return Numero(x / y);
}

TnValorPlanilha AvaliarFuncao(const TnNo& no, const TnContextoFormula& contexto) {
    const TnFuncaoPlanilha* f = nRepositorioFuncoesPlanilha().Procurar(no.Nome);
    // Names are looked up at evaluation and not by the parser, so a formula with an unknown
    // function still compiles and Valida answers true.
    if (!f) return TnValorPlanilha::DeErro(nepNome, QStringLiteral("Função desconhecida: %1").arg(no.Nome));
    int declarados = 0;
    QList<int> tipos;
    // A function without InfoParametros keeps declarados at 0, so a call that passes it arguments
    // is refused below.
    if (f->InfoParametros) f->InfoParametros(declarados, tipos);
    const int dados = int(no.Filhos.size());
    if (dados > declarados)
        return TnValorPlanilha::DeErro(nepValor, QStringLiteral("%1 recebe no máximo %2 argumento(s)").arg(f->Nome).arg(declarados));
    // Checks the trailing positions not written: with three declared and one given, i takes 1 and
    // 2. A position beyond the end of tipos counts as optional, and a blank argument counts as
    // given.
    for (int i = dados; i < declarados; ++i)
        if (tipos.value(i, ntpValorOpcional) != ntpValorOpcional)
            return TnValorPlanilha::DeErro(nepValor, QStringLiteral("Faltam argumentos de %1").arg(f->Nome));
    // The token gets a callback, not values: calling it with i evaluates that argument's tree. It
    // captures no and contexto by reference, so it must not be kept after this call.
    const TnTokenFormula parametros(dados, [&](int i) { return Avaliar(*no.Filhos[size_t(i)], contexto); });
    TnResultadoFormula resultado(contexto.Planilha);
    f->Avaliador(resultado, &parametros);
    return resultado.Valor();
}

TnValorPlanilha Avaliar(const TnNo& no, const TnContextoFormula& contexto) {
    switch (no.Tipo) {
    case TnNo::Constante: return no.Valor;
    case TnNo::Vazio: return {};
    // Without a Celula callback a reference reads as empty.
    case TnNo::Referencia: return contexto.Celula ? contexto.Celula(no.Linha, no.Coluna) : TnValorPlanilha{};
    case TnNo::Negacao: {
        double d = 0;
        TnValorPlanilha erro;
        if (!LerNumero(Avaliar(*no.Filhos[0], contexto), d, erro)) return erro;
        return Numero(-d);
    }
    case TnNo::Binario: return AvaliarBinario(no, contexto);
    case TnNo::Funcao: return AvaliarFuncao(no, contexto);
    }
    return {};
}

}  // namespace

TnFormulaPlanilha TnFormulaPlanilha::Compilar(const QString& texto) {
    TnFormulaPlanilha f;
    // When Ler raises, FRaiz stays null, which is what Valida and Avaliar test.
    try {
        f.FRaiz = TnLeitor(texto).Ler();
    } catch (const EnSintaxe& e) {
        f.FProblema = e.Mensagem();
    }
    return f;
}

TnValorPlanilha TnFormulaPlanilha::Avaliar(const TnContextoFormula& contexto) const {
    if (!FRaiz) return TnValorPlanilha::DeErro(nepNome, FProblema);
    try {
        // The :: reaches the free function, which the method of the same name hides here.
        TnValorPlanilha v = ::Avaliar(*FRaiz, contexto);
        // Applied to the final answer only; inside the tree an empty value stays empty for the
        // operators and functions that receive it.
        if (v.EhVazio()) v.Valor = 0.0;
        return v;
    } catch (const EnErro& e) {
        return TnValorPlanilha::DeErro(nepValor, e.Mensagem());
    } catch (const std::exception& e) {
        return TnValorPlanilha::DeErro(nepValor, QString::fromLocal8Bit(e.what()));
    }
}

// linha and coluna are written only on success. Letters count in base 26 with A as 1: AB gives
// 1*26+2 = 28, hence column 27.
bool nLerNomeCelula(const QString& nome, int& linha, int& coluna) {
    qsizetype i = 0;
    const auto cifrao = [&] {
        if (i < nome.size() && nome.at(i) == QLatin1Char('$')) ++i;
    };
    cifrao();
    qint64 c = 0;
    const qsizetype inicioLetras = i;
    for (; i < nome.size() && nome.at(i).isLetter() && nome.at(i).unicode() < 128; ++i)
        c = c * 26 + (nome.at(i).toUpper().unicode() - 'A' + 1);
    // One to three letters; the test against ColunasMaximas then refuses what comes after XFD,
    // which counts as 16384.
    if (i == inicioLetras || i - inicioLetras > 3) return false;
    cifrao();
    qint64 l = 0;
    const qsizetype inicioDigitos = i;
    for (; i < nome.size() && nome.at(i).isDigit(); ++i) l = l * 10 + nome.at(i).digitValue();
    if (i != nome.size() || i == inicioDigitos || i - inicioDigitos > 7) return false;
    if (l < 1 || l > TnFormulaPlanilha::LinhasMaximas || c > TnFormulaPlanilha::ColunasMaximas) return false;
    linha = int(l - 1);
    coluna = int(c - 1);
    return true;
}

QString nNomeColuna(int coluna) {
    QString r;
    // The letters have no zero, hence the c - 1 at each step. Column 26 starts with c = 27, gives
    // A, goes on with c = 1 and gives A again: "AA". A negative column gives an empty text.
    for (int c = coluna + 1; c > 0; c = (c - 1) / 26) r.prepend(QChar(u'A' + (c - 1) % 26));
    return r;
}

QString nNomeCelula(int linha, int coluna) { return nNomeColuna(coluna) + QString::number(linha + 1); }
