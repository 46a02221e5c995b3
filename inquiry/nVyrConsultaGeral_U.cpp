/*
 * Gives inquiry panels their common building blocks: field declarations for in-memory tables, row
 * copying between tables, master and detail grids, reloading, and display texts. A panel declares
 * its fields with nVyrCampoPainel and fills rows with nVyrAnexarLinha, which pairs the tables by
 * field name. nVyrRecarregar brackets such a load, and nVyrFiltrarDetalhe is the one place where
 * the detail filter is set or cleared. Nothing is stored here; the functions work only on the
 * objects they are handed.
 */
#include "nVyrConsultaGeral_U.h"

#include "nClientDataSet_U.h"
#include "nDMPowerParam_U.h"
#include "nFormulario_U.h"
#include "nGradeProcesso_U.h"
#include "nSQLDataSet_U.h"

TnDefinicaoForm nVyrDefinicaoPainel(const char* caption, bool menu) {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = caption, .Category = "03 Consultas\\Consulta Geral", .CriarMenu = menu}};
    d.DataSet.Caption = QString::fromUtf8(caption);
    return d;
}

TnField& nVyrCampoPainel(TnClientDataSet& ds, const char* nome, TnTipoDado tipo, const char* label, int largura,
                         int tamanho) {
    TnField& f = ds.AdicionarCampo(QString::fromLatin1(nome), tipo, tamanho, tipo == ftFMTBcd ? 2 : 0);
    f.DisplayLabel = QString::fromUtf8(label);
    f.DisplayWidth = largura;
    if (tipo == ftFMTBcd) {
        f.DisplayFormat = QStringLiteral("#,##0.00");
        f.Alignment = taRightJustify;
    }
    return f;
}

void nVyrAnexarLinha(TnClientDataSet& destino, const TnClientDataSet& origem, const QVariantMap& extras) {
    destino.Append();
    for (int i = 0; i < destino.FieldCount(); ++i) {
        TnField& f = destino.Fields(i);
        // The test is on the key, so an extra given with a null value still wins over the origin's
        // field. A field found in neither place keeps what Append gave it.
        if (extras.contains(f.FieldName))
            f.SetValue(extras.value(f.FieldName));
        else if (const TnField* o = origem.FindField(f.FieldName))
            f.SetValue(o->Value());
    }
    destino.Post();
}

void nVyrGradeComDetalhe(TnFormulario& form, TnTabPowerParam& aba, TnClientDataSet& mestre, TnClientDataSet& detalhe,
                         std::function<void()> abrir, std::function<void()> fechar) {
    TnGradeProcesso g;
    g.Nome = QStringLiteral("FDBGridEH");
    g.DataSet = &mestre;
    g.Detalhe = &detalhe;
    g.AoAbrirDetalhe = std::move(abrir);
    // Without a closing action, closing the detail shows all its rows again. The lambda holds
    // detalhe by reference, so the table must outlive the grid.
    g.AoFecharDetalhe = fechar ? std::move(fechar) : [&detalhe] { nVyrFiltrarDetalhe(detalhe, {}); };
    form.CriarGrade(aba, g);
}

void nVyrFiltrarDetalhe(TnClientDataSet& detalhe, const QString& filtro) {
    detalhe.SetFiltered(false);
    if (filtro.isEmpty()) return;
    detalhe.SetFilter(filtro);
    detalhe.SetFiltered(true);
}

QString nVyrTextoFone(const QString& area, const QString& numero, const QString& ramal) {
    QString r;
    if (!area.trimmed().isEmpty()) r = QStringLiteral("(%1) ").arg(area.trimmed());
    const QString n = numero.trimmed();
    if (!n.isEmpty()) r += n.size() > 4 ? n.left(n.size() - 4) + QLatin1Char('-') + n.right(4) : n;
    bool ok = false;
    // Text such as "12A", like an empty one, fails the conversion and adds no extension.
    const int extensao = ramal.trimmed().toInt(&ok);
    if (ok && extensao > 0) r += QStringLiteral(" R.%1").arg(extensao);
    return r;
}

QString nVyrCodigoNome(const QVariant& codigo, const QString& nome) {
    if (codigo.isNull() || !codigo.isValid()) return {};
    // Four is a minimum width: 12 gives "0012", while 12345 is written whole.
    return QStringLiteral("%1 - %2").arg(codigo.toLongLong(), 4, 10, QLatin1Char('0')).arg(nome);
}

void nVyrRecarregar(const QList<TnClientDataSet*>& tabelas, const std::function<void()>& carregar) {
    for (TnClientDataSet* t : tabelas) {
        t->DisableControls();
        t->SetFiltered(false);
    }
    // The destructor enables the controls even when carregar throws. On success it runs after the
    // First calls below, so the grids come back already on their first rows.
    struct TnReligar {
        const QList<TnClientDataSet*>& Tabelas;
        ~TnReligar() {
            for (TnClientDataSet* t : Tabelas) t->EnableControls();
        }
    } religar{tabelas};
    for (TnClientDataSet* t : tabelas) t->EmptyDataSet();
    carregar();
    for (TnClientDataSet* t : tabelas) t->First();
}

void nVyrDetalheDoTipo(const TnClientDataSet& mestre, TnClientDataSet& detalhe) {
    const TnField& tipo = mestre.FieldByName("TIPOINFO");
    // With no summary row or no kind, the detail keeps the filter it had.
    if (mestre.IsEmpty() || tipo.IsNull()) return;
    nVyrFiltrarDetalhe(detalhe, QStringLiteral("TIPOINFO = ") + ValorParaSQL(tipo.Value(), ftInteger));
}

void nVyrMensagemTabela(TnDMPowerParam& painel, TnClientDataSet& tabela) {
    if (painel.Form()) return;
    const auto linha = [&tabela](bool titulos) {
        QStringList textos;
        for (int i = 0; i < tabela.FieldCount(); ++i)
            if (const TnField& f = tabela.Fields(i); f.Visible) textos << (titulos ? f.Label() : f.DisplayText());
        return textos.join(QStringLiteral(" | "));
    };
    painel.Mensagem.Adicionar(4, linha(true));
    // Walking the table moves its cursor, so it is put back on the first row afterwards.
    for (tabela.First(); !tabela.Eof(); tabela.Next()) painel.Mensagem.Adicionar(4, linha(false));
    tabela.First();
}
