/*
 * Keeps the user-visible texts in one constant array and serves them by identifier. The first
 * lookup copies the array into a hash that later lookups share and do not change; listing the
 * identifiers reads the array directly, so it keeps catalogue order. Filling in arguments is a
 * separate step that knows nothing of the catalogue: the variadic nMensagem in the header looks
 * the text up, converts its arguments to strings and hands both to nFormatar. Lookup and
 * formatting report no errors; an unknown identifier or an unmatched placeholder stays visible in
 * the result.
 */
#include "nMensagens_U.h"

#include <QHash>

namespace {

// One catalogue row. Both members point at string literals, which live as long as the program, so
// nothing is owned or freed here. Adding a message means adding a row; the hash and the identifier
// list are both derived from the array and need no change of their own.
struct TnMensagem {
    // The lookup key, compared exactly and with case. It is read as Latin-1, so it should stay
    // plain ASCII to match the identifiers written at call sites.
    const char* Id;
    // Read as UTF-8, which the accented Portuguese texts need. A placeholder's number picks the
    // argument, not its place in the sentence: nVyrSValorPeriodoDiaInvalido shows %2 before %1, so
    // its caller passes the limit first and the field name second. Renumbering a text therefore
    // means changing its call sites too.
    const char* Texto;
};

// Grouped by subject; %1..%n are filled by the caller in the order its call site gives.
const TnMensagem Catalogo[] = {
    // Framework
    {"nFwSCampoObrigatorio", "O campo %1 é obrigatório."},
    {"nFwSPessoaNaoCadastrada", "Pessoa não cadastrada: %1."},
    {"nFwSPessoaAmbigua", "Há mais de uma pessoa cujo nome começa por \"%1\". Informe o código."},
    {"nFwSValorForaFaixa", "O valor do campo %1 deve estar entre %2 e %3."},
    {"nFwSValorMenorMinimo", "O valor do campo %1 não pode ser menor que %2."},
    {"nFwSValorMaiorMaximo", "O valor do campo %1 não pode ser maior que %2."},
    {"nFwSBancoNaoAbre", "Não foi possível abrir o banco de dados %1: %2"},
    {"nFwSPastaNaoExiste", "a pasta %1 não existe"},
    {"nFwSBancoOcupado", "O banco de dados está bloqueado por outra conexão: %1"},
    {"nFwSSenhaInvalida", "Usuário ou senha inválidos."},
    {"nFwSSemDireito", "O usuário %1 não tem permissão para \"%2\"."},
    {"nFwSClasseDesconhecida", "A classe %1 não está registrada."},
    {"nFwSParametroDesconhecido", "O parâmetro %1 não existe."},
    {"nFwSIntervaloInvalido", "Intervalo inválido em \"%1\": %2. Informe códigos separados por \";\" "
                              "e faixas como 1-5."},
    {"nFwSIntervaloNumeroEsperado", "esperado um código numérico inteiro"},
    {"nFwSIntervaloNumeroGrande", "número grande demais"},
    {"nFwSIntervaloTextoEsperado", "esperado um código"},
    {"nFwSIntervaloAspasAbertas", "aspas sem fechamento"},
    {"nFwSIntervaloAspasIndevidas", "aspas fora de lugar; coloque o código inteiro entre aspas simples"},
    {"nFwSIntervaloCaractereInvalido", "caractere não permitido"},
    {"nFwSIntervaloFaixaInvertida", "o início da faixa é maior que o fim"},
    {"nFwSIntervaloColunaInvalida", "Coluna inválida para filtro de intervalo: \"%1\"."},
    {"nFwSIntervaloTipoInvalido", "Tipo de coluna desconhecido para filtro de intervalo: %1."},
    {"nFwSConfigNaoInicializada", "A configuração ainda não foi carregada."},
    {"nFwSConfigNaoGravada", "Não foi possível gravar a configuração em %1: %2"},
    {"nFwSIniNomeInvalido", "Nome inválido no arquivo de configuração: \"%1\"."},
    {"nFwSIniValorInvalido", "O valor de %1 não pode conter quebra de linha."},
    {"nFwSOperacaoCancelada", "Operação cancelada pelo usuário."},
    {"nFwSPaginaInternetInvalida",
     "\"%1\" não é o endereço de uma página da internet. Informe um endereço http ou https."},
    {"nFwSEmailInvalido", "\"%1\" não é um endereço de e-mail."},

    // Period selection
    {"nVyrSPeriodoSelecaoInvalido", "Período inválido: a data final é anterior à data inicial."},
    {"nJupSValidarData", "A data inicial não pode ser maior que a data final."},

    // Tasks
    {"nVyrSAlteracaoTipoFiliais",
     "A tarefa possui estabelecimentos vinculados e não pode ser alterada para sintética."},
    {"nVyrSTarefaSemMascara",
     "A máscara de classificação das tarefas não está definida nas opções do sistema."},
    {"nVyrSValorPeriodoDiaInvalido", "O valor do campo %2 não pode ser maior que %1."},
    {"nVyrSMesOcorrenciaNulo", "Informe o mês de ocorrência da tarefa mensal."},
    {"nVyrSTipoNotSintetico",
     "Tarefa sintética não pode ser vinculada a estabelecimento. Informe uma tarefa analítica."},
    {"nVyrSAtencaoLimpaMovimento",
     "Atenção: os movimentos de tarefas selecionados serão excluídos definitivamente."},
    {"nVyrSDesejaExcluirMovimento", "Deseja continuar?"},
    {"nVyrSConfirmaTrocaUsuarioResp",
     "O usuário responsável das tarefas por filial selecionadas será substituído. Deseja continuar?"},
    {"nVyrSUsuarioNaoCadastrado", "Usuário %1 não cadastrado."},

    // Task structure change
    {"nVyrSAlterarEstrPTarefaInexistente",
     "A máscara atual de classificação das tarefas não está definida nas opções do sistema."},
    {"nVyrSAlterarEstrPTarefaMascNaoInformada", "Informe a nova máscara de classificação."},
    {"nVyrSAlterarEstrPTarefaMascMaior", "A nova máscara não pode ter mais de 30 caracteres."},
    {"nVyrSAlterarEstrPTarefaMascFormatoIvalido", "A nova máscara não está em um formato válido."},
    {"nVyrSAlterarEstrPTarefaMascIgual", "A nova máscara é igual à máscara atual."},
    {"nVyrSAlterarEstrPTarefaAtencao",
     "Atenção: a classificação de todas as tarefas será reescrita conforme a nova máscara."},
    {"nVyrSAlterarEstrPTarefaConfirmacao", "Deseja continuar?"},
    {"nVyrSAlterarEstrPTarefaExecutar", "Alterando a estrutura das tarefas..."},
    {"nVyrSAlterarEstrPTarefaErroFormato",
     "A classificação %1 não é compatível com a nova máscara (resultado: %2)."},
    {"nVyrSAlterarEstrPTarefaQuebraEstrutura",
     "Não foi possível gravar as classificações alteradas das tarefas."},
    {"nVyrSAlterarEstrPTarefaErroFinal",
     "A estrutura das tarefas não foi alterada; nenhuma alteração foi gravada."},
    {"nVyrSAlterarEstrPTarefaResultado", "Tarefas alteradas: %1."},

    // Office cost structure change
    {"nVyrSAlterarEstrPCustoEscritInexistente",
     "A máscara atual de classificação dos custos do escritório não está definida nas opções do "
     "sistema."},
    {"nVyrSAlterarEstrPCustoEscritMascNaoInformada", "Informe a nova máscara de classificação."},
    {"nVyrSAlterarEstrPCustoEscritMascMaior", "A nova máscara não pode ter mais de 30 caracteres."},
    {"nVyrSAlterarEstrPCustoEscritMascFormatoIvalido",
     "A nova máscara não está em um formato válido."},
    {"nVyrSAlterarEstrPCustoEscritMascIgual", "A nova máscara é igual à máscara atual."},
    {"nVyrSAlterarEstrPCustoEscritAtencao",
     "Atenção: a classificação de todos os custos do escritório será reescrita conforme a nova "
     "máscara."},
    {"nVyrSAlterarEstrPCustoEscritConfirmacao", "Deseja continuar?"},
    {"nVyrSAlterarEstrPCustoEscritExecutar", "Alterando a estrutura dos custos do escritório..."},
    {"nVyrSAlterarEstrPCustoEscritErroFormato",
     "A classificação %1 não é compatível com a nova máscara (resultaria em %2)."},
    {"nVyrSAlterarEstrPCustoEscritQuebraEstrutura",
     "Não foi possível gravar as classificações alteradas dos custos do escritório."},
    {"nVyrSAlterarEstrPCustoEscritErroFinal",
     "A estrutura dos custos do escritório não foi alterada; nenhuma alteração foi gravada."},
    {"nVyrSAlterarEstrPCustoEscritResultado", "Custos do escritório alterados: %1."},

    // Office costs
    {"nVyrSCustoEscritSemMascara",
     "A máscara de classificação dos custos do escritório não está definida nas opções do sistema."},
    {"nVyrSCustoEscritComDados",
     "O plano de custos do escritório já possui itens; a importação só pode ser feita com o plano "
     "vazio."},
    {"nVyrSApenasClassifInicial",
     "Informe apenas o grupo inicial da classificação contábil (um único dígito)."},
    {"nVyrSContaCtbAnalitica", "A conta contábil do grupo informado é analítica."},
    {"nVyrSGruposCtbMascaraDiferente",
     "Os grupos contábeis informados têm máscaras diferentes; importe-os separadamente."},
    {"nVyrSLctoSintetico",
     "Não é permitido lançar em item de custo sintético. Informe um item analítico."},
    {"nVyrSRateioCustoSintetico",
     "Somente itens de custo analíticos são rateados entre os departamentos. Informe um item analítico."},
    {"nVyrSPercentualRateioInvalido", "A soma dos percentuais de rateio não pode passar de 100%."},

    // Entry-count configuration
    {"nVyrSCfgApontProdutosExclusivos",
     "Detalhamento de Produtos (por NF) e (por item) são exclusivos, selecione uma das opções."},
    {"nVyrSCfgApontFolhaExclusivos", "Ativos e Processados são exclusivos, selecione uma das opções."},
    {"nVyrSCfgApontProtocoloExclusivos", "Protocolo e Protocolo Itens são exclusivos, selecione uma das opções."},

    // Module time counting
    {"nVyrSInfoCadastroModuloDepart",
     "Há módulos sem departamento relacionado. Cadastre o relacionamento no cadastro de "
     "departamentos do escritório."},
    {"nVyrSApontCompetExiste", "Já existe apontamento para esta competência. Deseja substituí-lo?"},
    {"nVyrSCompetSemDados", "Nenhum lançamento encontrado para a competência."},

    // Monthly cost follow-up
    {"nVyrSDataInicialMaiorFinal", "Data inicial não pode ser maior que a data final. Verifique!"},
    {"nVyrSConsultaNaoExecutada", "Execute a consulta antes de imprimir os dados."},

    // Documents
    {"nVyrSPaginaInternet", "Informe o tipo de documento para abrir sua página na internet."},
    {"nVyrSDataEmissaoInvalida", "A data de emissão não pode ser anterior à data de solicitação."},
    {"nVyrSDataVencimentoMenorSolic", "A data de vencimento deve ser posterior à data de solicitação."},
    {"nVyrSDataVencimentoMenorEmissao", "A data de vencimento não pode ser anterior à data de emissão."},
    {"nVyrSCampoDataNovaSolicNulo", "Informe a data da nova solicitação."},
    {"nVyrSDoctoEstabRecusado",
     "O tipo de documento %3 não foi relacionado à empresa %1, matriz/filial %2: %4"},

    // Contacts and users
    {"nVyrSExclusaoContato", "Deseja realmente excluir este contato?"},
    {"nVyrSContatoInvalido", "Contato inválido."},
    {"nVyrSUsuarioInvalido", "Informe o usuário."},
    {"nVyrSUsuarioAlteracao", "Você não tem permissão para alterar o tempo de uso de outro usuário."},

    // Agenda
    {"nVyrSAgendaSemDireito", "Não tem direito de agendar um compromisso para outro usuário"},
    {"nVyrSAgendaAlterarOutroUsuario", "Não é permitido alterar um compromisso agendado por outro usuário"},
    {"nVyrSAgendaExcluirOutroUsuario", "Não é permitido excluir um compromisso agendado por outro usuário"},
    {"nVyrSAgendaConflito", "O usuário %1 já tem compromissos agendados neste mesmo período! Confirma o compromisso?"},
    {"nVyrSAgendaUsuariosInvalidos", "Usuários de destino inválidos: %1"},
    {"nVyrSAgendaRecorrenteConcluir",
     "é um compromisso recorrente. Deseja concluir a série de compromisso ou só esta ocorrência?"},
    {"nVyrSAgendaRecorrenteReiniciar",
     "é um compromisso recorrente. Deseja reinicar a série de compromisso ou só esta ocorrência?"},

    // Office materials
    {"nVyrSExclusaoUnidadeMedida", "Deseja realmente excluir esta unidade de medida?"},
    {"nVyrSAtualizarUnidadeMedida",
     "As quantidades já lançadas deste material serão convertidas para a nova unidade de medida."},
    {"nVyrSSemUnidadeMedidaConversao",
     "Não existe conversão da unidade de medida %1 para a unidade %2. Cadastre a conversão antes "
     "de continuar."},
    {"nVyrSValorConversaoInvalido", "O valor de conversão deve ser maior que zero."},
    {"nVyrSMaterialSemUnidadeMedida", "O material não possui unidade de medida cadastrada."},
    {"nVyrSExclusaoNotaEntrEscrit", "Deseja realmente excluir esta nota de entrada e seus itens?"},
    {"nVyrSDataEntradaMenorDataEmissao",
     "A data de entrada não pode ser anterior à data de emissão."},
    {"nVyrSExclusaoReqEstAlmox", "Deseja realmente excluir esta requisição e seus itens?"},
    {"nVyrSExclusaoReqItemEstAlmox", "Deseja realmente excluir este item da requisição?"},
    {"nVyrSRequisicaoNaoGravada", "Grave a requisição antes de lançar a cobrança de seus itens."},

    // Module entry counts
    {"nVyrSCompetDestIgualOrig", "A competência destino deve ser diferente da competência origem."},

    // The suite's finance and billing
    {"nVyrSConversaoFinanceiro",
     "Para acessar esta opção, é necessário executar o processo de conversão do financeiro.\rDeseja efetuar a "
     "conversão agora?"},
    {"nVyrSConversaoAbortada", "O processo de conversão foi abortado. Não é possível prosseguir."},
    {"nZubSClienteServicoEscrit",
     "Este serviço já faz parte dos serviços contratados do cliente e não pode ser lançado como serviço variável."},
};

// Returns a reference to the one shared hash, so a lookup copies no table. Building it on first
// use, rather than as a global, lets code that runs during static initialisation in another source
// file ask for a message without depending on which file is initialised first.
const QHash<QString, QString>& Tabela() {
    // The lambda is called on the spot, so the hash is filled before it becomes const. C++ runs
    // the initialiser of a local static once, and other threads reaching it meanwhile wait until
    // it is done.
    static const QHash<QString, QString> tabela = [] {
        QHash<QString, QString> t;
        // Reserves room for the whole catalogue, which avoids rehashing while it is filled.
        t.reserve(std::size(Catalogo));
        // QHash::insert replaces the value of a key that is already there, so if an identifier
        // were listed twice the later row would win and the hash would be smaller than the array.
        // The identifiers and texts are decoded here once, not on each lookup.
        for (const TnMensagem& m : Catalogo)
            t.insert(QString::fromLatin1(m.Id), QString::fromUtf8(m.Texto));
        return t;
    }();
    return tabela;
}

}  // namespace

