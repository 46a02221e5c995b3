// A month kept as its first day, whatever day was typed.
#pragma once

class TnField;

void nVyrPrimeiroDiaMes(TnField& campo);
