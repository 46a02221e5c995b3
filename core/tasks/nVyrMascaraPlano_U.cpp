/*
 * Reads a plan's mask from a column of OPCAOSISTEMA and applies it to classification codes, whole
 * or key by key.
 */
#include "nVyrMascaraPlano_U.h"

#include "nCampo_U.h"
#include "nExcecao_U.h"
#include "nMascara_U.h"
#include "nMensagens_U.h"
#include "nSQLDataSet_U.h"

QString nVyrMascaraPlano(const QString& coluna, const QString& semMascara, TnDMConexao* conexao) {
    const QString mascara =
        nDMSQLDataSet.PegarValorCampo(QStringLiteral("OPCAOSISTEMA"), coluna, {}, conexao).toString().trimmed();
    if (mascara.isEmpty()) throw EnErro(nMensagem(semMascara));
    return mascara;
}

void nVyrDefinirClassificacao(TnField& campo, const QString& mascara, const QString& texto) {
    QString classif;
    try {
        classif = FormatarClassificacao(mascara, texto);
    } catch (const EnErro& e) {
        // Raised again with the field's name, keeping the message, so that the error can be tied
        // to the field.
        throw EnField(campo.FieldName, e.Mensagem());
    }
    campo.SetValue(classif.isEmpty() ? QVariant() : QVariant(classif));
}

QString nVyrClassifDoKeyUp(int tecla, const QString& texto, const QString& coluna, const QString& semMascara,
                           TnDMConexao* conexao) {
    // Tested before the mask is read, so other keys cost no query and cannot fail for a missing
    // mask.
    if (!TeclaClassificacao(tecla)) return texto;
    return ControlarDigitoClassificacao(tecla, texto, nVyrMascaraPlano(coluna, semMascara, conexao));
}
