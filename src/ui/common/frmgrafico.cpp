#include "frmgrafico.h"

#include <core/modlanguage.h>
#include <platform/chartcontrol.h>
#include <platform/salvaimmagine.h>
#include <platform/serviziui.h>
#include <platform/twips.h>
#include <print/stampaqt.h>

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

frmGrafico::frmGrafico(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmGrafico"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    barraMenu = new QMenuBar(this);
    barraMenu->setObjectName(QStringLiteral("barraMenu"));
    lay->setMenuBar(barraMenu);
    MSChart1 = new ChartControl(this);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    lay->addWidget(MSChart1);

    menulinee = barraMenu->addMenu(QStringLiteral("&Linee"));
    menulinee->setObjectName(QStringLiteral("menulinee"));
    const char *linee[] = {"Massimo", "Media", "Regressione lineare"};
    for (int k = 0; k < 3; ++k) {
        mnulinee[k] = menulinee->addAction(QString::fromLatin1(linee[k]));
        mnulinee[k]->setObjectName(QStringLiteral("mnulinee%1").arg(k));
        mnulinee[k]->setCheckable(true);
        connect(mnulinee[k], &QAction::toggled, this, [this, k](bool on) { MSChart1->setLinea(k, on); });
    }

    menudati = barraMenu->addMenu(QStringLiteral("&Dati"));
    menudati->setObjectName(QStringLiteral("menudati"));
    const char *dati[] = {"&Ritardi (Attuale e Storico)", "&Frequenze", "Rit / &Sto", "ICs",
                          "Rit.Relativo"};
    for (int k = 0; k < 5; ++k) {
        mnudati[k] = menudati->addAction(QString::fromLatin1(dati[k]));
        mnudati[k]->setObjectName(QStringLiteral("mnudati%1").arg(k + 1));
        mnudati[k]->setCheckable(true);
        connect(mnudati[k], &QAction::triggered, this, [this, k] { scegliDati(k + 1); });
    }

    menutipo = barraMenu->addMenu(QStringLiteral("&Tipo"));
    menutipo->setObjectName(QStringLiteral("menutipo"));
    auto *gruppo = new QActionGroup(this);
    const char *tipi[] = {"2D", "3D"};
    for (int k = 0; k < 2; ++k) {
        mnutipo[k] = menutipo->addAction(QString::fromLatin1(tipi[k]));
        mnutipo[k]->setObjectName(QStringLiteral("mnutipo%1").arg(k));
        mnutipo[k]->setCheckable(true);
        gruppo->addAction(mnutipo[k]);
        connect(mnutipo[k], &QAction::triggered, this, [this, k] { tipoScelto(k); });
    }
    mnutipo[0]->setChecked(true);
    mostraMenu(menudati, false);
    mostraMenu(menutipo, false);

    menugrafico = new QMenu(QStringLiteral("&Grafico"), this);
    menugrafico->setObjectName(QStringLiteral("menugrafico"));
    mnugrafico[0] = menugrafico->addAction(QStringLiteral("&Salva immagine..."), this,
                                           &frmGrafico::salvaImmagine);
    mnugrafico[1] = menugrafico->addAction(QStringLiteral("&Copia negli appunti"), this,
                                           &frmGrafico::copiaAppunti);
    mnugrafico[2] = menugrafico->addAction(QStringLiteral("S&tampa"), this, &frmGrafico::stampa);
    connect(MSChart1, &ChartControl::MouseDown, this, [this](int b, const QPoint &p) {
        if (b == 2)
            menugrafico->popup(MSChart1->mapToGlobal(p));
    });

    resize(Twips::toPixelsX(9000), Twips::toPixelsY(6000));
}

void frmGrafico::mostraMenu(QMenu *menu, bool visibile)
{
    menu->menuAction()->setVisible(visibile);
}

void frmGrafico::showEvent(QShowEvent *event)
{
    FinestraFiglia::showEvent(event);
    if (!m_centrata) {
        m_centrata = true;
        centra();
    }
}

void frmGrafico::graphxy(const DatiGrafico &dati, const QString &titolof,
                         const QString &sottotitolo, const QString &titoloassex,
                         const QString &titoloassey)
{
    MSChart1->setChartData(dati);
    MSChart1->setChartType(ChartControl::XYTipo);
    setCaption(titolof);
    MSChart1->setTitleText(sottotitolo);
    MSChart1->setAxisTitle(0, titoloassex);
    MSChart1->setAxisTitle(1, titoloassey);
    MSChart1->setSeriesColor(1, 0xFF0000); // RGB(0, 0, 255)
    MSChart1->setSeriesPenWidth(1, 1);
    MSChart1->setFontName(QStringLiteral("Arial"));
}

void frmGrafico::TracciaBarre(const DatiGrafico &dati, const QStringList &titoli,
                              const QString &sottotitolo)
{
    MSChart1->setChartType(ChartControl::Barre2DTipo);
    MSChart1->setChartData(dati);
    for (int i = 1; i < titoli.size() && i <= dati.size(); ++i)
        MSChart1->setRowLabel(i, titoli[i]);
    MSChart1->setTitleText(sottotitolo);
    MSChart1->setTitleFont(QFont(QStringLiteral("Arial"), 12));
    mostraMenu(menulinee, false);
}

void frmGrafico::TracciaBarre(const QVector<QVariant> &valori, const QStringList &titoli,
                              const QString &sottotitolo)
{
    DatiGrafico dati;
    for (const QVariant &v : valori)
        dati.append({v});
    TracciaBarre(dati, titoli, sottotitolo);
}

void frmGrafico::scegliDati(int voce)
{
    if (voce < 1 || voce > 5)
        return;
    const int n = std::max(6, MSChart1->seriesCount());
    for (int s = 1; s <= n; ++s) {
        const bool mostra = voce == 1 ? (s == 1 || s == 2) : s == voce + 1;
        MSChart1->setSeriesHidden(s, !mostra);
    }
    MSChart1->setStacking(voce == 1);
    for (int k = 0; k < 5; ++k)
        mnudati[k]->setChecked(k == voce - 1);
}

void frmGrafico::tipoScelto(int k)
{
    const int t = MSChart1->chartType();
    if (t == ChartControl::XYTipo)
        return;
    MSChart1->setChartType(k == 1 ? ChartControl::Barre3DTipo : ChartControl::Barre2DTipo);
}

void frmGrafico::salvaImmagine()
{
    const QImage img = MSChart1->immagine();
    MSChart1->EditCopy();
    SalvaImmagine::salvaConDialogo(this, img, QStringLiteral("grafico"),
                                   modLanguage::TestoLingua(QStringLiteral("salvaimmagine"),
                                                            QStringLiteral("dialog")));
}

void frmGrafico::copiaAppunti()
{
    MSChart1->EditCopy();
}

void frmGrafico::stampa()
{
    MSChart1->EditCopy();
    const QImage img = MSChart1->immagine();
    if (ServiziUi::gestori().stampaImmagine)
        ServiziUi::gestori().stampaImmagine(img);
    else
        StampaQt::stampaImmagine(img);
}
