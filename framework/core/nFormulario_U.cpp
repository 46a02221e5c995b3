/*
 * Holds the hooks through which modal windows are shown, along with the default tool button and
 * the naming rules that forms share.
 */
#include "nFormulario_U.h"

TnGancho<bool(TnDMDataSet&, const std::function<void()>&)> FMostrarCadastroModal;
TnGancho<void(TnDMDataSet&)> FMostrarDataSetModal;
TnGancho<bool(TnDMDataSet&)> FEscolherNaConsulta;
TnGancho<void(const QString&)> FMostrarFormModal;

QString TnFormulario::NomeAcaoBotao(const QString& nome) {
    QString n = nome;
    n.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStringLiteral("act") + n;
}

QString TnFormulario::CaptionEncaixe(const QString& caption) {
    const qsizetype doisPontos = caption.indexOf(QLatin1Char(':'));
    // Only the first colon cuts: "Processo: Carga: A" gives "Carga: A".
    return (doisPontos < 0 ? caption : caption.mid(doisPontos + 1)).trimmed();
}

TnAction& TnFormulario::CriarToolButton(const QString& nome, const QString& hint, int imagem,
                                        const TnExecuteHandler& clique, const QString& atalho) {
    TnAction& a = Acoes().Adicionar();
    // The name is derived from the caption, "Novo Item" becoming "actNovo_Item", so code that
    // looks the action up depends on the caption's text.
    a.Name = NomeAcaoBotao(nome);
    a.Caption = nome;
    a.Hint = hint;
    a.ImageIndex = imagem;
    a.ShortCut = atalho;
    a.OnExecute = clique;
    a.CriarMenu = false;
    a.ControlaDireito = false;
    return a;
}
