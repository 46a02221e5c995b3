// Keeps a classified plan (tasks, costs, accounts) a consistent tree: checks
// each insert, update and delete of a register against an in-memory copy of
// the plan's codes before the change is written.
#pragma once

#include <QString>
#include <QVariantList>
#include <vector>

class TnClientDataSet;
class TnDMConexao;

class TnClassification {
public:
    // ---- Where the plan lives
    QString NomeTabela;       // e.g. "TAREFA"
    QString Classificacao;    // code column, e.g. "CLASSIFTAREFA"
    QString TipoConta;        // type column as stored: 1 synthetic (title), anything else analytic
    QString ChaveLocal;       // key columns, ";"-separated
    // The first group of every code must be a single digit (top titles 1 to 9).
    bool PrimeiroNivel1 = false;
    // First-level codes may be analytic; otherwise they must be titles.
    bool PrimeiroNivelAnalitico = false;

    // ---- What a refused change says
    QString MsgTituloExistente = QStringLiteral("Conta existente!");
    QString MsgFaltaTituloNivelAnterior = QStringLiteral("Falta conta título nivel anterior!");
    QString MsgCom1NivelDevemSerTitulo = QStringLiteral("Contas c/ 1 nível devem ser Título!");
    QString MsgFaltaTitulo = QStringLiteral("Falta conta título!");
    QString MsgNaoEncontrada = QStringLiteral("Conta não encontrada!");
    QString MsgAnaliticaSinteticaIgual = QStringLiteral("Classificação já existe para conta título!");
    QString MsgComSubordinadasNoPlano = QStringLiteral("Conta com subordinadas no plano!");
    QString MsgPrimeiroNivel1 = QStringLiteral("Contas c/ 1 nível devem ter 1 dígito!");

    // nullptr: the framework's connection.
    void SetConexao(TnDMConexao* conexao) { FConexao = conexao; }
    void SetConnection(TnDMConexao* conexao) { SetConexao(conexao); }
    TnDMConexao* Conexao() const { return FConexao; }

    // Activating reads the plan from the table; deactivating forgets it. While
    // inactive every check passes: there is nothing to check against.
    void SetAtivo(bool ativo);
    bool Ativo() const { return FAtivo; }
    void Refresh();   // reads the plan again (when active)

    // Keeps the copy in step with the register. tipoGravado is the type
    // column's value as stored (1 synthetic); an entry of the same key is
    // replaced, so an edited row moves instead of doubling.
    void Adicionar(const QString& classif, const QString& chave, int tipoGravado);
    void SincroDeletar(const QString& chave);
    void SincroDeletar();   // the row CheckDelete passed last
    int Quantidade() const { return static_cast<int>(FItens.size()); }

    // tipo counts from 0: 0 synthetic (title), 1 analytic. chaves are the
    // row's key values in ChaveLocal's order; they keep the row from
    // colliding with itself. Each raises EnErro with the message of the
    // first rule broken:
    // - the code is another row's: MsgAnaliticaSinteticaIgual when that row
    //   is a title and this one analytic, else MsgTituloExistente;
    // - PrimeiroNivel1 and a first group wider than one digit: MsgPrimeiroNivel1;
    // - first level, analytic, without PrimeiroNivelAnalitico: MsgCom1NivelDevemSerTitulo;
    // - below the first level, no other row holds the code above:
    //   MsgFaltaTituloNivelAnterior; only analytic rows hold it: MsgFaltaTitulo.
    // An empty code is left to the required-field check.
    void CheckInsert(const QString& classif, int tipo, const QVariantList& chaves = {}) const;
    // Checked first: the key is not in the plan: MsgNaoEncontrada; a row with
    // subordinates that becomes analytic or changes its code (they would
    // lose their title): MsgComSubordinadasNoPlano. A row whose code and type
    // stay as they are passes without further checks.
    void CheckUpdate(const QString& classif, int tipo, const QVariantList& chaves) const;
    // The key is not in the plan: MsgNaoEncontrada; the row has subordinates:
    // MsgComSubordinadasNoPlano.
    void CheckDelete(const QVariantList& chaves);

    // ---- A register over the plan: what its data set's events do, on the
    // columns named above. Opening binds the connection and activates.
    void Abrir(TnDMConexao* conexao);
    void Fechar();
    // Before a post: CheckInsert of a new row, CheckUpdate of a stored one
    // with its own key; a refusal is raised as EnField on the code column.
    void ChecarGravacao(const TnClientDataSet& ds) const;
    // After a post: the row into the copy.
    void Gravado(const TnClientDataSet& ds);
    // Before a delete: CheckDelete of the row.
    void ChecarExclusao(const TnClientDataSet& ds);

    // The key values as the copy holds them: texts joined by ";".
    static QString TextoChave(const QVariantList& chaves);

private:
    struct TnItem {
        QString Classif;
        QString Chave;
        bool Titulo;
    };
    void Carregar();
    const TnItem* PelaChave(const QString& chave) const;
    const TnItem* OutroComCodigo(const QString& classif, const QString& chave) const;
    bool TemSubordinadas(const QString& classif, const QString& chave) const;
    void ChecarCodigo(const QString& classif, bool titulo, const QString& chave) const;
    void ChecarNivel(const QString& classif, bool titulo, const QString& chave) const;
    QVariantList ChavesDaLinha(const TnClientDataSet& ds) const;

    TnDMConexao* FConexao = nullptr;
    bool FAtivo = false;
    std::vector<TnItem> FItens;
    QString FUltimaExcluida;
};
