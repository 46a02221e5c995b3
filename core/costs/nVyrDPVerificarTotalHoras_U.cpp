/*
 * Sums a user's TEMPOUSO rows and lays them out in the grid's own dataset, with subtotals and day
 * totals as extra rows. Executar rebuilds the fields, runs a sorted query, lets Percorrer write
 * the rows and add up FTotal and FDias, and then Resumir turns those two and the daily target into
 * the summary. Sums are kept in seconds and become text only when a row or summary is written. A
 * hidden field holds the kind of each row and drives its style. A double click opens the usage
 * register, kept between clicks, on the same user and period.
 */
#include "costs/nVyrDPVerificarTotalHoras_U.h"

#include "costs/nVyrTempoUsoCampos_U.h"
#include "nClientDataSet_U.h"
#include "nDMDataSet_U.h"
#include "nDMSelecao_U.h"
#include "nDataUtil_U.h"
#include "nFormulario_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrParamTarefa_U.h"

namespace {

QString Horas(qint64 segundos) {
    return ConverteSegundoEmHoraStr(segundos, false, QString::fromLatin1(TnVyrDPVerificarTotalHoras::Mascara));
}

}  // namespace

TnVyrDPVerificarTotalHoras::TnVyrDPVerificarTotalHoras(QObject* owner) : TnDMPowerParamGrid(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Verificar Total Horas");
    nVyrParamData(p, "pDataInicial", "Data Inicial", "Informe a Data Inicial");
    nVyrParamData(p, "pDataFim", "Data Final", "Informe a Data Fim");
    TnItemPowerParam& usuario = p.Adicionar("pCodigoUsuario", "Código Usuário", ntcLink, ftSmallint, true);
    usuario.Dicionario = QStringLiteral("CODIGOUSUARIO");
    usuario.LinkLookupDataSetNome = QStringLiteral("nKyvDCUsuario");
    usuario.LinkKeyFields = QStringLiteral("CodigoUsuario");
    // The names are shown and the numbers after the equals sign are the values; Executar tests for
    // "2" and takes anything else as company.
    TnItemPowerParam& grupo = p.Adicionar("pGrupo", "Agrupar por", ntcComboBox, ftString, true);
    grupo.NomesValores = {"Empresa=1", "Atividade=2"};
    grupo.SetValorPadrao(QStringLiteral("1"));
    grupo.Hint = QStringLiteral("Informe se deseja agrupar por campo empresa e/ou atividade");
    // Defines the columns at once, so the grid has them before the first run.
    Configurarfield();
    DicaGrade = QStringLiteral("Duplo Clique para abrir o cadastro de tempo de uso");
    EstiloLinha = &TnVyrDPVerificarTotalHoras::nDBGridColor;
    AoDuploClique = [this] { nDBGridDblClick(); };
    FAbrirCadastro.Name = QStringLiteral("miAbrirCadastroTempoUso");
    FAbrirCadastro.Caption = QStringLiteral("Abrir cadastro de tempo de uso");
    FAbrirCadastro.ShortCut = QStringLiteral("Ctrl+Return");
    // The menu item and its shortcut do the same as the double click.
    FAbrirCadastro.OnExecute = [this](TnAction&) { nDBGridDblClick(); };
    MenuGrade = {&FAbrirCadastro};
    // Resumir fills these by position, so their order must match the order of its texts.
    for (const char* c : {"Total Segundos Trabalhados", "Total Horas Trabalhadas", "Meta Diária",
                          "Saldo de Horas Trabalhadas"})
        Resumo << TnValorResumo{QString::fromUtf8(c)};
}

TnVyrDPVerificarTotalHoras::~TnVyrDPVerificarTotalHoras() = default;

// Reads the kind of row from the hidden field Grupo as Linha wrote it: 1 a usage row, 2 a group
// subtotal, 3 a day total. It looks at row recNo, not at the dataset's current record.
void TnVyrDPVerificarTotalHoras::nDBGridColor(const TnClientDataSet& ds, int recNo, TnEstiloLinha& estilo) {
    const int grupo = ds.ValorLinha(recNo, ds.FieldByName(QStringLiteral("Grupo")).Index()).toInt();
    if (grupo == 2) estilo.Cor = QStringLiteral("#dadada");
    if (grupo == 3) estilo.Cor = QStringLiteral("#dddada");
    estilo.Negrito = grupo == 2 || grupo == 3;
}

