// A grid a process asks for on one of its tabs: the data set it shows and how
// (title sorting, several rows selected, frozen columns, a row's look), and a
// detail data set shown under a row when the user opens it. The process
// keeps its data sets headless; the windows build the grid.
#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "nOrdemDataSet_U.h"

class TnClientDataSet;

struct TnGradeProcesso {
    QString Nome;   // the grid's object name
    TnClientDataSet* DataSet = nullptr;
    bool OrdenarPorTitulo = true;
    // The rows come ordered by this field: its title shows it as the ordered
    // ones do (for a grid whose titles do not sort).
    QString TituloOrdem;
    // The columns share the grid's width, each after its own width.
    bool CaberColunas = false;
    bool SelecaoMultipla = false;
    bool Preencher = true;   // false: at the top, under a splitter
    int ColunasFixas = 0;
    TnEstiloLinhaHook EstiloLinha;
    // Shown under the row opened; AoAbrirDetalhe runs with the main data set
    // on that row (a filter on the detail), AoFecharDetalhe when it closes.
    TnClientDataSet* Detalhe = nullptr;
    std::function<void()> AoAbrirDetalhe;
    std::function<void()> AoFecharDetalhe;
    // The rows selected (record numbers, ascending), at each change.
    std::function<void(const QList<int>& linhas)> AoSelecionar;
};
