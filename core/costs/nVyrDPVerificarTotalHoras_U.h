// "Verificar Total Horas": one user's usage time in a period, day by day,
// grouped by company or activity with subtotals and a total per day, and
// the hours worked against the daily target.
#pragma once

#include "nAction_U.h"
#include "nDMPowerParamGrid_U.h"

#include <memory>

class TnClientDataSet;

class TnVyrDPVerificarTotalHoras : public TnDMPowerParamGrid {
public:
    static constexpr const char* Mascara = "%hhhhh:%mm:%ss";

    explicit TnVyrDPVerificarTotalHoras(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    ~TnVyrDPVerificarTotalHoras() override;

    void Executar() override;
    // The usage-time register over the user and period of the check, modal.
    void nDBGridDblClick();
    // Group subtotals and day totals grey and bold.
    static void nDBGridColor(const TnClientDataSet& ds, int recNo, TnEstiloLinha& estilo);

private:
    struct TnQuebra {
        QDate Dia;
        QVariant Grupo;
        qint64 SomaDia = 0, SomaGrupo = 0;
    };

    void Configurarfield();
    QVariant MetaDiaria(int usuario) const;
    void Percorrer(TnClientDataSet& tempos, const QString& campoGrupo);
    void Linha(int grupoData, int grupo, const QDate& dia, const QVariant& empresa, const QVariant& atividade,
               qint64 segundos, const QVariant& origem = {});
    void FecharGrupo(const TnQuebra& q, const QString& campoGrupo);
    void Resumir(const QVariant& meta);

    void AbrirCadastro(TnDMDataSet& cadastro);

    TnAction FAbrirCadastro;
    std::unique_ptr<TnDM> FCadastro;
    qint64 FTotal = 0;
    int FDias = 0;
};
