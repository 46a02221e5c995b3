#include "nPowerParam_U.h"

#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nIntervalo_U.h"

namespace {

QDate TextoParaData(const QString& t) {
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, Qt::ISODate);
    return d;
}

// The stored value of a value-list text ("Mensal" -> "4"), or the text itself.
QString ValorDaLista(const QStringList& nomesValores, const QString& texto) {
    for (const QString& linha : nomesValores) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0) continue;
        if (linha.left(igual).compare(texto, Qt::CaseInsensitive) == 0) return linha.mid(igual + 1);
    }
    return texto;
}

bool ValorNaLista(const QStringList& nomesValores, const QString& valor) {
    for (const QString& linha : nomesValores)
        if (linha.mid(linha.indexOf(QLatin1Char('=')) + 1) == valor) return true;
    return false;
}

}  // namespace

int TnItemPowerParam::GetAsInteger() const { return static_cast<int>(GetAsLargeInt()); }

qint64 TnItemPowerParam::GetAsLargeInt() const {
    if (Vazio()) return 0;
    bool ok = false;
    const qint64 n = FValor.trimmed().toLongLong(&ok);
    if (!ok) throw EnParam(Nome, QStringLiteral("O valor de \"%1\" não é um número: %2").arg(Caption, FValor));
    return n;
}

QDate TnItemPowerParam::GetAsDate() const {
    if (Vazio()) return {};
    const QDate d = TextoParaData(FValor.trimmed());
    if (!d.isValid()) throw EnParam(Nome, QStringLiteral("O valor de \"%1\" não é uma data: %2").arg(Caption, FValor));
    return d;
}

TnDecimal TnItemPowerParam::GetAsDecimal() const {
    if (Vazio()) return TnDecimal();
    bool ok = false;
    const TnDecimal d = TnDecimal::DeTexto(FValor.trimmed(), &ok);
    if (!ok) throw EnParam(Nome, QStringLiteral("O valor de \"%1\" não é um número: %2").arg(Caption, FValor));
    return d;
}

TnItemPowerParam& TnpqPowerParam::Adicionar(const QString& nome, const QString& caption, TnTipoControle ctrl,
                                            TnTipoDado tipo, bool obrigatorio) {
    if (Find(nome)) throw EnErro(QStringLiteral("Parâmetro duplicado: %1").arg(nome));
    auto item = std::make_unique<TnItemPowerParam>();
    item->Nome = nome;
    item->Caption = caption;
    item->CtrlType = ctrl;
    item->Tipo = tipo;
    item->Obrigatorio = obrigatorio;
    FItens.push_back(std::move(item));
    return *FItens.back();
}

TnItemPowerParam* TnpqPowerParam::Find(const QString& nome) const {
    for (const auto& i : FItens)
        if (i->Nome.compare(nome, Qt::CaseInsensitive) == 0) return i.get();
    return nullptr;
}

TnItemPowerParam& TnpqPowerParam::Param(const QString& nome) const {
    TnItemPowerParam* i = Find(nome);
    if (!i) throw EnErro(QStringLiteral("Parâmetro desconhecido: %1").arg(nome));
    return *i;
}

void TnpqPowerParam::SetValues(const QString& nome, const QString& texto) {
    TnItemPowerParam& item = Param(nome);
    item.FValor = Normalizar(item, texto);
    if (OnParamChange) OnParamChange(item);
}

QString TnpqPowerParam::Normalizar(const TnItemPowerParam& item, const QString& texto) const {
    QString valor = texto.trimmed();
    if (!valor.isEmpty()) {
        if (!item.NomesValores.isEmpty()) {
            // A check list takes several values joined by ";".
            QStringList partes = item.CtrlType == ntcCheckListBox ? valor.split(QLatin1Char(';'), Qt::SkipEmptyParts)
                                                                  : QStringList{valor};
            for (QString& p : partes) {
                p = ValorDaLista(item.NomesValores, p.trimmed());
                if (!ValorNaLista(item.NomesValores, p))
                    throw EnParam(item.Nome, QStringLiteral("Valor não permitido para \"%1\": %2").arg(item.Caption, p));
            }
            valor = partes.join(QLatin1Char(';'));
        } else if (item.MultiSelecao) {
            ParseIntervalo(valor, TipoInteiro(item.Tipo) ? ntiNumerico : ntiTexto);   // refuses a malformed list
        } else if (item.Tipo == ftDate) {
            const QDate d = TextoParaData(valor);
            if (!d.isValid())
                throw EnParam(item.Nome, QStringLiteral("O valor de \"%1\" não é uma data: %2").arg(item.Caption, valor));
            valor = d.toString(QStringLiteral("dd/MM/yyyy"));
        } else if (TipoInteiro(item.Tipo)) {
            bool ok = false;
            valor.toLongLong(&ok);
            if (!ok)
                throw EnParam(item.Nome, QStringLiteral("O valor de \"%1\" não é um número: %2").arg(item.Caption, valor));
        }
    }
    return valor;
}
