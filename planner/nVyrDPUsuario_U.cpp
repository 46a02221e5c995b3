/*
 * Asks whose appointments to show and whether all or only the sent ones, then passes the answer on
 * through two external variables. Both are stored before the open agendas are told to rebuild
 * their parameters, so each of them works from the new choice without being reopened.
 */
#include "nVyrDPUsuario_U.h"

#include "nDBXDataModel_U.h"
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

TnVyrDPUsuario::TnVyrDPUsuario(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Seleção Usuário");
    p.Adicionar("pListar", "Listar Compromissos", ntcComboBox).NomesValores = {QStringLiteral("Todos=1"),
                                                                               QStringLiteral("Somente Enviados=2")};
    p.Adicionar("pUsuarioDest", "Usuário Destinatário", ntcActData, ftSmallint, true).Dicionario =
        QStringLiteral("CODIGOUSUARIO");
}

TnDefinicaoForm TnVyrDPUsuario::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Pacote = QStringLiteral("Planner");
    d.DefAdic.Menus = {{.Caption = "Selecionar/Visualizar Agendamentos Outros Usuários",
                        .Category = "02 Movimentos\\50 Permissão Agenda Compromissos", .Index = 110, .ImageIndex = 91}};
    d.DataSet.Caption = QStringLiteral("Seleção Usuário");
    return d;
}

void TnVyrDPUsuario::Executar() {
    TnDMPowerParam::Executar();
    nDMDBXDataModel().SetExternalVar(QStringLiteral("gCodigoUsuarioDest"), GetValues("pUsuarioDest").trimmed());
    nDMDBXDataModel().SetExternalVar(QStringLiteral("gListarCompromisso"), GetValues("pListar").trimmed());
    // The open agendas take the new choice and list again.
    for (TnDM* dm : nDataModulesAbertos()) {
        // The agenda is recognised by its class name, ignoring case, so its header is not needed
        // here.
        if (dm->NomeClasse().compare(QLatin1String("TnVyrDMAgendaUsuario"), Qt::CaseInsensitive) != 0) continue;
        if (auto* agenda = qobject_cast<TnDMDataSet*>(dm)) {
            agenda->AtualizarParametro();
            // An agenda whose data set is not active gets the new parameters but no reading of
            // rows.
            if (agenda->nClientDataSet->Active()) agenda->AtualizarDados();
        }
    }
}

N_REGISTRAR_CLASSE(TnVyrDPUsuario)
