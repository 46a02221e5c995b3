/*
 * Turns a report definition and its data sets into pages of positioned items, measured in
 * millimetres. Executar validates, fits the columns and opens the first page; Percorrer then walks
 * the rows kept by the filter and compares the group keys of neighbouring rows to know which
 * groups to close and open. ImprimirBanda fires a band's event, turns the page when the body is
 * full and has Posicionar append the items to the last page of FDoc. FY is the shared cursor,
 * moving down towards FLimite. Turning a page prints bands too, so ImprimirBanda can run inside
 * itself.
 */
#include "nRelatorioMotor_U.h"

#include "nTextoRicoRelatorio_U.h"

#include "nClientDataSet_U.h"
#include "nDBXDataModel_U.h"
#include "nExcecao_U.h"
#include "nProgresso_U.h"
#include "nRelatorioColunas_U.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <algorithm>

namespace {

constexpr double Folga = 0.001;   // millimetres lost to rounding
// A report done sooner never shows its progress: no window flashes by.
constexpr int EsperaProgresso = 300;   // ms
const QString PadraoPagina = QStringLiteral("Página %1 de %2");
const QString MascaraSoma = QStringLiteral("#,##0.00");
const QString MascaraContagem = QStringLiteral("#,##0");

// Decides which fields may be summed, take a numeric mask and align right by default, so a type
// added here changes all three.
bool Numerico(TnTipoDado t) { return TipoInteiro(t) || t == ftFMTBcd || t == ftFloat; }

// Gives the data set back as the report found it, also after a failure.
class TnGuardaDataSet {
public:
    TnGuardaDataSet(TnClientDataSet* ds, const QString& ordem) : FDs(ds) {
        if (!FDs) return;
        FDs->DisableControls();
        // The bookmark and the old order are taken before the report's own order is set, so the
        // destructor can put the order back first and then return to the row.
        FMarca = FDs->GetBookmark();
        FOrdem = FDs->IndexFieldNames();
        if (!ordem.isEmpty() && ordem != FOrdem) {
            FDs->SetIndexFieldNames(ordem);
            FTrocou = true;
        }
    }
    ~TnGuardaDataSet() {
        if (!FDs) return;
        // A destructor that lets an exception out ends the program, so EnErro stops here and
        // EnableControls still runs to pair with DisableControls.
        try {
            if (FTrocou) FDs->SetIndexFieldNames(FOrdem);
            if (FMarca && FDs->BookmarkValid(FMarca)) FDs->GotoBookmark(FMarca);
        } catch (const EnErro&) {
            // the position is a courtesy; the report itself is done
        }
        FDs->EnableControls();
    }
    TnGuardaDataSet(const TnGuardaDataSet&) = delete;
    TnGuardaDataSet& operator=(const TnGuardaDataSet&) = delete;

private:
    TnClientDataSet* FDs;
    TnClientDataSet::TBookmark FMarca = 0;
    QString FOrdem;
    bool FTrocou = false;
};

// The slot a band sits in decides how it prints, whatever its Tipo says.
void DefinirTipo(TnBandaRelatorio& banda, TnTipoBanda tipo) { banda.Tipo = tipo; }

}  // namespace

// Works on its own copy of the definition but keeps plain pointers to the data sets, which must
// outlive the run. Names are stored in lower case because DataSet looks them up that way. The main
// data set is resolved last: with an empty name DataSet returns FPrincipal itself, which is still
// null, and the report then runs without rows.
TnRelatorioMotor::TnRelatorioMotor(const TnRelatorio& relatorio, QMap<QString, TnClientDataSet*> dataSets)
    : FRel(relatorio) {
    for (auto it = dataSets.cbegin(); it != dataSets.cend(); ++it) FDataSets.insert(it.key().toLower(), it.value());
    DefinirTipo(FRel.BandaTitulo, ntbTitulo);
    DefinirTipo(FRel.CabecalhoPagina, ntbCabecalhoPagina);
    DefinirTipo(FRel.Detalhe, ntbDetalhe);
    DefinirTipo(FRel.Sumario, ntbSumario);
    DefinirTipo(FRel.RodapePagina, ntbRodapePagina);
    for (auto& g : FRel.Grupos) {
        DefinirTipo(g.Cabecalho, ntbCabecalhoGrupo);
        DefinirTipo(g.Rodape, ntbRodapeGrupo);
    }
    FPrincipal = DataSet(FRel.DataSet);
}

