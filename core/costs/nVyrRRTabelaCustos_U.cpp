/*
 * Flattens the calculated months into text rows, gathers the title block's variables, and
 * describes the layout that prints both. The layout finds its data by name only, so the data set
 * name, the field names and the variable pResumo must be spelled alike on both sides. It sets no
 * sort fields: the order of months and companies is the order of the vectors the rows were built
 * from.
 */
#include "costs/nVyrRRTabelaCustos_U.h"

#include "nClientDataSet_U.h"
#include "nDMPowerParam_U.h"
#include "nDataUtil_U.h"
#include "nLocalidade_U.h"
#include "nRegistroRelatorio_U.h"

namespace {

// Amounts become text here, so the report can print them but no longer add them up.
QString Dinheiro(const TnDecimal& v) { return v.ComEscala(2).Formatar(QStringLiteral("#,##0.00")); }

}  // namespace

std::unique_ptr<TnClientDataSet> nVyrLinhasTabelaCustos(const QVector<TnMesTabelaCustos>& meses) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->setObjectName(QStringLiteral("cdsTabelaCustos"));
    ds->nLogChanges = false;
    // The rows below are filled by position, so the order of these fields must match the order of
    // the values in each appended row.
    ds->AdicionarCampo(QStringLiteral("Competencia"), ftString, 20);
    ds->AdicionarCampo(QStringLiteral("CODIGOEMPRESA"), ftInteger);
    ds->AdicionarCampo(QStringLiteral("Empresa"), ftString, 120);
    ds->AdicionarCampo(QStringLiteral("Descricao"), ftString, 60);
    ds->AdicionarCampo(QStringLiteral("Valor"), ftString, 30);
    ds->CreateDataSet();
    QVector<QVector<QVariant>> linhas;
    for (const TnMesTabelaCustos& m : meses) {
        // The caption is part of the field's value: the month group both breaks on this text and
        // prints it as its heading.
        const QString competencia = QStringLiteral("Competência: ") + MesAno(m.Mes);
        for (const TnEmpresaTabelaCustos& e : m.Empresas) {
            // The code is padded with zeros to four digits, so company 12 reads "Empresa: 0012 - "
            // and its name; a longer code is not cut.
            const QString empresa =
                QStringLiteral("Empresa: %1 - %2").arg(e.Empresa, 4, 10, QLatin1Char('0')).arg(e.Nome);
            // One text column has to hold a duration, a page count and money, so each figure is
            // formatted in its own way before it goes in.
            const std::pair<const char*, QString> valores[] = {
                {"Tempo de Uso", ConverteSegundoEmHoraStr(e.TempoUso)},
                {"Impressão Relatório - Quantidade Páginas", nFormatarInteiro(e.Paginas)},
                {"Total Custos Fixos da Empresa", Dinheiro(e.CustoFixo)},
                {"Total Custos Fixos/Variáveis", Dinheiro(e.CustoTotal)},
            };
            // Month, code and company text are repeated on each of the four lines because the
            // group headings read them from the rows. The descriptions hold accents, hence
            // fromUtf8.
            for (const auto& [descricao, valor] : valores)
                linhas.append({competencia, e.Empresa, empresa, QString::fromUtf8(descricao), valor});
        }
    }
    // With no months the data set is still created, with its fields and no rows.
    ds->AppendRows(linhas);
    return ds;
}

QVariantMap nVyrVariaveisTabelaCustos(const TnDMPowerParam& processo) {
    const QString periodo = MesAno(processo.GetAsDate(QStringLiteral("pDataInicial"))) + QStringLiteral(" a ") +
                            MesAno(processo.GetAsDate(QStringLiteral("pDataFinal")));
    QStringList resumo;
    // A parameter may hold several values separated by semicolons; each is replaced by its display
    // text. Empty pieces are skipped, so "1;;3" gives two texts, and a parameter without values
    // leaves no caption behind.
    for (const char* nome : {"pCodigoEmpresa", "pCalcular", "pComplexidade"}) {
        const TnItemPowerParam& p = processo.Param(QString::fromLatin1(nome));
        QStringList textos;
        for (const QString& v : p.Valor().trimmed().split(QLatin1Char(';'), Qt::SkipEmptyParts))
            textos << p.TextoDoValor(v).trimmed();
        if (!textos.isEmpty()) resumo << p.Caption + QStringLiteral(": ") + textos.join(QStringLiteral(", "));
    }
    return {{QStringLiteral("gPeriodo"), periodo}, {QStringLiteral("pResumo"), resumo.join(QStringLiteral("   "))}};
}

// A month's companies one under the other, each with its four lines.
TnRelatorio nVyrRelatorioTabelaCustos() {
    TnRelatorio r;
    r.Titulo = QStringLiteral("Tabela de Custos");
    r.DataSet = QStringLiteral("cdsTabelaCustos");
    r.CampoEmpresa = QStringLiteral("CODIGOEMPRESA");
    // The labels of the detail band are placed by these column names, so renaming one here means
    // renaming it in NaColuna too.
    r.Colunas = {{"Descricao", 110, true}, {"Valor", 40}};
    r.BandaTitulo = nBanda(ntbTitulo, 6).Com(nRotuloVariavel(QStringLiteral("pResumo"), 0).Tam(8));
    TnGrupoRelatorio mes;
    mes.Nome = QStringLiteral("Competencia");
    mes.Campo = QStringLiteral("Competencia");
    mes.Cabecalho =
        nBanda(ntbCabecalhoGrupo, 8).Com(nRotuloCampo(QStringLiteral("Competencia"), 0).Negrito().Tam(10).Vertical(1, 5));
    TnGrupoRelatorio empresa;
    empresa.Nome = QStringLiteral("Empresa");
    // The group breaks on the code, while its heading prints the prepared text of the Empresa
    // field.
    empresa.Campo = QStringLiteral("CODIGOEMPRESA");
    empresa.Cabecalho =
        nBanda(ntbCabecalhoGrupo, 7).Com(nRotuloCampo(QStringLiteral("Empresa"), 0).Negrito().Vertical(1.5, 4.5));
    empresa.Cabecalho.LinhaEmBaixo();
    // Outer group first: companies are nested inside their month.
    r.Grupos = {mes, empresa};
    r.Detalhe = nBanda(ntbDetalhe, 4.5)
                    .Com(nRotuloCampo(QStringLiteral("Descricao"), 0).NaColuna(QStringLiteral("Descricao")))
                    .Com(nRotuloCampo(QStringLiteral("Valor"), 0).NaColuna(QStringLiteral("Valor")).Direita());
    return r;
}

N_REGISTRAR_RELATORIO(nVyrRRTabelaCustos, &nVyrRelatorioTabelaCustos)
