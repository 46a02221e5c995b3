/*
 * Imports module entry counts from a fixed-width text file into CONTROLEMODULO. Ler sorts the
 * lines so that those of one date and module stand together, and LerLinha turns each into a record
 * or a message. Perguntar relies on that order to ask once per group and unmarks the lines of a
 * group the user keeps as stored. Gravar then deletes the agreed groups and inserts the lines
 * still marked.
 */
#include "nVyrDPImportarControleModulo_U.h"

#include "nArquivoTexto_U.h"
#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nNomeModulo_U.h"
#include "nProgresso_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTransacao_U.h"
#include "costs/nVyrMesCompetencia_U.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int MaiorModulo = 192;

// The lines of one competence and module come together, by company.
QString ChaveOrdem(const QString& l) { return l.mid(1, 10) + l.mid(16, 5) + l.mid(11, 5) + l.mid(21, 10); }

// A right-aligned whole number: leading blanks or zeros, no trailing blank.
// An all-blank field reads as `vazio`; false when the text is no number.
bool LerNumero(const QString& campo, int& valor, bool aceitaVazio) {
    qsizetype i = 0;
    while (i < campo.size() && campo[i] == QLatin1Char(' ')) ++i;
    // A blank field leaves 0 in valor either way; aceitaVazio only decides whether that counts as
    // read.
    if (i == campo.size()) {
        valor = 0;
        return aceitaVazio;
    }
    // The wider type lets the range test follow each digit: n is at most 2147483647 before the
    // step, so n * 10 + 9 still fits. "3000000000" is refused at its tenth digit.
    qint64 n = 0;
    for (; i < campo.size(); ++i) {
        // isDigit also accepts the digits of other scripts, so the second test keeps the field to
        // 0 to 9. A sign or a blank after a digit fails here too: " 12" reads as 12, "12 " is
        // refused.
        if (!campo[i].isDigit() || campo[i].unicode() > '9') return false;
        n = n * 10 + (campo[i].unicode() - '0');
        if (n > std::numeric_limits<int>::max()) return false;
    }
    valor = static_cast<int>(n);
    return true;
}

QString Linha(int numero) { return QStringLiteral("Linha %1 do arquivo de importação").arg(numero); }

}  // namespace

TnVyrDPImportarControleModulo::TnVyrDPImportarControleModulo(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Importar Apontamentos Módulos");
    TnItemPowerParam& arquivo = p.Adicionar("pArquivo", "Arquivo", ntcFile, ftString, true);
    arquivo.Dicionario = QStringLiteral("DICARQUIVOABRIR");
    arquivo.Hint = QStringLiteral("Informe o arquivo");
}

TnDefinicaoForm TnVyrDPImportarControleModulo::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Importar Apontamentos Módulos", .Category = "02 Movimentos\\25 Custos e Produtividade",
                        .Index = 35}};
    d.DataSet.Caption = QStringLiteral("Importar Apontamentos Módulos");
    return d;
}

// Every line is read and every question asked before anything is written;
// then the groups agreed to are replaced and the lines written in one
// transaction, a refused line reported with its number and the rest kept.
void TnVyrDPImportarControleModulo::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    Mensagem.Limpar();
    FImportados = 0;
    QList<TnLinhaImportada> lidas = Ler(nLerLinhasArquivo(GetValues("pArquivo")));
    // Holds the index in lidas of the first line of each group to be replaced; the groups to be
    // kept are marked on the lines themselves.
    QList<qsizetype> substituir;
    Perguntar(lidas, substituir);
    Gravar(lidas, substituir);
    Mensagem.Adicionar(4, QStringLiteral("%1 apontamento(s) importado(s).").arg(FImportados));
    AtualizarDM(QStringLiteral("TnVyrDMControleModulo"));
    AvisarConcluido(inicio);
}

