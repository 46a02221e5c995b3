// The start-up window: the program's picture, name and the items a module's
// splash lists, with a line telling what is loading.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QGridLayout;
class QProgressBar;

class TnFrmSplashHalvern : public QWidget {
    Q_OBJECT
public:
    explicit TnFrmSplashHalvern(QWidget* parent = nullptr);

    // The captions listed under the name; the base lists none.
    virtual QStringList GetListaSplashItens() const;
    // The name shown: the program's title.
    virtual QString GetAppName() const;
    // The background picture; the framework's own by default.
    virtual QPixmap GetImagemFundo() const;

    // What is being done now ("Carregando nVyrCore..."); shown at once.
    void Mensagem(const QString& texto);
    // Steps done of a total; a total of 0 hides the bar.
    void Progresso(int feitos, int total);

    QLabel* nImageFundo;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Montar();

    QLabel* FNome;
    QGridLayout* FItens;
    QLabel* FMensagem;
    QProgressBar* FBarra;
    bool FMontado = false;
};