// The module's period takes the check's for as long as the register is
// shown (it fetches that period's rows), and the register keeps only the
// check's user.
void TnVyrDPVerificarTotalHoras::nDBGridDblClick() {
    // Without a handler to show the register there is nothing to open.
    if (!FMostrarDataSetModal) return;
    // Created at the first double click and kept, so later ones use the same register.
    if (!FCadastro) FCadastro = CriarDM(QStringLiteral("TnVyrDMTempoUso"), nullptr, QStringLiteral("VERIFICARHORAS"));
    auto* cadastro = dynamic_cast<TnDMDataSet*>(FCadastro.get());
    if (!cadastro) return;
    TnDMSelecao* selecao = nSelecaoAtiva();
    const QString inicio = QStringLiteral("DataUso_MAIORIGUAL"), fim = QStringLiteral("DataUso_MENORIGUAL");
    // Read before the period is replaced, so that both the normal and the failing path can put it
    // back.
    const QVariant antes[2] = {selecao ? selecao->PegarValor(inicio) : QVariant(),
                               selecao ? selecao->PegarValor(fim) : QVariant()};
    if (selecao) {
        selecao->SetarValor(inicio, GetAsDate("pDataInicial"));
        selecao->SetarValor(fim, GetAsDate("pDataFim"));
    }
    // Whatever is thrown, the module's own period must be back before the exception goes on;
    // otherwise other screens would stay on the check's dates.
    try {
        AbrirCadastro(*cadastro);
    } catch (...) {
        if (selecao) {
            selecao->SetarValor(inicio, antes[0]);
            selecao->SetarValor(fim, antes[1]);
        }
        throw;
    }
    if (selecao) {
        selecao->SetarValor(inicio, antes[0]);
        selecao->SetarValor(fim, antes[1]);
    }
}

void TnVyrDPVerificarTotalHoras::AbrirCadastro(TnDMDataSet& cadastro) {
    TnClientDataSet& ds = *cadastro.nClientDataSet;
    const int usuario = GetAsInteger("pCodigoUsuario");
    const QDate de = GetAsDate("pDataInicial"), ate = GetAsDate("pDataFim");
    // The filter stays on the register after this method returns, so it captures copies of the
    // user and dates, not references. The next double click replaces it with one for the
    // parameters then in force. Both end dates are included.
    ds.OnFilterRecord = [usuario, de, ate](TnClientDataSet& d, bool& aceito) {
        const QDate dia = d.FieldByName(QStringLiteral("DATAUSO")).AsDate();
        aceito = d.FieldByName(QStringLiteral("CODIGOUSUARIO")).AsInteger() == usuario && dia >= de && dia <= ate;
    };
    ds.SetFiltered(true);
    // The filter is already on when rows are fetched. A register left open by an earlier double
    // click is refreshed, since its rows may belong to another period.
    if (ds.Active()) cadastro.AtualizarDados();
    else cadastro.Abrir();
    // Shown as a grid while the modal window is up, then set back to the scroll box form.
    cadastro.SetTipoForm(ntfCadGrid);
    FMostrarDataSetModal(cadastro);
    cadastro.SetTipoForm(ntfCadScrollBox);
}

TnDefinicaoForm TnVyrDPVerificarTotalHoras::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Verificar Total Horas", .Category = "02 Movimentos\\25 Custos e Produtividade",
                        .Index = 42}};
    d.DataSet.Caption = QStringLiteral("Verificar Total Horas");
    return d;
}

