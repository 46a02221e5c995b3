// What the report tests share: the current row of a data set as the engine's
// context gives it, the texts a band shows for it, and the check that every
// report a register lists fits the data set it walks.
#pragma once

#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "nVyrTesteTarefas.h"

// The current row of the walked data set, as the engine's context gives it.
class TnContextoLinha : public TnContextoRelatorio {
public:
    TnContextoLinha(const TnRelatorio& r, TnClientDataSet& ds) : FRel(r), FDs(ds) {}
    const TnRelatorio& Relatorio() const override { return FRel; }
    QString Variavel(const QString&) const override { return {}; }
    TnField* Campo(const QString& nome, const QString&) const override { return FDs.FindField(nome); }
    TnDecimal Soma(const QString&, TnEscopoTotal, int) const override { return {}; }
    int Contagem(TnEscopoTotal, int) const override { return 0; }
    QString ValorGrupo(int) const override { return {}; }
    int Pagina() const override { return 1; }
    const TnBandaRelatorio* Banda() const override { return nullptr; }
    int NivelBanda() const override { return -1; }
    QString Caption(const QString&) const override { return {}; }
    void AdicionarMensagem(const QString&) const override {}

private:
    const TnRelatorio& FRel;
    TnClientDataSet& FDs;
};

class TnTesteRelatorios : public TnTesteTarefas {
protected:
    // The texts of the band's visible labels for the current row, after its
    // before-print event; totals as "#".
    static QStringList Textos(const TnBandaRelatorio& banda, const TnContextoRelatorio& c) {
        TnEventoBanda e{c, banda};
        if (banda.AntesImprimir) banda.AntesImprimir(e);
        QStringList r;
        for (const TnRotuloRelatorio& rotulo : banda.Rotulos) {
            if (!rotulo.Visivel) continue;
            QString t;
            if (e.Textos.contains(rotulo.Nome.toLower())) t = e.Textos.value(rotulo.Nome.toLower());
            else if (rotulo.Tipo == ntrTexto) t = rotulo.Texto;
            else if (rotulo.Tipo == ntrCampo) t = c.Texto(rotulo.Texto);
            else if (rotulo.Tipo == ntrExpressao) t = rotulo.Expressao(c);
            else t = "#";
            r << t;
        }
        return r;
    }
    static QString Linha(const TnBandaRelatorio& banda, const TnContextoRelatorio& c) {
        QStringList t = Textos(banda, c);
        t.removeAll(QString());
        return t.join(" | ");
    }

    // Every report the registers list is registered and fits their data set;
    // answers how many were seen.
    int VerificarRelatorios(std::initializer_list<const char*> classes) {
        int vistos = 0;
        for (const char* classe : classes) {
            TnClientDataSet& ds = *Abrir(classe).nClientDataSet;
            for (const QString& nome : nFindClass(classe)->Definicao().DataSet.Relatorios) {
                SCOPED_TRACE(nome.toStdString());
                const TnRelatorioRegistrado* registrado = nFindRelatorio(nome);
                if (!registrado) {
                    ADD_FAILURE() << "não registrado";
                    continue;
                }
                const TnRelatorio r = registrado->Criar();
                EXPECT_EQ(r.Nome, nome);
                EXPECT_FALSE(r.Titulo.isEmpty());
                EXPECT_EQ(r.DataSet, ds.objectName());
                for (const QString& campo : r.Ordem.split(';', Qt::SkipEmptyParts)) EXPECT_NE(ds.FindField(campo), nullptr);
                QList<const TnBandaRelatorio*> bandas{&r.CabecalhoPagina, &r.Detalhe, &r.Sumario};
                for (const TnGrupoRelatorio& g : r.Grupos) {
                    const bool agrupa = g.Campo.isEmpty() ? bool(g.Expressao) : ds.FindField(g.Campo) != nullptr;
                    EXPECT_TRUE(agrupa) << g.Nome.toStdString();
                    bandas << &g.Cabecalho << &g.Rodape;
                }
                for (const TnBandaRelatorio* b : bandas)
                    for (const TnRotuloRelatorio& rotulo : b->Rotulos)
                        if (rotulo.Tipo == ntrCampo || rotulo.Tipo == ntrSoma) {
                            EXPECT_NE(ds.FindField(rotulo.Texto), nullptr) << rotulo.Texto.toStdString();
                        }
                EXPECT_TRUE(r.Detalhe.Existe());
                ++vistos;
            }
        }
        return vistos;
    }
};
