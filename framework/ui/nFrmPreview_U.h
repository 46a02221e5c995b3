// Report preview: the laid-out pages shown scaled, with page navigation,
// zoom, printing and saving as PDF.
#pragma once

#include "nRelatorioDocumento_U.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;

class TnFrmPreview : public QDialog {
    Q_OBJECT
public:
    explicit TnFrmPreview(TnDocumentoRelatorio documento, QWidget* parent = nullptr);

    const TnDocumentoRelatorio& Documento() const { return FDocumento; }
    int PaginaAtual() const { return FPagina; }   // 0-based
    double Zoom() const { return FZoom; }         // 1 is the paper's real size

    void IrParaPagina(int indice);
    void Primeira() { IrParaPagina(0); }
    void Anterior() { IrParaPagina(FPagina - 1); }
    void Proxima() { IrParaPagina(FPagina + 1); }
    void Ultima() { IrParaPagina(FDocumento.PaginaCount() - 1); }

    void DefinirZoom(double zoom);
    void AumentarZoom();
    void DiminuirZoom();
    void AjustarLargura();
    void PaginaInteira();

    void Imprimir();                              // through the print dialog
    bool SalvarPdf(QString arquivo = {});         // empty: asks for the file
    // What the save dialog proposes: the title as the file's name, in the
    // user's documents folder (home when there is none).
    QString ArquivoPdfProposto() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    enum TnModoZoom { nmzFixo, nmzLargura, nmzInteira };

    void MontarBarra();
    void Mostrar();
    void AplicarModo();
    void ZoomEscolhido(int indice);
    void SincronizarCombo();
    double ZoomQueCabe(bool inteira) const;

    TnDocumentoRelatorio FDocumento;
    int FPagina = 0;
    double FZoom = 1;
    TnModoZoom FModo = nmzLargura;

    QScrollArea* FRolagem = nullptr;
    QLabel* FImagem = nullptr;
    QSpinBox* FNumero = nullptr;
    QLabel* FTotal = nullptr;
    QComboBox* FComboZoom = nullptr;
    QAction* FActPrimeira = nullptr;
    QAction* FActAnterior = nullptr;
    QAction* FActProxima = nullptr;
    QAction* FActUltima = nullptr;
};
