// The controls of a parameter set: one labelled editor per item, in order,
// that writes its value back into the item and follows the items' state
// (enabled, required, visible, caption, value list, value) as it changes.
#pragma once

#include "nEditor_U.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QScrollArea;
class TnpqPowerParam;

class TnFraParametros : public QWidget {
    Q_OBJECT
public:
    explicit TnFraParametros(QWidget* parent = nullptr);
    ~TnFraParametros() override;

    // Builds the editors of the set's items; the set must outlive the panel
    // or be replaced first.
    void Montar(TnpqPowerParam& parametros);
    // A strip of a few values above a process's results: as tall as its
    // rows, with narrow margins.
    void SetCompacto(bool ligado);
    TnpqPowerParam* Parametros() const { return FParametros; }
    // Lets go of the set (freed, or about to be): the editors stay, inert.
    void Esquecer() { FParametros = nullptr; }

    // Writes the editors changed and not yet written, in order. A refused
    // value is shown, its editor focused, and the answer is false.
    bool Gravar();
    // Reads every item again: after a value was written (the set's change
    // event may have changed other items) or after a run.
    void Atualizar();

    TnEditor* Editor(const QString& nome) const;
    QLabel* Rotulo(const QString& nome) const;
    // The items shown, in order.
    QStringList Nomes() const;
    // The editor keeps that width, at the left of its column; wider when its
    // values need more in the font shown.
    void DefinirLargura(const QString& nome, int pixels);
    // The editor takes the height left; without a caption, the labels'
    // column as well.
    void Preencher(const QString& nome);
    // The refusal shown under the editors; hidden while there is none.
    QLabel* Recusa() const { return FRecusa; }

    void MostrarRecusa(const QString& nome, const QString& mensagem);
    void LimparRecusa();
    void Focar(const QString& nome);
    void FocarPrimeiro();

    // The editors' size, up to a screenful: the scroll area's own hint is
    // taken once and would not grow with the rows.
    QSize sizeHint() const override;

signals:
    // A value was written into its item.
    void ValorGravado(const QString& nome);
    // The user is changing a value not yet written.
    void Alterado(const QString& nome);

private:
    struct TnLinha {
        QString Nome;
        QLabel* Rotulo = nullptr;
        TnEditor* Editor = nullptr;
        TnDescricaoEditor Descricao;
        QString Mostrado;   // the item's value the editor was last given
        bool Sujo = false;  // typed and not yet written
    };

    void Limpar();
    void CriarLinha(int linha, const QString& nome);
    bool GravarLinha(TnLinha& l);
    void AplicarLargura(TnLinha& l);
    void AtualizarLinha(TnLinha& l);
    TnLinha* Linha(const QString& nome);
    const TnLinha* Linha(const QString& nome) const;
    QStringList NomesItens() const;

    TnpqPowerParam* FParametros = nullptr;
    QScrollArea* FRolagem;
    QWidget* FConteudo = nullptr;
    QGridLayout* FGrade = nullptr;
    QLabel* FRecusa;
    bool FCompacto = false;
    QList<TnLinha> FLinhas;
    QHash<QString, int> FLarguras;   // kept when the editors are built again
    QStringList FPreenchidos;
    bool FGravando = false;
};