// ---------------------------------------------------------------- checks

TnClientDataSet* TnRelatorioMotor::DataSet(const QString& nome) const {
    if (nome.isEmpty()) return FPrincipal;
    return FDataSets.value(nome.toLower());
}

// Throws on the first problem found. The order matters: exigirCampo uses FPrincipal without a
// test, so groups without a data set must already have been refused, and the company field makes
// its own test first.
void TnRelatorioMotor::Validar() const {
    const QString rel = FRel.Nome.isEmpty() ? FRel.Titulo : FRel.Nome;
    auto falha = [&](const QString& motivo) { throw EnErro(QStringLiteral("Relatório %1: %2").arg(rel, motivo)); };
    if (!FRel.DataSet.isEmpty() && !FPrincipal)
        falha(QStringLiteral("conjunto de dados \"%1\" não informado.").arg(FRel.DataSet));
    if (!FPrincipal && (FRel.Detalhe.Existe() || !FRel.Grupos.isEmpty()))
        falha(QStringLiteral("detalhe e grupos precisam de um conjunto de dados."));
    auto exigirCampo = [&](const QString& campo) {
        if (!FPrincipal->FindField(campo))
            falha(QStringLiteral("campo \"%1\" não encontrado em \"%2\".").arg(campo, FRel.DataSet));
    };
    for (const auto& g : FRel.Grupos) {
        if (!g.Campo.isEmpty()) exigirCampo(g.Campo);
        else if (!g.Expressao) falha(QStringLiteral("o grupo \"%1\" não tem campo nem expressão.").arg(g.Nome));
    }
    if (!FRel.CampoEmpresa.isEmpty()) {
        if (!FPrincipal) falha(QStringLiteral("o campo da empresa precisa de um conjunto de dados."));
        exigirCampo(FRel.CampoEmpresa);
    }
    ValidarBanda(FRel.BandaTitulo, QStringLiteral("título"));
    ValidarBanda(FRel.CabecalhoPagina, QStringLiteral("cabeçalho de página"));
    ValidarBanda(FRel.Detalhe, QStringLiteral("detalhe"));
    ValidarBanda(FRel.Sumario, QStringLiteral("sumário"));
    ValidarBanda(FRel.RodapePagina, QStringLiteral("rodapé de página"));
    for (const auto& g : FRel.Grupos) {
        ValidarBanda(g.Cabecalho, QStringLiteral("cabeçalho do grupo %1").arg(g.Nome));
        ValidarBanda(g.Rodape, QStringLiteral("rodapé do grupo %1").arg(g.Nome));
    }
}

void TnRelatorioMotor::ValidarBanda(const TnBandaRelatorio& banda, const QString& onde) const {
    if (!banda.Existe()) return;
    const QString rel = FRel.Nome.isEmpty() ? FRel.Titulo : FRel.Nome;
    auto falha = [&](const QString& motivo) {
        throw EnErro(QStringLiteral("Relatório %1, %2: %3").arg(rel, onde, motivo));
    };
    const auto& p = FRel.Pagina;
    // The standard heading, page header and page footer take their height from every page. Those
    // two page bands are already in the sum, so only other bands add their own height. With 277 mm
    // between the margins and 40 mm fixed, a detail band may be up to 237 mm high.
    const double fixo = (FRel.CabecalhoPadrao ? TnRelatorio::AlturaCabecalhoPadrao : 0) +
                        FRel.CabecalhoPagina.Altura + FRel.RodapePagina.Altura;
    const bool cabeOuRodape = banda.Tipo == ntbCabecalhoPagina || banda.Tipo == ntbRodapePagina;
    if ((cabeOuRodape ? fixo : fixo + banda.Altura) > p.Altura() - p.MargemTopo - p.MargemBase + Folga)
        falha(QStringLiteral("a banda não cabe na página."));
    for (const auto& r : banda.Rotulos) {
        const bool deCampo = r.Tipo == ntrCampo || r.Tipo == ntrSoma;
        if (r.Tipo == ntrExpressao && !r.Expressao)
            falha(QStringLiteral("o rótulo \"%1\" não tem expressão.").arg(r.Nome));
        const bool temColuna = std::any_of(FRel.Colunas.cbegin(), FRel.Colunas.cend(), [&](const TnColunaRelatorio& c) {
            return c.Nome.compare(r.Coluna, Qt::CaseInsensitive) == 0;
        });
        if (!r.Coluna.isEmpty() && !temColuna) falha(QStringLiteral("a coluna \"%1\" não existe.").arg(r.Coluna));
        if (!deCampo) continue;
        // Sums are accumulated from the main data set alone, so a sum label's own DataSet is
        // ignored both in the lookup and in the message.
        const QString nomeDs = r.DataSet.isEmpty() || r.Tipo == ntrSoma ? FRel.DataSet : r.DataSet;
        TnClientDataSet* ds = r.Tipo == ntrSoma ? FPrincipal : DataSet(r.DataSet);
        if (!ds) falha(QStringLiteral("conjunto de dados \"%1\" não informado.").arg(nomeDs));
        const TnField* f = ds->FindField(r.Texto);
        if (!f) falha(QStringLiteral("campo \"%1\" não encontrado em \"%2\".").arg(r.Texto, nomeDs));
        if (r.Tipo == ntrSoma && !Numerico(f->DataType()))
            falha(QStringLiteral("o campo \"%1\" não é numérico e não pode ser somado.").arg(r.Texto));
    }
}

