// "Importar Apontamentos Módulos": module entry counts read from a
// fixed-width text file, a competence and module replaced once the user
// agrees, every line it cannot take listed with its number.
#pragma once

#include "nDMPowerParam_U.h"

#include <QDate>
#include <QList>
#include <QString>

class TnVyrDPImportarControleModulo : public TnDMPowerParam {
public:
    explicit TnVyrDPImportarControleModulo(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;

    int Importados() const { return FImportados; }

    // A line of the file, as its fields read.
    struct TnLinhaImportada {
        int Numero = 0;             // 1-based, in the sorted order
        QString Data, Modulo;       // the fields' texts, which form the groups
        QDate Competencia;
        int Empresa = 0, CodigoModulo = 0, Digitados = 0, Importados = 0;
        bool Tomada = true;         // false: its group was kept as stored
    };

private:
    QList<TnLinhaImportada> Ler(QStringList linhas);
    bool LerLinha(const QString& linha, TnLinhaImportada& l);
    void Perguntar(QList<TnLinhaImportada>& lidas, QList<qsizetype>& substituir);
    void Gravar(const QList<TnLinhaImportada>& lidas, const QList<qsizetype>& substituir);

    int FImportados = 0;
};
