/*
 * Records the time users spend and the pages they print, and offers a screen that maps each
 * module's objects to an activity and a form type. The first instance created with a connection
 * installs the handlers: the time manager hands its counts to GravarTempo, and a finished print
 * reaches npqDBXDataModelAfterPrint. Both write through EmTransacao on a private connection, which
 * tries again when the database is busy. The screen fills nActionList, builds a tree from it,
 * loads the mappings into the leaves and saves them on execution; the recording handlers look up
 * the same mappings.
 */
#include "nVyrDPControlesTempoImpressao_U.h"

#include "nAjuda_U.h"
#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nConfig_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nMenuAcoes_U.h"
#include "nNomeModulo_U.h"
#include "nPacote_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTransacao_U.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace {

// The subquery takes the higher of origins 1 and 4, so a row of origin 4 wins. With neither
// present max gives null, the comparison matches nothing and no row is affected, which is how
// GravarEntrada learns that it must insert.
const char* const SqlTempoUsoUpd =
    "update TEMPOUSO set TEMPOUSO = TEMPOUSO + :TEMPOUSO where CODIGOEMPRESA = :CODIGOEMPRESA and DATAUSO = :DATAUSO "
    "and CODIGOUSUARIO = :CODIGOUSUARIO and CODIGOATIVIDADE = :CODIGOATIVIDADE and ORIGEMDADO = "
    "(select max(t.ORIGEMDADO) from TEMPOUSO t where t.CODIGOEMPRESA = :CODIGOEMPRESA and t.DATAUSO = :DATAUSO "
    "and t.CODIGOUSUARIO = :CODIGOUSUARIO and t.CODIGOATIVIDADE = :CODIGOATIVIDADE and t.ORIGEMDADO in (1, 4))";
const char* const SqlTempoUsoIns =
    "insert into TEMPOUSO (CODIGOEMPRESA, DATAUSO, CODIGOUSUARIO, CODIGOATIVIDADE, ORIGEMDADO, TEMPOUSO) "
    "values (:CODIGOEMPRESA, :DATAUSO, :CODIGOUSUARIO, :CODIGOATIVIDADE, :ORIGEMDADO, :TEMPOUSO)";
const char* const SqlImpressaoIns =
    "insert into IMPRESSAORELAT (DATAIMPRESSAO, CODIGOEMPRESA, CODIGOUSUARIO, NOMERELAT, DESCRRELAT, CODIGOTIPOFORM, "
    "CODIGOATIVIDADE, QTDEPAGINA, NUMEROVEZIMPRESSO) values (:DATAIMPRESSAO, :CODIGOEMPRESA, :CODIGOUSUARIO, "
    ":NOMERELAT, :DESCRRELAT, :CODIGOTIPOFORM, :CODIGOATIVIDADE, :QTDEPAGINA, :NUMEROVEZIMPRESSO)";
// The where clause leaves out the activity and the description, so later prints only add to the
// counts and the row keeps both as first inserted.
const char* const SqlImpressaoUpd =
    "update IMPRESSAORELAT set QTDEPAGINA = QTDEPAGINA + :QTDEPAGINA, NUMEROVEZIMPRESSO = NUMEROVEZIMPRESSO + "
    ":NUMEROVEZIMPRESSO where DATAIMPRESSAO = :DATAIMPRESSAO and CODIGOEMPRESA = :CODIGOEMPRESA and CODIGOUSUARIO = "
    ":CODIGOUSUARIO and NOMERELAT = :NOMERELAT and CODIGOTIPOFORM = :CODIGOTIPOFORM";
// Column order matters in this query and the next: Opcoes and ListaDe read the code from column 0
// and the description from column 1.
const char* const SqlTiposFormulario =
    "select CODIGOTIPOFORM, DESCRTIPOFORM from TIPOFORMULARIO order by DESCRTIPOFORM";
const char* const SqlAtividades = "select CODIGOATIVIDADE, DESCRATIVIDADE from ATIVIDADE order by DESCRATIVIDADE";

const QString PrefixoTempo = QStringLiteral("Atualizando Tempo de Uso.\r\n\r\n");
const QString PrefixoImpressao = QStringLiteral("Problema na gravação do log de impressão\r\n\r\n");
const int TamanhoNomeRelat = 50;

// Tree control kind of each object kind: a pair (activity, form type) for
// reports, one value (the activity) for the others.
int TipoCtrl(TnTipoObjeto tipo) { return tipo == ntoRelatorio ? ntcdValorDuplo : ntcdValor; }

// The folders of the users' files, shared and per user, under the program's
// folder unless the installation's PowerCaminhos says otherwise.
struct TnPastaArquivos {
    // Key looked up in PowerCaminhos and the folder used when it is absent; the next pair does the
    // same for the user's own files.
    const char* Chave;
    const char* Padrao;
    const char* ChaveUsuario;
    const char* PadraoUsuario;
    const char* Categoria;
    const char* Extensao1;
    const char* Extensao2;
    // Goes through TipoCtrl to decide whether the files of this folder take one value in the tree
    // or two.
    TnTipoObjeto Tipo;
};
const TnPastaArquivos PastasArquivos[] = {
    {"Relatorio", "Relatorio", "UsuRelatorio", "Usuario\\Relatorio", "Relatórios", "nrw", "nrl", ntoRelatorio},
    {"RelatorioSeq", "RelatorioSeq", "UsuRelatorioSeq", "Usuario\\RelatorioSeq", "Relatórios\\Seqüência", "nrs", "nrk",
     ntoRelatorio},
    {"PlanilhaJUP", "PlanilhaJUP", "UsuPlanilhaJUP", "Usuario\\PlanilhaJUP", "Planilha", "nxs", "nxl", ntoPlanilha},
    {"Processos", "Processos", "UsuProcessos", "Usuario\\Processos", "Processos", "ndl", "nll", ntoProcesso},
};

