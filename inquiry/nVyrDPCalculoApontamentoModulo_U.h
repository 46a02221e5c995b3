// "Calculo Apontamentos Módulos": how many entries each user typed, imported
// or had generated in the suite's other modules over a date range, per
// company, establishment, user and subdivision, following one entry-count
// configuration. The result is nClientDataSet and rModulos.
#pragma once

#include "nClientDataSet_U.h"
#include "nDMPowerParam_U.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QVector>
#include <memory>

// Turns validated filter settings into SQL count queries, adds their totals up in memory and
// writes the finished rows to a dataset at the end. Validation leaves its settings in private
// members, which callers can read through getters but not change. The query builders are const and
// take no arguments, so dates and filters reach them through those same members. Settings and date
// limits must therefore be in place before any query text is built. The module steps hand each
// group's counts to one shared insert-or-update method, which keeps a single row per key.
class TnVyrDPCalculoApontamentoModulo : public TnDMPowerParam {
public:
    explicit TnVyrDPCalculoApontamentoModulo(QObject* owner = nullptr);
    ~TnVyrDPCalculoApontamentoModulo() override;

    static TnDefinicaoForm Definicao();

    // Must run before Executar, because the run takes its settings from the members and Executar
    // has no parameters of its own.
    void ValidarDado() override;
    void Executar() override;

    // Adds one group's counts to the result; origins switched off count 0.
    void InsertUpdateRegistro(int _AModuloSubDivisao, int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoUsuario,
                              int _AQtdeDigitados, int _AQtdeImportados, int _AQtdeAutomaticos,
                              const QString& _ANomeModuloOrigem);

    // The result, a child component found by its name.
    TnClientDataSet* const nClientDataSet = new TnClientDataSet(this);

    // The settings of the last validation.
    bool Digitados() const { return FDigitados; }
    bool Importados() const { return FImportados; }
    bool Automaticos() const { return FAutomaticos; }
    int Quebra() const { return FQuebra; }
    QDate DataInicial() const { return FDataInicial; }
    QDate DataFinal() const { return FDataFinal; }
    // The text getters return references to the members, so a caller that keeps a value across
    // another validation needs its own copy.
    const QString& InclusionEmpresa() const { return FInclusionEmpresa; }
    const QString& InclusionEstab() const { return FInclusionEstab; }
    const QString& InclusionUsuario() const { return FInclusionUsuario; }
    bool DetalharEstab() const { return FDetalharEstab; }
    bool ConsolidaContaCaixa() const { return FConsolidaContaCaixa; }
    bool ContarLctoGer() const { return FContarLctoGer; }
    bool ContarPartDobrada() const { return FContarPartDobrada; }
    const QString& ModuloSubDivisao() const { return FModuloSubDivisao; }
    const QString& CodigoTipoCalc() const { return FCodigoTipoCalc; }
    const QString& CodigoTipoContr() const { return FCodigoTipoContr; }
    bool CarregarServicoEscrit() const { return FCarregarServicoEscrit; }
    bool PodeTotalizarJUP() const { return FPodeTotalizarJUP; }
    bool PodeTotalizarQIL() const { return FPodeTotalizarQIL; }
    bool PodeTotalizarZOG() const { return FPodeTotalizarZOG; }
    bool PodeTotalizarLUB() const { return FPodeTotalizarLUB; }
    bool PodeTotalizarGIX() const { return FPodeTotalizarGIX; }
    bool PodeTotalizarBEK() const { return FPodeTotalizarBEK; }
    bool PodeTotalizarCUV() const { return FPodeTotalizarCUV; }

protected:
    // The counting run over the counted modules.
    virtual void Totalizar();
    // One step of the run's progress, back to 0 after 100.
    void ProgressoTick();
    // Progress position shared with derived classes, which may override Totalizar and still drive
    // the same counter through ProgressoTick.
    int FItem = 0;

private:
    void LerConfiguracao();
    void LerModulos();
    void CriarResultado();
    void GravarResultado();
    void MostrarResultado();
    // Says whether the company is part of the grouping: true for breaks 1 and 3, false for others,
    // including the initial 0.
    bool EmpresaNaChave() const { return FQuebra == 1 || FQuebra == 3; }

    // The run's date rule and filters.
    void LimitarData(int codigoModulo);
    // True only when the extra end date lies past the final date. With a final date of 31 January,
    // an extra date of 1 February gives true and 31 January gives false. An unset extra date also
    // gives false, since a null QDate sorts before any valid one.
    bool PorDataHora() const { return FDataFinalProx > FDataFinal; }
    // Takes both a date-time column and a plain date column, so one call can serve either form of
    // the date rule.
    QString Periodo(const QString& colunaDataHora, const QString& colunaData) const;
    QString Filtros(const QString& empresa, const QString& estab, const QString& usuario) const;
    QString Contagem(const QString& origem, const QString& empresa, const QString& estab, const QString& usuario,
                     const QString& dadoUsuario, const QString& colunaDataHora, const QString& colunaData,
                     const QString& condicao = {}) const;
    // The same over a table's own columns.
    QString ContagemDireta(const QString& tabela, const QString& colunaDataHora, const QString& colunaData) const;
    QString Literal(const QDate& data) const;
    // The caller owns the returned dataset, which is freed when the pointer goes out of scope.
    std::unique_ptr<TnClientDataSet> Abrir(const QString& sql) const;

