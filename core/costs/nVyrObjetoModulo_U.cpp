/*
 * Builds the table schema and the register definition for a mapping of screen objects, with table,
 * mapped column and caption passed in. Both functions must be given the same table and column,
 * since the register selects what the schema declares.
 */
#include "nVyrObjetoModulo_U.h"

// Module and object code form the key together, so the same object code can occur under several
// modules.
TnTabela nVyrTabelaObjeto(const QString& tabela, const QString& coluna) {
    return {tabela,
            {nColSmallInt(QStringLiteral("CODIGOMODULO"), true), nColLargeInt(QStringLiteral("CODIGOOBJETO"), true),
             nColSmallInt(coluna)},
            {QStringLiteral("CODIGOMODULO"), QStringLiteral("CODIGOOBJETO")}};
}

// Edited in the recording's configuration: no menu item, no category, no right.
TnDefinicaoForm nVyrDefinicaoObjeto(const QString& tabela, const QString& coluna, const QString& caption) {
    // The names become part of the statement's text: coluna replaces %1 and tabela %2.
    return {
        {.Ordem = "CODIGOMODULO;CODIGOOBJETO", .Menus = {{.Caption = caption, .CriarMenu = false, .ControlaDireito = false}}},
        {.CommandText = QStringLiteral("select t_t.CODIGOOBJETO, t_t.CODIGOMODULO, t_t.%1 from %2 t_t "
                                       "order by t_t.CODIGOMODULO, t_t.CODIGOOBJETO")
                            .arg(coluna, tabela),
         .Caption = caption},
        {
            nCampoLargeInt(QStringLiteral("CODIGOOBJETO")).Req().Label(QStringLiteral("Objeto")),
            // The module's ordinal, not the suite module code of the dictionary's list.
            nCampoSmallInt(QStringLiteral("CODIGOMODULO")).Req().Dic(QStringLiteral("CODIGOMODULO"))
                .DicFixo({QStringLiteral("TipoControle"), QStringLiteral("NomesValores")}).Max(4),
            nCampoSmallInt(coluna).Dic(coluna).Max(4),
        },
    };
}
