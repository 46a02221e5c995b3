/*
 * Turns field and parameter definitions into descriptions, and descriptions into editor widgets.
 * DeCampo and DeParam copy what the definition says and pass it through Resolver, which settles an
 * open control kind and makes kind, date type and multiple choice agree. nCriarEditor resolves its
 * own copy once more, picks the widget class from the kind and configures it. The TnEditor methods
 * here are the base behaviour that the editors extend.
 */
#include "nEditor_U.h"

#include "nEditorArquivo_U.h"
#include "nEditorData_U.h"
#include "nEditorEndereco_U.h"
#include "nEditorLista_U.h"
#include "nEditorMarcar_U.h"
#include "nEditorMemo_U.h"
#include "nEditorPesquisa_U.h"
#include "nEditorPowerParam_U.h"
#include "nEditorRico_U.h"
#include "nEditorTexto_U.h"
#include "nPowerParam_U.h"

namespace {

// The kind the framework picks when the definition leaves it open.
TnTipoControle ControlePadrao(const TnDescricaoEditor& d) {
    // The order is the priority: a consult wins over a list of values, and a list over the data
    // type. An integer field with NomesValores thus becomes a combo box.
    if (d.EhPesquisa()) return d.Multi ? ntcMultiSelecao : ntcLink;
    if (!d.NomesValores.isEmpty()) return ntcComboBox;
    switch (d.Tipo) {
    case ftDate: return d.TipoData == ntdMesAno ? ntcMesAno : ntcActData;
    case ftDateTime: return ntcActDataHora;
    case ftMemo: return ntcMemo;
    default: return ntcEdit;
    }
}

// The kind is settled first, since the later rules depend on it. Month/year then holds in both
// kind and date type, and multiple choice in both kind and Multi: ntcLink with Multi becomes
// ntcMultiSelecao. A second run changes nothing, so a resolved description may be resolved again.
void Resolver(TnDescricaoEditor& d) {
    if (d.Controle == ntcDefault) d.Controle = ControlePadrao(d);
    if (d.Controle == ntcActData && d.TipoData == ntdMesAno) d.Controle = ntcMesAno;
    if (d.Controle == ntcMesAno) d.TipoData = ntdMesAno;
    if ((d.Controle == ntcLink || d.Controle == ntcLinkEdit) && d.Multi) d.Controle = ntcMultiSelecao;
    if (d.Controle == ntcMultiSelecao) d.Multi = true;
}

}  // namespace

TnDescricaoEditor TnDescricaoEditor::DeCampo(const TnField& campo) {
    const TnFieldDefinicao& def = campo.Definicao;
    TnDescricaoEditor d;
    d.Controle = def.TipoControle;
    d.Tipo = campo.DataType();
    // Size means the length for a string and the decimals for ftFMTBcd. A fixed-point field of
    // Size 2 gets Tamanho 0 and Decimais 2; other types get 0 in both.
    d.Tamanho = campo.DataType() == ftString ? campo.Size : 0;
    d.Decimais = campo.DataType() == ftFMTBcd ? campo.Size : 0;
    d.NomesValores = def.NomesValores;
    d.CaracteresAceitos = def.CaracteresAceitos;
    d.Caixa = def.CharCase;
    d.TipoData = def.TipoData;
    d.LinkLookupDataSetNome = def.LinkLookupDataSetNome;
    d.LinkLookupResultField = def.LinkLookupResultField;
    d.LinkKeyFields = def.LinkKeyFields;
    d.LinkLookupKeyFields = def.LinkLookupKeyFields;
    d.Multi = def.LinkLookupMultiSelecao;
    d.MaxLength = def.MaxLength;
    d.Nome = campo.FieldName;
    d.Hint = def.Hint;
    Resolver(d);
    return d;
}

TnDescricaoEditor TnDescricaoEditor::DeParam(const TnItemPowerParam& item) {
    // Accepted characters, letter case, date type and MaxLength are not taken from the item and
    // keep their defaults, though Resolver still sets the date type when the kind is ntcMesAno.
    TnDescricaoEditor d;
    d.Controle = item.CtrlType;
    d.Tipo = item.Tipo;
    d.Tamanho = item.Tamanho;
    d.Decimais = item.Decimais;
    d.NomesValores = item.NomesValores;
    d.LinkLookupDataSetNome = item.LinkLookupDataSetNome;
    d.LinkLookupResultField = item.LinkLookupResultField;
    d.LinkKeyFields = item.LinkKeyFields;
    d.LinkLookupKeyFields = item.LinkLookupKeyFields;
    d.Multi = item.MultiSelecao;
    d.Nome = item.Nome;
    d.Hint = item.Hint;
    Resolver(d);
    return d;
}