// The second argument of value() is the fallback, which makes an unknown identifier its own text.
// Through the variadic overload such an identifier then goes to nFormatar, and as it normally
// holds no placeholders the arguments vanish from the result. The text comes back raw here:
// placeholders stay in it unless the caller formats it.
QString nMensagem(const QString& id) { return Tabela().value(id, id); }

// Tells a real entry from the fallback of nMensagem, whose result alone cannot show whether the
// identifier was found.
bool nMensagemExiste(const QString& id) { return Tabela().contains(id); }

// Walks the array and not the hash, because a QHash has no dependable order and holds a repeated
// identifier once. A list longer than its set of distinct values thus reveals a duplicate row.
QStringList nMensagemIds() {
    QStringList ids;
    ids.reserve(std::size(Catalogo));
    for (const TnMensagem& m : Catalogo) ids.append(QString::fromLatin1(m.Id));
    return ids;
}

// Builds the result in a new string and scans the source text once, so inserted arguments are not
// scanned again. Chained QString::arg calls would differ: with "%1 %2" and the arguments "%2" and
// "x", a chain would replace the inserted "%2" as well, while this gives "%2 x". Extra arguments
// are ignored, and an empty list returns the text as it was.
QString nFormatar(const QString& texto, const QStringList& args) {
    // The bounds test comes first, so looking one or two characters past a "%" at the end of the
    // text is harmless. Just ASCII 0 to 9 count as digits. In "100%." the sign is followed by a
    // dot, so it is copied as an ordinary character.
    const auto digito = [&](qsizetype k) {
        return k < texto.size() && texto.at(k) >= QLatin1Char('0') && texto.at(k) <= QLatin1Char('9');
    };
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // %1 to %99; a number beyond the arguments is kept as written.
        if (texto.at(i) == QLatin1Char('%') && digito(i + 1)) {
            // Position just past the number, which takes two digits when two are there. "%1 " at i
            // = 0 gives 2, "%12" gives 3, and "%123" also gives 3, so it means argument 12
            // followed by a literal "3". A text that needs a digit straight after a one-digit
            // placeholder would have it read as part of the number.
            const qsizetype fim = digito(i + 2) ? i + 3 : i + 2;
            const int n = texto.mid(i + 1, fim - i - 1).toInt();
            // Placeholders count from 1 and the list from 0. "%0" fails the lower bound and stays
            // as written. "%10" with three arguments fails the upper one and also stays whole; it
            // is not taken as "%1" followed by "0".
            if (n >= 1 && n <= args.size()) {
                r += args.at(n - 1);
                // Moves to the last digit of the placeholder; the loop's own increment then steps
                // past it. Setting i to fim would skip the next character and break adjacent
                // placeholders such as "%1%2".
                i = fim - 1;
                continue;
            }
        }
        // Reached by ordinary characters and by a "%" that was not replaced. In the latter case
        // the digits after it are copied by the following turns of the loop.
        r += texto.at(i);
    }
    return r;
}