// Runs in the constructor and again on each run, so the old fields are cleared first, or they
// would be added twice. The order of the fields is the order in which Linha passes its values;
// change both together.
void TnVyrDPVerificarTotalHoras::Configurarfield() {
    TnClientDataSet& r = *nClientDataSet;
    if (r.Active()) r.Close();
    r.LimparCampos();
    r.AdicionarCampo("GrupoData", ftInteger).Visible = false;
    r.AdicionarCampo("Grupo", ftInteger).Visible = false;
    r.AdicionarCampo("DATAUSO", ftDate).DisplayLabel = QStringLiteral("Data Uso");
    r.AdicionarCampo("CODIGOEMPRESA", ftInteger).DisplayLabel = QStringLiteral("Empresa");
    r.AdicionarCampo("CODIGOATIVIDADE", ftInteger).DisplayLabel = QStringLiteral("Atividade");
    // Holds text already formatted as hours, so totals have to come from the seconds and not from
    // this column.
    r.AdicionarCampo("TEMPOUSO", ftString, 20).DisplayLabel = QStringLiteral("Tempo Uso");
    TnField& origem = r.AdicionarCampo("ORIGEMDADO", ftInteger);
    origem.DisplayLabel = QStringLiteral("Origem");
    origem.Definicao.NomesValores = nVyrOrigensTempoUso();
}

// The user's own target, else the office's; null when neither is set.
QVariant TnVyrDPVerificarTotalHoras::MetaDiaria(int usuario) const {
    // The target is in minutes, as Resumir multiplies it by 60. A stored zero is not null: it
    // counts as the user's own target and the office's is not read.
    const QVariant meta = nDMSQLDataSet.PegarValorCampo(QStringLiteral("USUARIO"), QStringLiteral("HORADIARIA"),
                                                        QStringLiteral("CODIGOUSUARIO = ") + ValorParaSQL(usuario, ftSmallint));
    if (!meta.isNull()) return meta;
    return nDMSQLDataSet.PegarValorCampo(QStringLiteral("OPCAOSISTEMA"), QStringLiteral("HORADIARIA"), {});
}

void TnVyrDPVerificarTotalHoras::Executar() {
    TnDMPowerParamGrid::Executar();
    FTotal = 0;
    // Percorrer adds one at each change of day, so the first day is counted here: three days have
    // two changes.
    FDias = 1;
    const int usuario = GetAsInteger("pCodigoUsuario");
    // The column name joined to the SQL is one of these two constants, not the parameter's text.
    const QString campoGrupo = GetAsString("pGrupo") == QLatin1String("2") ? QStringLiteral("CODIGOATIVIDADE")
                                                                           : QStringLiteral("CODIGOEMPRESA");
    const QVariant meta = MetaDiaria(usuario);
    // Percorrer needs the rows sorted by day and then by the grouping column, or a group would be
    // closed more than once in a day. Usage of different origins stays in separate rows.
    std::unique_ptr<TnClientDataSet> tempos =
        ExecutarSQL(QStringLiteral("select DATAUSO, CODIGOEMPRESA, CODIGOATIVIDADE, sum(TEMPOUSO) TEMPOUSO, ORIGEMDADO "
                                   "from TEMPOUSO where CODIGOUSUARIO = :USUARIO and DATAUSO between :INICIO and :FIM "
                                   "group by DATAUSO, CODIGOEMPRESA, CODIGOATIVIDADE, ORIGEMDADO order by DATAUSO, ") +
                        campoGrupo + QStringLiteral(", ORIGEMDADO"),
                    QVariantList{usuario, GetAsDate("pDataInicial"), GetAsDate("pDataFim")});
    Configurarfield();
    // Creates the dataset from the fields just defined, so it must follow Configurarfield.
    nClientDataSet->CreateDataSet();
    try {
        // Percorrer reads the first row before its loop, hence the test for an empty result.
        if (!tempos->IsEmpty()) Percorrer(*tempos, campoGrupo);
    } catch (...) {
        DestruirSQL(tempos);
        nClientDataSet->First();
        throw;
    }
    DestruirSQL(tempos);
    nClientDataSet->First();
    // Comes after the rows, as it uses the total and the day count that Percorrer left.
    Resumir(meta);
}

