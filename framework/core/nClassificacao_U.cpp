/*
 * Refuses changes that would leave a plan of dotted codes with duplicated codes or missing titles,
 * by searching an in-memory list of code, key and title flag read from the table. The checks raise
 * EnErro with the configurable message of the first rule broken. A register opens the plan with
 * Abrir, calls ChecarGravacao before a post and Gravado after it; ChecarExclusao notes the key it
 * passed, and SincroDeletar without arguments then drops that row. Rows are matched by key text,
 * trimmed values joined by ";", so the list and its callers must build it alike.
 */
#include "nClassificacao_U.h"

#include "nClientDataSet_U.h"
#include "nExcecao_U.h"
#include "nMascara_U.h"
#include "nSQLDataSet_U.h"

#include <QStringList>

namespace {

const QChar Separador = QLatin1Char(';');

// Takes the type counted from 0. The column stores one more: a stored 1 arrives here as 0, a
// title.
bool EhTitulo(int tipo) { return tipo == 0; }

QString PrimeiroGrupo(const QString& classif) { return classif.section(QLatin1Char('.'), 0, 0); }

}  // namespace

// FAtivo changes last, so a read that raises on activation leaves the plan inactive.
void TnClassification::SetAtivo(bool ativo) {
    if (ativo == FAtivo) return;
    FItens.clear();
    FUltimaExcluida.clear();
    if (ativo) Carregar();
    FAtivo = ativo;
}

void TnClassification::Refresh() {
    if (!FAtivo) return;
    FItens.clear();
    Carregar();
}

void TnClassification::Carregar() {
    const QStringList chaves = ChaveLocal.split(Separador, Qt::SkipEmptyParts);
    if (chaves.isEmpty()) throw EnErro(QStringLiteral("Classificação sem coluna chave: %1").arg(NomeTabela));
    // Fixes the column positions the loop below relies on: 0 the code, 1 the type, 2 onwards the
    // key. With ChaveLocal "EMPRESA;CODIGO", columns 2 and 3 hold the key, and the values 1 and 25
    // are kept as "1;25".
    const QString colunas = QStringList{Classificacao, TipoConta, chaves.join(QLatin1Char(','))}.join(QLatin1Char(','));
    auto ds = ExecutarSQL(QStringLiteral("select %1 from %2").arg(ValidarIdentificadores(colunas),
                                                                  ValidarIdentificadores(NomeTabela)),
                          QVariantList{}, true, false, -1, {}, FConexao);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList chave;
        for (int i = 2; i < ds->FieldCount(); ++i) chave << ds->Fields(i).AsString().trimmed();
        FItens.push_back({ds->Fields(0).AsString().trimmed(), chave.join(Separador), ds->Fields(1).AsInteger() == 1});
    }
}

void TnClassification::Adicionar(const QString& classif, const QString& chave, int tipoGravado) {
    SincroDeletar(chave);
    FItens.push_back({classif.trimmed(), chave.trimmed(), tipoGravado == 1});
}

void TnClassification::SincroDeletar(const QString& chave) {
    const QString c = chave.trimmed();
    std::erase_if(FItens, [&](const TnItem& i) { return i.Chave == c; });
}

void TnClassification::SincroDeletar() {
    // clear() leaves a null text, so a second call, or one after a refused CheckDelete, removes
    // nothing.
    if (FUltimaExcluida.isNull()) return;
    SincroDeletar(FUltimaExcluida);
    FUltimaExcluida.clear();
}

QString TnClassification::TextoChave(const QVariantList& chaves) {
    QStringList r;
    for (const QVariant& v : chaves) r << v.toString().trimmed();
    return r.join(Separador);
}

// The pointer leads into FItens and holds only until the list changes.
const TnClassification::TnItem* TnClassification::PelaChave(const QString& chave) const {
    for (const TnItem& i : FItens)
        if (i.Chave == chave) return &i;
    return nullptr;
}

// Another row holding the code; a title first, as titles decide the checks.
const TnClassification::TnItem* TnClassification::OutroComCodigo(const QString& classif, const QString& chave) const {
    // An empty key excludes no row, as an insert has no key to give yet. An analytic match is held
    // back while the search goes on for a title.
    const TnItem* achado = nullptr;
    for (const TnItem& i : FItens) {
        if (i.Classif != classif || (!chave.isEmpty() && i.Chave == chave)) continue;
        if (i.Titulo) return &i;
        achado = &i;
    }
    return achado;
}

bool TnClassification::TemSubordinadas(const QString& classif, const QString& chave) const {
    // The dot keeps siblings apart: for "1.2" the prefix is "1.2.", which "1.2.3" has and "1.20"
    // has not.
    const QString prefixo = classif + QLatin1Char('.');
    for (const TnItem& i : FItens)
        if (i.Chave != chave && i.Classif.startsWith(prefixo)) return true;
    return false;
}