// ---------------------------------------------------------------- the run

TnDocumentoRelatorio TnRelatorioMotor::Executar() {
    Validar();
    FDoc = TnDocumentoRelatorio();
    FDoc.Nome = FRel.Nome;
    FDoc.Titulo = FRel.Titulo;
    FDoc.TipoFormulario = FRel.TipoFormulario;
    FDoc.Atividade = FRel.Atividade;
    FDoc.FonteFamilia = FRel.FonteFamilia;
    FDoc.Orientacao = FRel.Pagina.Orientacao;
    FDataEmissao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    FCaptions.clear();
    FMensagens.clear();
    FCamposSomados.clear();
    // Collects each summed field once, in upper case, the form Soma searches by. Acumular adds up
    // only the fields listed here, so a field needs a sum label in some band before an expression
    // can read its total.
    auto notarSomas = [&](const TnBandaRelatorio& b) {
        for (const auto& r : b.Rotulos)
            if (r.Tipo == ntrSoma && !FCamposSomados.contains(r.Texto.toUpper())) FCamposSomados << r.Texto.toUpper();
    };
    for (const auto* b : {&FRel.BandaTitulo, &FRel.CabecalhoPagina, &FRel.Detalhe, &FRel.Sumario, &FRel.RodapePagina})
        notarSomas(*b);
    for (const auto& g : FRel.Grupos) {
        notarSomas(g.Cabecalho);
        notarSomas(g.Rodape);
    }
    FTotaisGrupo = QVector<TnTotais>(FRel.Grupos.size());
    FTotaisRelatorio = TnTotais();
    FChavesAbertas = QStringList(QList<QString>(FRel.Grupos.size()));
    FCabecalhosAbertos = QVector<TnCabecalhoImpresso>(FRel.Grupos.size());
    {
        // Destruction runs in reverse: the progress is dropped first, then the data set gets its
        // order and row back. Both also happen when a cancel or an event throws.
        TnGuardaDataSet guarda(FPrincipal, FRel.Ordem);
        const auto fim = qScopeGuard([this] { FProgresso.reset(); });
        const int linhas = FPrincipal ? FPrincipal->RecordCount() : 0;
        FProgresso = CriarProgresso();
        FRelogio.start();
        FPassos = 0;
        // Fitting columns takes a pass over the rows before the printing pass, so 120 rows count
        // as 240 steps with columns and 120 without.
        FTotalPassos = FRel.Colunas.isEmpty() ? linhas : 2 * linhas;
        nAjustarColunas(FRel, FPrincipal, [this](const TnRotuloRelatorio& r) { return TextoRotulo(r); },
                        [this] { Passo(); });
        // Only the first page is opened and only the last one closed here; the turns in between
        // happen inside AbrirGrupos, ImprimirBanda and ImprimirTextoRico.
        AbrirPagina();
        Percorrer();
        FecharPagina();
    }
    FDoc.Mensagens = FMensagens;
    // FDoc is a member, so without the move the return would copy it. The next run starts by
    // assigning a new document.
    return std::move(FDoc);
}

