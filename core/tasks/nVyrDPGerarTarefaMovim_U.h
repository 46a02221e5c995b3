// "Gerar Movimento de Tarefas": the task plan turned into dated open
// movements for every selected establishment and assigned task.
#pragma once

#include "nDMPowerParam_U.h"
#include "nFDQuery_U.h"

#include <QDate>
#include <QHash>
#include <QSet>

class TnClientDataSet;
struct TnRegraTarefa;

class TnVyrDPGerarTarefaMovim : public TnDMPowerParam {
public:
    explicit TnVyrDPGerarTarefaMovim(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;
    void npqPowerParamParamChange(TnItemPowerParam& item);

    int Gerados() const { return FGerados; }
    int Atualizados() const { return FAtualizados; }
    int Recusados() const { return FRecusados; }

private:
    struct TnMovimento {
        QVariant Empresa, Estab, Tarefa, Responsavel;
        QDate Data;
        QString Valor;
    };

    void Preparar();
    QString CondicaoEstab() const;
    QString CondicaoTarefas() const;
    void GerarEstab(const TnClientDataSet& estab, TnProgresso& progresso);
    void GerarTarefa(const TnClientDataSet& tarefa, const QVariant& empresa, const QVariant& estab,
                     const QSet<QDate>& feriados);
    void Gravar(const TnMovimento& m);
    const QSet<QDate>& Feriados(const QVariant& tabela);

    TnFDQuery FInsert, FUpdate;
    bool FSomenteIndefinido = false;
    QDate FInicio, FFim, FIndefinido;
    int FGerados = 0, FAtualizados = 0, FRecusados = 0;
    QHash<int, QSet<QDate>> FFeriados;
};