void TnClassification::ChecarCodigo(const QString& classif, bool titulo, const QString& chave) const {
    const TnItem* outro = OutroComCodigo(classif, chave);
    if (!outro) return;
    throw EnErro(outro->Titulo && !titulo ? MsgAnaliticaSinteticaIgual : MsgTituloExistente);
}

void TnClassification::ChecarNivel(const QString& classif, bool titulo, const QString& chave) const {
    // "12.3" has the first group "12", two characters, and is refused; "1.23" passes.
    if (PrimeiroNivel1 && PrimeiroGrupo(classif).size() != 1) throw EnErro(MsgPrimeiroNivel1);
    const QString pai = ClassificacaoPai(classif);
    if (pai.isEmpty()) {
        if (!titulo && !PrimeiroNivelAnalitico) throw EnErro(MsgCom1NivelDevemSerTitulo);
        return;
    }
    // The row itself cannot be its own title: it is leaving its former code.
    const TnItem* acima = OutroComCodigo(pai, chave);
    if (!acima) throw EnErro(MsgFaltaTituloNivelAnterior);
    if (!acima->Titulo) throw EnErro(MsgFaltaTitulo);
}

void TnClassification::CheckInsert(const QString& classif, int tipo, const QVariantList& chaves) const {
    const QString c = classif.trimmed();
    if (!FAtivo || c.isEmpty()) return;
    const QString chave = TextoChave(chaves);
    // The code is checked before the level, so a duplicate is reported ahead of a missing title.
    ChecarCodigo(c, EhTitulo(tipo), chave);
    ChecarNivel(c, EhTitulo(tipo), chave);
}

void TnClassification::CheckUpdate(const QString& classif, int tipo, const QVariantList& chaves) const {
    if (!FAtivo) return;
    const QString chave = TextoChave(chaves);
    const TnItem* atual = PelaChave(chave);
    if (!atual) throw EnErro(MsgNaoEncontrada);
    const QString c = classif.trimmed();
    const bool titulo = EhTitulo(tipo);
    if (c == atual->Classif && titulo == atual->Titulo) return;
    // An analytic row that becomes a title under the same code skips this test, since that takes
    // no title away from anyone.
    if ((!titulo || c != atual->Classif) && TemSubordinadas(atual->Classif, chave))
        throw EnErro(MsgComSubordinadasNoPlano);
    if (c.isEmpty()) return;
    ChecarCodigo(c, titulo, chave);
    ChecarNivel(c, titulo, chave);
}

void TnClassification::CheckDelete(const QVariantList& chaves) {
    // Cleared before any check, so a refused delete leaves no key for SincroDeletar to remove.
    FUltimaExcluida.clear();
    if (!FAtivo) return;
    const QString chave = TextoChave(chaves);
    const TnItem* atual = PelaChave(chave);
    if (!atual) throw EnErro(MsgNaoEncontrada);
    if (TemSubordinadas(atual->Classif, chave)) throw EnErro(MsgComSubordinadasNoPlano);
    FUltimaExcluida = chave;
}

// ---------------------------------------------------------------- a register's events
void TnClassification::Abrir(TnDMConexao* conexao) {
    SetConexao(conexao);
    SetAtivo(true);
}

void TnClassification::Fechar() {
    SetAtivo(false);
    SetConexao(nullptr);
}

// Follows ChaveLocal's order, as Carregar does; another order would give a key text that matches
// no item.
QVariantList TnClassification::ChavesDaLinha(const TnClientDataSet& ds) const {
    QVariantList r;
    for (const QString& c : ChaveLocal.split(Separador, Qt::SkipEmptyParts)) r << ds.FieldByName(c).Value();
    return r;
}

void TnClassification::ChecarGravacao(const TnClientDataSet& ds) const {
    const QString classif = ds.FieldByName(Classificacao).AsString().trimmed();
    // From the stored count to the checks' count: 1 becomes 0, a title.
    const int tipo = ds.FieldByName(TipoConta).AsInteger() - 1;
    try {
        if (ds.State() == dsInsert) CheckInsert(classif, tipo);
        else CheckUpdate(classif, tipo, ChavesDaLinha(ds));
    } catch (const EnField&) {
        // An error that already names its field goes on unchanged; a plain refusal is tied to the
        // code column below.
        throw;
    } catch (const EnErro& e) {
        throw EnField(Classificacao, e.Mensagem());
    }
}

// Must follow the write, when the row's key has its final value; Adicionar replaces the entry of
// that key.
void TnClassification::Gravado(const TnClientDataSet& ds) {
    Adicionar(ds.FieldByName(Classificacao).AsString(), TextoChave(ChavesDaLinha(ds)),
              ds.FieldByName(TipoConta).AsInteger());
}

void TnClassification::ChecarExclusao(const TnClientDataSet& ds) { CheckDelete(ChavesDaLinha(ds)); }
