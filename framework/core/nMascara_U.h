// Classification masks of plans (tasks, costs, accounts): checking a mask,
// writing a code under it and formatting it while it is typed.
#pragma once

#include <QString>

// A mask is digit groups joined by single dots ("9.99.999"); each group's
// length is the width of that level, whatever its digits. Acceptable: not
// empty, no blanks, no leading, trailing or doubled dot, at most 30
// characters with the dots.
bool ValidarMascaraPlanoContas(const QString& mascara);

// The typed code written under the mask: groups split at "." or ",", each
// right-aligned and zero-padded to its level's width ("1.2.3" under
// "9.99.999" gives "1.02.003"); fewer levels stay fewer ("1.2" gives "1.02").
// A code typed without separators is cut by the widths ("102003" gives
// "1.02.003"; a short last group is padded: "1020" gives "1.02.000").
// Blanks around the code are dropped and so is one trailing separator ("1."
// gives "1"); an empty code stays empty. Leading zeros beyond a width are
// dropped ("1.002" under "9.99" gives "1.02").
// Refused with EnErro "Classificação não confere com a máscara": more levels
// than the mask, a value wider than its level, an empty level, a character
// other than digits and separators. An invalid mask raises EnErro.
// An empty mask gives the text with "," turned into "." and nothing else
// changed, so rewriting codes under an empty mask keeps them as they are.
QString FormatarClassificacao(const QString& mascara, const QString& texto);

// True for the keys that drive ControlarDigitoClassificacao: Qt::Key_0 to
// Qt::Key_9 (the keypad digits too, which carry only a keypad modifier),
// Qt::Key_Period and Qt::Key_Comma (the keypad decimal key, on any layout,
// arrives as one of these). Modifier bits in the code are ignored.
bool TeclaClassificacao(int tecla);

// The text the classification edit shows once a key was released; texto
// already holds the typed character at its end (key-up), "," or "." alike.
// A digit that fills its level moves on to the next one (adds "."); a digit
// past the last level's width is dropped. "." or "," closes the level,
// padding it with leading zeros, and opens the next (none after the last).
// Other keys, and codes with more levels than the mask, come back unchanged;
// an empty or invalid mask only turns "," into "." (the set-text refuses later).
QString ControlarDigitoClassificacao(int tecla, const QString& texto, const QString& mascara);

// Number of levels of a written code ("1.02.003" is 3, "" is 0).
int NivelClassificacao(const QString& classif);

// The code of the level above ("1.02" for "1.02.003"); "" at the first level.
QString ClassificacaoPai(const QString& classif);
