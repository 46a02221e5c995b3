// What the general inquiry and its panels share: the suite modules whose
// menus offer them, and the menu item of a panel.
#pragma once

#include <QVariantMap>
#include <functional>

#include "nDefinicaoForm_U.h"
#include "nPerModulo_U.h"
#include "nTipoDado_U.h"

// Every module from the company register to protocol but the tenth.
inline TnPerModulos nVyrModulosConsultaGeral() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}; }

// A panel's action under "03 Consultas\Consulta Geral", without a menu entry
// unless menu is set.
TnDefinicaoForm nVyrDefinicaoPainel(const char* caption, bool menu = false);

class TnClientDataSet;
class TnDMPowerParam;
class TnField;
class TnFormulario;
struct TnTabPowerParam;

// A field of a panel's in-memory table, with its label and width in characters.
TnField& nVyrCampoPainel(TnClientDataSet& ds, const char* nome, TnTipoDado tipo, const char* label, int largura = 0,
                         int tamanho = 0);
// Appends to destino a row of the fields origem has of the same names, the
// extra values given by name first.
void nVyrAnexarLinha(TnClientDataSet& destino, const TnClientDataSet& origem, const QVariantMap& extras = {});
// The panels' main grid with a detail grid under its rows.
void nVyrGradeComDetalhe(TnFormulario& form, TnTabPowerParam& aba, TnClientDataSet& mestre, TnClientDataSet& detalhe,
                         std::function<void()> abrir, std::function<void()> fechar = {});
// Empties the tables (their filters off) and runs carregar with their
// controls disabled, enabled again however it ends.
void nVyrRecarregar(const QList<TnClientDataSet*>& tabelas, const std::function<void()>& carregar);
// Run without a window (`nvyr run`), a panel tells its table in its message
// list: the visible columns' titles, then each row's texts, " | " between.
void nVyrMensagemTabela(TnDMPowerParam& painel, TnClientDataSet& tabela);
// The detail rows of the summary row's kind (TIPOINFO).
void nVyrDetalheDoTipo(const TnClientDataSet& mestre, TnClientDataSet& detalhe);
// Filters the detail on the text, or shows all of it on an empty text.
void nVyrFiltrarDetalhe(TnClientDataSet& detalhe, const QString& filtro);

// "(11) 3456-7890 R.12": the area in parentheses when given, the number with
// "-" before its last four digits when it has more than four, " R." and the
// extension when it is a number above 0.
QString nVyrTextoFone(const QString& area, const QString& numero, const QString& ramal = {});
// "0001 - Nome": the code zero-padded to four digits; empty without a code.
QString nVyrCodigoNome(const QVariant& codigo, const QString& nome);
