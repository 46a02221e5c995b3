/*
 * Routes questions and notices to the service installed last, held in one global pointer that is
 * not owned here and must stay valid while set. nMessageDlg and nShowMessage forward to it; the
 * scripted service answers from its list in order and raises EnErro when the list is empty or
 * nothing fits.
 */
#include "nDialogo_U.h"

#include "nExcecao_U.h"

namespace {

TnServicoDialogo* Servico = nullptr;

// The command line's way to give each answer: Responda com --answer "Sim" ou --answer "Não".
QString ComoResponder(const QStringList& botoes) {
    QStringList opcoes;
    for (const QString& b : botoes) opcoes << QStringLiteral("--answer \"%1\"").arg(QString(b).remove(QLatin1Char('&')));
    if (opcoes.isEmpty()) opcoes << QStringLiteral("--answer OK");
    // The last option is taken out so that " ou " can join it: A, B and C read as "A, B ou C", and
    // a lone option stands by itself.
    const QString ultima = opcoes.takeLast();
    return QStringLiteral("Responda com %1.").arg(opcoes.isEmpty() ? ultima : opcoes.join(QStringLiteral(", ")) + QStringLiteral(" ou ") + ultima);
}

}  // namespace

int TnDialogoRoteiro::MessageDlg(const QString& texto, TnTipoDialogo, const QStringList& botoes, int, int,
                                 const QString& titulo) {
    // Recorded before any refusal, so the lists also hold the question that raised.
    FPerguntas << texto;
    FTitulos << titulo;
    if (FRespostas.isEmpty()) throw EnErro(QStringLiteral("Pergunta sem resposta: %1\n%2").arg(texto, ComoResponder(botoes)));
    const QString r = FRespostas.takeFirst().trimmed();
    // Captions are tried before indexes: with buttons 5 and 0, the answer 0 gives 1.
    for (qsizetype i = 0; i < botoes.size(); ++i)
        if (botoes[i].compare(r, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    bool ok = false;
    const int indice = r.toInt(&ok);
    if (ok && indice >= 0 && indice < botoes.size()) return indice;
    throw EnErro(QStringLiteral("Resposta \"%1\" não corresponde a nenhuma opção de: %2 (%3)")
                     .arg(r, texto, botoes.join(QStringLiteral(", "))));
}

void nDefinirServicoDialogo(TnServicoDialogo* servico) { Servico = servico; }
TnServicoDialogo* nServicoDialogo() { return Servico; }

int nMessageDlg(const QString& texto, TnTipoDialogo tipo, const QStringList& botoes, int padrao, int cancelar,
                const QString& titulo) {
    if (!Servico) throw EnErro(QStringLiteral("Pergunta sem resposta: %1").arg(texto));
    return Servico->MessageDlg(texto, tipo, botoes, padrao, cancelar, titulo);
}

void nShowMessage(const QString& texto) {
    if (Servico) Servico->ShowMessage(texto);
    else qInfo("%s", qPrintable(texto));
}
