// Base of every data module and process the framework creates by name.
#pragma once

#include "nAction_U.h"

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

    // Class-level methods: the registry calls the most derived ones
    // through the class descriptor, without an instance.
    static TnTipoObjeto PegarTipoObjeto() { return ntoDesconhecido; }
    static QString ChavePrimaria() { return {}; }
    static QString PegarVerificaSelecao() { return {}; }
    static void GerarPrincAction(TnActionList&, const TnExecuteHandler&, const TnPerModulos&) {}

    const TnClasse* Classe() const { return FClasse; }
    QString NomeClasse() const;
    TnAction* Action() const { return FAction; }
    const QString& ParametroCriacao() const { return FParametroCriacao; }

    // Runs once the instance is fully built (virtual calls work here).
    virtual void DataModuleCreate() {}

private:
    friend class TnClasse;
    const TnClasse* FClasse = nullptr;
    TnAction* FAction = nullptr;
    QString FParametroCriacao;
};
