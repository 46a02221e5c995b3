// The reports of the packages, registered by name as each library loads, and
// ShowReport: sets the report variables, lays the report out and sends it to
// the preview, a PDF file or a printer.
#pragma once

#include "nRelatorioContexto_U.h"
#include "nRelatorioSaida_U.h"
#include "nRelatorio_U.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QWidget;
class TnClientDataSet;
class TnFrmPreview;

// Builds a fresh definition on each call, so a run may not leak into the next.
using TnFabricaRelatorio = std::function<TnRelatorio()>;

class TnRelatorioRegistrado {
public:
    const QString& Nome() const { return FNome; }
    const QString& Pacote() const { return FPacote; }   // the package whose library registered it
    TnRelatorio Criar() const;                            // Nome set to the registered name when empty

private:
    friend struct TnRegistroRelatorios;
    int FId = 0;
    QString FNome;
    QString FPacote;
    TnFabricaRelatorio FFabrica;
};

// A name registered twice is found as its first registration until that one
// is removed. The answer is the registration's handle for nUnRegistrarRelatorio.
int nRegistrarRelatorio(const QString& nome, TnFabricaRelatorio fabrica);
void nUnRegistrarRelatorio(int registro);
const TnRelatorioRegistrado* nFindRelatorio(const QString& nome);   // case-insensitive; nullptr when none
QStringList nRelatoriosRegistrados();                                // in name order
// Forgets every report a package registered; runs by itself when the loader
// closes a package.
void nUnRegisterRelatoriosPacote(const QString& pacote);

// Registers while the library loads, unregisters when it unloads.
class TnRegistroRelatorioUnidade {
public:
    TnRegistroRelatorioUnidade(const char* nome, TnFabricaRelatorio fabrica)
        : FRegistro(nRegistrarRelatorio(QString::fromLatin1(nome), std::move(fabrica))) {}
    ~TnRegistroRelatorioUnidade() { nUnRegistrarRelatorio(FRegistro); }
    TnRegistroRelatorioUnidade(const TnRegistroRelatorioUnidade&) = delete;
    TnRegistroRelatorioUnidade& operator=(const TnRegistroRelatorioUnidade&) = delete;

private:
    int FRegistro;
};

// In the report's unit: N_REGISTRAR_RELATORIO(nVyrRRTarefa, &DefinicaoTarefa)
#define N_REGISTRAR_RELATORIO(NOME, FABRICA) \
    namespace {                              \
    const TnRegistroRelatorioUnidade nRegistroRelatorio_##NOME(#NOME, FABRICA); \
    }

struct TnDestinoRelatorio {
    enum TnTipo { ndrPreview, ndrPdf, ndrImpressora };
    TnTipo Tipo = ndrPreview;
    QString Arquivo;               // ndrPdf: the PDF; ndrImpressora: print to this file (PDF) instead
    QString Impressora;            // ndrImpressora: the printer's name; empty: the default one
    int Copias = 1;
    bool PerguntarImpressora = false;   // ndrImpressora: the print dialog first
    QWidget* Parent = nullptr;     // of the preview and of the print dialog

    static TnDestinoRelatorio Preview(QWidget* parent = nullptr) { return {ndrPreview, {}, {}, 1, false, parent}; }
    static TnDestinoRelatorio Pdf(const QString& arquivo) { return {ndrPdf, arquivo}; }
    static TnDestinoRelatorio NaImpressora(const QString& nome = {}, int copias = 1) {
        return {ndrImpressora, {}, nome, copias};
    }
    static TnDestinoRelatorio ArquivoDeImpressao(const QString& arquivo, int copias = 1) {
        return {ndrImpressora, arquivo, {}, copias};
    }
};

struct TnResultadoRelatorio {
    int Paginas = 0;
    QStringList Mensagens;         // the report's messages ("Não há dados para imprimir.", ...)
    bool Enviado = true;           // false when the user cancelled the print dialog
    TnFrmPreview* Preview = nullptr;   // ndrPreview: the window shown, which frees itself when closed
};

// Report variables: each parameter becomes the variable of its name (dates as
// dd/MM/yyyy) and stays set after the run, as screens leave them.
// Data sets by the names the definition uses. aoImprimir sees every band printed.
// Raises EnErro for an unknown name, a missing data set or field, or an output
// that cannot be opened.
TnResultadoRelatorio ShowReport(const QString& nome, const QVariantMap& parametros = {},
                                const QMap<QString, TnClientDataSet*>& dataSets = {},
                                const TnDestinoRelatorio& destino = {}, const TnAoImprimirBanda& aoImprimir = {});
TnResultadoRelatorio ShowReport(const TnRelatorio& relatorio, const QVariantMap& parametros = {},
                                const QMap<QString, TnClientDataSet*>& dataSets = {},
                                const TnDestinoRelatorio& destino = {}, const TnAoImprimirBanda& aoImprimir = {});

// Headless: straight to a PDF file, no window. Needs a QGuiApplication for
// the fonts (QT_QPA_PLATFORM=offscreen will do); refuses to run without one.
TnResultadoRelatorio nGerarRelatorioPdf(const QString& nome, const QVariantMap& parametros,
                                        const QMap<QString, TnClientDataSet*>& dataSets, const QString& arquivo,
                                        const TnAoImprimirBanda& aoImprimir = {});
