// Lookup edit: the code typed or chosen in the consult that lists the
// choices (button, F5 or Ctrl+F), with the chosen row's description beside
// it. In multiple choice the edit holds an interval text and the chooser
// takes several rows.
#pragma once

#include "nEditor_U.h"
#include "nFiltroSQL_U.h"

#include <QVariantMap>

class QLabel;
class QLineEdit;
class QToolButton;

class TnEditorPesquisa : public TnEditor {
    Q_OBJECT
public:
    explicit TnEditorPesquisa(QWidget* parent = nullptr);
    // The line edit loses its focus while the base class deletes it: no more signals to this half-gone editor.
    ~TnEditorPesquisa() override;

    QString Texto() const override;
    void SetTexto(const QString& texto) override;
    QWidget* Foco() override;
    void SetSomenteLeitura(bool ligado) override;
    void Configurar(const TnDescricaoEditor& descricao) override;
    QSize sizeHint() const override;

    // Opens the consult as a chooser; true when a choice came back, or when
    // the module's own picker (PesquisaPropria answering true) ran instead.
    bool Pesquisar();
    std::function<bool()> PesquisaPropria;
    // Run as the chooser's filter is built, given the lookup and the filter
    // (empty at first), which it may extend: a condition on the consult's
    // rows, its values as bound parameters.
    std::function<void(TnEditorPesquisa& sender, TnCondicaoSQL& filtro)> OnCriarFiltro;
    // The chooser's filter: what OnCriarFiltro builds.
    TnCondicaoSQL CriarFiltro();
    // The last choice's values of this row's link key fields (by this row's
    // names), for a lookup of several keys; empty after typing or loading.
    const QVariantMap& Escolha() const { return FEscolha; }
    // The description shown: the consult's result column of the row whose key
    // is in the edit; found again when the key changes.
    QString Descricao() const;
    void AtualizarDescricao();

    QLineEdit* Edit() const { return FEdit; }
    QToolButton* Botao() const { return FBotao; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QStringList CamposLocais() const;
    QStringList CamposDestino() const;
    QString TextoDaEscolha(const QList<QVariantMap>& linhas) const;

    QLineEdit* FEdit;
    QToolButton* FBotao;
    QLabel* FResultado;
    QVariantMap FEscolha;
    QString FChaveDescrita;
};
