// The parameter configuration form: the user defines the items of a
// parameter set (a task's extra fields): name, caption, kind, size,
// decimals, required and the value list of a list.
#pragma once

#include "nPowerParam_U.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class TnpqFormCfgParam : public QDialog {
    Q_OBJECT
public:
    explicit TnpqFormCfgParam(QWidget* parent = nullptr);

    // Edits a copy of the set's caption and items.
    void Carregar(const TnpqPowerParam& origem);
    // Replaces destino's caption and items by the ones edited; destino keeps
    // its change event.
    void Salvar(TnpqPowerParam& destino) const;
    const TnpqPowerParam& Itens() const { return FItens; }

    // Every item checked; the first refusal is shown, its item selected and
    // its control focused. Confirmar closes only when this passes.
    bool Validar();
    void accept() override;

    // Modal: loaded from the set, saved back into it when confirmed.
    static bool Editar(TnpqPowerParam& parametros, QWidget* parent = nullptr);

    // The kinds a user may pick, in the order the kind combo lists them.
    static QStringList NomesTipos();

    // ---- Controls (for the tests)
    QListWidget* Lista() const { return FLista; }
    QLineEdit* Nome() const { return FNome; }
    QLineEdit* Titulo() const { return FTitulo; }
    QComboBox* Tipo() const { return FTipo; }
    QSpinBox* Tamanho() const { return FTamanho; }
    QSpinBox* Decimais() const { return FDecimais; }
    QCheckBox* Obrigatorio() const { return FObrigatorio; }
    QPlainTextEdit* Valores() const { return FValores; }
    QLabel* Recusa() const { return FRecusa; }

    void Incluir();
    void Excluir();   // asks first
    void Mover(int passo);

private:
    QWidget* MontarLista();
    QWidget* MontarDetalhe();
    void Preencher();
    void MostrarItem(int indice);
    void TipoEscolhido(int tipo);
    void AtualizarControlesTipo();
    void AtualizarLinha(int indice);
    TnItemPowerParam* Atual() const;
    QString Recusar(int indice, QWidget* controle, const QString& mensagem);
    QString ValidarItem(int indice);

    TnpqPowerParam FItens;
    QListWidget* FLista;
    QPushButton* FIncluir;
    QPushButton* FExcluir;
    QPushButton* FSubir;
    QPushButton* FDescer;
    QWidget* FDetalhe;
    QLineEdit* FNome;
    QLineEdit* FTitulo;
    QComboBox* FTipo;
    QSpinBox* FTamanho;
    QSpinBox* FDecimais;
    QCheckBox* FObrigatorio;
    QPlainTextEdit* FValores;
    QLabel* FRecusa;
    bool FMostrando = false;
};