QList<TnVyrDPImportarControleModulo::TnLinhaImportada> TnVyrDPImportarControleModulo::Ler(QStringList linhas) {
    // Each key travels with its line's position, so linhas itself is not reordered. The key takes
    // the fields as date, module, company and typed count. Dates compare as dd/MM/yyyy text, so
    // 01/02/2024 sorts before 02/01/2024; what Perguntar needs is only that equal dates and
    // modules are neighbours.
    QList<std::pair<QString, qsizetype>> ordem;
    ordem.reserve(linhas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i) ordem.append({ChaveOrdem(linhas[i]), i});
    // A stable sort keeps lines with equal keys in the file's order, which also fixes the numbers
    // they are reported under.
    std::stable_sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    QList<TnLinhaImportada> lidas;
    lidas.reserve(linhas.size());
    for (qsizetype i = 0; i < ordem.size(); ++i) {
        TnLinhaImportada l;
        // Set before LerLinha, whose messages quote it; a refused line uses up its number as well.
        l.Numero = static_cast<int>(i + 1);
        if (LerLinha(linhas[ordem[i].second], l)) lidas.append(std::move(l));
        else ContarRecusado();
    }
    return lidas;
}

// False, with the line's problem in the message list, for a line not taken.
bool TnVyrDPImportarControleModulo::LerLinha(const QString& linha, TnLinhaImportada& l) {
    const int n = l.Numero;
    // The length alone tells the two layouts apart. Position 0 is not read; then come date (10),
    // company (5), module (5) and typed count (10), which makes 31. The longer layout adds the
    // imported count (10), which makes 41.
    if (linha.size() != 31 && linha.size() != 41) {
        Mensagem.Adicionar(0, QStringLiteral("Problema na linha %1, registro não está compatível com o leiaute").arg(n));
        return false;
    }
    l.Data = linha.mid(1, 10);
    l.Modulo = linha.mid(16, 5);
    if (!LerNumero(l.Modulo, l.CodigoModulo, false) || l.CodigoModulo < 1 || l.CodigoModulo > MaiorModulo) {
        Mensagem.Adicionar(0, l.Modulo + QStringLiteral(" - Código do Módulo inexistente - ") + Linha(n));
        return false;
    }
    // The file's own format, whatever the machine's settings.
    l.Competencia = nVyrInicioMes(QDate::fromString(l.Data, QStringLiteral("dd/MM/yyyy")));
    if (!l.Competencia.isValid()) {
        Mensagem.Adicionar(0, QStringLiteral("Data inválida \"%1\" - ").arg(l.Data) + Linha(n));
        return false;
    }
    // The company must hold a number, while a blank count is 0. On a 31-character line mid(31, 10)
    // is empty, which LerNumero treats as blank, so the imported count becomes 0.
    const struct {
        QString Campo;
        int* Valor;
        bool AceitaVazio;
        const char* Nome;
    } numeros[] = {
        {linha.mid(11, 5), &l.Empresa, false, "Empresa"},
        {linha.mid(21, 10), &l.Digitados, true, "Quantidade Digitação"},
        {linha.mid(31, 10), &l.Importados, true, "Quantidade Importação"},
    };
    for (const auto& c : numeros)
        if (!LerNumero(c.Campo, *c.Valor, c.AceitaVazio)) {
            Mensagem.Adicionar(0, QStringLiteral("%1 inválido \"%2\" - ").arg(QString::fromUtf8(c.Nome), c.Campo) + Linha(n));
            return false;
        }
    return true;
}

