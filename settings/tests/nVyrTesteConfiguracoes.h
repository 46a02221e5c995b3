// Fixture of the settings tests: the task tests' database, with office
// services and entry-count configurations written straight into the tables.
#pragma once

#include "nVyrTesteTarefas.h"

class TnTesteConfiguracoes : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("insert into SERVICOESCRIT (CODIGOSERVICOESCRIT, DESCRSERVICOESCRIT) values (1, 'Escrituração'), "
                 "(2, 'Folha')");
    }
    // A configuration with its subdivisions, every flag "0".
    void Configuracao(int codigo, const char* subdivisoes) {
        ExecutarSQL("insert into CFGAPONTMODULO (CODIGOCFGAPONT, DESCRCFGAPONT, MODULOSUBDIVISAO, CONTARPARTDOBRADA, "
                    "CONTARLCTOGER, CONSOLIDCONTACAIXA, DETALHARESTAB) values (:c, :d, :s, '0', '0', '0', '0')",
                    {codigo, QStringLiteral("Configuração %1").arg(codigo), subdivisoes}, false);
    }
    int Contar(const char* tabela, const QString& condicao = {}) {
        return ExecutarSQL(QStringLiteral("select count(*) from %1%2")
                               .arg(tabela, condicao.isEmpty() ? QString() : " where " + condicao))
            ->Fields(0)
            .AsInteger();
    }
    // The open detail of that class under the master.
    static TnDMDataSet* Detalhe(const TnDMDataSet& mestre, const char* classe) {
        for (TnDM* dm : nDataModulesAbertos())
            if (auto* d = qobject_cast<TnDMDataSet*>(dm); d && d->Mestre() == &mestre && d->NomeClasse() == classe)
                return d;
        return nullptr;
    }
};