const char* const SqlAtividadeObjeto =
    "select CODIGOMODULO, CODIGOOBJETO, CODIGOATIVIDADE from ATIVIDADEOBJETO order by CODIGOMODULO, CODIGOOBJETO";
const char* const SqlTipoFormularioObjeto =
    "select CODIGOMODULO, CODIGOOBJETO, CODIGOTIPOFORM from TIPOFORMULARIOOBJETO order by CODIGOMODULO, CODIGOOBJETO";

void PrepararObjetos(TnClientDataSet& ds, const char* nome, const char* tabela, const char* sql) {
    ds.setObjectName(QLatin1String(nome));
    ds.CommandText = QLatin1String(sql);
    ds.TableName = QLatin1String(tabela);
    // The same pair of columns that AbrirNodes and GravarObjeto locate by: an object has its own
    // row in each module.
    ds.KeyFields = QStringLiteral("CODIGOMODULO;CODIGOOBJETO");
}

// Both mapping sets open while it lives, closed however it ends.
class TnObjetosAbertos {
public:
    TnObjetosAbertos(TnClientDataSet& a, TnClientDataSet& b) : FA(a), FB(b) {
        FA.Open();
        FB.Open();
    }
    ~TnObjetosAbertos() {
        FA.Close();
        FB.Close();
    }
    TnObjetosAbertos(const TnObjetosAbertos&) = delete;
    TnObjetosAbertos& operator=(const TnObjetosAbertos&) = delete;

private:
    TnClientDataSet& FA;
    TnClientDataSet& FB;
};

// "code - description" choices of a list query.
TnGerenteDadosTreeView::TnOpcoes Opcoes(const char* sql) {
    TnGerenteDadosTreeView::TnOpcoes r;
    std::unique_ptr<TnClientDataSet> ds = ExecutarSQL(QString::fromLatin1(sql));
    for (ds->First(); !ds->Eof(); ds->Next()) r.append({ds->Fields(0).AsInteger(), ds->Fields(1).AsString()});
    DestruirSQL(ds);
    return r;
}

// The instance whose handlers are installed; a second one records nothing.
TnVyrDPControlesTempoImpressao* Gravador = nullptr;

// Milliseconds to whole seconds, halves to even.
int Segundos(qint64 milissegundos) {
    // For example 2500 gives q = 2 and r = 500, and stays 2 because q is even, while 3500 becomes
    // 4 and 1501 becomes 2. Anything up to 500 gives 0, which GravarTempo skips.
    const qint64 q = milissegundos / 1000, r = milissegundos % 1000;
    return static_cast<int>(q + ((r > 500 || (r == 500 && q % 2 == 1)) ? 1 : 0));
}

// Condition for the mapping tables: the object's code within the module running now, so a mapping
// made for another module does not apply.
QString CondicaoObjeto(const TnDM& dm) {
    return QStringLiteral("CODIGOMODULO = %1 and CODIGOOBJETO = %2")
        .arg(ValorParaSQL(PegarModuloAtual(), ftSmallint), ValorParaSQL(dm.CodigoObjeto(), ftLargeint));
}

// Binds each entry of the map by name, so the keys must be parameters of the statement already set
// in q. Callers add or remove entries when two statements differ in their parameters.
void Rodar(TnFDQuery& q, const QVariantMap& valores) {
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key(), it.value());
    q.ExecSQL();
}

// The counting modes are radio items, the one the manager is in checked; the
// stopwatch only shows.
TnAction& AcaoTempo(TnActionList& lista, const char* nome, const char* caption, int index, const char* atalho,
                    int imagem, void (TnGerenteTempoBase::*metodo)(), int modo = -1) {
    TnAction& a = lista.Adicionar();
    a.Name = QLatin1String(nome);
    a.Caption = QString::fromUtf8(caption);
    a.Category = QStringLiteral("05 Utilitários\\05 Tempo de Uso");
    a.Index = index;
    a.ShortCut = QLatin1String(atalho);
    a.ImageIndex = imagem;
    a.GroupIndex = 1;
    // The default modo of -1 marks the stopwatch item, which therefore is not a radio item and
    // stays unchecked below.
    a.AutoCheck = modo >= 0;
    const TnGerenteTempoBase* gerente = nDMConexao ? nDMConexao->GerenteTempo() : nullptr;
    // With no manager yet, the automatic mode is the one shown as checked.
    a.Checked = a.AutoCheck && (gerente ? gerente->Modo() == modo : modo == nmcAutomatico);
    // Bound to whichever manager the connection holds when it runs.
    a.OnExecute = [metodo](TnAction&) {
        if (nDMConexao && nDMConexao->GerenteTempo()) (nDMConexao->GerenteTempo()->*metodo)();
    };
    return a;
}

}  // namespace