// One question per competence and module the table already holds; the
// groups answered "Não" keep what is stored and their lines are not taken.
void TnVyrDPImportarControleModulo::Perguntar(QList<TnLinhaImportada>& lidas, QList<qsizetype>& substituir) {
    TnFDQuery existe;
    existe.SetSQL(QStringLiteral("select count(*) as N from CONTROLEMODULO where COMPETCONTROLE >= :pInicio and "
                                 "COMPETCONTROLE < :pFim and CODIGOMODULO = :pCodigoModulo"));
    for (qsizetype i = 0; i < lidas.size();) {
        // The sort in Ler makes equal date and module texts adjacent, so the lines from i up to,
        // not including, fim are one group.
        qsizetype fim = i + 1;
        while (fim < lidas.size() && lidas[fim].Data == lidas[i].Data && lidas[fim].Modulo == lidas[i].Modulo) ++fim;
        const TnLinhaImportada& l = lidas[i];
        // The search covers the whole month of the line's date and the module, whatever the
        // company, just as the delete in Gravar does.
        existe.SetValores({l.Competencia, l.Competencia.addMonths(1), l.CodigoModulo});
        std::unique_ptr<TnClientDataSet> contagem = existe.Open();
        if (contagem->FieldByName(QStringLiteral("N")).AsInteger() > 0) {
            // The file's module codes start at 1 and nNomePerModulo is given an index from 0,
            // hence the minus one.
            const QString pergunta = QStringLiteral("Excluir Registros existentes na competência ") + l.Data +
                                     QStringLiteral(" do módulo ") + l.Modulo + QStringLiteral(" - ") +
                                     nNomePerModulo(l.CodigoModulo - 1) + QStringLiteral("?");
            // For "Sim" the first line is enough, since the delete needs just its month and
            // module. Any other answer unmarks the whole group, so nothing of it is deleted or
            // inserted.
            if (nMessageDlg(pergunta, mtConfirmation, {QStringLiteral("Sim"), QStringLiteral("Não")}) == 0)
                substituir.append(i);
            else
                for (qsizetype j = i; j < fim; ++j) lidas[j].Tomada = false;
        }
        i = fim;
    }
}

void TnVyrDPImportarControleModulo::Gravar(const QList<TnLinhaImportada>& lidas, const QList<qsizetype>& substituir) {
    TnFDQuery excluir, inserir;
    excluir.SetSQL(QStringLiteral("delete from CONTROLEMODULO where COMPETCONTROLE >= :pInicio and "
                                  "COMPETCONTROLE < :pFim and CODIGOMODULO = :pCodigoModulo"));
    inserir.SetSQL(QStringLiteral("insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEDIGIT, "
                                  "QTDADEIMPORT, QTDADEAUTOM) values (:pCompet, :pEmpresa, :pModulo, :pDigit, "
                                  ":pImport, 0)"));
    inserir.SetPrepared(true);
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarSimples();
    progresso->ConfigurarProgressoTotal(0, static_cast<int>(lidas.size()), QStringLiteral("Importando apontamentos..."));
    TnTransacao transacao(*nDMConexao);
    // All deletes run before the first insert, so none of them can remove a line imported in this
    // run.
    for (qsizetype i : substituir) {
        const TnLinhaImportada& l = lidas[i];
        excluir.SetValores({l.Competencia, l.Competencia.addMonths(1), l.CodigoModulo});
        excluir.ExecSQL();
    }
    int gravados = 0;
    for (const TnLinhaImportada& l : lidas) {
        // Advances before the test below, so the bar reaches the total set from lidas.size() even
        // when lines are left out.
        progresso->IncProgressoTotal();
        if (!l.Tomada) continue;
        inserir.SetValores({l.Competencia, l.Empresa, l.CodigoModulo, l.Digitados, l.Importados});
        std::optional<EnBanco> recusa;
        const TnDestinoLinha destino = ExecutarLinha(inserir, &recusa);
        if (destino == ndlGravada) {
            ++gravados;
            continue;
        }
        ContarRecusado();
        // recusa is read only for ndlRecusada; the remaining outcome is reported as a record
        // already stored.
        const QString motivo = destino == ndlRecusada ? recusa->Mensagem() : QStringLiteral("Registro já existente");
        Mensagem.Adicionar(0, motivo + QStringLiteral(" - Linha  %1 do arquivo de importação").arg(l.Numero));
    }
    transacao.Confirmar();
    // Set only once the transaction is confirmed; if something fails earlier, the count stays at
    // the 0 given by Executar.
    FImportados = gravados;
}

N_REGISTRAR_CLASSE(TnVyrDPImportarControleModulo)