// Fills two lists in step: chaves[i] holds the keys, outermost group first, of record linhas[i].
// Record numbers start at 1, and each row is made current before the filter and the key
// expressions read it.
QVector<QStringList> TnRelatorioMotor::ChavesDasLinhas(QVector<int>& linhas) {
    QVector<QStringList> chaves;
    if (!FPrincipal) return chaves;
    for (int r = 1; r <= FPrincipal->RecordCount(); ++r) {
        FPrincipal->SetRecNo(r);
        if (FRel.Filtro && !FRel.Filtro(*this)) continue;
        linhas << r;
        QStringList k;
        for (int n = 0; n < FRel.Grupos.size(); ++n) k << ChaveGrupo(n);
        chaves << k;
    }
    return chaves;
}

// A field wins over an expression when a group has both; Validar has made sure that at least one
// is there.
QString TnRelatorioMotor::ChaveGrupo(int nivel) const {
    const auto& g = FRel.Grupos[nivel];
    return g.Campo.isEmpty() ? g.Expressao(*this) : FPrincipal->FieldByName(g.Campo).AsString();
}

void TnRelatorioMotor::Percorrer() {
    // Keys first, so that a group's footer prints with its own last row current.
    QVector<int> linhas;
    const QVector<QStringList> chaves = ChavesDasLinhas(linhas);
    const int niveis = static_cast<int>(FRel.Grupos.size());
    // Gives the outermost level whose key changed, or the number of levels when none did. With two
    // levels, (A, 1) to (A, 2) gives 1, so only the inner group is closed and reopened; (A, 1) to
    // (B, 1) gives 0 and both are, although the inner key is equal.
    auto primeiraDiferenca = [&](const QStringList& a, const QStringList& b) {
        for (int n = 0; n < niveis; ++n)
            if (a[n] != b[n]) return n;
        return niveis;
    };
    // With no rows the loop below does nothing, so neither groups nor detail print, but the
    // summary still does.
    if (FPrincipal && chaves.isEmpty()) AdicionarMensagem(QStringLiteral("Não há dados para imprimir."));
    for (int r = 0; r < chaves.size(); ++r) {
        Passo();
        FPrincipal->SetRecNo(linhas[r]);
        AbrirGrupos(r == 0 ? 0 : primeiraDiferenca(chaves[r - 1], chaves[r]));
        // Comes after AbrirGrupos, which zeroes the totals of the groups it opens, and before the
        // detail prints, so a running total shown there includes the current row.
        Acumular();
        ImprimirBanda(FRel.Detalhe);
        // Noted after the detail is printed, since that may turn the page and the company belongs
        // to the page the row landed on.
        NotarEmpresa();
        FecharGrupos(r + 1 == chaves.size() ? 0 : primeiraDiferenca(chaves[r], chaves[r + 1]));
    }
    ImprimirBanda(FRel.Sumario);
}

// A cancel asked for ends the run here; a run past a moment shows its progress.
void TnRelatorioMotor::Passo() {
    // The window is shown once, when the first step after the wait arrives, and receives the steps
    // already taken so that it does not start from zero.
    if (FProgresso->Modo() == TnProgresso::Oculto && FRelogio.elapsed() >= EsperaProgresso) {
        FProgresso->MostrarSimples();
        FProgresso->ConfigurarProgressoTotal(FPassos, FTotalPassos,
                                             QStringLiteral("Gerando o relatório %1...").arg(FRel.Titulo));
    }
    FProgresso->IncProgressoTotal();
    ++FPassos;
}

// Opens the levels from `de` inwards; a value equal to the number of levels means the row goes on
// in the same groups. Keys, totals and stored headings are reset before a page may turn, so the
// new page repeats only the outer groups that continue and the new headings print once, below
// them.
void TnRelatorioMotor::AbrirGrupos(int de) {
    const int niveis = static_cast<int>(FRel.Grupos.size());
    if (de >= niveis) return;
    // A group heading never sits alone at the foot of a page.
    double necessario = FRel.Detalhe.Altura;
    bool novaPagina = false;
    for (int n = de; n < niveis; ++n) {
        FChavesAbertas[n] = ChaveGrupo(n);
        FTotaisGrupo[n] = TnTotais();
        FCabecalhosAbertos[n] = TnCabecalhoImpresso();
        necessario += FRel.Grupos[n].Cabecalho.Altura;
        novaPagina = novaPagina || FRel.Grupos[n].NovaPagina;
    }
    // Wants room for all the headings being opened plus one detail: headings of 8 and 6 mm with a
    // 5 mm detail need 19 mm. A page with no body yet is never left, which keeps NovaPagina from
    // producing an empty page before the first group.
    if (PaginaTemCorpo() && (novaPagina || FY + necessario > FLimite + Folga)) {
        FecharPagina();
        AbrirPagina();
    }
    for (int n = de; n < niveis; ++n) ImprimirBanda(FRel.Grupos[n].Cabecalho, n);
}

