// "Importar Custos Fixos - Contabilidade": the accounting entries of a date
// range become fixed costs of one competence month, each side of an entry on
// an account of a cost item one row, split by its cost-centre lines into the
// centres' departments. The month's replacement and the new rows are written
// in one transaction.
#pragma once

#include "nDMPowerParam_U.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>

class TnClientDataSet;

class TnVyrDPImportarCustoEscritFixo : public TnDMPowerParam {
public:
    explicit TnVyrDPImportarCustoEscritFixo(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;

private:
    // One fixed cost to write; the sequence is given when it is written.
    struct Linha {
        int Custo;
        QVariant Departamento;
        QVariant Valor;
    };

    std::unique_ptr<TnClientDataSet> Lancamentos() const;
    QList<Linha> Montar(TnClientDataSet& lancamentos);
    QVariant Departamento(int empresa, const QVariant& centro);
    // Whether the month's rows are to go first; EnAbort on "Cancelar".
    bool ExcluirMes(const QDate& competencia) const;
    int Gravar(const QDate& competencia, const QList<Linha>& linhas, bool excluir);

    QHash<QPair<int, qint64>, std::pair<int, bool>> FItens;   // company, account: item, synthetic
    QHash<QPair<int, qint64>, int> FDepartamentos;            // company, centre: department
    QSet<QPair<int, qint64>> FSinteticos;                     // told once each
    QList<std::pair<int, QString>> FAvisos;   // kind, text: told after the write
    int FExcluidos = 0;
};
