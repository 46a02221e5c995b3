/*
 * Keeps the office purchase notes and links them to the finance side. Before the form is built,
 * VerificarConversaoFinanceiro stops it unless the old finance data is converted; afterwards the
 * items grid is attached by the note's key. FNovaNota carries one fact from insert to post: raised
 * by an insert and lowered by a cancel, it makes the post of a new note open the payables form
 * with a record filled from the note. Deleting a note removes its items through the same
 * connection.
 */
#include "nVyrDMNotaEntrEscrit_U.h"

#include "nConexao_U.h"
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nFuncoesPessoa_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "suite/nWuqFuncoes_U.h"

#include <QDateTime>

// The extra index is on the entry date, the column that VerificaSelecao filters by range.
N_DECLARAR_TABELA(NotaEntrEscrit, {
    "NOTAENTRESCRIT",
    {nColInteger("CODIGOPESSOA", true), nColInteger("NUMERONE", true), nColString("SERIENE", 3, true),
     nColDate("DATAEMISSAONE", true), nColDate("DATAENTRADANE", true), nColDecimal("VALORNE", 2, true)},
    {"CODIGOPESSOA", "NUMERONE", "SERIENE"},
    {{"NOTAENTRESCRIT_ENTRADA", {"DATAENTRADANE"}}},
})

namespace {
// The payables class is reached by name at run time, so this unit needs no header of it and must
// cope with getting no usable object.
const char* const ClasseContaPagar = "TnWuqDMWUQContaPagarCab";
}  // namespace

TnDefinicaoForm TnVyrDMNotaEntrEscrit::Definicao() {
    using T = TnVyrDMNotaEntrEscrit;
    return {
        {.Ordem = "CodigoPessoa, NumeroNE, SerieNE",
         .VerificaSelecao = "DataEntradaNe_MAIORIGUAL;DataEntradaNe_MENORIGUAL",
         .Menus = {{.Caption = "Notas Entrada Escritório", .Category = "02 Movimentos\\20 Almoxarifado", .Index = 1,
                    .ShortCutStr = "Shift+Ctrl+E", .ImageIndex = 178}}},
        {.CommandText = "select t_t.CODIGOPESSOA, t_t.NUMERONE, t_t.SERIENE, t_t.DATAEMISSAONE, t_t.DATAENTRADANE, "
                        "t_t.VALORNE from NOTAENTRESCRIT t_t order by t_t.CODIGOPESSOA, t_t.NUMERONE, t_t.SERIENE",
         .Caption = "Notas Entrada Escritório",
         .CadCons = "nVyrDCNotaEntrEscrit",
         .Relatorios = {"nVyrRRNotaEntrEscrit"}},
        {
            // Typed as a code or as the start of the supplier's name.
            nCampoInteger("CODIGOPESSOA").Req().Dic("CODIGOPESSOA").Label("Fornecedor").Hint("Código do Fornecedor")
                .Max(18).AoDigitar(&T::nClientDataSetCODIGOPESSOASetText),
            nCampoInteger("NUMERONE").Req().Label("Número").Hint("Informe o número da nota").Max(9),
            nCampoString("SERIENE", 3).Req().Label("Série").Caixa(ecUpperCase).Hint("Informe a série da nota"),
            nCampoDate("DATAEMISSAONE").Req().Label("Data Emissão").Controle(ntcActData)
                .Hint("Informe a data de emissão da nota"),
            nCampoDate("DATAENTRADANE").Req().Label("Data Entrada").Controle(ntcActData)
                .Hint("Informe a data de entrada da nota"),
            nCampoBCD("VALORNE", 2).Req().Default("0").Label("Valor").Display("#,##0.00").Digitos(14, 2).Max(17)
                .Hint("Informe o valor da nota"),
        },
    };
}

void TnVyrDMNotaEntrEscrit::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    MensagemExclusao = nMensagem("nVyrSExclusaoNotaEntrEscrit");
    FNovaNota = false;
    // The items go with their note, in its transaction.
    nClientDataSet->AoGravarLinha = [this](TnClientDataSet&, TnUpdateKind tipo) {
        // Inserts and changes of the note leave the items alone.
        if (tipo == ukDelete) ExcluirItens();
    };
}