// Closes from the innermost level out to `ate`. The key and the stored heading are cleared only
// after the footer prints, because the footer may read ValorGrupo, and if it falls on a new page
// the heading has to be repeated there.
void TnRelatorioMotor::FecharGrupos(int ate) {
    for (int n = static_cast<int>(FRel.Grupos.size()) - 1; n >= ate; --n) {
        ImprimirBanda(FRel.Grupos[n].Rodape, n);
        FChavesAbertas[n].clear();
        FCabecalhosAbertos[n] = TnCabecalhoImpresso();
    }
}

// Each row counts once at every level and once for the report, since at any row one group is open
// per level. Inner totals are therefore never carried outwards when a group closes.
void TnRelatorioMotor::Acumular() {
    auto somar = [&](TnTotais& t) {
        ++t.Contagem;
        for (const QString& c : FCamposSomados) t.Somas[c] += FPrincipal->FieldByName(c).AsDecimal();
    };
    for (auto& t : FTotaisGrupo) somar(t);
    somar(FTotaisRelatorio);
}

// The company field, when set, takes precedence over the variable and is read from the current
// row, so the answer changes as the walk moves on.
QString TnRelatorioMotor::EmpresaAtual() const {
    if (!FRel.CampoEmpresa.isEmpty())
        return FPrincipal && !FPrincipal->IsEmpty() ? FPrincipal->FieldByName(FRel.CampoEmpresa).AsString() : QString();
    return FRel.VariavelEmpresa.isEmpty() ? QString() : Variavel(FRel.VariavelEmpresa);
}

void TnRelatorioMotor::NotarEmpresa() {
    const QString e = EmpresaAtual();
    auto& empresas = FDoc.Paginas.last().Empresas;
    if (!empresas.contains(e)) empresas << e;
}

// ---------------------------------------------------------------- context

QString TnRelatorioMotor::Variavel(const QString& nome) const { return nDMDBXDataModel().ExternalVar(nome); }

TnField* TnRelatorioMotor::Campo(const QString& nome, const QString& dataSet) const {
    TnClientDataSet* ds = DataSet(dataSet);
    return ds ? ds->FindField(nome) : nullptr;
}

// Without a level, the band being printed decides: a group's heading or footer uses its own group,
// other bands the innermost one. With two groups a detail reads level 1. When there are no groups,
// or the level is out of range, the report's total is used. A field that was not accumulated gives
// a default value.
TnDecimal TnRelatorioMotor::Soma(const QString& campo, TnEscopoTotal escopo, int nivel) const {
    if (nivel < 0) nivel = FNivelBanda >= 0 ? FNivelBanda : static_cast<int>(FTotaisGrupo.size()) - 1;
    const TnTotais& t = escopo == netRelatorio || nivel < 0 || nivel >= FTotaisGrupo.size() ? FTotaisRelatorio
                                                                                            : FTotaisGrupo[nivel];
    return t.Somas.value(campo.toUpper());
}

int TnRelatorioMotor::Contagem(TnEscopoTotal escopo, int nivel) const {
    if (nivel < 0) nivel = FNivelBanda >= 0 ? FNivelBanda : static_cast<int>(FTotaisGrupo.size()) - 1;
    if (escopo == netRelatorio || nivel < 0 || nivel >= FTotaisGrupo.size()) return FTotaisRelatorio.Contagem;
    return FTotaisGrupo[nivel].Contagem;
}

QString TnRelatorioMotor::ValorGrupo(int nivel) const {
    return nivel >= 0 && nivel < FChavesAbertas.size() ? FChavesAbertas[nivel] : QString();
}

