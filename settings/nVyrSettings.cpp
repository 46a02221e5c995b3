// Package nVyrSettings: its units register their classes as the library loads.
#include "nPacoteInfo_U.h"

N_PACOTE(nVyrSettings)