// The target's key at the position of this value among the link keys; the
// last one when the value is not among them (a lookup on a part of the key).
QString TnDescricaoEditor::CampoDestino() const {
    const QStringList locais = LinkKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // With LinkKeyFields "EMPRESA;CLIENTE" and LinkLookupKeyFields "EMPRESA;CODIGO", the value
    // named CLIENTE answers CODIGO. When the second list is empty, both sides share the same
    // names.
    const QStringList destino =
        LinkLookupKeyFields.isEmpty() ? locais : LinkLookupKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Without link keys the name itself is the target, less a leading lower-case "p": "pCliente"
    // answers "Cliente".
    if (destino.isEmpty()) return Nome.startsWith(QLatin1Char('p')) && !Nome.isEmpty() ? Nome.mid(1) : Nome;
    // Stops at the shorter list, so a key without a counterpart falls to the last target.
    for (qsizetype i = 0; i < locais.size() && i < destino.size(); ++i)
        if (locais[i].compare(Nome, Qt::CaseInsensitive) == 0) return destino[i];
    return destino.last();
}

QWidget* TnEditor::Foco() { return this; }

void TnEditor::SetSomenteLeitura(bool ligado) { FSomenteLeitura = ligado; }

void TnEditor::Configurar(const TnDescricaoEditor& descricao) {
    FDescricao = descricao;
    setToolTip(descricao.Hint);
}

QString nTextoRotulo(const QString& caption, bool obrigatorio) {
    const QString c = caption.trimmed();
    if (c.isEmpty()) return c;
    // The result is HTML because of the asterisk's span, so the caption is escaped even when not
    // required: "R&D" becomes "R&amp;D:".
    QString r = c.toHtmlEscaped();
    if (!c.endsWith(QLatin1Char('?')) && !c.endsWith(QLatin1Char(':'))) r += QLatin1Char(':');
    return obrigatorio ? r + QStringLiteral(" <span style=\"color:#c0392b\">*</span>") : r;
}

// The new editor belongs to parent; without one, the caller has to delete it.
TnEditor* nCriarEditor(const TnDescricaoEditor& descricao, QWidget* parent) {
    TnDescricaoEditor d = descricao;
    // A description filled in by hand may still hold ntcDefault, which the switch below does not
    // tell apart from a plain edit.
    Resolver(d);
    TnEditor* e = nullptr;
    switch (d.Controle) {
    case ntcComboBox:
    case ntcRadioGroup:
    case ntcLookupComboBox:
    case ntcCheckBox: e = new TnEditorLista(parent); break;
    case ntcCheckListBox:
    case ntcListBox: e = new TnEditorMarcar(parent); break;
    case ntcLink:
    case ntcLinkEdit:
    case ntcMultiSelecao: e = new TnEditorPesquisa(parent); break;
    case ntcActData:
    case ntcActDataHora:
    case ntcMesAno: e = new TnEditorData(parent); break;
    case ntcActEmail:
    case ntcActHomePage: e = new TnEditorEndereco(parent); break;
    case ntcMemo:
    case ntcHtml: e = new TnEditorMemo(parent); break;
    case ntcDBRichEditJedi:
    case ntcRichEdit: e = new TnEditorRico(parent); break;
    case ntcPowerParam: e = new TnEditorPowerParam(parent); break;
    case ntcFile: e = new TnEditorArquivo(parent); break;
    // Kinds without a case of their own, ntcEdit and ntcPassword among them, are chosen by
    // content: a consult, then a list, then the plain edit.
    default:
        if (d.EhPesquisa()) e = new TnEditorPesquisa(parent);
        else if (!d.NomesValores.isEmpty()) e = new TnEditorLista(parent);
        else e = new TnEditorTexto(parent);
    }
    e->setObjectName(d.Nome);
    // The resolved copy is handed over, not the caller's description, so the editor's Descricao()
    // agrees with the class chosen.
    e->Configurar(d);
    return e;
}