TnDMConexao& TnVyrDMNotaEntrEscrit::Conexao() const {
    return nClientDataSet->Conexao ? *nClientDataSet->Conexao : *nDMConexao;
}

// The connection is passed on so that a supplier typed by name is sought in the database this
// dataset works on.
void TnVyrDMNotaEntrEscrit::nClientDataSetCODIGOPESSOASetText(TnField& campo, const QString& texto) {
    CODIGOPESSOASetText(campo, texto, &Conexao());
}

void TnVyrDMNotaEntrEscrit::DepoisConfigurar(TnFormulario& form) {
    // These three columns are the note's whole key and the leading part of the item's key, which
    // CODIGOMATLESCRIT completes.
    CriarDetalhe(QStringLiteral("TnVyrDMItemNEEscrit"), QStringLiteral("CodigoPessoa;NumeroNE;SerieNE"), &form);
}

void TnVyrDMNotaEntrEscrit::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnField& emissao = Campo("DATAEMISSAONE");
    const TnField& entrada = Campo("DATAENTRADANE");
    // Equal dates pass, and an empty date skips the comparison. A note issued on 2024-05-10 and
    // entered on 2024-05-09 is refused, with the error tied to the entry date's field.
    if (!emissao.IsNull() && !entrada.IsNull() && emissao.AsDate() > entrada.AsDate())
        throw EnField(QStringLiteral("DATAENTRADANE"), nMensagem("nVyrSDataEntradaMenorDataEmissao"));
}

void TnVyrDMNotaEntrEscrit::ExcluirItens() {
    // The condition leaves the material out, so it covers every item of the note. It is plain SQL
    // and does not go through the item register's own events.
    ExecutarSQL(QStringLiteral("delete from ITEMNEESCRIT where CODIGOPESSOA = :p and NUMERONE = :n and SERIENE = :s"),
                {Campo("CODIGOPESSOA").Value(), Campo("NUMERONE").Value(), Campo("SERIENE").Value()}, false, false, -1,
                {}, &Conexao());
}

// ---------------------------------------------------------------- finance conversion
bool TnVyrDMNotaEntrEscrit::ConversaoPendente() const {
    TnDMConexao& c = Conexao();
    // Pending means no row in WUQCAIXA while the old tables exist and CONTAPAGAR has rows. The
    // order matters: the existence tests come before the count, which would otherwise query a
    // table that may not be there.
    return nDMSQLDataSet.PegarQtdRegistro(QStringLiteral("WUQCAIXA"), QStringLiteral("CODIGOCAIXA"), {}, &c) == 0 &&
           nTabelaCampoExiste(c, QStringLiteral("Caixa")) && nTabelaCampoExiste(c, QStringLiteral("CONTAPAGAR")) &&
           nDMSQLDataSet.PegarQtdRegistro(QStringLiteral("CONTAPAGAR"), QStringLiteral("CODIGOESCRIT"), {}, &c) > 0;
}

bool TnVyrDMNotaEntrEscrit::ConversaoConcluida() const {
    TnDMConexao& c = Conexao();
    // Rows in WUQCAIXA settle it at once. Failing that, ContaPagarAntigo must exist and be empty;
    // if it does not exist, the answer is false.
    if (nDMSQLDataSet.PegarQtdRegistro(QStringLiteral("WUQCAIXA"), QStringLiteral("CODIGOCAIXA"), {}, &c) > 0)
        return true;
    return nTabelaCampoExiste(c, QStringLiteral("ContaPagarAntigo")) &&
           nDMSQLDataSet.PegarQtdRegistro(QStringLiteral("ContaPagarAntigo"), QStringLiteral("CODIGOESCRIT"), {}, &c) == 0;
}

// Before the screen is built: payables need the finance data in their structure.
void TnVyrDMNotaEntrEscrit::VerificarConversaoFinanceiro() const {
    if (!ConversaoPendente()) return;
    // A dialog result other than 0 aborts, and so does a missing FMostrarFormModal, since the
    // conversion form could not be shown.
    if (nMessageDlg(nMensagem("nVyrSConversaoFinanceiro"), mtConfirmation) != 0 || !FMostrarFormModal)
        throw EnErro(nMensagem("nVyrSConversaoAbortada"));
    FMostrarFormModal(QStringLiteral("TnZubDPConverterFinanceiro"));
    // The return of the modal form does not tell whether the conversion ran to its end, so the
    // data is asked again.
    if (!ConversaoConcluida()) throw EnErro(nMensagem("nVyrSConversaoAbortada"));
}

