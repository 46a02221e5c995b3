// The report run: walks the data set through the groups, fires the band and
// label events, keeps the totals and lays the bands out page by page.
#pragma once

#include "nRelatorioContexto_U.h"
#include "nProgresso_U.h"
#include "nRelatorioDocumento_U.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class TnClientDataSet;

class TnRelatorioMotor : public TnContextoRelatorio {
public:
    TnRelatorioMotor(const TnRelatorio& relatorio, QMap<QString, TnClientDataSet*> dataSets);

    TnAoImprimirBanda AoImprimir;   // after every printed band

    // Checks the definition against the data sets, then lays every page out;
    // raises EnErro with the reason before anything is laid out. The data
    // set's position, order and controls are given back afterwards.
    TnDocumentoRelatorio Executar();

    const TnRelatorio& Relatorio() const override { return FRel; }
    QString Variavel(const QString& nome) const override;
    TnField* Campo(const QString& nome, const QString& dataSet = {}) const override;
    TnDecimal Soma(const QString& campo, TnEscopoTotal escopo, int nivel = -1) const override;
    int Contagem(TnEscopoTotal escopo, int nivel = -1) const override;
    QString ValorGrupo(int nivel) const override;
    int Pagina() const override { return static_cast<int>(FDoc.Paginas.size()); }
    const TnBandaRelatorio* Banda() const override { return FBanda; }
    int NivelBanda() const override { return FNivelBanda; }
    QString Caption(const QString& rotulo) const override { return FCaptions.value(rotulo.toLower()); }
    void AdicionarMensagem(const QString& texto) const override { FMensagens.append(texto); }

private:
    struct TnTotais {
        QHash<QString, TnDecimal> Somas;   // by upper-case field name
        int Contagem = 0;
    };

    void Validar() const;
    void ValidarBanda(const TnBandaRelatorio& banda, const QString& onde) const;
    TnClientDataSet* DataSet(const QString& nome) const;
    void Percorrer();
    void Passo();
    // The group keys of each row the report prints, and the rows' numbers.
    QVector<QStringList> ChavesDasLinhas(QVector<int>& linhas);
    QString ChaveGrupo(int nivel) const;
    void AbrirGrupos(int de);
    void FecharGrupos(int ate);
    void Acumular();
    QString EmpresaAtual() const;
    void NotarEmpresa();

    void AbrirPagina();
    void RepetirCabecalhosGrupo();
    void FecharPagina();
    bool PaginaTemCorpo() const { return FCorpoNaPagina; }
    void ImprimirBanda(const TnBandaRelatorio& banda, int nivel = -1);
    void GuardarCabecalho(const TnBandaRelatorio& banda, int nivel, qsizetype primeiroItem);
    void Posicionar(const TnBandaRelatorio& banda, const TnEventoBanda& evento, double y);
    void ImprimirTextoRico(const TnBandaRelatorio& banda);
    QString TextoRotulo(const TnRotuloRelatorio& r) const;
    QString TextoCampo(const TnRotuloRelatorio& r) const;
    TnAlinhamentoRotulo AlinhamentoRotulo(const TnRotuloRelatorio& r) const;
    void CabecalhoPadrao();
    void AdicionarTexto(const QRectF& area, const QString& texto, const TnFonteRelatorio& fonte,
                        TnAlinhamentoRotulo a, TnItemPagina::TnTipo tipo = TnItemPagina::ntiTexto);

    TnRelatorio FRel;   // a copy: band kinds follow their slots
    // The run's steps: each row measured for the columns, then each row printed.
    std::unique_ptr<TnProgresso> FProgresso;
    QElapsedTimer FRelogio;
    int FPassos = 0, FTotalPassos = 0;
    QMap<QString, TnClientDataSet*> FDataSets;   // by lower-case name
    TnClientDataSet* FPrincipal = nullptr;
    QStringList FCamposSomados;
    QVector<TnTotais> FTotaisGrupo;   // one per group level
    TnTotais FTotaisRelatorio;
    QStringList FChavesAbertas;
    // What each open group's heading laid out, from its top, to repeat on the
    // pages the group goes on to.
    struct TnCabecalhoImpresso {
        QVector<TnItemPagina> Itens;
        double Altura = 0;
    };
    QVector<TnCabecalhoImpresso> FCabecalhosAbertos;
    QHash<QString, QString> FCaptions;
    mutable QStringList FMensagens;

    TnDocumentoRelatorio FDoc;
    double FY = 0;          // where the next band goes
    double FLimite = 0;     // where the page footer begins
    bool FCorpoNaPagina = false;
    const TnBandaRelatorio* FBanda = nullptr;
    int FNivelBanda = -1;
    QString FDataEmissao;
};
