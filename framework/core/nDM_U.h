// Base of every data module and process the framework creates by name.
#pragma once

#include "nAction_U.h"
#include "nDefinicaoForm_U.h"

#include <QList>
#include <QObject>
#include <QString>

class TnClasse;

enum TnTipoObjeto : int {
    ntoDesconhecido = 0,
    ntoCadastro = 1,
    ntoConsulta = 2,
    ntoProcesso = 3,
    ntoRelatorio = 4,
    ntoPlanilha = 5,
    ntoConsultaPersonalizada = 6,
};

class TnDM : public QObject {
    Q_OBJECT
public:
    explicit TnDM(QObject* owner = nullptr);
    ~TnDM() override;

    // Class-level methods: the registry calls the most derived ones through
    // the class descriptor (Self), without an instance.
    static TnTipoObjeto PegarTipoObjeto() { return ntoDesconhecido; }
    static QString ChavePrimaria() { return {}; }
    static QString PegarVerificaSelecao() { return {}; }
    static TnPerModulos Modulos() { return {npmVyr}; }
    static TnDefinicaoForm Definicao() { return {}; }
    // One action per menu item of the definition, named "act" + class name,
    // when the module set meets the item's (or, without one, the class's);
    // consults make no menu entry.
    static void GerarPrincAction(const TnClasse& Self, TnActionList& lista, const TnExecuteHandler& handler,
                                 const TnPerModulos& modulos);

    const TnClasse* Classe() const { return FClasse; }
    QString NomeClasse() const;
    TnAction* Action() const { return FAction; }
    const QString& ParametroCriacao() const { return FParametroCriacao; }
    // The class's definition (empty for an instance made outside the registry).
    const TnDefinicaoForm& Def() const;

    // The activity the use and the printing of this screen count as (0: none);
    // a fixed one is kept whatever the configuration maps the screen to.
    int GetAtividade() const { return FAtividade; }
    void SetAtividade(int atividade) { FAtividade = atividade; }
    bool AtividadeFixa = false;
    // The screen's object code: its menu action's (GerarHash), else that of
    // "act" + class name, which a menu action of the class would have.
    qint64 CodigoObjeto() const;
    // The client company the screen works on, 0 when none: the report
    // variable gCodigoEmpresa by default.
    virtual int EmpresaDaTela() const;

    // Runs once the instance is fully built (virtual calls work here).
    virtual void DataModuleCreate() {}
    // Refreshes what the module shows (AtualizarDM).
    virtual void AtualizarDados() {}

private:
    friend class TnClasse;
    const TnClasse* FClasse = nullptr;
    TnAction* FAction = nullptr;
    QString FParametroCriacao;
    int FAtividade = 0;
};

// The suite module the program runs as (TnPerModulo ordinal; this module
// unless a host says otherwise): screens shared with other modules look at it.
int PegarModuloAtual();
void DefinirModuloAtual(int ordinal);

// The data modules alive now, by component name (case-insensitive).
TnDM* FindGlobalDataModule(const QString& nomeComponente);
QList<TnDM*> nDataModulesAbertos();
// Refreshes the open modules of the class.
void AtualizarDM(const QString& nomeClasse, const QString& = {}, int = 0);
