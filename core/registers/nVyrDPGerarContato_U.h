// "Gerar Contatos": contacts and their phones made from the suite's
// registers (branches, partners, the office's clients and the persons that are
// no client); a contact found again by its source's key gets the source's
// e-mail and any phone it lacks.
#pragma once

#include "nDMPowerParam_U.h"

#include <QStringList>
#include <memory>

class TnClientDataSet;
class TnField;
class TnDMDataSet;

class TnVyrDPGerarContato : public TnDMPowerParam {
public:
    explicit TnVyrDPGerarContato(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;
    void npqPowerParamParamChange(TnItemPowerParam& item);

    int Gerados() const { return FGerados; }
    int Atualizados() const { return FAtualizados; }

private:
    struct TnFone {
        const char* Ddd;
        const char* Numero;
        const char* Ramal;        // nullptr: extension 0
        const char* Observacao;   // nullptr: none
    };
    struct TnFonte {
        const char* Parametro;    // the source is read while it is enabled
        QString Sql;
        QStringList Chave;        // the contact's link fields, columns of the source too
        const char* Nome;
        const char* Email;
        QList<TnFone> Fones;
    };
    struct TnLida {
        const TnFonte* Fonte;
        std::unique_ptr<TnClientDataSet> Linhas;
    };
    // The source's columns, found once per source and read by position.
    struct TnColunasFone {
        const TnField *Ddd, *Numero, *Ramal;
        const char* Observacao;
    };
    struct TnColunas {
        QList<const TnField*> Chave;
        const TnField *Nome, *Email;
        QList<TnColunasFone> Fones;
    };
    static TnColunas Colunas(const TnFonte& fonte, const TnClientDataSet& linhas);

    QList<TnFonte> Fontes() const;
    QString Condicao(const char* parametro, const char* coluna) const;
    std::unique_ptr<TnDMDataSet> CriarRegistro(const char* classe, const char* nome) const;
    void GerarFonte(const TnLida& lida, TnProgresso* progresso);
    int GravarContato(const TnFonte& fonte, const TnColunas& colunas);
    void GravarFone(int contato, const TnColunasFone& fone);

    std::unique_ptr<TnDMDataSet> FContatos, FFones;
    int FGerados = 0, FAtualizados = 0;
};
