// Portuguese in the windows: Qt's own texts (file and print dialogs, standard
// buttons) from its pt-BR translations, and the program's locale.
#pragma once

// Called once at start, after the QApplication exists; again does nothing.
void nInstalarIdioma();
