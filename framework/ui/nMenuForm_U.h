// Menus a module gives its form: its actions, in submenus by their Category
// (levels split at "\"), nullptr a separator; and the standard edit actions
// and text insertion of a text editor.
#pragma once

#include <QList>
#include <QString>

class QMenu;
class QWidget;
class TnAction;

void nPreencherMenu(QMenu& menu, const QList<TnAction*>& itens);
// "Desfazer", "Recortar", "Copiar", "Colar" and "Selecionar tudo" of the
// editor (a text edit, plain text edit or line edit).
void nAdicionarAcoesEdicao(QMenu& menu, QWidget* editor);
// Puts texto in place of the editor's selection; false when it takes no text.
bool nInserirTexto(QWidget* editor, const QString& texto);
