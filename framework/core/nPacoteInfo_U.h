// The entry of a package library: its name, answered to the loader.
#pragma once

#define N_PACOTE(NOME) \
    extern "C" __attribute__((visibility("default"))) const char* nNomePacote() { return #NOME; }