TnVyrDPControlesTempoImpressao::TnVyrDPControlesTempoImpressao(QObject* owner) : TnDMPowerParam(owner) {
    npqPowerParam.Caption = QStringLiteral("Controles custos tempo/impressão");
    nActionList.OnGerarHash = &TnVyrDPControlesTempoImpressao::nActionListGerarHash;
    PrepararObjetos(nClientDataSetATIVIDADEOBJETO, "nClientDataSetATIVIDADEOBJETO", "ATIVIDADEOBJETO", SqlAtividadeObjeto);
    PrepararObjetos(nClientDataSetTIPOFORMULARIOOBJETO, "nClientDataSetTIPOFORMULARIOOBJETO", "TIPOFORMULARIOOBJETO",
                    SqlTipoFormularioObjeto);
    // A refused row is left out and told with the others after the save.
    const TnReconcileError recusar = [this](TnClientDataSet& ds, const QString& erro, TnUpdateKind) {
        FErroTexto += QStringLiteral("\r\n") + ds.GetFieldValues() + QStringLiteral("\r\n") + erro + QStringLiteral("\r\n");
        return raCancel;
    };
    nClientDataSetATIVIDADEOBJETO.OnReconcileError = recusar;
    nClientDataSetTIPOFORMULARIOOBJETO.OnReconcileError = recusar;
}

TnVyrDPControlesTempoImpressao::~TnVyrDPControlesTempoImpressao() { Desinstalar(); }

TnDefinicaoForm TnVyrDPControlesTempoImpressao::Definicao() {
    TnDefinicaoForm d;
    d.DataSet.Caption = QStringLiteral("Custos de Tempo Uso e Impressão");
    return d;
}

void TnVyrDPControlesTempoImpressao::GerarPrincAction(const TnClasse& Self, TnActionList& lista,
                                                      const TnExecuteHandler& handler, const TnPerModulos& modulos) {
    // Within npmVyr the item is the configuration screen and gets a menu; in other modules it sits
    // under the time utilities and no menu is made for it.
    const bool proprio = modulos.Contem(npmVyr);
    TnItemMenu item{.Caption = proprio ? QStringLiteral("Custos de Tempo Uso e Impressão")
                                       : QStringLiteral("Controle Automático de Tempo Uso"),
                    .Category = proprio ? QStringLiteral("Configurações") : QStringLiteral("05 Utilitários\\05 Tempo de Uso"),
                    .Index = 5,
                    .CriarMenu = proprio};
    nCriarAction(lista, Self.Nome(), item, handler, Self.PegarVerificaSelecao());
    // With time recording switched off in the configuration, only the screen's own action exists
    // and the counting items are left out.
    if (!nConfig().Ligado(TnConfig::ChaveTempoUso)) return;
    // Comes before the mode items because AcaoTempo asks the connection's manager which of them to
    // check.
    if (nDMConexao) nCriarGerenteTempo();
    AcaoTempo(lista, "actControleTempoAutomatico", "Automático", 1, "Ctrl+1", 203, &TnGerenteTempoBase::Automatico,
              nmcAutomatico)
        .Separador = true;
    AcaoTempo(lista, "actControleTempoPararContagem", "Parar Contagem", 2, "Ctrl+2", 204,
              &TnGerenteTempoBase::PararContagem, nmcParada);
    AcaoTempo(lista, "actControleTempoContaSempre", "Conta Sempre", 3, "Ctrl+3", 205, &TnGerenteTempoBase::ContaSempre,
              nmcSempre);
    AcaoTempo(lista, "actControleTempoContaSempreConfigurado", "Conta Sempre configurado", 4, "Ctrl+4", 236,
              &TnGerenteTempoBase::ContaSempreConfigurado, nmcSempreConfigurado);
    AcaoTempo(lista, "actControleTempoMostrartempodeusoatual", "Mostrar cronômetro do tempo de uso", 6, "Ctrl+0", 163,
              &TnGerenteTempoBase::Mostrartempodeusoatual);
}

void TnVyrDPControlesTempoImpressao::DataModuleCreate() {
    TnDMPowerParam::DataModuleCreate();
    // Tried once, at creation: an instance made while another is recording does not take over here
    // when that one goes. Without a connection nothing is installed.
    if (!Gravador && nDMConexao) Instalar();
}

bool TnVyrDPControlesTempoImpressao::Gravando() const { return Gravador == this; }

// ---------------------------------------------------------------- installing

void TnVyrDPControlesTempoImpressao::Instalar() {
    Gravador = this;
    // These handlers and the two given to the manager capture this, so Desinstalar has to remove
    // them before the object is gone.
    FDepoisImprimir = [this](const TnImpressaoRelatorio& i) { npqDBXDataModelAfterPrint(i); };
    FPegarTiposRelatorio = [this](QStringList& l, QString& s) { npqDBXDataModelGetTipoRelatorio(l, s); };
    FPegarAtividadesRelatorio = [this](QStringList& l, QString& s) { npqDBXDataModelGetAtividade(l, s); };
    TnGerenteTempoBase& gerente = nCriarGerenteTempo();
    gerente.SetTempoOcioso(TnGerenteTempoBase::TempoOciosoPadrao);
    const QVariant minutos = nDMSQLDataSet.PegarValorCampo(QStringLiteral("OPCAOSISTEMA"),
                                                           QStringLiteral("TEMPOOCIOSIDADE"), {});
    // The option is in minutes and the manager wants milliseconds: 5 becomes 300000. A null option
    // keeps the default set above, whereas a stored 0 is passed on as 0.
    if (!minutos.isNull()) gerente.SetTempoOcioso(minutos.toLongLong() * 60 * 1000);
    gerente.SetOnGravarTempo([this](TnGerenteTempoBase& g) { GravarTempo(g); });
    gerente.SetOnPegarAtividade([this](TnGerenteTempoBase& g, TnDM& dm, int& a) { DoPegarAtividade(g, dm, a); });
}

