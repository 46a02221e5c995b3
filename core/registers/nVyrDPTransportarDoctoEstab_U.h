// "Duplicar Documentos por Filial": the document types of one origin branch
// copied to every chosen destination branch; rows already there are left as
// they are.
#pragma once

#include "nDMPowerParam_U.h"
#include "registers/nVyrRelacaoDoctoEstab_U.h"

class TnVyrDPTransportarDoctoEstab : public TnDMPowerParam {
public:
    explicit TnVyrDPTransportarDoctoEstab(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;

    int Atualizados() const { return FAtualizados; }

private:
    TnVyrRelacaoDoctoEstab FRelacao;
    int FAtualizados = 0;
};