// Control break on the day and the group value: a group's subtotal closes
// it on each day, the day's total comes last.
void TnVyrDPVerificarTotalHoras::Percorrer(TnClientDataSet& tempos, const QString& campoGrupo) {
    // Take day 1 with company 5 at 3600 s and company 7 at 1800 s, then day 2 with company 7 at
    // 600 s. The rows are 5, subtotal 3600, 7, subtotal 1800, day total 5400, 7, subtotal 600, day
    // total 600; FTotal ends at 6000 and FDias at 2.
    tempos.First();
    TnQuebra q{tempos.FieldByName("DATAUSO").AsDate(), tempos.FieldByName(campoGrupo).Value()};
    for (; !tempos.Eof(); tempos.Next()) {
        const QDate dia = tempos.FieldByName("DATAUSO").AsDate();
        const QVariant grupo = tempos.FieldByName(campoGrupo).Value();
        // A new day closes the group even when its value stays the same, as company 7 does from
        // one day to the next.
        if (grupo != q.Grupo || dia != q.Dia) {
            // Runs before q takes the new day and group, because the subtotal must carry the old
            // ones.
            FecharGrupo(q, campoGrupo);
            q.SomaGrupo = 0;
            q.Grupo = grupo;
        }
        if (dia != q.Dia) {
            Linha(3, 3, q.Dia, {}, {}, q.SomaDia);
            q.SomaDia = 0;
            ++FDias;
            q.Dia = dia;
        }
        const qint64 segundos = tempos.FieldByName("TEMPOUSO").AsLargeInt();
        Linha(1, 1, dia, tempos.FieldByName("CODIGOEMPRESA").Value(), tempos.FieldByName("CODIGOATIVIDADE").Value(),
              segundos, tempos.FieldByName("ORIGEMDADO").Value());
        q.SomaDia += segundos;
        q.SomaGrupo += segundos;
        FTotal += segundos;
    }
    // The last group and day have no following row to close them, so they are closed here.
    FecharGrupo(q, campoGrupo);
    Linha(3, 3, q.Dia, {}, {}, q.SomaDia);
}

void TnVyrDPVerificarTotalHoras::FecharGrupo(const TnQuebra& q, const QString& campoGrupo) {
    const bool porEmpresa = campoGrupo == QLatin1String("CODIGOEMPRESA");
    // The group's value goes to its own column, company or activity, and the other one stays null.
    Linha(1, 2, q.Dia, porEmpresa ? q.Grupo : QVariant(), porEmpresa ? QVariant() : q.Grupo, q.SomaGrupo);
}

void TnVyrDPVerificarTotalHoras::Linha(int grupoData, int grupo, const QDate& dia, const QVariant& empresa,
                                       const QVariant& atividade, qint64 segundos, const QVariant& origem) {
    // The values go by position, in the order of the fields in Configurarfield. Subtotals and day
    // totals leave the origin null.
    nClientDataSet->AppendRow({grupoData, grupo, dia, empresa, atividade, Horas(segundos), origem});
}

// Balance: the target of each day with usage rows less the time worked;
// positive while hours are missing, negative for overtime. It is red while
// it stays under one day's target, blue past it.
void TnVyrDPVerificarTotalHoras::Resumir(const QVariant& meta) {
    QString segundos = QStringLiteral("0"), horas = Horas(0), metaTexto = Horas(0), saldo = Horas(0), cor;
    // With no time worked the four values stay at zero and without colour, even where a target is
    // set.
    if (FTotal > 0) {
        segundos = QString::number(FTotal);
        horas = Horas(FTotal);
        if (!meta.isNull()) {
            // Two days at 480 minutes make 57600 s; with 50000 s worked, 7600 are missing, less
            // than the 28800 of one day, so red. Over three days 36400 would be missing, so blue.
            // A balance equal to one day's target is blue as well.
            const qint64 metaDia = meta.toLongLong() * 60, falta = FDias * metaDia - FTotal;
            metaTexto = Horas(metaDia);
            saldo = Horas(falta);
            cor = metaDia > falta ? QStringLiteral("red") : QStringLiteral("blue");
        }
    }
    Mensagem.Limpar();
    const QString textos[] = {segundos, horas, metaTexto, saldo};
    for (int i = 0; i < 4; ++i) {
        const QString& caption = Resumo[i].Caption;
        // The colour goes to the balance alone, the last of the four.
        SetResumo(caption, textos[i], i == 3 ? cor : QString());
        Mensagem.Adicionar(4, caption + QStringLiteral(": ") + textos[i]);
    }
}

N_REGISTRAR_CLASSE(TnVyrDPVerificarTotalHoras)
