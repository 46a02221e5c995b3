#include "nExcecao_U.h"

EnErro::EnErro(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), FMensagem(mensagem) {}

EnBanco::EnBanco(const QString& mensagem, const QString& sql, const QString& codigo)
    : EnErro(mensagem), FSQL(sql), FCodigo(codigo) {}

EnField::EnField(const QString& campo, const QString& mensagem)
    : EnErro(mensagem), FCampo(campo) {}

EnParam::EnParam(const QString& item, const QString& mensagem)
    : EnErro(mensagem), FItem(item) {}

EnAbort::EnAbort() : EnErro(QStringLiteral("Operação abortada")) {}

void Abort() { throw EnAbort(); }

bool ErroBanco(const std::exception& e) { return dynamic_cast<const EnBanco*>(&e) != nullptr; }
