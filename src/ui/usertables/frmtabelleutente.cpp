#include "frmtabelleutente.h"

#include <archives/cl_archivio.h>
#include <archivewin/aprifinestrearchivio.h>
#include <common/frmmultitab.h>
#include <common/tipog.h>
#include <core/avvisi.h>
#include <core/interruzione.h>
#include <core/liste.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/barraintera.h>
#include <platform/flexgrid.h>
#include <platform/progress.h>
#include <platform/serviziui.h>
#include <platform/vbnumerics.h>
#include <stats/finestrestatistiche.h>
#include <core/griglie.h>
#include <usertables/cl_tabelle.h>
#include <usertables/editor.h>
#include <usertables/clformazione.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Principale;

namespace {
const QString kPagina = QStringLiteral("guida-in-linea-cerulvane/statistiche/tabelle-utente-213");
}

frmTabelleUtente::frmTabelleUtente(QWidget *parent) : FinestraFiglia(parent)
{
    setCaption(QStringLiteral("Tabelle Utente"));
    paginahelp = kPagina;
    auto *vl = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    azElabora = Toolbar1->addAction(QStringLiteral("Elabora"));
    azRuote = Toolbar1->addAction(QStringLiteral("Ruote"));
    azEditor = Toolbar1->addAction(QStringLiteral("Editor"));
    azEditor->setObjectName(QStringLiteral("editor"));
    azEditor->setToolTip(QStringLiteral("Editor di tabelle"));
    BarraIntera::mantieni(*Toolbar1);
    vl->addWidget(Toolbar1);
    auto *g = new QGridLayout;
    tipog1 = new tipog(this);
    Combo1 = new QComboBox(this);
    Combo1->setMinimumWidth(260);
    Combo2 = new QComboBox(this);
    chkJolly = new QCheckBox(QStringLiteral("Jolly"), this);
    g->addWidget(new QLabel(QStringLiteral("Gioco:"), this), 0, 0);
    g->addWidget(tipog1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tabella:"), this), 1, 0);
    g->addWidget(Combo1, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Sorte:"), this), 2, 0);
    g->addWidget(Combo2, 2, 1);
    g->addWidget(chkJolly, 3, 1);
    vl->addLayout(g);
    vl->addStretch();
    connect(tipog1, &tipog::giococambiato, this, [this] {
        impostaGioco();
        FinestreStatistiche::mostraBarra(tipog1->gioco());
    });
    connect(azElabora, &QAction::triggered, this, [this] { Elabora(true); });
    connect(azEditor, &QAction::triggered, this, [] { NuovoEditorTabelle(); });
    connect(azRuote, &QAction::triggered, this, [this] {
        cl_archivio *a = Principale::ArchivioGioco(0);
        if (!a)
            return;
        QMenu m(this);
        for (int w = 1; w <= 11; ++w) {
            QAction *x = m.addAction(Principale::NomeRuota(w));
            x->setCheckable(true);
            x->setChecked(a->getRuotaSel(w));
            connect(x, &QAction::toggled, this, [a, w](bool on) {
                a->setRuotaSel(w, on);
                Notifiche::aggiornaPulsRuote();
            });
        }
        m.exec(QCursor::pos());
    });
    impostaGioco();
    FinestreStatistiche::barraAllAttivazione(this, [this] { return tipog1->gioco(); });
    resize(420, 220);
}

bool frmTabelleUtente::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F1) {
        ServiziUi::apriAiuto(kPagina);
        return true;
    }
    return FinestraFiglia::event(e);
}

void frmTabelleUtente::impostaGioco()
{
    const int gioco = tipog1->gioco();
    cl_archivio *a = Principale::ArchivioGioco(gioco);
    Combo1->clear();
    Combo2->clear();
    azRuote->setEnabled(gioco == 0);
    if (!a)
        return;
    chkJolly->setVisible(a->getNB() > 0);
    if (cl_tabelle *t = Principale::TabelleDaNumeri(a->getNN())) {
        if (t->numTabelle == 0)
            t->LetturaTabelle();
        riempiTabelle(*t);
    }
    RiempiListaSorti(gioco, a->getSORTEVINCMAX(), *Combo2);
}

void frmTabelleUtente::riempiTabelle(const cl_tabelle &tabelle)
{
    Combo1->clear();
    for (int i = 1; i <= tabelle.numTabelle; ++i)
        Combo1->addItem(tabelle.getNome(i));
}

