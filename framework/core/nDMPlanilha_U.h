// The framework's spreadsheet data module: owns a sheet and answers the
// company and page functions for the formulas of that sheet.
#pragma once

#include "nDM_U.h"

class TnPlanilha;
class TnResultadoFormula;
class TnTokenFormula;

class TnDMPlanilha : public TnDM {
    Q_OBJECT
public:
    explicit TnDMPlanilha(QObject* owner = nullptr);

    static TnTipoObjeto PegarTipoObjeto() { return ntoPlanilha; }
    static TnDefinicaoForm Definicao();

    TnPlanilha& Planilha() const { return *FPlanilha; }

    // The company the company function reads: the one set here, else the one
    // the host left in the report variable "gCodigoEmpresa"; 0 for none.
    int CodigoEmpresa() const;
    void SetCodigoEmpresa(int codigo) { FCodigoEmpresa = codigo; }
    // The page the page function answers (1 until a host sets another).
    int Pagina() const { return FPagina; }
    void SetPagina(int pagina) { FPagina = pagina; }

    // (field; company): a column of the company's row in EMPRESA, by name
    // (NOMEEMPRESA when empty), of the given company or CodigoEmpresa().
    // A column the table does not have or a company not found gives #VALOR!.
    virtual void EmpresaFuncao(TnResultadoFormula& resultado, const TnTokenFormula* parametros);
    virtual void PaginaFuncao(TnResultadoFormula& resultado, const TnTokenFormula* parametros);

    void AtualizarDados() override;

private:
    TnPlanilha* FPlanilha;
    int FCodigoEmpresa = 0;
    int FPagina = 1;
};