// What was counted is written before the handlers go; the manager stays with
// the connection, counting for the next recorder.
void TnVyrDPControlesTempoImpressao::Desinstalar() {
    // An instance that was not recording leaves the handlers of the one that is untouched.
    if (Gravador != this) return;
    Gravador = nullptr;
    FDepoisImprimir = nullptr;
    FPegarTiposRelatorio = nullptr;
    FPegarAtividadesRelatorio = nullptr;
    TnGerenteTempoBase* gerente = nDMConexao ? nDMConexao->GerenteTempo() : nullptr;
    if (!gerente) return;
    try {
        // Runs from the destructor, which an exception must not leave, so a failure to write is
        // only logged and the manager's handlers are still removed below.
        if (nDMConexao->Conectado()) GravarTempo(*gerente);
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
    gerente->SetOnGravarTempo({});
    gerente->SetOnPegarAtividade({});
}

// ---------------------------------------------------------------- the private connection

TnDMConexao& TnVyrDPControlesTempoImpressao::Conexao() {
    // Made at first use and kept for later recordings until EmTransacao drops it. The reference
    // returned is good only until then, and nDMConexao must exist.
    if (!FConexao) FConexao = nDMConexao->CriarConexaoPrivada();
    return *FConexao;
}

// Runs escrever inside a transaction and commits it. The function may run more than once, so it
// must clear whatever results it collected in an earlier try, as GravarTempo does.
void TnVyrDPControlesTempoImpressao::EmTransacao(const std::function<void(TnDMConexao&)>& escrever) {
    for (int tentativa = 1;; ++tentativa) {
        try {
            TnDMConexao& c = Conexao();
            // Declared inside the try block so that it is destroyed before a catch block resets
            // the connection it works on.
            TnTransacao transacao(c);
            escrever(c);
            transacao.Confirmar();
            return;
        } catch (const EnBancoOcupado&) {
            // The next try starts on a connection of its own again.
            FConexao.reset();
            // With a limit of 3, the first two busy tries loop and the third passes the error to
            // the caller.
            if (tentativa >= TentativasGravacao) throw;
        } catch (...) {
            // Other errors are not tried again, but the connection is dropped too, so the next
            // recording starts on a new one.
            FConexao.reset();
            throw;
        }
    }
}

// ---------------------------------------------------------------- usage time

int TnVyrDPControlesTempoImpressao::Atualizar(TnDMConexao& c, const QVariantMap& valores) {
    TnFDQuery q(&c);
    q.SetSQL(QString::fromLatin1(SqlTempoUsoUpd));
    c.ExecutarProtegido([&] { Rodar(q, valores); });
    // Zero means that the day has no row of origin 1 or 4 yet; it is not an error.
    return q.RowsAffected();
}

// The seconds go to the day's row of origin 1 or 4 (the altered one when
// both exist), else to a new row of origin 1. A row another recording
// inserted meanwhile is updated instead.
TnVyrDPControlesTempoImpressao::TnResultadoEntrada TnVyrDPControlesTempoImpressao::GravarEntrada(
    TnDMConexao& c, const TnTempoEntrada& entrada, int segundos, const QDate& dia) {
    // The keys are the parameter names of the update. The user comes from the connection that
    // writes, and the seconds are an increment, not a total.
    const QVariantMap valores{{"TEMPOUSO", segundos},
                              {"CODIGOEMPRESA", entrada.CodigoEmpresa},
                              {"DATAUSO", dia},
                              {"CODIGOUSUARIO", c.CodigoUsuario()},
                              {"CODIGOATIVIDADE", entrada.CodigoAtividade}};
    TnResultadoEntrada r;
    try {
        if (Atualizar(c, valores) > 0) return {true, {}, {}};
    } catch (const EnBanco& e) {
        r.ErroAlteracao = e.Mensagem();
        // A failed update ends the entry here: inserting is tried only when the update ran and
        // found no row.
        return r;
    }
    try {
        TnFDQuery ins(&c);
        ins.SetSQL(QString::fromLatin1(SqlTempoUsoIns));
        // A copy, because the update has no ORIGEMDADO parameter and valores is needed again for
        // the second update.
        QVariantMap comOrigem = valores;
        comOrigem.insert(QStringLiteral("ORIGEMDADO"), 1);
        c.ExecutarProtegido([&] { Rodar(ins, comOrigem); });
        return {true, {}, {}};
    } catch (const EnBanco& e) {
        r.ErroInsercao = e.Mensagem();
    }
    try {
        // The text of the failed insert stays in r even when this update succeeds; the caller
        // looks at the error texts only if Gravada is false. If no row is found again, the
        // insert's error is what gets reported.
        r.Gravada = Atualizar(c, valores) > 0;
    } catch (const EnBanco& e) {
        r.ErroAlteracao = e.Mensagem();
    }
    return r;
}

// Time leaves the manager only once its transaction committed: a refused
// entry, or a recording that failed, keeps its milliseconds for the next one.
void TnVyrDPControlesTempoImpressao::GravarTempo(TnGerenteTempoBase& gerente) {
    if (gerente.GetTempoCount() == 0) return;
    // Taken once, so all entries and all tries of this recording go to the same day even if
    // midnight passes meanwhile.
    const QDate dia = Hoje();
    QList<int> gravadas;
    QStringList erros;
    try {
        EmTransacao([&](TnDMConexao& c) {
            // A new try starts over, and indexes left from a transaction that did not commit would
            // make time that was not stored be zeroed.
            gravadas.clear();
            erros.clear();
            for (int i = 0; i < gerente.GetTempoCount(); ++i) {
                const TnTempoEntrada& entrada = gerente.GetTempos(i);
                const int segundos = Segundos(entrada.Milissegundos);
                // Not listed in gravadas, so the entry keeps its milliseconds: 400 now writes
                // nothing, and once it has grown to 900 it is written as 1 second.
                if (segundos == 0) continue;
                const TnResultadoEntrada r = GravarEntrada(c, entrada, segundos, dia);
                if (r.Gravada) {
                    gravadas << i;
                    continue;
                }
                // A refused entry only adds a block to the message. The loop goes on and the
                // entries that were accepted still commit.
                QString bloco = QStringLiteral("Código empresa: %1\r\nCódigo atividade: %2\r\n")
                                    .arg(entrada.CodigoEmpresa)
                                    .arg(entrada.CodigoAtividade);
                if (!r.ErroAlteracao.isEmpty()) bloco += QStringLiteral("Erro na alteração: ") + r.ErroAlteracao + "\r\n";
                if (!r.ErroInsercao.isEmpty()) bloco += QStringLiteral("Erro na inserção: ") + r.ErroInsercao + "\r\n";
                erros << bloco;
            }
        });
    } catch (const EnErro& e) {
        throw EnErro(PrefixoTempo + e.Mensagem());
    }
    // The list holds positions in the manager, so its entries must keep their places between the
    // loop above and this one.
    for (int i : gravadas) gerente.Zerar(i);
    if (!erros.isEmpty())
        nShowMessage(QStringLiteral("Problema na atualização do tempo de uso.\r\n") + erros.join(QStringLiteral("\r\n")));
}

void TnVyrDPControlesTempoImpressao::DoPegarAtividade(TnGerenteTempoBase&, TnDM& dm, int& atividade) {
    const QVariant v = nDMSQLDataSet.PegarValorCampo(QStringLiteral("ATIVIDADEOBJETO"),
                                                     QStringLiteral("CODIGOATIVIDADE"), CondicaoObjeto(dm));
    // Without a mapping for the object, atividade keeps the value the manager came with.
    if (!v.isNull()) atividade = v.toInt();
}

// ---------------------------------------------------------------- print log

bool TnVyrDPControlesTempoImpressao::ImpressoraFisica(const TnImpressaoRelatorio& impressao) {
    // Lower case makes the tests below ignore case. The two port names must match in full, while
    // "pdf" counts anywhere in the port or the printer's name, and a print that goes to a file is
    // left out as well.
    const QString porta = impressao.Porta.toLower(), nome = impressao.NomeImpressora.toLower();
    return porta != QLatin1String("file:") && porta != QLatin1String("xpsport:") && !porta.contains(QLatin1String("pdf")) &&
           !nome.contains(QLatin1String("pdf")) && !nome.contains(QLatin1String("document writer")) &&
           impressao.Arquivo.isEmpty();
}

int TnVyrDPControlesTempoImpressao::GetTipoRelatorio(const QString& nome) {
    const QVariant v = nDMSQLDataSet.PegarValorCampo(QStringLiteral("TIPOFORMULARIO"), QStringLiteral("CODIGOTIPOFORM"),
                                                     QStringLiteral("DESCRTIPOFORM = ") + ValorParaSQL(nome, ftString));
    // An unknown description stops the logging of the whole print; npqDBXDataModelAfterPrint
    // passes the error on with its own prefix.
    if (v.isNull()) throw EnErro(QStringLiteral("Tipo de formulário não encontrado: ") + nome);
    return v.toInt();
}

int TnVyrDPControlesTempoImpressao::TipoFormulario(const TnImpressaoRelatorio& impressao) {
    const QString texto = impressao.TipoFormulario.trimmed();
    // The text may be blank, a number or a description: blank gives 1, "3" gives 3 without a look
    // at the table, and other text is searched for among the descriptions.
    if (texto.isEmpty()) return 1;
    bool ok = false;
    const int tipo = texto.toInt(&ok);
    return ok ? tipo : GetTipoRelatorio(texto);
}

void TnVyrDPControlesTempoImpressao::RefinarPeloDono(TnDM& dono, int& tipo, int& atividade) const {
    const QString condicao = CondicaoObjeto(dono);
    const QVariant t = nDMSQLDataSet.PegarValorCampo(QStringLiteral("TIPOFORMULARIOOBJETO"),
                                                     QStringLiteral("CODIGOTIPOFORM"), condicao);
    // A form type mapped to the object wins over the one the report carries.
    if (!t.isNull()) tipo = t.toInt();
    atividade = dono.GetAtividade();
    // A fixed activity is used as it is, and the mapping is not even read.
    if (dono.AtividadeFixa) return;
    const QVariant a = nDMSQLDataSet.PegarValorCampo(QStringLiteral("ATIVIDADEOBJETO"),
                                                     QStringLiteral("CODIGOATIVIDADE"), condicao);
    if (!a.isNull()) atividade = a.toInt();
    // Written back to the owner, so its later GetAtividade calls start from the mapped activity.
    dono.SetAtividade(atividade);
}

// One row per company of the pages summary, or its counts added to the row
// of the same day, company, user, report and form type. Everything is read
// before the transaction opens and messages show after it ends.
void TnVyrDPControlesTempoImpressao::npqDBXDataModelAfterPrint(const TnImpressaoRelatorio& impressao) {
    // Prints to a file or a PDF printer, and those without a pages summary, leave no log.
    if (!ImpressoraFisica(impressao) || impressao.ResumoPaginas.isEmpty()) return;
    QStringList avisos;
    try {
        int tipo = TipoFormulario(impressao);
        int atividade = 0;
        if (impressao.Dono) RefinarPeloDono(*impressao.Dono, tipo, atividade);
        // Comes after the owner's mapping, so in character mode a type of 1 becomes 2 wherever it
        // came from, while other types stay.
        if (impressao.ModoCaracter && tipo == 1) tipo = 2;
        // Drops the first three characters and then cuts to length: "relBalanco" is logged as
        // "Balanco". It is done once, so the insert and the update look for the same name.
        const QString nome = impressao.NomeRelatorio.mid(3).left(TamanhoNomeRelat);
        const QString caption = impressao.Dono && impressao.Dono->Action() ? impressao.Dono->Action()->Caption
                                                                           : impressao.Titulo;
        const QDate dia = Hoje();
        const int copias = qMax(1, impressao.Copias);
        QList<QPair<int, int>> linhas;   // company, pages
        for (const TnPaginasEmpresa& p : impressao.ResumoPaginas) {
            bool ok = true;
            // A blank company counts as 0 without a warning. Text such as "A12" fails the
            // conversion, adds a warning and is logged under 0 too.
            const int empresa = p.Empresa.trimmed().isEmpty() ? 0 : p.Empresa.trimmed().toInt(&ok);
            if (!ok)
                avisos << QStringLiteral("Problema na gravação do log de impressão\r\nCódigo da empresa \"%1\" "
                                         "inválido.\r\nO valor não é um numérico, será gravado com código de empresa \"0\".")
                              .arg(p.Empresa);
            // Pages are stored as printed: 3 copies of 4 pages give 12, and a summary that says 0
            // pages counts as 1 for each copy.
            linhas.append({ok ? empresa : 0, copias * qMax(p.Paginas, 1)});
        }
        EmTransacao([&](TnDMConexao& c) {
            TnFDQuery ins(&c), upd(&c);
            ins.SetSQL(QString::fromLatin1(SqlImpressaoIns));
            upd.SetSQL(QString::fromLatin1(SqlImpressaoUpd));
            for (const auto& [empresa, paginas] : linhas) {
                const QVariantMap valores{{"DATAIMPRESSAO", dia},        {"CODIGOEMPRESA", empresa},
                                          {"CODIGOUSUARIO", c.CodigoUsuario()}, {"NOMERELAT", nome},
                                          {"DESCRRELAT", caption.left(50)}, {"CODIGOTIPOFORM", tipo},
                                          {"CODIGOATIVIDADE", atividade}, {"QTDEPAGINA", paginas},
                                          {"NUMEROVEZIMPRESSO", copias}};
                try {
                    // The insert goes first and a refusal is taken to mean that the row exists.
                    // Two summary lines that both end at company 0 meet in one row this way.
                    c.ExecutarProtegido([&] { Rodar(ins, valores); });
                } catch (const EnBanco&) {
                    QVariantMap soma = valores;
                    // The update has no parameters for these two columns, and Rodar binds
                    // everything in the map.
                    soma.remove(QStringLiteral("DESCRRELAT"));
                    soma.remove(QStringLiteral("CODIGOATIVIDADE"));
                    // An error here is not caught for this company alone: it leaves EmTransacao
                    // and the whole print goes unlogged.
                    Rodar(upd, soma);
                }
            }
        });
    } catch (const EnErro& e) {
        // The warnings are shown before the error goes on, since the lines after the catch are not
        // reached.
        for (const QString& a : avisos) nShowMessage(a);
        throw EnErro(PrefixoImpressao + e.Mensagem());
    }
    for (const QString& a : avisos) nShowMessage(a);
}

void TnVyrDPControlesTempoImpressao::ListaDe(const QString& sql, QStringList& linhas, QString& separadorChave) {
    // Set before the loop because the lines are built with it, as in "12 - Carta", and handed back
    // so that the caller can split the code off again.
    separadorChave = QStringLiteral(" - ");
    std::unique_ptr<TnClientDataSet> ds = ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next())
        linhas << ds->Fields(0).AsString() + separadorChave + ds->Fields(1).AsString();
    DestruirSQL(ds);
}

