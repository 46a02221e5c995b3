// "Custos Fixos Custos Variáveis": for a competence month, the fixed costs and
// variable postings apportioned to the office departments, related to the
// month's module entries, optionally distributed to the client companies and
// weighed by their complexity, and listed by the cost plan's classification.
// It writes nothing: its results are in-memory data sets found by name and
// the "p" result parameters.
#pragma once

#include "nDMPowerParam_U.h"
#include "nDecimal_U.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class TnClientDataSet;
struct TnLinhaClassif;

class TnVyrDPCustoFixoCustoVariavel : public TnDMPowerParam {
public:
    explicit TnVyrDPCustoFixoCustoVariavel(QObject* owner = nullptr);
    ~TnVyrDPCustoFixoCustoVariavel() override;

    static TnDefinicaoForm Definicao();

    void Executar() override;

    // Levels of a classification text: 1 + its dots.
    static int CountLevels(const QString& mascara);

    // The result data sets, by their names (cdsCustoFixo, ..., and the usage
    // data sets cdsTempoUso and cdsImpressaoRelat, which exist only after a
    // run that opened them); nullptr for an unknown name.
    TnClientDataSet* DataSet(const QString& nome) const;
    static const QStringList& NomesDataSets();

private:
    struct TnItem {
        QString Descricao;
        int Tipo = 2;
        QString Classificacao;
    };
    struct TnDepto {
        int Codigo = 0;
        QString Descricao;
        TnDecimal Percentual;
        int Modulo = -1;
    };
    using TnChave = std::pair<int, int>;           // item or company, department
    using TnChaveEmp = std::tuple<int, int, int>;  // company, item, department

    void LerParametros();
    void LimparResultados();
    void AbrirConsultas();
    void FecharConsultas();

    // Apportionment: shares of one amount per department.
    QVector<std::pair<int, TnDecimal>> Ratear(int item, int depto, const TnDecimal& valor) const;
    void CustosFixos();
    void CustosVariaveis();
    void CustosVariaveisPorEmpresa();
    void RatearConsulta(const char* sql, std::map<TnChave, TnDecimal>& destino);
    void Publicar(const std::map<TnChave, TnDecimal>& custos, const char* itemDepto, const char* porItem,
                  const char* porDepto, const char* parametroTotal);

    // Module entries and the companies.
    void LerApontamentos();
    void CustoPorLancamento(TnClientDataSet& dptos, TnClientDataSet& destino);
    void VariavelPorEmpresa();
    void FixoPorEmpresa();
    TnDecimal Complexidade(const std::map<int, TnDecimal>& custos, TnClientDataSet& empresas);

    // Classification lists.
    void ListaClassif(const std::map<TnChave, TnDecimal>& custos, TnClientDataSet& lista);
    void TotalizeLevels(TnClientDataSet& origem, TnClientDataSet& dptos, TnClientDataSet& destino);
    void AnexarNiveis(const QVector<TnLinhaClassif>& linhas, TnClientDataSet& destino, const QVariant& depto,
                      bool porDepto);

    void DadosDeUso();
    void FiltrarEmpresas();
    void MostrarTotais();

    QString DescrItem(int item) const {
        const auto i = FPlano.constFind(item);
        return i == FPlano.cend() ? QString() : i->Descricao;
    }
    QString DescrDepto(int depto) const;
    QString NomeEmpresa(int empresa) const { return FEmpresas.value(empresa); }
    QVariant Depto(int depto) const { return depto == 0 ? QVariant() : QVariant(depto); }
    void Passo();

    // Parameters of the run.
    QDate FCompet;
    QString FQuebra, FQuebraTotDpto, FDemonstrar, FDigitImport, FComplexidade, FOrdenar;
    bool PorEmpresa() const { return FQuebra == QLatin1String("1") || FQuebra == QLatin1String("2"); }
    bool ComComplexidade() const { return FComplexidade == QLatin1String("2") || FComplexidade == QLatin1String("3"); }

    // What the source queries read.
    QHash<int, TnItem> FPlano;
    QVector<int> FSinteticos;
    QVector<TnDepto> FDeptos;
    QHash<int, int> FIndiceDepto;
    std::map<int, QVector<std::pair<int, TnDecimal>>> FRateio;  // item -> (department, percentage)
    QHash<int, QString> FEmpresas;
    int FNiveis = 15;

    // The run's figures.
    std::map<TnChave, TnDecimal> FFixo, FVariavel;  // (item, department)
    struct TnCelula {
        int Empresa, Item, Depto;
        TnDecimal Valor;
    };
    std::vector<TnCelula> FVariavelEmp;  // in company, item and department order
    std::map<TnChave, TnDecimal> FLancDeptoEmp;  // (department, company) -> entries
    std::map<int, TnDecimal> FLancDepto, FLancEmp;
    TnDecimal FTotalLanc;
    std::map<int, TnDecimal> FComplexidadeEmp;
    QSet<int> FAvisados;  // items told deeper than the mask
    std::unique_ptr<TnProgresso> FProgresso;

    QHash<QString, TnClientDataSet*> FDataSets;  // by lower-case name
};