int frmTabelleUtente::tabellaScelta(const cl_tabelle &tabelle)
{
    bool attuale = Combo1->count() == tabelle.numTabelle;
    for (int i = 1; attuale && i <= tabelle.numTabelle; ++i)
        attuale = Combo1->itemText(i - 1) == tabelle.getNome(i);
    if (attuale)
        return Combo1->currentIndex() + 1;
    const QString nome = Combo1->currentText();
    riempiTabelle(tabelle);
    // A list that was empty had nothing chosen: its first table now shows as the choice.
    const int trovata = nome.isEmpty() ? (Combo1->count() > 0 ? 0 : -1) : Combo1->findText(nome);
    Combo1->setCurrentIndex(std::max(trovata, 0));
    return trovata + 1;
}

frmMultiTab *frmTabelleUtente::Elabora(bool mostra)
{
    const int gioco = tipog1->gioco();
    cl_archivio *a = Principale::ArchivioGioco(gioco);
    cl_tabelle *t = a ? Principale::TabelleDaNumeri(a->getNN()) : nullptr;
    if (!a)
        return nullptr;
    const QString scelta = Combo1->currentText();
    const int nt = t ? tabellaScelta(*t) : 0;
    if (!t || nt < 1 || nt > t->numTabelle) {
        Avvisi::mostra(QStringLiteral("Tabelle Utente"),
                       t && t->numTabelle > 0
                           ? QStringLiteral("La tabella %1 non esiste più: sceglierne un'altra.").arg(scelta)
                           : QStringLiteral("Nessuna tabella da elaborare: per il gioco %1 non è stata creata "
                                            "alcuna tabella utente.")
                                 .arg(Principale::NomeGioco(gioco)),
                       Avvisi::Icona::Informazione);
        return nullptr;
    }
    if (gioco == 0 && a->ErroreRuoteSel())
        return nullptr;
    const int sorte = SorteScelta(gioco, *Combo2);
    const int NE = a->getNE(), NB = a->getNB();
    auto *w = new frmMultiTab;
    w->Tag = QStringLiteral("TU");
    w->gioco = gioco;
    w->paginahelp = kPagina;
    w->setTabs(1, {t->getNome(nt)});
    FlexGrid *g = w->grid(0);
    ImpostaGriglia(*g, true, 1, 7, 1, 0);
    RiempiRigaGriglia(*g, 0, 0,
                      {QStringLiteral("Id"), QStringLiteral("Formazione"), QStringLiteral("Tabella"), QStringLiteral("Rit"),
                       QStringLiteral("Sto"), QStringLiteral("Fre"), QStringLiteral("ICs")});
    LarghezzeColonne(*g, {700, 2600, 1600, 700, 700, 700, 900});
    const int nf = t->getNumForm(nt);
    const QLocale it(QLocale::Italian);
    // The grid's rows under the strip; false when the user stops the run.
    const auto riempi = [&] {
        ProgressRun run(Notifiche::progresso(), QString());
        for (int f = 1; f <= nf; ++f) {
            if (run.step(1, nf, f))
                return false;
            for (int s = 1; s <= t->getNumSottoForm(nt, f); ++s) {
                clFormazione x;
                if (gioco != 0) {
                    for (int pos = NE + 1; pos <= 22; ++pos)
                        x.setPosizione(pos, chkJolly->isChecked() && pos <= NE + NB);
                } else {
                    x.copiaruotesel();
                }
                x.addNumFromStr(t->getFormazione(nt, f, s));
                x.calcolaStat(sorte, 0, 0, gioco, false);
                g->AddItem(QStringList{QStringLiteral("%1.%2").arg(f).arg(s), t->getFormazione(nt, f, s),
                                       t->getNome(nt), QString::number(x.ritardo), QString::number(x.storico),
                                       QString::number(x.frequenza), it.toString(x.ics, 'f', 2)}
                               .join(QLatin1Char('\t')));
            }
        }
        return true;
    };
    if (!riempi()) {
        // A stopped run opens no window: its rows would pass for the whole table.
        delete w;
        Avvisi::mostra(QStringLiteral("Tabelle Utente"), Principale::ElaborazioneInterrotta(),
                       Avvisi::Icona::Informazione);
        return nullptr;
    }
    ColoraColonna(*g, 3, Principale::ColoreEvidenza1, 1);
    ColoraColonna(*g, 4, Principale::ColoreEvidenza2, 1);
    ColoraColonna(*g, 5, Principale::ColoreEvidenza3, 1);
    g->setTag(QStringLiteral("Tabelle Utente\r\n") + t->getNome(nt) + QStringLiteral(" - ")
              + (gioco == 0 ? a->StringaRuoteSel() : Principale::NomeGioco(gioco)) + QStringLiteral(" - ")
              + Combo2->currentText());
    w->setCaption(QStringLiteral("Tabelle Utente - ") + t->getNome(nt));
    if (mostra) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->Show();
    }
    return w;
}

frmTabelleUtente *ApriTabelleUtente()
{
    InstallaFinestreArchivio();
    auto *w = new frmTabelleUtente;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Show();
    return w;
}