void TnVyrDPControlesTempoImpressao::npqDBXDataModelGetTipoRelatorio(QStringList& tipos, QString& separadorChave) {
    ListaDe(QString::fromLatin1(SqlTiposFormulario), tipos, separadorChave);
}

void TnVyrDPControlesTempoImpressao::npqDBXDataModelGetAtividade(QStringList& atividades, QString& separadorChave) {
    ListaDe(QString::fromLatin1(SqlAtividades), atividades, separadorChave);
}

// ---------------------------------------------------------------- the configuration tree

void TnVyrDPControlesTempoImpressao::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParam::DepoisConfigurar(form);
    // The base form's execute action becomes the save button, which ends in Executar and from
    // there in GravarNodes.
    if (TnAction* a = form.Acoes().FindAction(QStringLiteral("actExecutar"))) {
        a->ImageIndex = 8;
        a->Hint = QStringLiteral("Gravar");
        a->ShortCut = QStringLiteral("F4");
    }
    FArvore = std::make_unique<TnGerenteDadosTreeView>();
    FArvore->SetnActionList(&nActionList);
    FArvore->Titulo[0] = QStringLiteral("Atividade");
    FArvore->Titulo[1] = QStringLiteral("Tipo Formulário");
    FArvore->Opcoes[0] = Opcoes(SqlAtividades);
    FArvore->Opcoes[1] = Opcoes(SqlTiposFormulario);
    // The order counts: the actions must exist before Montar turns them into nodes, and the nodes
    // must exist before AbrirNodes puts the stored values in them.
    CriarActions();
    FArvore->Montar();
    AbrirNodes();
    form.CriarArvoreDados(*FArvore);
    if (form.EhVisual())
        form.CriarToolButton(QStringLiteral("AjudaItem"), QStringLiteral("Ajuda do Item selecionado"), 36,
                             [this](TnAction&) { AjudaItem(); }, QStringLiteral("Shift+Ctrl+F1"));
}

