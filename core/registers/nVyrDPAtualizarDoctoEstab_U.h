// "Gerar Documentos por Filial": every chosen document type assigned to every
// chosen branch of the chosen companies; rows already there are left as they are.
#pragma once

#include "nDMPowerParam_U.h"
#include "registers/nVyrRelacaoDoctoEstab_U.h"

class TnVyrDPAtualizarDoctoEstab : public TnDMPowerParam {
public:
    explicit TnVyrDPAtualizarDoctoEstab(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;

    int Gerados() const { return FGerados; }

private:
    QString SqlTipos() const;
    QString SqlEstabs() const;

    TnVyrRelacaoDoctoEstab FRelacao;
    int FGerados = 0;
};
