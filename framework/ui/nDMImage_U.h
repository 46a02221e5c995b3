// The framework's shared images: one table from image index to icon. The
// icons are drawn here, so every machine shows the same pictures whatever
// icon theme it has (or none, as on a server or under the offscreen platform).
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

class TnDMImage {
public:
    // Indexes of the framework's own buttons and actions; the modules use the
    // numbers their menu entries give.
    enum : int {
        imgNenhuma = -1,
        imgGenerico = 0,
        imgIncluir = 1,
        imgAlterar = 2,
        imgExcluir = 3,
        imgCancelar = 4,
        imgPrimeiro = 6,
        imgGravar = 8,
        imgAnterior = 9,
        imgProximo = 10,
        imgAtualizar = 11,
        imgTabela = 12,
        imgUltimo = 13,
        imgFiltrar = 14,
        imgFechar = 15,
        imgSair = 16,
        imgReconectar = 17,
        imgInfoConexao = 18,
        imgMenuTree = 19,
        imgLogoff = 20,
        imgExecutar = 21,
        imgConfirmar = 22,
        imgLocalizar = 23,
        imgRelatorio = 24,
        imgJanelas = 25,
        imgAjuda = 36,
        imgImprimir = 50,
        imgPeriodo = 91,
    };

    // Null for imgNenhuma; a plain sheet for an index the table lacks, so a
    // button never comes out blank.
    QIcon Icone(int indice) const;
    bool Tem(int indice) const;
    QList<int> Indices() const;   // ascending

    // The program's icon and the pictures of the start-up windows.
    QIcon IconePrograma() const;
    QPixmap ImagemSplash(const QSize& tamanho = {700, 467}) const;
    QPixmap Marca(int lado) const;   // the program's mark, square
};

extern TnDMImage nDMImage;