void TnVyrDPControlesTempoImpressao::DoFormDestroy() {
    TnDMPowerParam::DoFormDestroy();
    // With the tree gone, PercorrerFolhas and AjudaItem find nothing to do. The actions stay in
    // nActionList for the next form.
    FArvore.reset();
}

void TnVyrDPControlesTempoImpressao::Executar() {
    TnDMPowerParam::Executar();
    GravarNodes();
}

// The module's identifier ends at the first "_"; the rest is the name the
// action was made with, the one the menu's action of that screen carries.
QString TnVyrDPControlesTempoImpressao::NomeSemModulo(const QString& nome) {
    // Only the first "_" separates: "X_actAlgo_2" gives "actAlgo_2". A name without one is
    // returned whole.
    const qsizetype i = nome.indexOf(QLatin1Char('_'));
    return i < 0 ? nome : nome.mid(i + 1);
}

qint64 TnVyrDPControlesTempoImpressao::nActionListGerarHash(const QString& nome) {
    // Leaving the module out gives a screen the same code in every module; the rows are told apart
    // by CODIGOMODULO.
    return nCodigoObjeto(NomeSemModulo(nome));
}

void TnVyrDPControlesTempoImpressao::RenomearDoModulo(int inicio, int modulo) {
    // Must run exactly once over each range, right after it is added, or the prefixes would pile
    // up. The module's text placed first in the category is what PercorrerFolhas later turns back
    // into a module number.
    for (int i = inicio; i < nActionList.Count(); ++i) {
        TnAction& a = nActionList[i];
        a.Category = STR_nPerModulo(modulo) + QLatin1Char('\\') + a.Category;
        a.Name = nIdentificadorPerModulo(modulo) + QLatin1Char('_') + a.Name;
    }
}

