#include "nExcecao_U.h"

#include "nMensagens_U.h"

EnErro::EnErro(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), FMensagem(mensagem) {}

EnBanco::EnBanco(const QString& mensagem, const QString& sql, const QString& codigo)
    : EnErro(mensagem), FSQL(sql), FCodigo(codigo) {}

EnBancoOcupado::EnBancoOcupado(const QString& mensagem, const QString& sql) : EnErro(mensagem), FSQL(sql) {}

EnField::EnField(const QString& campo, const QString& mensagem)
    : EnErro(mensagem), FCampo(campo) {}

EnParam::EnParam(const QString& item, const QString& mensagem)
    : EnErro(mensagem), FItem(item) {}

EnAbort::EnAbort() : EnErro(QStringLiteral("Operação abortada")) {}

EnAbort::EnAbort(const QString& mensagem) : EnErro(mensagem) {}

EnCancelado::EnCancelado() : EnAbort(nMensagem(QStringLiteral("nFwSOperacaoCancelada"))) {}

void Abort() { throw EnAbort(); }

bool ErroBanco(const std::exception& e) {
    return dynamic_cast<const EnBanco*>(&e) != nullptr || dynamic_cast<const EnBancoOcupado*>(&e) != nullptr;
}

bool ErroChaveDuplicada(const EnBanco& e) {
    const QString& codigo = e.Codigo();
    // 23505 unique_violation; SQLite's extended codes for primary key and unique.
    if (codigo == QLatin1String("23505") || codigo == QLatin1String("1555") || codigo == QLatin1String("2067"))
        return true;
    // SQLite's primary code 19 covers every constraint (not null, check, a
    // trigger's abort): only its text tells a duplicate key.
    if (!codigo.isEmpty() && codigo != QLatin1String("19")) return false;
    return e.Mensagem().contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive) ||
           (codigo.isEmpty() &&
            e.Mensagem().contains(QLatin1String("duplicate key value violates unique constraint"), Qt::CaseInsensitive));
}

bool ErroLinhaRecusada(const EnBanco& e) {
    if (ErroChaveDuplicada(e)) return true;
    const QString& codigo = e.Codigo();
    // PostgreSQL's SQLSTATE: class 23 integrity, 22 data, P0001 a raised exception.
    if (codigo.size() == 5)
        return codigo.startsWith(QLatin1String("23")) || codigo.startsWith(QLatin1String("22")) ||
               codigo == QLatin1String("P0001");
    // SQLite's codes, the primary one in the low byte: CONSTRAINT, MISMATCH, TOOBIG.
    bool numero = false;
    const int n = codigo.toInt(&numero);
    if (!numero) return false;
    const int primario = n & 0xff;
    return primario == 19 || primario == 20 || primario == 18;
}
