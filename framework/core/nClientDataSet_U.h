// In-memory data set: rows read from a statement, walked with a cursor, edited
// in memory and written back to its table by the key list.
#pragma once

#include "nCampo_U.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class QSqlQuery;
class TnDMConexao;
class TnExpressaoFiltro;

enum TnDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };
enum TnUpdateKind { ukModify, ukInsert, ukDelete };
enum TnReconcileAction { raAbort, raSkip, raCancel };

struct TnIndexDef {
    QString Name;
    QString Fields;              // ";"-separated
    QString DescFields;          // those of Fields sorted descending
    bool CaseInsensitive = false;
};

class TnClientDataSet;
using TnDataSetNotify = std::function<void(TnClientDataSet&)>;
using TnFilterRecord = std::function<void(TnClientDataSet&, bool& aceito)>;
// Answers what to do with a change the database refused.
using TnReconcileError = std::function<TnReconcileAction(TnClientDataSet&, const QString& erro, TnUpdateKind)>;

class TnClientDataSet : public QObject {
    Q_OBJECT
public:
    explicit TnClientDataSet(QObject* owner = nullptr);
    ~TnClientDataSet() override;

    // ---- Structure
    template <class F, class... A>
    F& CriarCampo(const QString& nome, A... args) {
        auto f = std::make_unique<F>(this, nome, args...);
        F& r = *f;
        AdicionarCampo(std::move(f));
        return r;
    }
    TnField& AdicionarCampo(const QString& nome, TnTipoDado tipo, int tamanho = 0, int escala = 0);
    TnField& AdicionarCampo(std::unique_ptr<TnField> campo);
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TnField& Fields(int i) const { return *FFields[static_cast<size_t>(i)]; }
    TnField* FindField(const QString& nome) const;      // case-insensitive
    TnField& FieldByName(const QString& nome) const;    // raises when missing
    QStringList FieldNames() const;
    // Drops every field; the set must be closed.
    void LimparCampos();
    // Drops one field (none of that name: nothing); the set must be closed.
    void RemoverCampo(const QString& nome);

    // ---- Source and target
    QString CommandText;          // the statement Open runs
    QVariantMap Params;           // its parameters by name
    QString TableName;            // table ApplyUpdates writes; empty: read-only
    QString KeyFields;            // ";"-separated key list
    bool PodeAlterarChave = true; // false: key fields of a stored row are fixed
    bool nLogChanges = true;      // false: edits stay in memory only
    bool AutoApply = false;       // each post or delete is written at once
    TnDMConexao* Conexao = nullptr;   // nullptr: the framework's connection
    // Memo and blob columns are left out of the rows and read, by key, when a
    // row's value is first asked for (needs TableName and KeyFields).
    bool BlobsSobDemanda = false;

    // ---- Opening
    void Open();
    void Close();
    void Refresh();               // re-runs the statement, keeps the position by key
    bool Active() const { return FState != dsInactive; }
    TnDataSetState State() const { return FState; }
    void CarregarDe(QSqlQuery& consulta);   // builds fields when none were declared
    void AppendRow(const QVector<QVariant>& valores);   // a stored row, outside any edit
    // Many stored rows at once: ordered once, the cursor on the first row.
    void AppendRows(const QVector<QVector<QVariant>>& linhas);
    void EmptyDataSet();
    // Opens the declared fields with no rows and no statement (an in-memory table).
    void CreateDataSet();

    // ---- Cursor over the visible rows (filtered and ordered)
    int RecordCount() const { return static_cast<int>(FVisiveis.size()); }
    bool IsEmpty() const { return FVisiveis.isEmpty(); }
    int RecNo() const { return FCursor + 1; }
    void SetRecNo(int recNo);
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    void First();
    void Last();
    void Next();
    void Prior();
    QVariant ValorLinha(int recNo, int campo) const;   // 1-based, visible order

    // Bookmarks stay valid while the row exists.
    using TBookmark = qint64;
    TBookmark GetBookmark() const;
    bool BookmarkValid(TBookmark b) const;
    void GotoBookmark(TBookmark b);

    bool Locate(const QString& campos, const QVariantList& valores, bool semCaixa = false, bool parcial = false);
    bool FindKey(const QVariantList& valores);   // on IndexFieldNames, else KeyFields