void TnVyrDPControlesTempoImpressao::CriarActions() {
    // A second form reuses the list; filling it again would add every object twice.
    if (nActionList.Count() > 0) return;
    for (int modulo = FnPerModuloLow(); modulo <= FnPerModuloHigh(); ++modulo) {
        const int inicio = nActionList.Count();
        for (const TnClasse* c : nClassesRegistradas()) {
            const int antes = nActionList.Count();
            c->GerarPrincAction(nActionList, {}, TnPerModulos{modulo});
            // A class may add no action, one or several for a module, so the kind is put on
            // whatever was appended since antes.
            for (int i = antes; i < nActionList.Count(); ++i) nActionList[i].Tag = TipoCtrl(c->PegarTipoObjeto());
        }
        RenomearDoModulo(inicio, modulo);
    }
    CriarArquivosUsuario();
    ContarCodigosRepetidos();
}

void TnVyrDPControlesTempoImpressao::CriarArquivosUsuario() {
    QString programa = nConfig().PastaPrograma();
    // Used when the configuration names no program folder.
    if (programa.isEmpty()) programa = TnPacotes::PastaDoPrograma();
    const QDir dir(programa);
    const QString secao = QStringLiteral("PowerCaminhos");
    for (const TnPastaArquivos& p : PastasArquivos) {
        // The shared folder and the user's own go to GerarActionPower as one text, joined by "|".
        const QString pastas =
            nConfig().Valor(secao, QLatin1String(p.Chave), dir.filePath(QString::fromUtf8(p.Padrao))) +
            QLatin1Char('|') +
            nConfig().Valor(secao, QLatin1String(p.ChaveUsuario), dir.filePath(QString::fromUtf8(p.PadraoUsuario)));
        // The files are listed again under each module, because a mapping belongs to a module and
        // an object together.
        for (int modulo = FnPerModuloLow(); modulo <= FnPerModuloHigh(); ++modulo) {
            const int inicio = nActionList.Count();
            GerarActionPower(pastas, nActionList, {}, QString::fromUtf8(p.Categoria), QLatin1String(p.Extensao1),
                             QLatin1String(p.Extensao2));
            for (int i = inicio; i < nActionList.Count(); ++i) nActionList[i].Tag = TipoCtrl(p.Tipo);
            RenomearDoModulo(inicio, modulo);
        }
    }
}

// Two objects of one code would share their time and pages.
void TnVyrDPControlesTempoImpressao::ContarCodigosRepetidos() {
    // The first name seen for each code. Later names with that code are compared with it and not
    // with each other.
    QHash<qint64, QString> nomes;
    QSet<QString> contados;
    for (int i = 0; i < nActionList.Count(); ++i) {
        const QString nome = NomeSemModulo(nActionList[i].Name);
        const qint64 codigo = nActionList[i].GerarHash();
        const auto it = nomes.constFind(codigo);
        if (it == nomes.constEnd()) {
            nomes.insert(codigo, nome);
            continue;
        }
        // The same name under another module is expected to share the code and is passed over. A
        // clash of two different names comes back in each module that has both, so contados lets
        // it through once.
        if (*it == nome || contados.contains(*it + QLatin1Char('|') + nome)) continue;
        contados.insert(*it + QLatin1Char('|') + nome);
        Mensagem.Adicionar(0, QStringLiteral("Os objetos \"%1\" e \"%2\" têm o mesmo código %3: o tempo e as "
                                             "impressões de um contam para o outro.")
                                  .arg(*it, nome)
                                  .arg(codigo));
    }
}

