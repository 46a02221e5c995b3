// The module's spreadsheet functions: FORMATARDATAHORA, FMTNUM and REPT format
// texts; qopEMP and qopPAG hand their work to the sheet's data module.
// Registered in the process-wide repository once, as the library loads.
#include "nDMPlanilha_U.h"
#include "nExcecao_U.h"
#include "nFormatoDataHora_U.h"
#include "nFormatoNumero_U.h"
#include "nFuncoesPlanilha_U.h"
#include "nPlanilha_U.h"

#include <QObject>
#include <cmath>
#include <limits>

namespace {

const char* const sQopEmp = "qopEMP";
const char* const sQopPag = "qopPAG";
const char* const sFormatarDataHora = "FORMATARDATAHORA";
const char* const sFmtNum = "FMTNUM";
const char* const sRept = "REPT";

// A REPT answer is held in memory whole: beyond this it is refused as a failure.
constexpr qint64 TamanhoMaximoRept = 32 * 1024 * 1024;

void DoisParametros(int& quantidade, QList<int>& tipos) {
    quantidade = 2;
    tipos = {ntpValorOpcional, ntpValorOpcional};
}

void NenhumParametro(int& quantidade, QList<int>& tipos) {
    quantidade = 0;
    tipos.clear();
}

QString LerTexto(TnResultadoFormula& resultado, const TnTokenFormula* parametros, int indice) {
    QVariant v;
    resultado.ExtractNumericParameter(v, parametros, indice);
    return nVariantParaTexto(v);
}

double LerNumero(TnResultadoFormula& resultado, const TnTokenFormula* parametros, int indice) {
    QVariant v;
    resultado.ExtractNumericParameter(v, parametros, indice);
    return nVariantParaNumero(v);
}

// The text functions: any failure is error 3 and no value.
template <class F>
void Protegido(TnResultadoFormula& resultado, F&& avaliar) {
    try {
        avaliar();
    } catch (const EnErro& e) {
        resultado.SetError(nepValor, e.Mensagem());
    } catch (...) {
        resultado.SetError(nepValor);
    }
}

// The data module that owns the sheet being calculated, or none.
TnDMPlanilha* PegarDM(const TnResultadoFormula& resultado) {
    try {
        const TnPlanilha* planilha = resultado.Planilha();
        QObject* dono = planilha ? planilha->Dono() : nullptr;
        if (!dono) return nullptr;
        if (auto* dm = qobject_cast<TnDMPlanilha*>(dono)) return dm;
        throw EnErro(QStringLiteral("A planilha pertence a %1, que não é um TnDMPlanilha").arg(dono->metaObject()->className()));
    } catch (const EnErro& e) {
        throw EnErro(e.Mensagem() + QStringLiteral(" PegarDM"));
    }
}

void FuncaoEmpresa(TnResultadoFormula& resultado, const TnTokenFormula* parametros) {
    if (TnDMPlanilha* dm = PegarDM(resultado)) return dm->EmpresaFuncao(resultado, parametros);
    Protegido(resultado, [&] {
        resultado.AddValue(QStringLiteral("Emp(%1)").arg(LerTexto(resultado, parametros, 0)));
    });
}

void FuncaoPagina(TnResultadoFormula& resultado, const TnTokenFormula* parametros) {
    if (TnDMPlanilha* dm = PegarDM(resultado)) return dm->PaginaFuncao(resultado, parametros);
    Protegido(resultado, [&] { resultado.AddValue(QStringLiteral("Pag()")); });
}

void FormatarDataHora(TnResultadoFormula& resultado, const TnTokenFormula* parametros) {
    Protegido(resultado, [&] {
        const QString picture = resultado.GetParamsCount(parametros) >= 2 ? LerTexto(resultado, parametros, 1) : QString();
        const double dataHora = LerNumero(resultado, parametros, 0);
        resultado.AddValue(nFormatarDataHora(dataHora, picture));
    });
}

void FormatarNumero(TnResultadoFormula& resultado, const TnTokenFormula* parametros) {
    Protegido(resultado, [&] {
        QString picture = resultado.GetParamsCount(parametros) >= 2 ? LerTexto(resultado, parametros, 1) : QString();
        const double valor = LerNumero(resultado, parametros, 0);
        // 9 is a digit placeholder that prints nothing where the value has no digit.
        picture.replace(QLatin1Char('9'), QLatin1Char('#'));
        resultado.AddValue(nFormatarNumero(valor, picture));
    });
}

void RepetirTexto(TnResultadoFormula& resultado, const TnTokenFormula* parametros) {
    Protegido(resultado, [&] {
        int vezes = 0;
        if (resultado.GetParamsCount(parametros) >= 2) {
            const double n = std::nearbyint(LerNumero(resultado, parametros, 1));   // halves to the even neighbour
            if (!(std::fabs(n) <= double(std::numeric_limits<int>::max())))
                throw EnErro(QStringLiteral("Quantidade de repetições inválida"));
            vezes = int(n);
        }
        const QString texto = LerTexto(resultado, parametros, 0);
        if (vezes > 0 && qint64(texto.size()) * vezes > TamanhoMaximoRept)
            throw EnErro(QStringLiteral("O texto repetido ficaria longo demais"));
        resultado.AddValue(vezes > 0 ? texto.repeated(vezes) : QString());
    });
}

struct TnRegistroFuncao {
    const char* Nome;
    TnAvaliadorFuncao Avaliador;
    TnInfoParametros Info;
    quint16 Token;
};

const TnRegistroFuncao Funcoes[] = {
    {sQopEmp, FuncaoEmpresa, DoisParametros, 2054},
    {sQopPag, FuncaoPagina, NenhumParametro, 2059},
    {sFormatarDataHora, FormatarDataHora, DoisParametros, 2060},
    {sFmtNum, FormatarNumero, DoisParametros, 2075},
    {sRept, RepetirTexto, DoisParametros, 2061},
};

// Only the first initialisation registers, only the last finalisation takes
// the functions back: their evaluators live in this library.
int nContadorFuncoes = 0;

struct TnRegistroFuncoes {
    TnRegistroFuncoes() {
        if (nContadorFuncoes++ > 0) return;
        for (const TnRegistroFuncao& f : Funcoes)
            nRepositorioFuncoesPlanilha().Add(QString::fromLatin1(f.Nome), f.Avaliador, f.Info, ntrValor, f.Token, nfpComum);
    }
    ~TnRegistroFuncoes() {
        if (--nContadorFuncoes > 0) return;
        for (const TnRegistroFuncao& f : Funcoes) nRepositorioFuncoesPlanilha().Remove(QString::fromLatin1(f.Nome), f.Avaliador);
    }
};

const TnRegistroFuncoes nRegistroFuncoes;

}  // namespace
