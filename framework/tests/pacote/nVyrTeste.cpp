// Test package: a register-like class and a small process, registered as the
// library loads, with a table of its own.
#include "nDMPowerParam_U.h"
#include "nDialogo_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nPacoteInfo_U.h"
#include "nRegistroClasse_U.h"

// CODIGO alone is the key, so a run of TnTesteDPGravar needs codes not yet stored.
N_DECLARAR_TABELA(TesteJob, {
    "TESTEJOB",
    {nColInteger("CODIGO", true), nColDate("DATA"), nColSmallInt("MODO")},
    {"CODIGO"},
})

class TnTesteDMA : public TnDM {
public:
    using TnDM::TnDM;
    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOA;SEQA"); }
};

// Writes pQuantidade rows from pInicio on, after asking to confirm.
class TnTesteDPGravar : public TnDMPowerParam {
public:
    // Executar reads the parameters back by these same texts, so both places must change together.
    // For pModo, choosing Dois gives 2.
    explicit TnTesteDPGravar(QObject* owner = nullptr) : TnDMPowerParam(owner) {
        npqPowerParam.Caption = QStringLiteral("Gravar");
        npqPowerParam.Adicionar("pInicio", "Código Inicial", ntcEdit, ftInteger, true);
        npqPowerParam.Adicionar("pQuantidade", "Quantidade", ntcEdit, ftInteger, true);
        npqPowerParam.Adicionar("pData", "Data", ntcActData, ftDate);
        npqPowerParam.Adicionar("pModo", "Modo", ntcComboBox, ftSmallint).NomesValores = {"Um=1", "Dois=2"};
    }

    // The limit and the question come before the first insert, so a refusal at either leaves the
    // table as it was.
    void Executar() override {
        TnDMPowerParam::Executar();
        // 100 passes and 101 is refused, with the error tied to its parameter.
        if (GetAsInteger("pQuantidade") > 100) throw EnParam("pQuantidade", "No máximo 100.");
        // The answer is the button's position, 0 for Sim; any other result aborts.
        if (nMessageDlg("Gravar os registros?", mtConfirmation, {"Sim", "Não"}) != 0) Abort();
        Mensagem.Limpar();
        TnFDQuery q;
        q.SetSQL("insert into TESTEJOB (CODIGO, DATA, MODO) values (:C, :D, :M)");
        const int inicio = GetAsInteger("pInicio");
        auto progresso = CriarProgresso();
        progresso->MostrarSimples();
        progresso->ConfigurarProgressoTotal(0, GetAsInteger("pQuantidade"), "Gravando...");
        // With pInicio 10 and pQuantidade 3 this writes codes 10, 11 and 12. A quantity of 0
        // writes none and still reports completion.
        for (int i = 0; i < GetAsInteger("pQuantidade"); ++i) {
            progresso->IncProgressoTotal(0);
            // Values follow the order :C, :D, :M. An empty pModo goes in as null and is not read
            // as an integer.
            q.SetValores({inicio + i, GetAsDate("pData"), GetValues("pModo").isEmpty() ? QVariant() : GetAsInteger("pModo")});
            q.ExecSQL();
        }
        Mensagem.Adicionar(4, QStringLiteral("Registros gravados: %1").arg(GetAsInteger("pQuantidade")));
        Mensagem.Adicionar(1, QStringLiteral("Operação concluída!"));
    }
};

N_REGISTRAR_CLASSE(TnTesteDMA)
N_REGISTRAR_CLASSE(TnTesteDPGravar)
N_PACOTE(nVyrTeste)
