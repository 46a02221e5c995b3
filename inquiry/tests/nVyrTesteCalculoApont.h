// Fixture of the module entry counting tests: the calculation as its callers
// drive it (created by name, parameters set, Executar, the result read back)
// and the sibling modules' rows its counts come from.
#pragma once

#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrDPCalculoApontamentoModulo_U.h"
#include "nVyrTesteTarefas.h"

#include <array>
#include <initializer_list>

// The counting run replaced by fixed groups, added as the totalisers add them.
class TnCalculoGrupos : public TnVyrDPCalculoApontamentoModulo {
protected:
    void Totalizar() override {
        InsertUpdateRegistro(40, 1, 1, 1, 4, 2, 0, {});
        InsertUpdateRegistro(40, 1, 2, 1, 1, 0, 0, {});
        InsertUpdateRegistro(40, 1, 1, 2, 1, 0, 0, {});
        InsertUpdateRegistro(40, 2, 1, 1, 0, 0, 4, {});
        InsertUpdateRegistro(1, 1, 1, 1, 3, 0, 1, "CTB");
        InsertUpdateRegistro(1, 0, 1, 1, 9, 9, 9, "CTB");     // no company
        InsertUpdateRegistro(1, 1, 0, 1, 9, 9, 9, "CTB");     // no establishment
        InsertUpdateRegistro(1, 1, 1, 1, 0, 0, 0, "CTB");     // nothing
    }
};

class CalculoApont : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("insert into SERVICOESCRIT (CODIGOSERVICOESCRIT, DESCRSERVICOESCRIT) values (1, 'Escrituração')");
    }
    void Configuracao(int codigo, const char* subdivisoes, const char* detalhar = "0") {
        ExecutarSQL("insert into CFGAPONTMODULO (CODIGOCFGAPONT, DESCRCFGAPONT, MODULOSUBDIVISAO, CONTARPARTDOBRADA, "
                    "CONTARLCTOGER, CONSOLIDCONTACAIXA, DETALHARESTAB) values (:c, 'Cfg', :s, '1', '0', '1', :d)",
                    {codigo, subdivisoes, detalhar}, false);
    }
    // The process as the module entry generation makes it.
    TnVyrDPCalculoApontamentoModulo& Calculo(int cfg, int quebra, const char* detalhar = "0",
                                             const char* origens = "") {
        if (FGrupos && !FCalculo) FCalculo = std::make_unique<TnCalculoGrupos>();
        if (!FCalculo) {
            std::unique_ptr<TnDM> dm = CriarDM("TnVyrDPCalculoApontamentoModulo");
            FCalculo.reset(dynamic_cast<TnVyrDPCalculoApontamentoModulo*>(dm.release()));
        }
        FCalculo->Param("pDataIni").SetAsDate(QDate(2026, 3, 1));
        FCalculo->Param("pDataFim").SetAsDate(QDate(2026, 3, 31));
        FCalculo->Param("pCodigoCfgApont").SetAsInteger(cfg);
        FCalculo->Param("pQuebra").SetAsInteger(quebra);
        FCalculo->Param("pDetalharEstab").SetValue(detalhar);
        FCalculo->Param("pDigitImport").SetValue(origens);
        return *FCalculo;
    }
    TnClientDataSet& Resultado() { return *FCalculo->findChild<TnClientDataSet*>("nClientDataSet"); }
    // "field=value" of each result row, in key order.
    QStringList Linhas() {
        QStringList r;
        TnClientDataSet& ds = Resultado();
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList campos;
            for (int i = 0; i < ds.FieldCount(); ++i) campos << ds.Fields(i).AsString();
            r << campos.join('|');
        }
        return r;
    }

    // A configuration with its flags (double entry, management entries, cash
    // consolidation) and, per suite module, which date picks its entries.
    void ConfiguracaoCompleta(int codigo, const QString& subdivisoes, const char* flags = "000",
                              std::initializer_list<std::pair<int, int>> datas = {}) {
        ExecutarSQL("insert into CFGAPONTMODULO (CODIGOCFGAPONT, DESCRCFGAPONT, MODULOSUBDIVISAO, CONTARPARTDOBRADA, "
                    "CONTARLCTOGER, CONSOLIDCONTACAIXA, DETALHARESTAB) values (:c, 'Cfg', :s, :p, :g, :x, '0')",
                    {codigo, subdivisoes, QString(QChar(flags[0])), QString(QChar(flags[1])), QString(QChar(flags[2]))},
                    false);
        for (auto [modulo, avaliar] : datas)
            ExecutarSQL("insert into CFGAPONTMODULODATA (CODIGOCFGAPONT, CODIGOMODULO, AVALIARDATA) values (:c, :m, :a)",
                        {codigo, modulo, avaliar}, false);
    }
    // One row of a sibling module's table.
    void Inserir(const char* tabela, const QList<std::pair<const char*, QVariant>>& valores) {
        QStringList colunas, marcas;
        QVariantList v;
        for (const auto& [coluna, valor] : valores) {
            colunas << QLatin1String(coluna);
            marcas << QStringLiteral(":%1").arg(QLatin1String(coluna));
            v << valor;
        }
        ExecutarSQL(QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(QLatin1String(tabela), colunas.join(", "), marcas.join(", ")),
                    v, false);
    }
    // Typed, imported and automatic counts of the result rows of a company
    // (0: every company) and subdivision.
    std::array<int, 3> Contados(int empresa, int subdivisao) {
        std::array<int, 3> r{};
        TnClientDataSet& ds = Resultado();
        TnField* fEmpresa = ds.FindField("CodigoEmpresa");
        for (ds.First(); !ds.Eof(); ds.Next()) {
            if (ds.FieldByName("CodigoModulo").AsInteger() != subdivisao) continue;
            if (empresa && fEmpresa && fEmpresa->AsInteger() != empresa) continue;
            r[0] += ds.FieldByName("QtdadeDigit").AsInteger();
            r[1] += ds.FieldByName("QtdadeImport").AsInteger();
            r[2] += ds.FieldByName("QtdadeAutom").AsInteger();
        }
        return r;
    }
    int Total(int empresa, int subdivisao) {
        const std::array<int, 3> c = Contados(empresa, subdivisao);
        return c[0] + c[1] + c[2];
    }

    std::unique_ptr<TnVyrDPCalculoApontamentoModulo> FCalculo;
    bool FGrupos = false;
    int FProximo = 1;   // keys of the seeded rows
};

inline QDate Dia(const char* iso) { return QDate::fromString(QLatin1String(iso), Qt::ISODate); }
inline QDateTime Momento(const char* texto) {
    return QDateTime::fromString(QLatin1String(texto), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