// ---------------------------------------------------------------- pages

void TnRelatorioMotor::AbrirPagina() {
    const auto& p = FRel.Pagina;
    // The page is appended before anything prints, because items go to the last page of FDoc.
    FDoc.Paginas.append(TnPaginaDocumento());
    FDoc.Paginas.last().Empresa = EmpresaAtual();
    FY = p.MargemTopo;
    // The footer's height is set aside from the start: on 297 mm paper with a 10 mm bottom margin
    // and an 8 mm footer, the body ends at 279 mm.
    FLimite = p.Altura() - p.MargemBase - (FRel.RodapePagina.Existe() ? FRel.RodapePagina.Altura : 0);
    FCorpoNaPagina = false;
    if (FRel.CabecalhoPadrao) CabecalhoPadrao();
    // The new page is already in the list, so a size of 1 means the first page, the only one to
    // carry the title band.
    if (FDoc.Paginas.size() == 1) ImprimirBanda(FRel.BandaTitulo);
    ImprimirBanda(FRel.CabecalhoPagina);
    RepetirCabecalhosGrupo();
}

// A group going on from the page before shows its heading again, as it was
// printed; events, totals and the print hook saw it once.
void TnRelatorioMotor::RepetirCabecalhosGrupo() {
    auto& itens = FDoc.Paginas.last().Itens;
    // Runs from the outermost level inwards; a height of zero marks a heading that was not printed
    // or whose group has closed. Items are copied, leaving the stored ones relative to the band's
    // top for the next page. FCorpoNaPagina stays false, so repeated headings alone do not cause
    // another page turn.
    for (const TnCabecalhoImpresso& c : FCabecalhosAbertos) {
        if (c.Altura <= 0) continue;
        for (TnItemPagina item : c.Itens) {
            item.Area.translate(0, FY);
            itens.append(item);
        }
        FY += c.Altura;
    }
}

void TnRelatorioMotor::FecharPagina() { ImprimirBanda(FRel.RodapePagina); }

// Prints one band, or nothing when its event clears Imprimir: then no space is used and AoImprimir
// is not called. The previous band and level are restored at the end because a page turn prints
// footer and header in the middle of another band.
void TnRelatorioMotor::ImprimirBanda(const TnBandaRelatorio& banda, int nivel) {
    if (!banda.Existe()) return;
    const auto* bandaAnterior = FBanda;
    const int nivelAnterior = FNivelBanda;
    FBanda = &banda;
    FNivelBanda = nivel;
    TnEventoBanda evento{*this, banda};
    if (banda.AntesImprimir) banda.AntesImprimir(evento);
    if (evento.Imprimir) {
        const bool fixa = banda.Tipo == ntbCabecalhoPagina || banda.Tipo == ntbRodapePagina || banda.Tipo == ntbTitulo;
        // Fixed bands never turn the page, otherwise the footer printed by FecharPagina would call
        // it again. A body band turns it only if the page already has body, so one that does not
        // fit even on a fresh page is printed there instead of turning pages forever.
        if (!fixa && FCorpoNaPagina && FY + banda.Altura > FLimite + Folga) {
            FecharPagina();
            AbrirPagina();
            FBanda = &banda;
            FNivelBanda = nivel;
        }
        const bool rodape = banda.Tipo == ntbRodapePagina;
        // Counted after a possible page turn, so that it indexes the page the band really goes on.
        const qsizetype antes = FDoc.Paginas.last().Itens.size();
        Posicionar(banda, evento, rodape ? FLimite : FY);
        // Must come before FY advances, since GuardarCabecalho subtracts FY to find offsets from
        // the band's top.
        if (banda.Tipo == ntbCabecalhoGrupo && nivel >= 0) GuardarCabecalho(banda, nivel, antes);
        if (!rodape) FY += banda.Altura;
        if (!fixa) FCorpoNaPagina = true;
        if (!fixa && banda.TextoRico) ImprimirTextoRico(banda);
        if (AoImprimir) AoImprimir(*this, banda);
    }
    FBanda = bandaAnterior;
    FNivelBanda = nivelAnterior;
}

