// Users' appointments (AGENDAUSUARIO): one row per appointment and user, a
// booking for several users as rows sharing a group code (MULTIPLA), series
// with their RRULE, stored occurrences; the listing of whose agenda, the
// overlap check, concluding and reopening, and the menu's warning answer.
#pragma once

#include "nDMDataSet_U.h"
#include "nModeloAgenda_U.h"

#include <functional>

class TnVyrDMAgendaUsuario : public TnDMClientDataSet {
public:
    explicit TnVyrDMAgendaUsuario(QObject* owner = nullptr);
    ~TnVyrDMAgendaUsuario() override;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOUSUARIOORIG;SEQAGENDA"); }
    static TnDefinicaoForm Definicao();

    void DataModuleCreate() override;
    // The code of the user logged in on the register's connection.
    int UsuarioLogado() const;

    // The period the listing holds besides every series: the first day shown
    // and the day after the last (the agenda screen and the reminder set it).
    void DefinirPeriodo(const QDate& primeiro, const QDate& depoisDoUltimo);

    // The group code of a booking: origin user in five digits, first number in ten.
    static QString CodigoGrupo(int origem, qint64 seq);
    // The user list typed for further destinations ("5;7..8") as an interval ("5;7-8").
    static QString IntervaloUsuarios(const QString& lista);

    // Whether the appointment may be stored for the destination user: when
    // open appointments of his (rows, copies, occurrences of his series;
    // a null conclusion counts as open) overlap it, the user is asked. The
    // appointment itself (seq), and the occurrence (pai, indice) it stores,
    // are left out of the count. Touching periods do not overlap.
    static bool VerificaEventos(int destino, const QDateTime& inicio, const QDateTime& fim, qint64 seq = 0,
                                qint64 pai = 0, int indice = -1);

    // The warning: the logged user has an open appointment that started today
    // (or runs since before), at the moment given.
    bool PodeAvisarAgenda(const QDateTime& agora = QDateTime::currentDateTime()) const;

    // ---- Concluding (1) and reopening (0)
    enum TnEscopo { neOcorrencia, neSerie, neSerieAteAtual };
    static qint64 getColor(int valor) { return valor == 0 ? nCorLabelPadrao : nCorLabelConcluido; }
    // The listed rows as the scheduler shows them.
    TnModeloAgenda Modelo() const;
    // Asks the scope for a recurring appointment ("Série", "Série até essa
    // Ocorrência", "Ocorrência"); any other answer does nothing.
    void ConcluirCompromisso(const TnEventoAgenda& evento) { ConcluirOuReiniciar(evento, 1); }
    void ReiniciarCompromisso(const TnEventoAgenda& evento) { ConcluirOuReiniciar(evento, 0); }
    void ConcluirEvento(const TnEventoAgenda& evento, int valor);
    void ConcluirSerie(const TnEventoAgenda& evento, int valor);
    void ConcluirSerieAteAtual(const TnEventoAgenda& evento, int valor);
    // The appointment moved to a new period through the register's post: a
    // record of its own is rewritten, a computed occurrence becomes a stored one.
    void MoverEvento(const TnEventoAgenda& evento, const QDateTime& inicio, const QDateTime& fim);
    // The appointment's label colour, the same way.
    void SetarCorLabel(const TnEventoAgenda& evento, qint64 cor);
    // The row being inserted takes a computed occurrence's values as a stored one (type 4).
    void PreencherOcorrencia(const TnEventoAgenda& ocorrencia);

protected:
    void PrepararSQL(QString& sql) override;
    using TnDMClientDataSet::DoMontarFiltro;
    void DoMontarFiltro(QString& sql, QVariantMap& parametros) override;
    void AtualizarParametro() override;
    void ValidarDado() override;
    void nClientDataSetAfterInsert(TnClientDataSet&) override;
    void nClientDataSetBeforePost(TnClientDataSet&) override;
    void nClientDataSetAfterPost(TnClientDataSet&) override;
    void nClientDataSetBeforeDelete(TnClientDataSet&) override;

private:
    void CfgParamSQL();
    // Outside the standard edition: the person and property fields, read by the statement.
    void CriarFieldsHalvernImobiliario();
    void PrepararCamposSql();
    TnDMConexao& Conexao() const;
    void ChecarDireitos(bool inserindo) const;
    QList<int> UsuariosExistentes(const QString& lista) const;
    void ReservarNumero();
    void GravarCopias();
    void PropagarAoGrupo();
    void ExcluirDoGrupo();
    void ConcluirOuReiniciar(const TnEventoAgenda& evento, int valor);
    void PostarConclusao(int valor, const std::function<void()>& preencher);
    void GravarConclusao(qint64 origem, qint64 seq, int valor, const TnEventoAgenda* serie = nullptr);
    void GravarOcorrencia(const TnEventoAgenda& ocorrencia, int valor);
    void Postar(const std::function<void()>& preencher);
    void Reescrever(const TnEventoAgenda& evento, const std::function<void()>& preencher);
    const TnEventoAgenda& SerieDe(const TnModeloAgenda& modelo, const TnEventoAgenda& evento) const;

    TnDataSetState FStateDataSet = dsBrowse;
    int FProduto = 0;            // the suite's edition, read at creation
    QString FDestinosExtra;      // the further users of the post in progress
    QList<int> FUsuariosCopia;   // who gets a copy of it
    bool FGrupoMudou = false;
    QVariantMap FParametros;     // the listing's, kept for every opening
};
