/*
 * Builds a data set from its class's form definition, opens it with a statement assembled at that
 * moment and turns its events into hook calls. A post fills automatic values and validates; a
 * register then copies the row into the open consult named by CadCons. FEmSincronia is set on the
 * module receiving such a copy, so its own post handlers stand aside. Details point back to their
 * master and are reopened with its key whenever it is open and in browse state.
 */
#include "nDMDataSet_U.h"

#include "nConexao_U.h"
#include "nDMSelecao_U.h"
#include "nExcecao_U.h"
#include "nFiltroSQL_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

#include <QRegularExpression>

namespace {

// The table after the statement's first FROM: a register's own table.
QString TabelaDoComando(const QString& sql) {
    // "select * from cliente c where ..." gives CLIENTE; a statement without a match gives an
    // empty name.
    static const QRegularExpression re(QStringLiteral("\\bfrom\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

QStringList Lista(const QString& texto) { return texto.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

// Rows of a consult kept in step: its own key, or the register's.
QString ChaveDaConsulta(const TnDMDataSet& consulta, const QString& padrao) {
    const QString k = consulta.Classe() ? consulta.Classe()->ChavePrimaria() : QString();
    return k.isEmpty() ? padrao : k;
}

}  // namespace

TnDMDataSet::TnDMDataSet(QObject* owner) : TnDM(owner), nClientDataSet(new TnClientDataSet(this)) {
    nClientDataSet->setObjectName(QStringLiteral("nClientDataSet"));
}

// Details go first, while this object is still whole, because each holds a plain FMestre pointer
// to it.
TnDMDataSet::~TnDMDataSet() { FDetalhes.clear(); }

// A closed or empty data set, a missing field and a null value all fall back to the base's answer.
int TnDMDataSet::EmpresaDaTela() const {
    if (nClientDataSet && nClientDataSet->Active() && !nClientDataSet->IsEmpty())
        if (const TnField* campo = nClientDataSet->FindField(QStringLiteral("CODIGOEMPRESA")); campo && !campo->IsNull())
            return campo->AsInteger();
    return TnDM::EmpresaDaTela();
}

// Only a register gets a table name, AutoApply and possibly a change log; for other kinds these
// stay off whatever the definition says. Fields are created before the index order is set, because
// the order is checked against them, and the data set's events are wired last.
void TnDMDataSet::DataModuleCreate() {
    const TnDefinicaoForm& def = Def();
    const TnTipoObjeto tipo = Classe() ? Classe()->PegarTipoObjeto() : ntoDesconhecido;
    TnClientDataSet& ds = *nClientDataSet;
    ds.CommandText = def.DataSet.CommandText;
    ds.KeyFields = Classe() ? Classe()->ChavePrimaria() : QString();
    ds.PodeAlterarChave = def.DataSet.PodeAlterarChave;
    ds.Indexs = def.DataSet.Indexs;
    FTipoForm = def.DataSet.TipoForm;
    // A register writes each post and delete at once; a consult keeps edits in memory.
    const bool cadastro = tipo == ntoCadastro;
    ds.nLogChanges = cadastro && def.DataSet.nLogChanges;
    ds.AutoApply = cadastro;
    ds.TableName = cadastro ? (def.DataSet.TableName.isEmpty() ? TabelaDoComando(ds.CommandText) : def.DataSet.TableName)
                            : QString();
    for (const TnDefCampo& c : def.Campos) {
        TnField& f = ds.AdicionarCampo(c.CriarCampo(&ds));
        // The definition's handlers take the module as first argument; the lambda binds this
        // instance and keeps its own copy of the handler.
        if (c.OnChange) f.OnChange = [this, h = c.OnChange](TnField& campo) { h(this, campo); };
        if (c.OnGetText) f.OnGetText = [this, h = c.OnGetText](TnField& campo, QString& t, bool d) { h(this, campo, t, d); };
        if (c.OnSetText) f.OnSetText = [this, h = c.OnSetText](TnField& campo, const QString& t) { h(this, campo, t); };
        if (c.OnEnter) f.OnEnter = [this, h = c.OnEnter](TnField& campo) { h(this, campo); };
        if (c.OnExit) f.OnExit = [this, h = c.OnExit](TnField& campo) { h(this, campo); };
    }
    // "CODIGO, NOME" becomes "CODIGO;NOME". One name without a field drops the whole order, not
    // just that name.
    if (!def.DefAdic.Ordem.isEmpty() && ds.FieldCount() > 0) {
        QString ordem = def.DefAdic.Ordem;
        ordem.replace(QLatin1Char(','), QLatin1Char(';'));
        ordem.remove(QLatin1Char(' '));
        bool todos = true;
        for (const QString& n : Lista(ordem)) todos &= ds.FindField(n) != nullptr;
        if (todos) ds.SetIndexFieldNames(ordem);
    }
    LigarEventos();
}

// Wires the data set's events. The framework's own step generally comes before the module's hook,
// so the hook sees the row already prepared, and details are refreshed after the hook.
void TnDMDataSet::LigarEventos() {
    TnClientDataSet& ds = *nClientDataSet;
    ds.AfterOpen = [this](TnClientDataSet& d) {
        ConfigurarCampo(nullptr);
        ConfigurarAutoRequerido(nullptr);
        nClientDataSetAfterOpen(d);
        AtualizarDetalhes();
    };
    ds.AfterClose = [this](TnClientDataSet& d) { nClientDataSetAfterClose(d); };
    ds.AfterRefresh = [this](TnClientDataSet& d) { nClientDataSetAfterRefresh(d); };
    ds.OnNewRecord = [this](TnClientDataSet& d) {
        // A detail's new row takes its master's key.
        if (FMestre)
            for (int i = 0; i < FCamposMestre.size(); ++i)
                d.FieldByName(CampoLigado(i)).SetValue(FMestre->nClientDataSet->FieldByName(CampoDoMestre(i)).Value());
        nClientDataSetOnNewRecord(d);
    };
    ds.AfterInsert = [this](TnClientDataSet& d) {
        ConfigurarAutoValor();
        ConfigurarCampo(nullptr);
        ConfigurarAutoRequerido(nullptr);
        nClientDataSetAfterInsert(d);
    };
    ds.AfterEdit = [this](TnClientDataSet& d) { nClientDataSetAfterEdit(d); };
    ds.BeforePost = [this](TnClientDataSet& d) {
        // A synchronised row was already checked by the register it comes from, so neither
        // automatic values nor validation run again here.
        if (FEmSincronia) return;
        // Automatic values come before the checks, so a required field filled by the module
        // passes.
        ConfigurarAutoValor();
        ValidarDado();
        nClientDataSetBeforePost(d);
    };
    ds.AfterPost = [this](TnClientDataSet& d) {
        if (FEmSincronia) return;
        SincronizarConsulta();
        nClientDataSetAfterPost(d);
        AtualizarDetalhes();
    };
    ds.AfterCancel = [this](TnClientDataSet& d) {
        ConfigurarCampo(nullptr);
        nClientDataSetAfterCancel(d);
    };
    ds.BeforeDelete = [this](TnClientDataSet& d) {
        // The key is kept now because after the delete the current row is another one; AfterDelete
        // uses it to find the row in the consult.
        FChaveExcluida = ValoresChave();
        if (!FEmSincronia) nClientDataSetBeforeDelete(d);
    };
    ds.AfterDelete = [this](TnClientDataSet& d) {
        if (FEmSincronia) return;
        const QString cadCons = Def().DataSet.CadCons;
        if (Classe() && Classe()->PegarTipoObjeto() == ntoCadastro && !cadCons.isEmpty())
            SincroDeletar(cadCons, nClientDataSet->KeyFields, FChaveExcluida);
        nClientDataSetAfterDelete(d);
        AtualizarDetalhes();
    };
    ds.AfterScroll = [this](TnClientDataSet& d) {
        // Field rules are applied on arrival at a row in browse state, not while a row is being
        // edited or inserted.
        if (d.State() == dsBrowse) {
            ConfigurarCampo(nullptr);
            ConfigurarAutoRequerido(nullptr);
        }
        nClientDataSetAfterScroll(d);
        AtualizarDetalhes();
    };
    ds.OnCalcFields = [this](TnClientDataSet& d) { nClientDataSetCalcFields(d); };
    ds.OnFilterRecord = [this](TnClientDataSet& d, bool& aceito) { nClientDataSetFilterRecord(d, aceito); };
}

QVariantList TnDMDataSet::ValoresChave() const {
    QVariantList r;
    for (const QString& c : Lista(nClientDataSet->KeyFields)) r << nClientDataSet->FieldByName(c).Value();
    return r;
}

// ---------------------------------------------------------------- opening
QString TnDMDataSet::SQLEfetivo(QVariantMap& parametros) {
    QString sql = nClientDataSet->CommandText;
    PrepararSQL(sql);
    DoMontarFiltro(sql, parametros);
    if (!FCondicaoAdicional.Texto.trimmed().isEmpty()) {
        sql = nAplicarCondicaoSQL(sql, FCondicaoAdicional.Texto);
        // A parameter name present on both sides takes the caller's value.
        parametros.insert(FCondicaoAdicional.Parametros);
    }
    return sql;
}

void TnDMDataSet::Abrir() {
    AbrirDataSet();
    ConfigurarTabela();
}

// CommandText holds the assembled statement only while opening. It is put back on success and on
// failure alike; otherwise the next opening would add the same conditions on top of the previous
// ones.
void TnDMDataSet::AbrirDataSet() {
    QVariantMap parametros;
    const QString original = nClientDataSet->CommandText;
    // Assembled before Close, so an exception from a hook leaves the current rows open.
    const QString sql = SQLEfetivo(parametros);
    nClientDataSet->Close();
    nClientDataSet->CommandText = sql;
    nClientDataSet->Params = parametros;
    try {
        nClientDataSet->Open();
    } catch (...) {
        nClientDataSet->CommandText = original;
        throw;
    }
    nClientDataSet->CommandText = original;
}

void TnDMDataSet::Fechar() { nClientDataSet->Close(); }

// Refreshes by reopening: the key values are saved first and looked up again afterwards. If the
// row no longer exists, the position is whatever the opening and Locate leave. A closed data set
// is not opened.
void TnDMDataSet::AtualizarDados() {
    if (!nClientDataSet->Active()) return;
    const QVariantList chave = nClientDataSet->IsEmpty() ? QVariantList() : ValoresChave();
    AbrirDataSet();
    if (!chave.isEmpty() && !nClientDataSet->KeyFields.isEmpty()) nClientDataSet->Locate(nClientDataSet->KeyFields, chave);
    ConfigurarTabela();
    // The refresh is a close and an open, so the module's refresh hook is called from here.
    nClientDataSetAfterRefresh(*nClientDataSet);
}

// Adds the period condition when the class names a field pair and a selection is active, then the
// link to the master. Field names go into the text and pass ValidarIdentificadores; values travel
// as parameters NMESTRE0, NMESTRE1 and so on.
void TnDMDataSet::DoMontarFiltro(QString& sql, QVariantMap& parametros) {
    const QString par = Classe() ? Classe()->PegarVerificaSelecao() : QString();
    if (!par.isEmpty())
        if (TnDMSelecao* selecao = nSelecaoAtiva()) sql = nFiltrarPeriodo(sql, par, selecao->nSelecao, parametros);
    if (FMestre) {
        QStringList partes;
        for (int i = 0; i < FCamposMestre.size(); ++i) {
            const QString nome = QStringLiteral("NMESTRE%1").arg(i);
            partes << QStringLiteral("%1 = :%2").arg(ValidarIdentificadores(CampoLigado(i)), nome);
            // Without a current master row the parameter is null, and in SQL an equality with null
            // matches nothing, so the detail opens empty.
            parametros.insert(nome, FMestre->nClientDataSet->Active() && !FMestre->nClientDataSet->IsEmpty()
                                        ? FMestre->nClientDataSet->FieldByName(CampoDoMestre(i)).Value()
                                        : QVariant());
        }
        sql = nAplicarCondicaoSQL(sql, partes.join(QStringLiteral(" and ")));
    }
}

// ---------------------------------------------------------------- form
void TnDMDataSet::ConfigurarForm(TnFormulario& form) {
    // Set before the hooks so that they can already reach the form through Form().
    FForm = &form;
    AntesConfigurar(form);
    DepoisConfigurar(form);
    ConfigurarCampo(nullptr);
    ConfigurarAutoRequerido(nullptr);
}

// The hook runs while Form() still answers; a second call finds no form and does nothing.
void TnDMDataSet::DestruirForm() {
    if (!FForm) return;
    DoFormDestroy();
    FForm = nullptr;
}

// ---------------------------------------------------------------- the user's filter
namespace {
// The filter a user asks for: the chosen field holding the text typed.
QString ExpressaoFiltro(const TnField& f, const QString& valor) {
    const QString v = valor.trimmed();
    if (v.isEmpty()) return {};
    const QString nome = QLatin1Char('[') + f.FieldName + QLatin1Char(']');
    QString literal = v;
    // Quotes are doubled so that one in the typed text does not end the literal.
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    // For a list field the user types the shown text, while the row holds the stored value, so the
    // text is translated and compared for equality.
    if (!f.Definicao.NomesValores.isEmpty()) return QStringLiteral("%1 = '%2'").arg(nome, f.Definicao.ValorDoTexto(literal));
    // Typing "silva" for NOME gives [NOME] like '%silva%', a match anywhere in the text.
    if (TipoTexto(f.DataType())) return QStringLiteral("%1 like '%%2%'").arg(nome, literal);
    if (f.DataType() == ftDate || f.DataType() == ftDateTime) {
        // "05/03/2024" is compared as '2024-03-05'; a date that does not parse raises EnErro
        // instead of filtering.
        const QDate d = QDate::fromString(v, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) throw EnErro(QStringLiteral("Data inválida: %1").arg(v));
        return QStringLiteral("%1 = '%2'").arg(nome, d.toString(Qt::ISODate));
    }
    // A decimal comma becomes a point: "12,5" gives [VALOR] = 12.5.
    return QStringLiteral("%1 = %2").arg(nome, QString(literal).replace(QLatin1Char(','), QLatin1Char('.')));
}
}  // namespace


void TnDMDataSet::FiltrarCampo(const QString& campo, const QString& texto) {
    // The module may take the field's filter for its record filter.
    const bool doFramework = DoMontarFiltro(campo, texto);
    const QString filtro =
        campo.isEmpty() || !doFramework ? QString() : ExpressaoFiltro(nClientDataSet->FieldByName(campo), texto);
    nClientDataSet->SetFilter(filtro);
    // When the module keeps the field for itself, the filter text is empty but filtering stays on,
    // so that OnFilterRecord still decides row by row.
    nClientDataSet->SetFiltered(!filtro.isEmpty() || (!campo.isEmpty() && !doFramework));
}

// ---------------------------------------------------------------- fields
void TnDMDataSet::EdEnabledField(const QString& campo, bool ligado) {
    TnField& f = Campo(campo);
    // No signal without a change, so rules that set the same state on every scroll do not make the
    // form redraw.
    if (f.Definicao.Enabled == ligado) return;
    f.Definicao.Enabled = ligado;
    emit CamposMudaram();
}

bool TnDMDataSet::EdEnabledField(const QString& campo) const { return Campo(campo).Definicao.Enabled; }

void TnDMDataSet::EdRequiredField(const QString& campo, bool ligado) {
    TnField& f = Campo(campo);
    if (f.Required == ligado) return;
    f.Required = ligado;
    emit CamposMudaram();
}

bool TnDMDataSet::EdRequiredField(const QString& campo) const { return Campo(campo).Required; }

void TnDMDataSet::ChecarConfigurarCampo(TnField& campo) {
    ConfigurarCampo(&campo);
    ConfigurarAutoRequerido(&campo);
}

// ---------------------------------------------------------------- checks
void TnDMDataSet::ValidarDado() {
    nClientDataSet->ValidarCampos();
    ValidarPesquisas();
}

void TnDMDataSet::ValidarPesquisas() {
    for (int i = 0; i < nClientDataSet->FieldCount(); ++i) ValidarPesquisa(nClientDataSet->Fields(i));
}

// A lookup's value must exist in its target; a target whose class is not
// loaded cannot be checked and passes.
void TnDMDataSet::ValidarPesquisa(TnField& f) {
    // Looks for the value by wrapping the target's own statement as a subquery. Local and target
    // keys pair by position: with keys CODIGOEMPRESA;CODIGO the condition is "CODIGOEMPRESA =
    // :NPESQ0 and CODIGO = :NPESQ1". An empty result raises EnField on the field being checked.
    const TnFieldDefinicao& d = f.Definicao;
    if (d.LinkLookupDataSetNome.isEmpty() || d.LinkLookupMultiSelecao || f.IsNull() || f.Calculado()) return;
    // With LinkZeroNenhum, 0 stands for no choice and is not looked up.
    if (d.LinkZeroNenhum && f.Value().toString() == QLatin1String("0")) return;
    const TnClasse* alvo = nFindClass(QLatin1Char('T') + d.LinkLookupDataSetNome);
    if (!alvo || alvo->Definicao().DataSet.CommandText.isEmpty()) return;
    const QStringList locais = Lista(d.LinkKeyFields.isEmpty() ? f.FieldName : d.LinkKeyFields);
    // Without target keys of their own, both sides use the same names.
    const QStringList destino = d.LinkLookupKeyFields.isEmpty() ? locais : Lista(d.LinkLookupKeyFields);
    QStringList condicao;
    QVariantMap valores;
    for (int k = 0; k < locais.size() && k < destino.size(); ++k) {
        const QVariant v = nClientDataSet->FieldByName(locais[k]).Value();
        // A composite key with a null part is incomplete, so it is not checked.
        if (v.isNull()) return;
        condicao << QStringLiteral("%1 = :NPESQ%2").arg(ValidarIdentificadores(destino[k])).arg(k);
        valores.insert(QStringLiteral("NPESQ%1").arg(k), v);
    }
    const QString sql = QStringLiteral("select 1 from (%1) npesq where %2")
                            .arg(alvo->Definicao().DataSet.CommandText, condicao.join(QStringLiteral(" and ")));
    if (ExecutarSQL(sql, valores, nClientDataSet->Conexao)->IsEmpty())
        throw EnField(f.FieldName, QStringLiteral("%1 não encontrado: %2").arg(f.Label(), f.AsString()));
}

// ---------------------------------------------------------------- consults kept in step
void TnDMDataSet::SincroCopiarDados(TnClientDataSet& origem) {
    for (int i = 0; i < nClientDataSet->FieldCount(); ++i) {
        TnField& f = nClientDataSet->Fields(i);
        if (f.Calculado()) continue;
        if (const TnField* o = origem.FindField(f.FieldName)) f.SetValue(o->Value());
    }
}

// Updates the consult's row when its key is found and appends one otherwise. Nothing happens when
// the consult does not exist, is closed or is this module itself.
void TnDMDataSet::SincroInserirOuAlterar(const QString& consulta, TnClientDataSet& origem) {
    auto* c = qobject_cast<TnDMDataSet*>(FindGlobalDataModule(consulta));
    if (!c || c == this || !c->nClientDataSet->Active()) return;
    TnClientDataSet& ds = *c->nClientDataSet;
    const QString chaves = ChaveDaConsulta(*c, origem.KeyFields);
    QVariantList valores;
    for (const QString& k : Lista(chaves)) {
        const TnField* o = origem.FindField(k);
        if (!o) return;   // the source cannot name the consult's row
        valores << o->Value();
    }
    c->SincronizarLinhas([&] {
        if (ds.Locate(chaves, valores)) ds.Edit();
        else ds.Append();
        c->SincroCopiarDados(origem);
        ds.Post();
    });
}

void TnDMDataSet::SincronizarLinhas(const std::function<void()>& alterar) {
    // The earlier state is restored rather than cleared, so a nested call does not end the outer
    // synchronisation.
    const bool antes = FEmSincronia;
    FEmSincronia = true;
    try {
        alterar();
    } catch (...) {
        // Cancelled while the flag is still set, leaving no half-copied row in edit.
        nClientDataSet->Cancel();
        FEmSincronia = antes;
        throw;
    }
    FEmSincronia = antes;
}

void TnDMDataSet::SincroDeletar(const QString& consulta, const QString& campos, const QVariantList& valores) {
    auto* c = qobject_cast<TnDMDataSet*>(FindGlobalDataModule(consulta));
    if (!c || c == this || !c->nClientDataSet->Active()) return;
    c->FEmSincronia = true;
    try {
        if (c->nClientDataSet->Locate(campos, valores)) c->nClientDataSet->Delete();
    } catch (...) {
        c->FEmSincronia = false;
        throw;
    }
    c->FEmSincronia = false;
}

// Only a register whose definition names a consult passes its row on.
void TnDMDataSet::SincronizarConsulta() {
    const QString cadCons = Def().DataSet.CadCons;
    if (cadCons.isEmpty() || !Classe() || Classe()->PegarTipoObjeto() != ntoCadastro) return;
    SincroInserirOuAlterar(cadCons, *nClientDataSet);
}

// ---------------------------------------------------------------- details
TnDMDataSet* TnDMDataSet::CriarDetalhe(const QString& nomeClasse, const QString& campos, TnFormulario*,
                                       const QString& caption, QObject*, bool abrir) {
    const TnClasse* c = nFindClass(nomeClasse);
    if (!c) throw EnErro(QStringLiteral("Classe não registrada: %1").arg(nomeClasse));
    std::unique_ptr<TnDM> dm = c->Criar();
    // dm still owns the module here, so the exception below frees it.
    auto* detalhe = qobject_cast<TnDMDataSet*>(dm.get());
    if (!detalhe) throw EnErro(QStringLiteral("A classe %1 não tem conjunto de dados").arg(nomeClasse));
    // The link must be in place before Abrir, because DoMontarFiltro builds the master condition
    // from it.
    detalhe->FMestre = this;
    detalhe->FCamposMestre = Lista(campos);
    if (!caption.isEmpty()) detalhe->setProperty("Caption", caption);
    FDetalhes.push_back(std::move(dm));
    if (abrir && nClientDataSet->Active()) detalhe->Abrir();
    return detalhe;
}

// "DETALHE=MESTRE" links fields of different names; a single name, the same field.
QString TnDMDataSet::CampoLigado(int i) const { return FCamposMestre[i].section(QLatin1Char('='), 0, 0).trimmed(); }
// "CODIGO=CODIGOCLIENTE" gives CODIGOCLIENTE; with no equals sign the last section is the whole
// name, the same as CampoLigado.
QString TnDMDataSet::CampoDoMestre(int i) const { return FCamposMestre[i].section(QLatin1Char('='), -1).trimmed(); }

// Closes the details with the master and reopens them when it is in browse state. During an edit
// or insert they keep their rows. Each detail's own AfterOpen does the same for the level below.
void TnDMDataSet::AtualizarDetalhes() {
    for (auto& d : FDetalhes) {
        // The cast relies on CriarDetalhe, which lets in only modules of this type.
        auto* detalhe = static_cast<TnDMDataSet*>(d.get());
        if (!nClientDataSet->Active()) detalhe->Fechar();
        else if (nClientDataSet->State() == dsBrowse) detalhe->Abrir();
    }
}

// ---------------------------------------------------------------- registers
bool TnDMClientDataSet::HouveAlteracoes() const {
    for (int i = 0; i < nClientDataSet->FieldCount(); ++i) {
        const TnField& f = nClientDataSet->Fields(i);
        if (f.Calculado()) continue;
        // Null is compared apart from the value, so going from null to 0 or to empty text counts
        // as a change.
        if (f.IsNull() != f.OldValue().isNull() || (!f.IsNull() && f.Value() != f.OldValue())) return true;
    }
    return false;
}