    // The count queries, one per subdivision.
    QString PegarSQLJUPLctoCtb() const;
    QString PegarSQLJUPLctoGer() const;
    QString PegarSQLGIX() const;
    QString PegarSQLLUBAtivos() const;
    QString PegarSQLLUBProcessados() const;
    QString PegarSQLLUBAdmissao() const;
    QString PegarSQLLUBRescisao() const;
    QString PegarSQLLUBRescCompl() const;
    QString PegarSQLLUBFerias() const;
    QString PegarSQLQILDebito() const;
    QString PegarSQLQILCredito() const;
    QString PegarSQLZOGEntradaSaida() const;
    QString PegarSQLZOGEntradaRet() const;
    QString PegarSQLZOGSaidaRet() const;
    QString PegarSQLZOGDuplEntradaSaida() const;
    QString PegarSQLZOGBaixaDuplEntradaSaida() const;
    // Shares the text of PegarSQLZOGEntradaSaida, so a change to that query changes this count as
    // well.
    QString PegarSQLZOGDetalharProdutoNF() const { return PegarSQLZOGEntradaSaida(); }
    QString PegarSQLZOGDetalharProdutoItem() const;
    QString PegarSQLZogDetalharCFOP() const;
    QString PegarSQLZogFrete() const;
    QString PegarSQLBEKItem() const;
    QString PegarSQLBEKBaixa() const;
    QString PegarSQLBEKPeriodoApurado() const;
    QString PegarSQLBEKEncargo() const;
    QString PegarSQLCUVProtocolo() const;
    QString PegarSQLCUVProtocoloItem() const;
    QString PegarSQLCUVProtocoloMovimento() const;
    QString EstabFuncionario(const QString& empresa, const QString& funcionario, const QDate& referencia) const;
    QString ContagemLUB(int subdivisao, const QString& origem, const QString& empresa, const QString& usuario,
                        const QString& condicaoData, const QDate& corte) const;

    // The modules' steps and the control-break totals.
    void TotalizarModulo(int codigoModulo);
    void TotalizarJUP();
    void TotalizarLUB();
    void TotalizarBEKEncargos();
    // Receives finished SQL, so the date limits must already be set when the caller builds this
    // argument.
    void TotalizarSubdivisao(int subdivisao, const QString& sql);
    // The cursor stays owned by the caller. When colunaSubdivisao is left null, no subdivision
    // column is named and _ASubDivisao is the only subdivision given; colunaQtd names the column
    // holding the quantity.
    void TotalizarGeral(int _ASubDivisao, TnClientDataSet& _ACur, const char* colunaQtd = "QTD",
                        const char* colunaSubdivisao = nullptr);
    bool TemSubdivisao(int codigo) const;

    // The three origins start switched on, while the module flags below start off.
    bool FDigitados = true, FImportados = true, FAutomaticos = true;
    int FQuebra = 0;
    // FDataFinalProx has no getter; it matters inside the class, where PorDataHora compares it
    // with FDataFinal.
    QDate FDataInicial, FDataFinal, FDataFinalProx;
    QString FInclusionEmpresa, FInclusionEstab, FInclusionUsuario;
    bool FDetalharEstab = false;
    bool FConsolidaContaCaixa = false, FContarLctoGer = false, FContarPartDobrada = false;
    QString FModuloSubDivisao, FCodigoTipoCalc, FCodigoTipoContr;
    bool FPodeTotalizarJUP = false, FPodeTotalizarQIL = false, FPodeTotalizarZOG = false, FPodeTotalizarLUB = false,
         FPodeTotalizarGIX = false, FPodeTotalizarBEK = false, FPodeTotalizarCUV = false;
    bool FCarregarServicoEscrit = false;
    // Companions of the three inclusion texts above, with no getters; they must be refreshed
    // whenever those texts change, or queries and getters would describe different filters.
    QString FIncEmpresaFormatado, FIncEstabFormatado, FIncUsuarioFormatado;

    std::unique_ptr<TnClientDataSet> curCfgApont, curCfgApontData, curCfgApontDet;
    std::unique_ptr<TnClientDataSet> curEmpresa, curUsuario;
    std::unique_ptr<TnClientDataSet> curLctoCtb, curLctoGer, curDefPlanoEspec, curLctoInv, curLub;
    std::unique_ptr<TnProgresso> FProgresso;

    // The rows recorded by the run, one per key, written to nClientDataSet at its end.
    struct TnChaveLinha {
        // Origem is part of the key too: company 1, establishment 2, subdivision 5 and user 7 with
        // two different origins make two rows, not one.
        int Empresa, Estab, Subdivisao, Usuario;
        QString Origem;
        // Compares all five fields, and would take in a new field automatically.
        bool operator==(const TnChaveLinha&) const = default;
        // Must hash only fields that the equality compares, or equal keys could land in different
        // buckets and produce duplicate rows. A field left out here would only cause more
        // collisions.
        friend size_t qHash(const TnChaveLinha& k, size_t seed = 0) {
            return qHashMulti(seed, k.Empresa, k.Estab, k.Subdivisao, k.Usuario, k.Origem);
        }
    };
    // Values are held by position without column names, so the code that fills a row and the code
    // that writes it out must agree on the order.
    QVector<QVector<QVariant>> FLinhas;
    // Leads from a key to its row's position in FLinhas, avoiding a scan per group. Removing or
    // reordering rows would make the positions stale, and both containers must be emptied
    // together.
    QHash<TnChaveLinha, int> FLinhaDaChave;
    QHash<int, QString> FNomeUsuario;
};
