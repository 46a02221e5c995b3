// "Gerar Apontamentos Módulos": a competence month's module entry counts
// from the entries the suite's modules hold, counted by the module entry
// calculation (reached by its registered name) and folded per company and
// suite module.
#pragma once

#include "nDMPowerParam_U.h"

#include <QDate>
#include <map>
#include <utility>

class TnClientDataSet;

class TnVyrDPGerarApontamentosModulos : public TnDMPowerParam {
public:
    explicit TnVyrDPGerarApontamentosModulos(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;

    // The suite module code of a subdivision of the counting; 0 outside them.
    static int ModuloDaSubdivisao(int subdivisao);

    struct TnContagem {
        qint64 Digitados = 0, Importados = 0, Automaticos = 0;
    };
    // Company and suite module -> counts, in key order.
    using TnApontamentos = std::map<std::pair<int, int>, TnContagem>;

private:
    std::unique_ptr<TnDMPowerParam> Calcular(const QDate& competencia);
    void ChecarDepartamentos(const QString& modulos);
    TnApontamentos Dobrar(TnClientDataSet& resultado);
    int Gravar(const QDate& competencia, const TnApontamentos& apontamentos, bool substituir);
};
