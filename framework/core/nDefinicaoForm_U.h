// A screen's form definition as C++ data, kept with its class: DefAdic (order,
// search attributes, period pair, menu items), the data set (statement,
// caption, paired class, reports, form kind, orders) and the field list.
#pragma once

#include "nCampo_U.h"
#include "nClientDataSet_U.h"
#include "nMenuAcoes_U.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TnDM;

enum TnTipoForm { ntfCadScrollBox, ntfCadGrid, ntfConGrid, ntfCadPersonalizado, ntfConPersonalizado, ntfCadPage, ntfCadCxGrid };

struct TnDefAdic {
    QString Ordem;               // default order, a column list
    QString OrdemCaption;
    QString Atributos = QStringLiteral("*");   // columns the search offers
    QString VerificaSelecao;     // period parameters
    QString Pacote;              // tail of the package's file name, outside nVyrCore
    QList<TnItemMenu> Menus;
};

struct TnDefDataSet {
    QString CommandText;
    QString Caption;
    QString CadCons;             // component name of the paired register or consult
    QStringList Relatorios;
    bool PodeAlterarChave = false;
    TnTipoForm TipoForm = ntfCadScrollBox;
    QList<TnIndexDef> Indexs;
    bool PodeCriarIndexs = true;
    bool nLogChanges = true;
    QString TableName;           // empty: the table after the statement's FROM
};

// One field: its properties, definition and handlers, built fluently:
//   nCampoInteger("CODIGOTAREFA").Req().Faixa(1, 9999, "Código inválido!").AutoInc()
class TnDefCampo {
public:
    TnDefCampo(TnTipoDado tipo, const QString& nome, int tamanho = 0);

    TnTipoDado Tipo;
    QString Nome;
    int Tamanho;                 // text length, or decimals of a fixed-point field
    bool Requerido = false;
    QString Rotulo;
    QString Padrao;
    QVariant Minimo, Maximo;
    QString MensagemFaixa;
    bool Visivel = true;
    QString Formato;
    int Largura = 0;
    TnAlignment Alinhamento = taLeftJustify;
    bool AlinhamentoDefinido = false;
    TnFieldKind Tipocampo = fkData;
    QString Origem;
    TnFieldDefinicao Definicao;
    std::function<void(TnDM*, TnField&)> OnChange;
    std::function<void(TnDM*, TnField&, QString&, bool)> OnGetText;
    std::function<void(TnDM*, TnField&, const QString&)> OnSetText;
    std::function<void(TnDM*, TnField&)> OnEnter;
    std::function<void(TnDM*, TnField&)> OnExit;

    TnDefCampo& Req(bool r = true) { Requerido = r; return *this; }
    TnDefCampo& Label(const QString& r) { Rotulo = r; return *this; }
    TnDefCampo& Default(const QString& p) { Padrao = p; return *this; }
    TnDefCampo& Faixa(const QVariant& min, const QVariant& max, const QString& mensagem = {}) {
        Minimo = min, Maximo = max, MensagemFaixa = mensagem;
        return *this;
    }
    TnDefCampo& Oculto() { Visivel = false; return *this; }
    TnDefCampo& Display(const QString& formato) { Formato = formato; return *this; }
    TnDefCampo& Width(int largura) { Largura = largura; return *this; }
    TnDefCampo& Alinhar(TnAlignment a) { Alinhamento = a, AlinhamentoDefinido = true; return *this; }
    TnDefCampo& Calculado() { Tipocampo = fkCalculated; return *this; }
    TnDefCampo& Dic(const QString& entrada) { Definicao.Dicionario = entrada; return *this; }
    TnDefCampo& DicFixo(const QStringList& propriedades) { Definicao.DicListaProperty = propriedades; return *this; }
    TnDefCampo& AutoInc() { Definicao.AutoIncrementar = true; return *this; }
    TnDefCampo& Valores(const QStringList& nomesValores, TnTipoControle c = ntcComboBox) {
        Definicao.NomesValores = nomesValores, Definicao.TipoControle = c;
        return *this;
    }
    TnDefCampo& Controle(TnTipoControle c) { Definicao.TipoControle = c; return *this; }
    TnDefCampo& Data(TnTipoData t) { Definicao.TipoData = t; return *this; }
    // Lookup into another register: this row's key fields, the consult that
    // lists the choices, the column shown, the register to open.
    TnDefCampo& Link(const QString& chaves, const QString& consulta, const QString& resultado,
                     const QString& cadastro = {}, const QString& chavesDestino = {}) {
        Definicao.LinkKeyFields = chaves, Definicao.LinkLookupDataSetNome = consulta;
        Definicao.LinkLookupResultField = resultado, Definicao.LinkLookupCadastro = cadastro;
        Definicao.LinkLookupKeyFields = chavesDestino;
        if (Definicao.TipoControle == ntcDefault) Definicao.TipoControle = ntcLink;
        return *this;
    }
    TnDefCampo& Multi() { Definicao.LinkLookupMultiSelecao = true; return *this; }
    // A lookup whose 0 stands for none (rows recorded without one).
    TnDefCampo& ZeroNenhum() { Definicao.LinkZeroNenhum = true; return *this; }
    TnDefCampo& Hint(const QString& h) { Definicao.Hint = h; return *this; }
    TnDefCampo& Max(int caracteres) { Definicao.MaxLength = caracteres; return *this; }
    TnDefCampo& Digitos(int escala, int precisao = 0) { Definicao.DadoEscala = escala, Definicao.DadoPrecisao = precisao; return *this; }
    TnDefCampo& Desabilitado() { Definicao.Enabled = false; return *this; }
    TnDefCampo& Caixa(TnCharCase c) { Definicao.CharCase = c; return *this; }
    TnDefCampo& Pagina(const QString& p) { Definicao.NomePage = p; return *this; }
    TnDefCampo& NaoImportar() { Definicao.Importar = false; return *this; }
    TnDefCampo& Aceita(const QString& caracteres) { Definicao.CaracteresAceitos = caracteres; return *this; }

