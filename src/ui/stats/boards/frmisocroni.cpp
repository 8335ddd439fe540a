#include "frmisocroni.h"

#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/interruzione.h>
#include <core/liste.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/numeriisocroni.h>
#include <stats/finestrestatistiche.h>
#include <stats/mostragriglia.h>
#include <stats/search/grigliarisultato.h>
#include <stats/tables/strumentitabelle.h>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QComboBox *listaIsocroni(QWidget *padre, const char *nome, const QStringList &voci, int scelta)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(voci);
    c->setCurrentIndex(scelta);
    return c;
}

QStringList titoliIsocroni(bool storico)
{
    QStringList t = {QStringLiteral("Pos"), modLanguage::TestoLingua("numeri", "stat", "Numeri"),
                     modLanguage::TestoLingua("ruoteU1", "singlewords", "Ruote"), QStringLiteral("Ritardo"),
                     QStringLiteral("Posizioni")};
    if (storico)
        t << QStringLiteral("Sfaldato dopo il");
    return t;
}

} // namespace

QString frmIsocroni::paginaAiuto()
{
    return QStringLiteral("guida-in-linea-cerulvane/statistiche/numeri-isocroni-179");
}

frmIsocroni::frmIsocroni(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmIsocroni"));
    setCaption(QStringLiteral("Numeri Isocroni"));
    paginahelp = paginaAiuto();
    QStringList righe, numeri;
    for (int i = 10; i <= 100; i += 10)
        righe << QString::number(i);
    for (int i = 1; i <= 5; ++i)
        numeri << QString::number(i);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFixedWidth(150);
    auto *f = new QVBoxLayout(frame);
    Combo1 = listaIsocroni(frame, "Combo1", {QStringLiteral("2"), QStringLiteral("3")}, 0);
    Combo2 = listaIsocroni(frame, "Combo2", righe, 1);
    Combo3 = listaIsocroni(frame, "Combo3", numeri, 0);
    Combo5 = listaIsocroni(frame, "Combo5", numeri, 0);
    Combo4 = listaIsocroni(frame, "Combo4", {QStringLiteral("Attuale"), QStringLiteral("Storico")}, 0);
    const std::pair<const char *, QComboBox *> voci[] = {{"Num. Ruote", Combo1}, {"Num. Posizioni", Combo2},
                                                         {"Min Numeri", Combo3}, {"Max Numeri", Combo5},
                                                         {"Tipo Ricerca", Combo4}};
    for (const auto &[etichetta, lista] : voci) {
        f->addWidget(new QLabel(QString::fromLatin1(etichetta), frame));
        f->addWidget(lista);
    }
    f->addStretch(1);
    CmdTabella = StrumentiTabelle::PulsanteTabella(this);
    CmdElabora = StrumentiTabelle::PulsanteElabora(this);
    for (vqButtons_H *b : {CmdTabella, CmdElabora})
        b->setFixedSize(130, 40);
    connect(CmdElabora, &vqButtons_H::Click, this, [this] {
        CmdTabella->setEnabled(elaboraIsocroni());
        Notifiche::progresso().msgHide();
    });
    connect(CmdTabella, &vqButtons_H::Click, this, [this] { StrumentiTabelle::MenuTabellaSotto(*grid, CmdTabella); });

    lbltitolo = new QLabel(this);
    lblsottotitolo = new QLabel(this);
    lblintervallo = new QLabel(this);
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    lblsottotitolo->setObjectName(QStringLiteral("lblsottotitolo"));
    lblintervallo->setObjectName(QStringLiteral("lblintervallo"));
    grid = new FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    Principale::ImpostaGriglia(*grid, true, 2, 4, 1, 0);
    Principale::LarghezzeColonne(*grid, {600, 2500, 1400, 1100});
    const QStringList titoli = titoliIsocroni(false);
    for (int c = 0; c < 4; ++c)
        grid->setTextMatrix(0, c, titoli[c]);
    connect(grid, &FlexGrid::MouseDown, this, [](int button, int, double, double) {
        if (button == 2)
            StrumentiTabelle::MenuTabellaAlMouse();
    });

    auto *sinistra = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{lbltitolo, lblsottotitolo, lblintervallo})
        sinistra->addWidget(w);
    sinistra->addWidget(grid, 1);
    auto *destra = new QVBoxLayout;
    destra->addWidget(frame, 1);
    destra->addWidget(CmdTabella, 0, Qt::AlignHCenter);
    destra->addWidget(CmdElabora, 0, Qt::AlignHCenter);
    auto *tutto = new QHBoxLayout(this);
    tutto->addLayout(sinistra, 1);
    tutto->addLayout(destra);
    setWidth(10500);
    setHeight(6500);
    FinestreStatistiche::barraAllAttivazione(this, [] { return 0; });
}

