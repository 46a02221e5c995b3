// The module's configuration file of the user (screens' settings, per user
// and screen in sections of their own).
#pragma once

#include "nArquivoIni_U.h"

#include <memory>

// Modulo.ini in the user's configuration folder, read now; Gravar() writes it.
std::unique_ptr<TnArquivoIni> CriarINIModuloCfg();
// The section of a screen (its component name) for the user.
QString PegarSectionUsuario(const QString& componente, int usuario);
