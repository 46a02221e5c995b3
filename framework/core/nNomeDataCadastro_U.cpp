/*
 * Composes the text telling who changed a row and when, and writes it to the form's status panel.
 * Either half may be missing, and the panel is written even when the text is empty, so the stamp
 * of a previous row does not linger.
 */
#include "nNomeDataCadastro_U.h"

#include "nFormulario_U.h"
#include "nSQLDataSet_U.h"

#include <QDateTime>

bool FExibirNomeDataCadastro = true;

namespace {

QString NomeUsuario(const QVariant& usuario, TnDMConexao* conexao) {
    const QVariant nome = nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("USUARIO"), QStringLiteral("NOMEUSUARIO"),
        QStringLiteral("CODIGOUSUARIO = ") + ValorParaSQL(usuario, ftInteger), conexao);
    return nome.isNull() || nome.toString().trimmed().isEmpty() ? usuario.toString() : nome.toString().trimmed();
}

QString TextoData(const QVariant& data) {
    // A plain date is handled first, because converting it to a date and time would show a
    // midnight nobody recorded.
    if (data.typeId() == QMetaType::QDate) return data.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QDateTime d = data.toDateTime();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString();
}

}  // namespace

QString FormatarNomeDataCadastro(const QVariant& usuario, const QVariant& data, TnFormulario& form,
                                 TnDMConexao* conexao) {
    QString texto;
    const bool comUsuario = !usuario.isNull() && !usuario.toString().trimmed().isEmpty();
    const QString quando = data.isNull() ? QString() : TextoData(data);
    if (comUsuario) texto = QStringLiteral("Alterado por %1").arg(NomeUsuario(usuario, conexao));
    // The joining words depend on whether a user came first: "Alterado por ANA em ..." with one,
    // "Alterado em ..." without.
    if (!quando.isEmpty()) texto += (texto.isEmpty() ? QStringLiteral("Alterado em ") : QStringLiteral(" em ")) + quando;
    form.SetTextoPainelStatus(1, texto);
    return texto;
}