    // ---- Order and filter
    QList<TnIndexDef> Indexs;
    void SetIndexName(const QString& nome);
    void SetIndexFieldNames(const QString& campos);
    const QString& IndexFieldNames() const { return FIndexCampos; }
    void SetFilter(const QString& texto);   // raises on a malformed text
    const QString& Filter() const { return FFiltroTexto; }
    void SetFiltered(bool ligado);
    bool Filtered() const { return FFiltrado; }
    TnFilterRecord OnFilterRecord;

    // ---- Editing
    void Append();
    void Insert() { Append(); }
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const { return FModificado; }
    void CheckBrowseMode();     // posts a pending edit
    // The framework's own checks of the edited row: required, size, range,
    // digits and decimals. Raise EnField and leave the row in edit.
    void ValidarCampos() const;

    // ---- Change log
    int ChangeCount() const;
    int ApplyUpdates(int maxErros = 0);   // answers the number of refused changes
    // "FIELD=value" of each field joined by "; ": of the change refused while
    // OnReconcileError runs, else of the current row.
    QString GetFieldValues() const;
    void CancelUpdates();
    void MergeChangeLog();

    // ---- Controls
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FControlesDesligados > 0; }

    // ---- Events
    TnDataSetNotify BeforeOpen, AfterOpen, BeforeClose, AfterClose, AfterRefresh;
    TnDataSetNotify BeforeInsert, AfterInsert, OnNewRecord, BeforeEdit, AfterEdit;
    TnDataSetNotify BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    // What a register writes beside a row it posts or deletes at once
    // (AutoApply), in the row's transaction: a failure of either undoes both
    // and the row stays as it was. The row's fields still hold the change
    // (a deleted row: its values; OldValue: as stored).
    std::function<void(TnClientDataSet&, TnUpdateKind)> AoGravarLinha;
    TnDataSetNotify BeforeScroll, AfterScroll, OnCalcFields;
    TnReconcileError OnReconcileError;

signals:
    void DadosMudaram();      // rows, order or filter changed
    void CamposMudaram();     // fields dropped: views let go of them at once
    void RegistroMudou();     // current row moved or its values changed
    void EstadoMudou();

private:
    friend class TnField;
    struct TnLinha {
        qint64 Id = 0;
        QVector<QVariant> Valores;
        QVector<QVariant> Originais;   // as stored; empty for a row never stored
        enum { Inalterada, Inserida, Alterada } Situacao = Inalterada;
    };
    struct TnDelta {
        TnUpdateKind Tipo;
        qint64 Id;
        QVector<QVariant> Originais;
        QVector<QVariant> Valores;
    };

    TnLinha* LinhaAtual();
    const TnDelta* FDeltaEmErro = nullptr;
    const TnLinha* LinhaAtual() const;
    QVector<QVariant>& Buffer();
    const QVariant& ValorAtual(int campo) const;
    void DefinirValor(TnField& f, const QVariant& v);
    bool SobDemanda(const TnField& f) const;
    QVariant BuscarBlob(const TnLinha& linha, const TnField& f) const;
    void Reconstruir(qint64 manterId);
    void AcrescentarGravada(const QVector<QVariant>& valores);   // a stored row, not yet ordered
    bool Aceita(const TnLinha& l) const;
    void IrPara(int cursor);
    void Notificar();
    void CalcularCampos(QVector<QVariant>& valores);
    void PreencherPadroes();
    void GravarDelta(const TnDelta& d);
    void GravarLinha(const TnDelta& d);
    void Registrar(TnDelta d);
    int IndiceLinha(qint64 id) const;
    QStringList Chaves() const;

    std::vector<std::unique_ptr<TnField>> FFields;
    QVector<TnLinha> FLinhas;         // in load order
    QVector<int> FVisiveis;           // indexes into FLinhas, filtered and ordered
    QVector<TnDelta> FLog;
    int FCursor = -1;
    bool FEof = true;
    bool FBof = true;
    TnDataSetState FState = dsInactive;
    QVector<QVariant> FBuffer;        // the row being edited or inserted
    QVector<QVariant> FAntesEdicao;
    bool FModificado = false;
    qint64 FProximoId = 1;
    QString FIndexCampos;
    QString FFiltroTexto;
    std::unique_ptr<TnExpressaoFiltro> FFiltro;
    bool FFiltrado = false;
    int FControlesDesligados = 0;
    bool FMudouComControlesDesligados = false;
    const QVector<QVariant>* FCalculando = nullptr;
};
