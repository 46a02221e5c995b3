// "Gerar Movimento de Tarefas": the task plan turned into dated open
// movements for every selected establishment and assigned task.
#pragma once

#include "nDMPowerParam_U.h"
#include "nFDQuery_U.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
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

    // Movements written per transaction. A failure commits the batch under
    // way before it is raised, so what was written before it stays.
    int MovimentosPorLote = 20000;

private:
    struct TnMovimento {
        QVariant Empresa, Estab, Tarefa, Responsavel;
        QDate Data;
        QString Valor;
    };
    struct TnTarefaGerada {
        TnMovimento Movimento;
        QString Definicao;      // CAMPOTAREFA, read when the task is written
        QList<QDate> Datas;
    };

    void Preparar();
    QString CondicaoEstab() const;
    QString CondicaoTarefas() const;
    void Gerar(TnProgresso& progresso);
    void GerarEstab(const TnClientDataSet& estab, TnProgresso& progresso);
    void DatasDaTarefa(const TnClientDataSet& tarefa, const QSet<QDate>& feriados, TnTarefaGerada& gerada);
    void CarregarExistentes(const QVariant& empresa, const QVariant& estab, const QList<TnTarefaGerada>& tarefas);
    void Gravar(const TnMovimento& m);
    bool Inserir(const QVariantList& valores, QString& erro);
    bool Substituir(const QVariantList& valores);
    void Escrito();
    const QSet<QDate>& Feriados(const QVariant& tabela);
    const QString& ValorMovim(const QString& definicao);

    TnFDQuery FInsert, FUpdate;
    bool FSomenteIndefinido = false;
    QDate FInicio, FFim, FIndefinido;
    QVariant FHoje;
    QString FCondicaoTarefas;
    int FGerados = 0, FAtualizados = 0;
    int FNoLote = 0;
    QHash<int, QSet<QDate>> FFeriados;
    QHash<QString, QString> FValoresMovim;     // CAMPOTAREFA -> VALORMOVIM
    QHash<qint64, int> FExistentes;            // task and date -> ORIGEMDADO, of the establishment
};
