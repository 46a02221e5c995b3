/*
 * Saves a window's layout to an INI group named by chave and applies it again later.
 * nLembrarJanela restores the layout, marks the widget with a property and leaves an event filter
 * on it, which writes the layout at each hide. Splitters and grids have no stored identity: their
 * keys are made from their position in one depth-first walk of the children. Restaurar and Guardar
 * therefore share the same walk, and building the controls in another order would give each the
 * values of another.
 */
#include "nEstadoJanela_U.h"

#include "nConfig_U.h"
#include "nModeloDataSet_U.h"

#include <QDir>
#include <QEvent>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QWidget>

namespace {

const char* const PropriedadeChave = "nChaveJanela";

// The window's own splitters or grids, in the order they were built.
template <class T>
void Coletar(const QObject& o, QList<T*>& r) {
    for (QObject* c : o.children()) {
        // A marked child is skipped with its whole subtree, as it keeps its own state. The
        // starting widget is not tested, so a window's own mark does not stop its later saves.
        if (c->isWidgetType() && c->property(PropriedadeChave).isValid()) continue;
        if (auto* t = qobject_cast<T*>(c)) r << t;
        Coletar(*c, r);
    }
}

QList<QSplitter*> Divisores(const QWidget& janela) {
    QList<QSplitter*> r;
    Coletar(janela, r);
    return r;
}

// Grids over a data set, with their models.
QList<QPair<QTableView*, TnModeloDataSet*>> Grades(const QWidget& janela) {
    QList<QTableView*> vistas;
    Coletar(janela, vistas);
    QList<QPair<QTableView*, TnModeloDataSet*>> r;
    for (QTableView* v : vistas)
        if (auto* m = qobject_cast<TnModeloDataSet*>(v->model())) r.append({v, m});
    return r;
}

// The second splitter, i = 1, is kept under "Divisor1".
QString Chave(const char* nome, qsizetype i) { return QString::fromLatin1(nome) + QString::number(i); }

void Restaurar(const QWidget& janela, QSettings& s) {
    const QList<QSplitter*> divisores = Divisores(janela);
    for (qsizetype i = 0; i < divisores.size(); ++i) {
        const QVariantList guardado = s.value(Chave("Divisor", i)).toList();
        // Sizes only fit the same number of panes: two kept sizes are ignored by a splitter that
        // now has three. A missing key reads as an empty list and is skipped the same way.
        if (guardado.size() != divisores[i]->count()) continue;
        QList<int> tamanhos;
        for (const QVariant& t : guardado) tamanhos << t.toInt();
        divisores[i]->setSizes(tamanhos);
    }
    const auto grades = Grades(janela);
    for (qsizetype i = 0; i < grades.size(); ++i) {
        QVariantMap larguras = s.value(Chave("Grade", i)).toMap();
        if (larguras.isEmpty()) continue;
        // Widths already held by the model win over the kept ones: kept {A: 80, B: 120} with {B:
        // 90} in the model gives {A: 80, B: 90}.
        larguras.insert(grades[i].second->Larguras());
        grades[i].second->SetLarguras(larguras);
        grades[i].second->AjustarColunas(*grades[i].first);
    }
}

void Guardar(const QWidget& janela, const QString& chave) {
    QSettings s(nArquivoJanelas(), QSettings::IniFormat);
    s.beginGroup(chave);
    if (janela.isWindow()) s.setValue(QStringLiteral("Geometria"), janela.saveGeometry());
    const QList<QSplitter*> divisores = Divisores(janela);
    for (qsizetype i = 0; i < divisores.size(); ++i) {
        QVariantList tamanhos;
        for (int t : divisores[i]->sizes()) tamanhos << t;
        s.setValue(Chave("Divisor", i), tamanhos);
    }
    const auto grades = Grades(janela);
    for (qsizetype i = 0; i < grades.size(); ++i) {
        // Columns not shown now keep what was kept for them.
        QVariantMap larguras = s.value(Chave("Grade", i)).toMap();
        for (int c = 0; c < grades[i].second->columnCount(); ++c)
            if (const TnField* f = grades[i].second->Campo(c))
                larguras.insert(f->FieldName, grades[i].first->columnWidth(c));
        s.setValue(Chave("Grade", i), larguras);
    }
}

// Keeps the window's state each time it hides (closing hides it too).
class TnGuardaJanela : public QObject {
public:
    TnGuardaJanela(QWidget& janela, const QString& chave) : QObject(&janela), FChave(chave) {
        // As a child of the window, the filter lives exactly as long as the window it watches.
        janela.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == parent() && evento->type() == QEvent::Hide) Guardar(*static_cast<QWidget*>(objeto), FChave);
        return QObject::eventFilter(objeto, evento);
    }

private:
    QString FChave;
};

}  // namespace

QString nArquivoJanelas() {
    const QString pasta = nConfig().Inicializado() ? nConfig().PastaUsuario()
                                                   : QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(pasta).filePath(QStringLiteral("Janelas.ini"));
}

bool nLembrarJanela(QWidget& janela, const QString& chave) {
    // A second call changes nothing, so a window never gets two filters.
    if (janela.property(PropriedadeChave).isValid()) return false;
    QSettings s(nArquivoJanelas(), QSettings::IniFormat);
    s.beginGroup(chave);
    // Stays false for a hosted widget, when no geometry was kept, or when Qt rejects the kept
    // bytes, even if splitters and grids are restored.
    bool posicao = false;
    if (janela.isWindow() && s.contains(QStringLiteral("Geometria")))
        posicao = janela.restoreGeometry(s.value(QStringLiteral("Geometria")).toByteArray());
    Restaurar(janela, s);
    janela.setProperty(PropriedadeChave, chave);
    new TnGuardaJanela(janela, chave);
    return posicao;
}
