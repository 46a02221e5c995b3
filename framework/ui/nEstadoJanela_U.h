// Where the user left a window, given back when it opens again: a window's
// size and position, its splitters' sizes and its grids' column widths, kept
// per user in Janelas.ini of the user's configuration folder, under the
// window's key (its class name).
#pragma once

#include <QString>

class QWidget;

// Gives back what was kept under chave (the size and position only when the
// widget is a window of its own, not hosted) and keeps it again each time
// the window hides. Splitters and grids of other remembered windows inside
// it (the main window's screens) are theirs. True when a size and position
// were given back.
bool nLembrarJanela(QWidget& janela, const QString& chave);
// The file they are kept in.
QString nArquivoJanelas();