bool frmIsocroni::elaboraIsocroni()
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return false;
    NumeriIsocroni::Parametri p;
    p.ruote = Combo1->currentIndex() == 1 ? 3 : 2;
    p.posizioni = Combo2->currentText().toInt();
    p.minNumeri = Combo3->currentIndex() + 1;
    p.maxNumeri = Combo5->currentIndex() + 1;
    p.storico = Combo4->currentIndex() == 1;
    GrigliaRisultato g;
    g.intestazione(titoliIsocroni(p.storico), 0);
    g.larghezze = {600, 2500, 1400, 1100, 1600};
    if (p.storico)
        g.larghezze.push_back(1500); // the title and a date whole
    g.celle.setRows(p.posizioni + 1);
    const auto r = NumeriIsocroni::cerca(*a, p, Notifiche::progresso());
    if (r.esito == NumeriIsocroni::Esito::RuoteInsufficienti || r.esito == NumeriIsocroni::Esito::MinSuperaMax)
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")),
                       NumeriIsocroni::messaggio(r.esito), Avvisi::Icona::Informazione, paginaAiuto());
    if (r.esito != NumeriIsocroni::Esito::Ok) {
        // No result: the captions of an earlier run go with its rows, and Esc is told.
        lbltitolo->setText(r.esito == NumeriIsocroni::Esito::Interrotta
                               ? Principale::ElaborazioneInterrottaBreve()
                               : QString());
        lblsottotitolo->clear();
        lblintervallo->clear();
        MostraGriglia(*grid, g);
        Principale::CentraColonne(*grid);
        return false;
    }
    for (int i = 1; i <= p.posizioni; ++i) {
        g.celle.setText(i, 0, QString::number(i));
        if (i <= int(r.gruppi.size())) {
            const NumeriIsocroni::Gruppo &x = r.gruppi[std::size_t(i - 1)];
            const QStringList c = {x.numeri, x.ruote, QString::number(x.ritardo), x.posizioni};
            for (int k = 0; k < 4; ++k)
                g.celle.setText(i, k + 1, c[k]);
            if (p.storico)
                g.celle.setText(i, 5, a->StrData(x.estrazione));
        } else if (p.storico) {
            g.celle.setText(i, 5, QStringLiteral("-"));
        }
    }
    const int n = a->contaRuoteSel(false);
    lbltitolo->setText(QStringLiteral("Numeri Isocroni su %1 Ruote").arg(p.ruote));
    lblsottotitolo->setText(QStringLiteral("Ruote:  ") + a->StringaRuoteSel() + QStringLiteral("   [ %1 ruot").arg(n)
                            + (n > 1 ? QStringLiteral("e ]") : QStringLiteral("a ]")));
    lblintervallo->setText(a->stringaEstremi(0, 0, true));
    QString tag = lbltitolo->text() + QStringLiteral("\r\n") + lblsottotitolo->text() + QStringLiteral("\r\n")
                  + lblintervallo->text() + QStringLiteral("\r\n");
    if (p.storico)
        tag += QStringLiteral("\r\nValori Storici");
    g.celle.setTag(tag);
    g.coloraColonna(0, Rgb(222, 222, 222), 1);
    g.coloraColonna(1, Rgb(233, 233, 255), 1);
    MostraGriglia(*grid, g);
    Principale::CentraColonne(*grid);
    return true;
}
