// Questions and notices to the user behind one interface: the windows show a
// dialog, the command line and the tests answer from a script.
#pragma once

#include <QString>
#include <QStringList>

enum TnTipoDialogo { mtConfirmation, mtInformation, mtWarning, mtError };

class TnServicoDialogo {
public:
    virtual ~TnServicoDialogo() = default;
    // The index of the chosen button; an empty title is the program's name.
    virtual int MessageDlg(const QString& texto, TnTipoDialogo tipo, const QStringList& botoes, int padrao,
                           int cancelar, const QString& titulo = {}) = 0;
    virtual void ShowMessage(const QString& texto) = 0;
};

// Answers in order from a list: a button caption (any letter case) or its
// index. A question without an answer left is refused.
class TnDialogoRoteiro : public TnServicoDialogo {
public:
    explicit TnDialogoRoteiro(const QStringList& respostas = {}) : FRespostas(respostas) {}
    int MessageDlg(const QString& texto, TnTipoDialogo tipo, const QStringList& botoes, int padrao,
                   int cancelar, const QString& titulo = {}) override;
    void ShowMessage(const QString& texto) override { FAvisos << texto; }
    const QStringList& Perguntas() const { return FPerguntas; }
    const QStringList& Titulos() const { return FTitulos; }   // one per question
    const QStringList& Avisos() const { return FAvisos; }

private:
    QStringList FRespostas;
    QStringList FPerguntas;
    QStringList FTitulos;
    QStringList FAvisos;
};

// The service in use; without one, questions are refused and notices logged.
void nDefinirServicoDialogo(TnServicoDialogo* servico);
TnServicoDialogo* nServicoDialogo();

int nMessageDlg(const QString& texto, TnTipoDialogo tipo = mtConfirmation,
                const QStringList& botoes = {QStringLiteral("Sim"), QStringLiteral("Não")}, int padrao = 0,
                int cancelar = -1, const QString& titulo = {});
void nShowMessage(const QString& texto);
