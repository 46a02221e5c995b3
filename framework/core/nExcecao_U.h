// Exceptions of the framework: every failure carries what failed.
#pragma once

#include <QString>
#include <stdexcept>

// A plain failure with a message for the user.
class EnErro : public std::runtime_error {
public:
    explicit EnErro(const QString& mensagem);
    const QString& Mensagem() const { return FMensagem; }

private:
    QString FMensagem;
};

// A database statement failed. The statement text is kept for the log,
// never shown with values: values travel as bound parameters.
class EnBanco : public EnErro {
public:
    EnBanco(const QString& mensagem, const QString& sql, const QString& codigo = {});
    const QString& SQL() const { return FSQL; }
    const QString& Codigo() const { return FCodigo; }

private:
    QString FSQL;
    QString FCodigo;
};

// The database stayed locked by another connection past the busy wait: the
// statement was not refused but never ran, so this is no EnBanco and code
// that tells refused rows apart lets it through as the failure it is.
class EnBancoOcupado : public EnErro {
public:
    EnBancoOcupado(const QString& mensagem, const QString& sql);
    const QString& SQL() const { return FSQL; }

private:
    QString FSQL;
};

// A field's value was refused: the post is cancelled and the focus goes to the field.
class EnField : public EnErro {
public:
    EnField(const QString& campo, const QString& mensagem);
    const QString& Campo() const { return FCampo; }

private:
    QString FCampo;
};

// A process parameter was refused.
class EnParam : public EnErro {
public:
    EnParam(const QString& item, const QString& mensagem);
    const QString& Item() const { return FItem; }

private:
    QString FItem;
};

// Ends a run silently (the user said "Não").
class EnAbort : public EnErro {
public:
    EnAbort();

protected:
    explicit EnAbort(const QString& mensagem);
};

// Ends a run the user cancelled (TnProgresso::Cancelar): quiet like an
// abort; the process's message list says it was cancelled.
class EnCancelado : public EnAbort {
public:
    EnCancelado();
};

[[noreturn]] void Abort();

// True when the exception is a database error (a refusal or a lock).
bool ErroBanco(const std::exception& e);

// Whether the database refused the statement because a row with the same
// primary or unique key is already there (SQLite's UNIQUE constraint,
// PostgreSQL's SQLSTATE 23505); false for every other refusal.
bool ErroChaveDuplicada(const EnBanco& e);

// Whether the database refused the row for its values (a key, a not-null, a
// check, a foreign key, a trigger's refusal) rather than failing itself (a
// lost connection, a lock, a full disk): a run may go on after the first,
// never after the second.
bool ErroLinhaRecusada(const EnBanco& e);
