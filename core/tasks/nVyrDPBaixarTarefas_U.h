// "Baixar Múltiplas Tarefas": lists the movements of one task, or of one
// company and branch, as a check list in which closed movements stand ticked,
// and writes the ticks that changed in one transaction.
#pragma once

#include "nDMPowerParam_U.h"

#include <QHash>
#include <QList>
#include <functional>


struct TnEntradaBaixa {
    QString Valor;        // codes, situation and date joined by "|"
    QString Exibicao;     // joined by " - "
    bool Marcada = false;
    bool MarcadaAntes = false;   // as the list was built
};

class TnVyrDPBaixarTarefas : public TnDMPowerParam {
public:
    explicit TnVyrDPBaixarTarefas(QObject* owner = nullptr);

    static TnDefinicaoForm Definicao();

    void Executar() override;
    // The ticks are the user's, on the form.
    bool SomenteNaJanela() const override { return true; }
    void npqPowerParamParamChange(TnItemPowerParam& item);
    // The form: the build button, the list filling the form with its menu,
    // the execute action turned into the write (F4), the order's exit.
    void DepoisConfigurar(TnFormulario& form) override;
    void DoFormDestroy() override { FAcaoGravar = nullptr; }

    // ---- Entry points of the form
    void Montar();    // "Salvar" / "Atualizar Dados" (F5, F9), leaving "Ordenação", popup "Executar"
    void Salvar();    // execute action (F4), popup "Salvar Alterações": writes, then builds again
    // The form's close: asks when changes are not written; false keeps it open.
    bool PodeFechar() override;

    // ---- The check list
    const QList<TnEntradaBaixa>& Entradas() const { return FEntradas; }
    void Marcar(int indice, bool marcada);   // a check-box click
    void MarcarTodos();
    void DesmarcarTodos();
    // CAMPOTAREFA of the entry's task, by value text; empty when it has none.
    QString CamposDaEntrada(const QString& valor) const { return FCamposExtras.value(valor); }

    // The extra-field dialog on the definition text; false when cancelled.
    bool ChamaDialogoParamentros(const QString& definicao, QString& valor);

    int Gravados() const { return FGravados; }
    // The check list's context menu: "Marcar Todos", "Desmarcar Todos",
    // "Executar" and "Salvar Alterações".
    const TnActionList& MenuLista() const { return FMenuLista; }

private:
    bool ModoTarefa() const;
    void ConfigurarModo();
    void MontarLista();
    void GravarLista();
    void Limpar();
    void Alterado(bool ligado);
    void MostrarLista();
    void MostrarMarcas();
    void LerMarcas();
    void CriarMenuLista();
    void AjustarOrdem();
    QString Ordem() const;
    QString CondicaoUsuario(QVariantList& valores) const;

    QList<TnEntradaBaixa> FEntradas;
    QHash<QString, QString> FCamposExtras;
    int FGravados = 0;
    TnActionList FMenuLista;
    TnAction* FAcaoGravar = nullptr;   // the form's execute action, while it exists
    bool FMostrando = false;           // the list is being put into pTarefa
};
