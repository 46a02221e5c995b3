// "Custos de Tempo Uso e Impressão": while an instance records, each user's
// usage time per day, company and activity goes to TEMPOUSO and each printing
// on a physical printer to IMPRESSAORELAT, on a connection of its own; its
// screen gives every screen and user file an activity and a form type.
#pragma once

#include "nAction_U.h"
#include "nClientDataSet_U.h"
#include "nDMPowerParam_U.h"
#include "nGerenteDadosTreeView_U.h"
#include "nGerenteTempoBase_U.h"
#include "nImpressaoRelatorio_U.h"

#include <QDate>
#include <functional>
#include <memory>

class TnClasse;
class TnDMConexao;
class TnFDQuery;

class TnVyrDPControlesTempoImpressao : public TnDMPowerParam {
public:
    // A recording that the database keeps busy is tried again on a fresh
    // transaction this many times in all.
    static constexpr int TentativasGravacao = 3;

    explicit TnVyrDPControlesTempoImpressao(QObject* owner = nullptr);
    ~TnVyrDPControlesTempoImpressao() override;

    static TnDefinicaoForm Definicao();
    static void GerarPrincAction(const TnClasse& Self, TnActionList& lista, const TnExecuteHandler& handler,
                                 const TnPerModulos& modulos);

    void DataModuleCreate() override;
    void Executar() override;
    void DepoisConfigurar(TnFormulario& form) override;
    void DoFormDestroy() override;

    // Whether this instance is the one recording (the first made while none was).
    bool Gravando() const;

    // ---- Recording
    void GravarTempo(TnGerenteTempoBase& gerente);
    void npqDBXDataModelAfterPrint(const TnImpressaoRelatorio& impressao);
    void npqDBXDataModelGetTipoRelatorio(QStringList& tipos, QString& separadorChave);
    void npqDBXDataModelGetAtividade(QStringList& atividades, QString& separadorChave);
    // The form type of a description; EnErro when there is none.
    int GetTipoRelatorio(const QString& nome);
    void DoPegarAtividade(TnGerenteTempoBase& gerente, TnDM& dm, int& atividade);

    // ---- The configuration tree
    // The screens of every module and the user files, once per process;
    // names of different objects that give the same code are told.
    void CriarActions();
    // The object code: the action's name without its module's identifier.
    static qint64 nActionListGerarHash(const QString& nome);
    void AbrirNodes();
    void GravarNodes();
    // The help page of the selected leaf.
    void AjudaItem();
    TnGerenteDadosTreeView* GerenteArvore() const { return FArvore.get(); }

    TnActionList nActionList;
    TnClientDataSet nClientDataSetATIVIDADEOBJETO;
    TnClientDataSet nClientDataSetTIPOFORMULARIOOBJETO;

    // The day recorded (today unless a test says otherwise).
    std::function<QDate()> Hoje = [] { return QDate::currentDate(); };

private:
    struct TnResultadoEntrada {
        bool Gravada = false;
        QString ErroAlteracao, ErroInsercao;
    };

    void Instalar();
    void Desinstalar();
    TnDMConexao& Conexao();
    // Runs escrever in a transaction of the private connection; a busy
    // database is waited out on a fresh transaction, up to TentativasGravacao.
    void EmTransacao(const std::function<void(TnDMConexao&)>& escrever);
    TnResultadoEntrada GravarEntrada(TnDMConexao& c, const TnTempoEntrada& entrada, int segundos, const QDate& dia);
    int Atualizar(TnDMConexao& c, const QVariantMap& valores);
    static bool ImpressoraFisica(const TnImpressaoRelatorio& impressao);
    int TipoFormulario(const TnImpressaoRelatorio& impressao);
    void RefinarPeloDono(TnDM& dono, int& tipo, int& atividade) const;
    static void ListaDe(const QString& sql, QStringList& linhas, QString& separadorChave);

    void CriarArquivosUsuario();
    void RenomearDoModulo(int inicio, int modulo);
    void ContarCodigosRepetidos();
    static QString NomeSemModulo(const QString& nome);
    void PercorrerFolhas(const std::function<void(int modulo, TnNoDados& folha)>& visitar);
    void GravarObjeto(TnClientDataSet& ds, const QString& coluna, int modulo, qint64 codigo, int valor);

    std::unique_ptr<TnDMConexao> FConexao;
    std::unique_ptr<TnGerenteDadosTreeView> FArvore;
    QString FErroTexto;
};