// The band's rich text from where the band ended, a slice on each page it takes.
void TnRelatorioMotor::ImprimirTextoRico(const TnBandaRelatorio& banda) {
    const QString html = banda.TextoRico(*this);
    if (html.trimmed().isEmpty()) return;
    const double x0 = FRel.Pagina.MargemEsquerda, largura = FRel.Pagina.LarguraUtil();
    const TnTextoRicoRelatorio texto(html, FRel.FonteFamilia, largura);
    const double total = texto.AlturaMm();
    double inicio = 0;
    // A text of 400 mm with 150 mm left on this page and 240 mm on the following ones becomes the
    // slices 0 to 150, 150 to 390 and 390 to 400, if the cuts fall exactly there. A remainder
    // within Folga is rounding and gets no slice.
    while (inicio < total - Folga) {
        if (FLimite - FY < 5) {
            FecharPagina();
            AbrirPagina();
        }
        const double fim = texto.CorteMm(inicio, FLimite - FY);
        // A cut that does not advance would repeat this loop without end.
        if (fim <= inicio) break;
        // Each slice carries the whole HTML; Inicio and the height of the area tell which part of
        // it belongs on the page.
        TnItemPagina item{TnItemPagina::ntiTextoRico, QRectF(x0, FY, largura, fim - inicio), html};
        item.Inicio = inicio;
        FDoc.Paginas.last().Itens.append(item);
        FY += fim - inicio;
        inicio = fim;
    }
}

// Keeps the heading's items with the band's top as zero: printed at FY 60, a text at 62 is stored
// as 2, and on a page where FY is 35 it comes back at 37.
void TnRelatorioMotor::GuardarCabecalho(const TnBandaRelatorio& banda, int nivel, qsizetype primeiroItem) {
    TnCabecalhoImpresso& c = FCabecalhosAbertos[nivel];
    const auto& itens = FDoc.Paginas.last().Itens;
    c.Itens = itens.mid(primeiroItem);
    for (TnItemPagina& item : c.Itens) item.Area.translate(0, -FY);
    c.Altura = banda.Altura;
}

void TnRelatorioMotor::Posicionar(const TnBandaRelatorio& banda, const TnEventoBanda& evento, double y) {
    const double x0 = FRel.Pagina.MargemEsquerda;
    const double largura = FRel.Pagina.LarguraUtil();
    auto& itens = FDoc.Paginas.last().Itens;
    if (banda.Fundo) itens.append({TnItemPagina::ntiFundo, QRectF(x0, y, largura, banda.Altura)});
    for (const auto& l : banda.Linhas)
        itens.append({TnItemPagina::ntiLinha,
                      QRectF(x0 + l.Esquerda, y + l.Topo, l.Largura > 0 ? l.Largura : largura - l.Esquerda, l.Espessura)});
    for (const auto& r : banda.Rotulos) {
        const QString chave = r.Nome.toLower();
        // A text the band event set under the label's lower-case name replaces the computed one,
        // which is then not evaluated. The label's own AoImprimir runs afterwards and has the last
        // word. A label without a name cannot be replaced this way.
        TnEventoRotulo er{*this, r, !r.Nome.isEmpty() && evento.Textos.contains(chave) ? evento.Textos.value(chave)
                                                                                       : TextoRotulo(r),
                          r.Visivel};
        if (r.AoImprimir) r.AoImprimir(er);
        // Recorded even when the label is not printed, so a hidden label can still hand its text
        // to later ones through Caption.
        if (!r.Nome.isEmpty()) FCaptions.insert(chave, er.Texto);
        if (!er.Imprimir) continue;
        // A width or height of zero reaches to the right margin or the band's bottom: in a 190 mm
        // wide body, a label at 20 gets 170.
        const QRectF area(x0 + r.Esquerda, y + r.Topo, r.Largura > 0 ? r.Largura : largura - r.Esquerda,
                          r.Altura > 0 ? r.Altura : banda.Altura - r.Topo);
        AdicionarTexto(area, er.Texto, r.Fonte, AlinhamentoRotulo(r),
                       r.Tipo == ntrPagina ? TnItemPagina::ntiPaginacao : TnItemPagina::ntiTexto);
    }
}

