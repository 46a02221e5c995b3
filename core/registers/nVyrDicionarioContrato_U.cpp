// Dictionary entries of the contracts, partners, minutes and balance reasons.
#include "nDefinicaoForm_U.h"

namespace {

// The flag exists only for its initialiser: the lambda registers the entries during static
// initialisation, with no call from elsewhere. Entries that stop after the third text leave the
// control type and lookup fields at their defaults; CODIGOTIPOCONTR names its lookup classes as
// plain strings.
const bool Registrado = [] {
    for (const TnEntradaDicionario& e : {
             TnEntradaDicionario{"CODIGOMODCONTR", "Código", "Informe o código do modelo do contrato", ntcEdit, {}, {},
                                 {}, {}, 4},
             TnEntradaDicionario{"CODIGOTIPOCONTR", "Tipo Contrato", "Informe o código do tipo do contrato", ntcLink, {},
                                 "nVyrDCTipoContrSocial", "DESCRTIPOCONTR", "TnVyrDMTipoContrSocial", 4},
             TnEntradaDicionario{"VALORNOMINALCOTAS", "Valor Nominal Quotas", "Informe o valor nominal das quotas"},
             TnEntradaDicionario{"DETALHNOTAEXPLICA", "Detalhe", "Informe o detalhe", ntcDBRichEditJedi},
             TnEntradaDicionario{"DICSTR100", "Descrição", "Informe a descrição"},
         })
        nRegistrarDicionario(e);
    return true;
}();

}  // namespace