// ---------------------------------------------------------------- the payable
// The note is stored by now, whatever becomes of its payable.
void TnVyrDMNotaEntrEscrit::nClientDataSetAfterPost(TnClientDataSet&) {
    if (!FNovaNota || Importando()) return;
    // Lowered before the payable is opened: if that throws, a later edit of the same note does not
    // open a payable again.
    FNovaNota = false;
    AbrirProcessoMultiplasContasPagar();
}

// The payables register is this register's for the time its form is shown.
void TnVyrDMNotaEntrEscrit::AbrirProcessoMultiplasContasPagar() {
    if (!FMostrarCadastroModal) return;
    // dm owns the register and contas merely points into it. The lambda below captures that bare
    // pointer, so it must not be kept or run after this method returns.
    std::unique_ptr<TnDM> dm = nCriarDMDoUsuario(QString::fromLatin1(ClasseContaPagar));
    auto* contas = dynamic_cast<TnDMDataSet*>(dm.get());
    if (!contas) return;
    const TnClientDataSet& nota = *nClientDataSet;
    // Resolved before the form is shown, so a supplier that is not found raises its error without
    // a payables form on the screen.
    const int pessoaFin = BuscaCodigoPessoaFin(nota.FieldByName("CODIGOPESSOA").AsInteger());
    // Copied out in the order of campos below, paired by position: the issue date goes to
    // DATALANCAMENTOPAGCAB and the entry date to DATAENTRADAPAGCAB. A value added here needs its
    // field name at the same place there.
    const QVariantList valores{nota.FieldByName("NUMERONE").AsString(), nota.FieldByName("SERIENE").AsString(),
                               nota.FieldByName("DATAEMISSAONE").Value(), nota.FieldByName("DATAENTRADANE").Value(),
                               nota.FieldByName("VALORNE").Value(), pessoaFin};
    FMostrarCadastroModal(*contas, [contas, valores] {
        TnClientDataSet& ds = *contas->nClientDataSet;
        if (!ds.Active()) contas->Abrir();
        // The new record is filled but not posted here; it is left in the form for the user to
        // complete or drop.
        ds.Append();
        const char* campos[] = {"NUMERONF", "SERIENF", "DATALANCAMENTOPAGCAB", "DATAENTRADAPAGCAB", "VALORPAGCAB",
                                "CODIGOPESSOAFIN"};
        for (int i = 0; i < valores.size(); ++i) ds.FieldByName(QString::fromLatin1(campos[i])).SetValue(valores[i]);
    });
}

// A supplier missing from the persons is refused: no payable for nobody.
int TnVyrDMNotaEntrEscrit::BuscaCodigoPessoaFin(int codigoPessoa) const {
    // Three columns are asked for in one call, so the result is read as a list in the order they
    // are named.
    const QVariant linha = nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("PESSOA"), QStringLiteral("TIPOINSCR, INSCRFEDERAL, NOMEPESSOA"),
        QStringLiteral("CODIGOPESSOA = ") + ValorParaSQL(codigoPessoa, ftInteger), &Conexao());
    if (linha.isNull()) throw EnErro(nMensagem("nFwSPessoaNaoCadastrada").arg(codigoPessoa));
    const QVariantList v = linha.toList();
    TPessoaFinanceiro p;
    p.InscrFederal = v.value(1).toString();
    // A person without a registration type is passed on as type 0.
    p.TipoInscr = v.value(0).isNull() ? 0 : v.value(0).toInt();
    p.Nome = p.NomeFantasia = v.value(2).toString();
    p.Fornecedor = nValorSimNao(TDicSimNao::Sim);
    p.DataHoraLcto = QDateTime::currentDateTime();
    p.CodigoPessoa = codigoPessoa;
    return BuscarouInserirPessoaFin(p, &Conexao());
}

N_REGISTRAR_CLASSE(TnVyrDMNotaEntrEscrit)