void TnVyrDPControlesTempoImpressao::PercorrerFolhas(const std::function<void(int, TnNoDados&)>& visitar) {
    // No form has been configured, or it was destroyed: there are no leaves to visit.
    if (!FArvore) return;
    for (const auto& raiz : FArvore->Raizes()) {
        // The root's text is the module's, taken from the start of the categories, and it gives
        // the CODIGOMODULO of all the leaves below.
        const int modulo = STR_nPerModuloToEnum(raiz->Texto);
        TnGerenteDadosTreeView::Percorrer(*raiz, [&](TnNoDados& n) {
            if (n.TemDados()) visitar(modulo, n);
        });
    }
}

void TnVyrDPControlesTempoImpressao::AbrirNodes() {
    TnObjetosAbertos abertos(nClientDataSetATIVIDADEOBJETO, nClientDataSetTIPOFORMULARIOOBJETO);
    const QString chave = QStringLiteral("CODIGOMODULO;CODIGOOBJETO");
    PercorrerFolhas([&](int modulo, TnNoDados& folha) {
        // Cleared first, so that a leaf without a row, or with a null in it, shows no value.
        folha.Resetar();
        const QVariantList valores{modulo, folha.Acao->GerarHash()};
        if (nClientDataSetATIVIDADEOBJETO.Locate(chave, valores)) {
            const TnField& f = nClientDataSetATIVIDADEOBJETO.FieldByName(QStringLiteral("CODIGOATIVIDADE"));
            if (!f.IsNull()) folha.Valor[0] = f.AsInteger();
        }
        // Only leaves with two values have a form type; for the others this table is not searched.
        if (folha.Duplo && nClientDataSetTIPOFORMULARIOOBJETO.Locate(chave, valores)) {
            const TnField& f = nClientDataSetTIPOFORMULARIOOBJETO.FieldByName(QStringLiteral("CODIGOTIPOFORM"));
            if (!f.IsNull()) folha.Valor[1] = f.AsInteger();
        }
    });
}

// The row of the object: added for a value, dropped for none, changed
// when its value differs.
void TnVyrDPControlesTempoImpressao::GravarObjeto(TnClientDataSet& ds, const QString& coluna, int modulo,
                                                  qint64 codigo, int valor) {
    // With no row and no value nothing happens; a row without a value any more is deleted; a row
    // whose value went from 3 to 5 is edited; a value without a row is appended with its key.
    const bool existe = ds.Locate(QStringLiteral("CODIGOMODULO;CODIGOOBJETO"), {modulo, codigo});
    if (!existe && valor == TnNoDados::SemValor) return;
    if (existe && valor == TnNoDados::SemValor) {
        ds.Delete();
        return;
    }
    TnField& campo = ds.FieldByName(coluna);
    if (existe) {
        // An equal value returns before Edit, so rows that did not change are not sent by
        // ApplyUpdates.
        if (!campo.IsNull() && campo.AsInteger() == valor) return;
        ds.Edit();
    } else {
        ds.Append();
        ds.FieldByName(QStringLiteral("CODIGOMODULO")).SetValue(modulo);
        ds.FieldByName(QStringLiteral("CODIGOOBJETO")).SetValue(codigo);
    }
    campo.SetValue(valor);
    // The change waits in the data set until GravarNodes applies it with all the others.
    ds.Post();
}

void TnVyrDPControlesTempoImpressao::GravarNodes() {
    TnObjetosAbertos abertos(nClientDataSetATIVIDADEOBJETO, nClientDataSetTIPOFORMULARIOOBJETO);
    PercorrerFolhas([&](int modulo, TnNoDados& folha) {
        const qint64 codigo = folha.Acao->GerarHash();
        GravarObjeto(nClientDataSetATIVIDADEOBJETO, QStringLiteral("CODIGOATIVIDADE"), modulo, codigo, folha.Valor[0]);
        // Leaves with a single value do not touch the form type table, whereas a report whose form
        // type was cleared passes SemValor and loses its row.
        if (folha.ValorDe(1) != TnNoDados::NaoAplica)
            GravarObjeto(nClientDataSetTIPOFORMULARIOOBJETO, QStringLiteral("CODIGOTIPOFORM"), modulo, codigo,
                         folha.Valor[1]);
    });
    for (TnClientDataSet* ds : {&nClientDataSetATIVIDADEOBJETO, &nClientDataSetTIPOFORMULARIOOBJETO}) {
        // The reconcile handler appends to this text while ApplyUpdates runs, so it is emptied for
        // each set to keep one table's errors out of the other's message.
        FErroTexto.clear();
        // The limit of -1 lets the save go on past refused rows. The result is the number of
        // errors, and the rows that were accepted stay saved.
        if (ds->ApplyUpdates(-1) > 0) nShowMessage(ds->objectName() + QStringLiteral("\r\n") + FErroTexto);
    }
}

void TnVyrDPControlesTempoImpressao::AjudaItem() {
    const TnNoDados* no = FArvore ? FArvore->Selecionado : nullptr;
    // Folders of the tree and an empty selection have no help page.
    if (!no || !no->Filhos.empty() || !no->TemDados()) return;
    // Without "act" (or a user file's "arq"): the class or the file.
    MostrarAjuda(NomeSemModulo(no->Acao->Name).mid(3) + QStringLiteral(".htm"));
}

N_REGISTRAR_CLASSE(TnVyrDPControlesTempoImpressao)
