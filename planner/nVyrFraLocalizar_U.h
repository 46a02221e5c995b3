// The agenda's search bar: a text and the filter controls (contact, or
// person and property, and a range of start days) over the appointments the
// scheduler shows, copied into an in-memory table and listed in the result
// grid that covers the scheduler.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TnClientDataSet;
class TnDM;
class TnEditor;
class TnVisaoAgenda;
class TnVyrFraConGrid;
struct TnEventoAgenda;

class TnVyrFraLocalizar : public QWidget {
    Q_OBJECT
public:
    // The scheduler searched, and the area the result covers (the scheduler's place).
    TnVyrFraLocalizar(TnVisaoAgenda* visao, QWidget* areaResultado, QWidget* parent = nullptr);
    ~TnVyrFraLocalizar() override;

    enum TnFiltro { nfContato, nfPessoa, nfEscrit, nfImovel, nfDataInicial, nfDataFinal, nfFiltros };
    // The filter control of that kind; nullptr where the edition has none.
    TnEditor* Controle(TnFiltro filtro) const { return FControles[filtro]; }
    QLineEdit* cxTextEdit1() const { return FTexto; }
    QPushButton* cxButton1() const { return FLocalizar; }
    QPushButton* cxButton2() const { return FFechar; }
    TnClientDataSet& ClientDataSet() const { return *FTabela; }
    // The result grid, once a search made it.
    TnVyrFraConGrid* Resultado() const { return FResultado; }

    // "Localizar agora": the shown appointments copied, filtered and listed.
    void cxButton1Click();
    // "Fechar Consulta": the result emptied and hidden; the bar stays.
    void cxButton2Click();
    QStringList PegarTituloColunas() const;
    // The office control takes the office of the active selection (0 for
    // none); it runs when the bar is made and whenever the property is left.
    void SetarCodigoEscrit();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CriarCampos();
    void CriarControles();
    void ConfigurarControle(TnFiltro filtro, const QString& caption, TnEditor* editor);
    void ConfigurarFieldsImobiliairo();
    void SetarValoresFieldsByProduto(const TnEventoAgenda& evento);
    void MostrarResultado();
    bool ClientDataSetFilterRecord();
    bool FilterRecordByTarefa() const;
    bool FilterRecordByCodigo(TnFiltro filtro, const char* campo) const;
    bool FilterRecordByImovel() const;
    bool FilterRecordByDatas() const;
    QString TextoControle(TnFiltro filtro) const;

    TnVisaoAgenda* FVisao;
    QWidget* FArea;
    int FProduto;
    QLineEdit* FTexto;
    QPushButton* FLocalizar;
    QPushButton* FFechar;
    TnEditor* FControles[nfFiltros] = {};
    int FLinhas = 1;
    std::unique_ptr<TnClientDataSet> FTabela;
    QPointer<TnVyrFraConGrid> FResultado;   // in the area, which may go first
    std::unique_ptr<TnDM> FContato, FPessoa, FImovel;   // the consults of a search
};
