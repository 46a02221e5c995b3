// Generated editors: one widget per control kind, for fields and process
// parameters alike. Every editor edits the value as the stored text, the text
// TnField::SetAsString and TnpqPowerParam::SetValues take:
//   numbers   typed with a Brazilian comma ("1234,5"), answered in SQL form
//             ("1234.5", integers plain digits); both owners read either
//   dates     "dd/mm/yyyy", date-times "dd/mm/yyyy hh:mm:ss", month/year "01/mm/yyyy"
//   minutes   shown as "hh:mm", stored as the number of minutes ("90")
//   lists     the stored value ("2"), never the text shown ("Analítico")
//   check lists  the ticked values joined by ";" ("1;4;12")
//   multiple choice  an interval text ("1-5;8")
//   rich text HTML; parameter set  its object text (GravarObjeto)
// An empty text is a null value.
#pragma once

#include "nCampo_U.h"
#include "nTipoControle_U.h"
#include "nTipoDado_U.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

class TnItemPowerParam;

// What an editor needs to know of the value it edits.
struct TnDescricaoEditor {
    TnTipoControle Controle = ntcEdit;   // resolved: never ntcDefault after DeCampo/DeParam
    TnTipoDado Tipo = ftString;
    int Tamanho = 0;                     // text length; 0: no limit
    int Decimais = 0;                    // decimals of a fixed-point value
    QStringList NomesValores;            // "text=value" lines, the value after the last "="
    QString CaracteresAceitos;           // empty: any character
    TnCharCase Caixa = ecNormal;
    TnTipoData TipoData = ntdNenhum;
    QString LinkLookupDataSetNome;       // consult component listing the choices
    QString LinkLookupResultField;       // its column shown beside the edit
    QString LinkKeyFields;               // this row's key fields, ";"-separated
    QString LinkLookupKeyFields;         // the consult's, when named differently
    bool Multi = false;                  // several choices, as an interval text
    int MaxLength = 0;                   // characters typed; 0: from Tamanho
    QString Nome;                        // the field or parameter edited
    QString Hint;

    // The control kind from the field's definition, or from its type when
    // the definition leaves it to the framework.
    static TnDescricaoEditor DeCampo(const TnField& campo);
    static TnDescricaoEditor DeParam(const TnItemPowerParam& item);

    bool EhNumero() const { return TipoInteiro(Tipo) || Tipo == ftFMTBcd || Tipo == ftFloat; }
    bool EhPesquisa() const { return !LinkLookupDataSetNome.isEmpty(); }
    // The consult's field that answers this one's value.
    QString CampoDestino() const;

    bool operator==(const TnDescricaoEditor&) const = default;
};

class TnEditor : public QWidget {
    Q_OBJECT
public:
    explicit TnEditor(QWidget* parent = nullptr) : QWidget(parent) {}

    // The value as the stored text (see the unit's header).
    virtual QString Texto() const = 0;
    // Shows a stored text; never emits Alterado.
    virtual void SetTexto(const QString& texto) = 0;
    // The inner widget that takes the focus and the keyboard.
    virtual QWidget* Foco();
    virtual void SetSomenteLeitura(bool ligado);
    // An editor that stores its value itself (through its owner's callback)
    // instead of handing the text back: the form then asks it to write what
    // is still typed (Confirmar, which raises when a value is refused).
    virtual bool GravaSozinho() const { return false; }
    virtual void Confirmar() {}
    bool SomenteLeitura() const { return FSomenteLeitura; }

    // Takes a new description (a list, accepted characters or a length changed)
    // without losing what the value's owner set on the widget.
    virtual void Configurar(const TnDescricaoEditor& descricao);
    const TnDescricaoEditor& Descricao() const { return FDescricao; }

    // For a lookup of several key fields: the value of another field of the
    // same row (this row's name), to find the consult's row shown.
    std::function<QVariant(const QString& campo)> ValorDoCampo;

signals:
    // The user changed the value (every keystroke of a text).
    void Alterado();
    // The user finished changing it: left the editor, pressed Enter, picked
    // an item or a date. The value's owner writes it back then.
    void Concluido();

protected:
    // For editors whose changes are complete at once (lists, dates, checks).
    void Mudou() {
        emit Alterado();
        emit Concluido();
    }
    TnDescricaoEditor FDescricao;
    bool FSomenteLeitura = false;
};

// The editor of the description's control kind.
TnEditor* nCriarEditor(const TnDescricaoEditor& descricao, QWidget* parent = nullptr);

// The label beside an editor, in register and process forms alike: the
// caption with a colon (not after '?' or ':') and, when the value is
// required, a red asterisk. An empty caption stays empty.
QString nTextoRotulo(const QString& caption, bool obrigatorio);