    template <class T>
    TnDefCampo& AoMudar(void (T::*m)(TnField&)) {
        OnChange = [m](TnDM* dm, TnField& f) { (static_cast<T*>(dm)->*m)(f); };
        return *this;
    }
    // When the user enters the field's editor.
    template <class T>
    TnDefCampo& AoEntrar(void (T::*m)(TnField&)) {
        OnEnter = [m](TnDM* dm, TnField& f) { (static_cast<T*>(dm)->*m)(f); };
        return *this;
    }
    // When the user leaves the field's editor with Tab or Enter, the value
    // typed written.
    template <class T>
    TnDefCampo& AoSair(void (T::*m)(TnField&)) {
        OnExit = [m](TnDM* dm, TnField& f) { (static_cast<T*>(dm)->*m)(f); };
        return *this;
    }
    template <class T>
    TnDefCampo& AoMostrar(void (T::*m)(TnField&, QString&, bool)) {
        OnGetText = [m](TnDM* dm, TnField& f, QString& t, bool d) { (static_cast<T*>(dm)->*m)(f, t, d); };
        return *this;
    }
    template <class T>
    TnDefCampo& AoDigitar(void (T::*m)(TnField&, const QString&)) {
        OnSetText = [m](TnDM* dm, TnField& f, const QString& t) { (static_cast<T*>(dm)->*m)(f, t); };
        return *this;
    }

    // The field object for a data set, with the dictionary's defaults applied.
    std::unique_ptr<TnField> CriarCampo(TnClientDataSet* dataSet) const;
};

TnDefCampo nCampoSmallInt(const QString& nome);
TnDefCampo nCampoInteger(const QString& nome);
TnDefCampo nCampoLargeInt(const QString& nome);
TnDefCampo nCampoString(const QString& nome, int tamanho);
TnDefCampo nCampoBCD(const QString& nome, int decimais);
TnDefCampo nCampoFloat(const QString& nome);
TnDefCampo nCampoDate(const QString& nome);
TnDefCampo nCampoDateTime(const QString& nome);
TnDefCampo nCampoTimeStamp(const QString& nome);
TnDefCampo nCampoMemo(const QString& nome);

struct TnDefinicaoForm {
    TnDefAdic DefAdic;
    TnDefDataSet DataSet;
    QList<TnDefCampo> Campos;

    const TnDefCampo* Campo(const QString& nome) const;
    // The definition's faults: duplicate or unknown names, menu items
    // without caption or category, lookups that name nothing. Empty when sound.
    QStringList Problemas() const;
};

// The suite's data dictionary: defaults a field takes by naming an entry.
struct TnEntradaDicionario {
    QString Nome;
    QString Rotulo;
    QString Hint;
    TnTipoControle Controle = ntcDefault;
    QStringList NomesValores;
    QString LinkLookupDataSetNome;
    QString LinkLookupResultField;
    QString LinkLookupCadastro;
    int MaxLength = 0;
};

void nRegistrarDicionario(const TnEntradaDicionario& entrada);
const TnEntradaDicionario* nDicionario(const QString& nome);
// Fills what the field leaves blank from its entry, except the properties
// named in DicListaProperty.
void nAplicarDicionario(TnField& campo);
// A field left without a label takes its name, capitalised ("COMPLEXIDADE"
// reads "Complexidade").
void CorrigirDisplayLabel(TnField& campo);