QString TnRelatorioMotor::TextoRotulo(const TnRotuloRelatorio& r) const {
    switch (r.Tipo) {
    case ntrTexto: return r.Texto;
    case ntrCampo: return TextoCampo(r);
    case ntrVariavel: return Variavel(r.Texto);
    case ntrExpressao: return r.Expressao(*this);
    case ntrSoma:
        return Soma(r.Texto, r.Escopo, r.NivelGrupo).Formatar(r.Formato.isEmpty() ? MascaraSoma : r.Formato);
    case ntrContagem:
        return TnDecimal(Contagem(r.Escopo, r.NivelGrupo)).Formatar(r.Formato.isEmpty() ? MascaraContagem : r.Formato);
    // Stays a pattern, because the page count is not known until the run ends.
    case ntrPagina: return r.Texto.isEmpty() ? PadraoPagina : r.Texto;
    }
    return {};
}

QString TnRelatorioMotor::TextoCampo(const TnRotuloRelatorio& r) const {
    const TnField* f = Campo(r.Texto, r.DataSet);
    // The label's format applies only to a value that is present; a null or unformatted field
    // shows its own display text, and a missing field shows nothing.
    if (!f || r.Formato.isEmpty() || f->IsNull()) return f ? f->DisplayText() : QString();
    if (Numerico(f->DataType())) return f->AsDecimal().Formatar(r.Formato);
    if (f->DataType() == ftDate) return f->AsDate().toString(r.Formato);
    if (f->DataType() == ftDateTime) return f->AsDateTime().toString(r.Formato);
    return f->DisplayText();
}

TnAlinhamentoRotulo TnRelatorioMotor::AlinhamentoRotulo(const TnRotuloRelatorio& r) const {
    if (r.Alinhamento != naAutomatico) return r.Alinhamento;
    switch (r.Tipo) {
    case ntrSoma:
    case ntrContagem:
    case ntrPagina: return naDireita;
    case ntrCampo: {
        const TnField* f = Campo(r.Texto, r.DataSet);
        if (!f) return naEsquerda;
        if (f->Alignment == taCenter) return naCentro;
        // A numeric field that has NomesValores is not pushed right on account of its type; only
        // its own right alignment does that.
        if (f->Alignment == taRightJustify || (Numerico(f->DataType()) && f->Definicao.NomesValores.isEmpty()))
            return naDireita;
        return naEsquerda;
    }
    default: return naEsquerda;
    }
}

// Three rows and a rule: company and page number at 0, title at 4.5, period and issue time at 12,
// the rule at 17 mm. FY then moves by AlturaCabecalhoPadrao, the same constant ValidarBanda
// subtracts, so a change to these offsets has to stay within it.
void TnRelatorioMotor::CabecalhoPadrao() {
    const double x = FRel.Pagina.MargemEsquerda;
    const double w = FRel.Pagina.LarguraUtil();
    const double y = FY;
    const TnFonteRelatorio pequena{8};
    const QString empresa = Variavel(QString::fromLatin1(nVarNomeEmpresa));
    const QString periodo = Variavel(QString::fromLatin1(nVarPeriodo));
    if (!empresa.isEmpty()) AdicionarTexto(QRectF(x, y, w * 0.7, 4.5), empresa, {8.5, true}, naEsquerda);
    AdicionarTexto(QRectF(x + w * 0.7, y, w * 0.3, 4.5), PadraoPagina, pequena, naDireita, TnItemPagina::ntiPaginacao);
    AdicionarTexto(QRectF(x, y + 4.5, w, 7.5), FRel.Titulo, {13, true}, naCentro);
    if (!periodo.isEmpty())
        AdicionarTexto(QRectF(x, y + 12, w * 0.6, 4.5), QStringLiteral("Período: ") + periodo, pequena, naEsquerda);
    AdicionarTexto(QRectF(x + w * 0.6, y + 12, w * 0.4, 4.5), QStringLiteral("Emissão: ") + FDataEmissao, pequena,
                   naDireita);
    FDoc.Paginas.last().Itens.append({TnItemPagina::ntiLinha, QRectF(x, y + 17, w, 0.5)});
    FY += TnRelatorio::AlturaCabecalhoPadrao;
}

void TnRelatorioMotor::AdicionarTexto(const QRectF& area, const QString& texto, const TnFonteRelatorio& fonte,
                                      TnAlinhamentoRotulo a, TnItemPagina::TnTipo tipo) {
    // Empty texts leave no item, so a page holds only what has something to show.
    if (texto.isEmpty()) return;
    FDoc.Paginas.last().Itens.append({tipo, area, texto, fonte, a});
}
