#include "serviziui.h"

#include <QPointer>
#include <QWidget>

namespace ServiziUi {
namespace {

Gestori &stato()
{
    static Gestori g;
    return g;
}

QPointer<QWidget> &controllo()
{
    static QPointer<QWidget> c;
    return c;
}

} // namespace

Gestori imposta(const Gestori &gestori)
{
    Gestori old = stato();
    stato() = gestori;
    return old;
}

const Gestori &gestori() { return stato(); }

QWidget *ControlloMenu() { return controllo().data(); }
void ImpostaControlloMenu(QWidget *c) { controllo() = c; }

void apriAiuto(const QString &pagina)
{
    if (!pagina.isEmpty() && stato().apriAiuto)
        stato().apriAiuto(pagina);
}

void mostraMenuTabella(const QPoint &globalPos)
{
    if (stato().menuTabella)
        stato().menuTabella(globalPos);
}

void mostraMenuRuote(const QPoint &globalPos)
{
    if (stato().menuRuote)
        stato().menuRuote(globalPos);
}

void soloMessaggio(const QString &testo, bool mantienibarra)
{
    if (stato().soloMessaggio)
        stato().soloMessaggio(testo, mantienibarra);
}

void mostraMenuGrafico(QWidget *bersaglio, int menu, const QPoint &globalPos)
{
    controllo() = bersaglio;
    if (stato().menuGrafico)
        stato().menuGrafico(menu, globalPos);
    else
        controllo() = nullptr;
}

bool menuTabellaAbilitato()
{
    return stato().menuTabellaAbilitato && stato().menuTabellaAbilitato();
}

} // namespace ServiziUi
