// What both processes that fill DOCTOESTAB share: the insert of one row,
// prepared once, and the walk that offers every type to every branch.
#pragma once

#include "nFDQuery_U.h"

class TnClientDataSet;
class TnListaMensagem;
class TnProgresso;

class TnVyrRelacaoDoctoEstab {
public:
    // Offers each type of tipos (CODIGOTIPODOCTO) to each branch of estabs
    // (CODIGOEMPRESA, CODIGOESTAB), the progress's total bar over the
    // branches and its partial one over the types; answers the rows written.
    // A row already there is passed over; one the database refused goes to
    // the message list with its reason; a failure of the database itself
    // ends the run.
    int Relacionar(TnClientDataSet& estabs, TnClientDataSet& tipos, TnProgresso& progresso, TnListaMensagem& mensagem);

private:
    bool Inserir(const QVariant& empresa, const QVariant& estab, const QVariant& tipo, TnListaMensagem& mensagem);

    TnFDQuery nSQLDataSetInsert;
};
