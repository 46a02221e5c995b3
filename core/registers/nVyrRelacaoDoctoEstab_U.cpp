/*
 * Tries an insert into DOCTOESTAB for each pair of branch and document type, and counts the ones
 * written. Relacionar walks the two data sets in nested loops and hands each pair to Inserir,
 * which runs a statement kept as a member so that it serves all the calls.
 */
#include "registers/nVyrRelacaoDoctoEstab_U.h"

#include "nClientDataSet_U.h"
#include "nExcecao_U.h"
#include "nListaMensagem_U.h"
#include "nMensagens_U.h"
#include "nProgresso_U.h"

// Three branches and four types make twelve attempts. The total bar is only advanced here, so its
// range must be set by the caller. Both data sets are left at their end.
int TnVyrRelacaoDoctoEstab::Relacionar(TnClientDataSet& estabs, TnClientDataSet& tipos, TnProgresso& progresso,
                                       TnListaMensagem& mensagem) {
    int gravados = 0;
    for (estabs.First(); !estabs.Eof(); estabs.Next()) {
        const QVariant empresa = estabs.FieldByName("CODIGOEMPRESA").Value();
        const QVariant estab = estabs.FieldByName("CODIGOESTAB").Value();
        progresso.LimparProgressoParcial();
        progresso.ConfigurarProgressoParcial(0, tipos.RecordCount());
        // The types are rewound for each branch; without First the second branch would find them
        // at Eof.
        for (tipos.First(); !tipos.Eof(); tipos.Next()) {
            if (Inserir(empresa, estab, tipos.FieldByName("CODIGOTIPODOCTO").Value(), mensagem)) ++gravados;
            progresso.IncProgressoParcial();
        }
        progresso.IncProgressoTotal();
        nProcessarMensagens();
    }
    return gravados;
}

bool TnVyrRelacaoDoctoEstab::Inserir(const QVariant& empresa, const QVariant& estab, const QVariant& tipo,
                                     TnListaMensagem& mensagem) {
    if (!nSQLDataSetInsert.GetPrepared()) {
        nSQLDataSetInsert.SetSQL(QStringLiteral("insert into DOCTOESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO) "
                                                "values (:pCodigoEmpresa, :pCodigoEstab, :pCodigoTipoDocto)"));
        nSQLDataSetInsert.SetPrepared(true);
    }
    // The values go in the order of the markers in the SQL.
    nSQLDataSetInsert.SetValores({empresa.toInt(), estab.toInt(), tipo.toInt()});
    std::optional<EnBanco> recusa;
    const TnDestinoLinha destino = ExecutarLinha(nSQLDataSetInsert, &recusa);
    // The reason is read only for a refused row. Any other row not written returns false without a
    // message.
    if (destino == ndlRecusada)
        mensagem.Adicionar(0, nMensagem(QStringLiteral("nVyrSDoctoEstabRecusado"), empresa.toInt(), estab.toInt(),
                                        tipo.toInt(), recusa->Mensagem()));
    return destino == ndlGravada;
}
