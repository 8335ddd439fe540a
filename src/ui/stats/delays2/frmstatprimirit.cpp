#include "frmstatprimirit.h"

#include <archives/cl_archivio.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/liste.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>
#include <stats/delays2/primiritardatari.h>

#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>

#include <cmath>

namespace {

const QString kPaginaPrimiRit =
    QStringLiteral("guida-in-linea-cerulvane/statistiche/statistiche-primi-ritardatari-212");

// The box layout holding a widget, searched from a layout down; null when none does.
QBoxLayout *contenitore(QLayout *l, QWidget *w)
{
    if (!l)
        return nullptr;
    if (auto *b = qobject_cast<QBoxLayout *>(l); b && b->indexOf(w) >= 0)
        return b;
    for (int i = 0; i < l->count(); ++i)
        if (QBoxLayout *b = contenitore(l->itemAt(i)->layout(), w))
            return b;
    return nullptr;
}

} // namespace

QString frmStatPrimiRit::paginaAiuto() { return kPaginaPrimiRit; }

frmStatPrimiRit::frmStatPrimiRit(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmStatPrimiRit"), QStringLiteral("Statistiche Primi Ritardatari"),
                         QStringLiteral("statprimirit"), kPaginaPrimiRit, Forma{false, false, true, false, true}, parent)
{
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Principale::RiempiListaNumeri(*Combo3, PrimiRitardatari::kMassimo, 1, 4);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Principale::RiempiListaSorti(0, 5, *Combo2);
    aggiungiSopra(new QLabel(QStringLiteral("Numero numeri"), this));
    aggiungiSopra(Combo3);
    aggiungiSopra(new QLabel(QStringLiteral("Sorte"), this));
    aggiungiSopra(Combo2);
    CmdElabora->setVisible(true);
    aggiungiSopra(CmdElabora);

    lbltitolo->setFrameShape(QFrame::Panel);
    lbltitolo->setFrameShadow(QFrame::Raised);
    lblsottotitolo = new QLabel(this);
    lblsottotitolo->setObjectName(QStringLiteral("lblsottotitolo"));
    lblsottotitolo->setAlignment(Qt::AlignCenter);
    lblsottotitolo->setFrameShape(QFrame::Panel);
    lblsottotitolo->setFrameShadow(QFrame::Raised);
    if (QBoxLayout *b = contenitore(layout(), lbltitolo))
        b->insertWidget(b->indexOf(lbltitolo) + 1, lblsottotitolo);
    intestazioni();
    Principale::LarghezzeColonne(*grid, {0, 500, 0, 2000, 0, 0, 500, 2000});
    setWidth(10665);
    setHeight(5040);
}

frmStatPrimiRit::~frmStatPrimiRit() = default;

void frmStatPrimiRit::intestazioni()
{
    Principale::ImpostaGriglia(*grid, true, 1, 12, 1, 0);
    Principale::RiempiRigaGriglia(*grid, 0, 0,
                                  {QStringLiteral("Ruota"), QStringLiteral("Rit"), QStringLiteral("Ultima"),
                                   QStringLiteral("Numeri Ultima"), QStringLiteral("Sto"), QStringLiteral("DataSto"),
                                   QStringLiteral("Numeri Sto"), QStringLiteral("Fre"), QStringLiteral("Num Attuali"),
                                   QStringLiteral("DRAtt"), QStringLiteral("DRSto"), QStringLiteral("DataDRSto")});
}

bool frmStatPrimiRit::controlla()
{
    if (Combo3->currentIndex() + 1 >= Combo2->currentIndex() + 1)
        return true;
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                   QStringLiteral("Selezionare un numero di numeri almeno pari alla sorte."), Avvisi::Icona::Informazione,
                   kPaginaPrimiRit);
    CmdTabella->setEnabled(false);
    return false;
}

bool frmStatPrimiRit::calcola(Progress &progresso)
{
    const cl_archivio &a = *archivio();
    const int n = Combo3->currentIndex() + 1;
    grid->setRows(1);
    const PrimiRitardatari::Risultato r = PrimiRitardatari::Calcola(a, n, Combo2->currentIndex() + 1, progresso);
    if (r.interrotto) {
        lbltitolo->setText(QStringLiteral("Ricerca interrotta dall'utente."));
        lblsottotitolo->clear();
        return false;
    }
    grid->setVisible(false);
    const int ritStorico = Principale::RitStorico();
    grid->setRows(12);
    for (int w = 1; w <= 11; ++w) {
        const PrimiRitardatari::Ruota &x = r.ruote[std::size_t(w)];
        Principale::RiempiRigaGriglia(
            *grid, w, 0,
            {Principale::NomeRuota(w), QString::number(x.esiti.ritardo()), a.StrData(x.esiti.estrazioneUltima),
             x.ultima.testo(), QString::number(x.esiti.storico(ritStorico)), a.StrData(x.esiti.estrazioneRecord),
             x.record.testo(), QString::number(x.esiti.frequenza), x.fine.testo(), QString::number(x.distanza),
             QString::number(x.distanzaRecord), a.StrData(x.estrazioneDistanza)});
    }
    Principale::ColoraColonna(*grid, 1, Principale::ColoreEvidenza1, 1);
    Principale::ColoraColonna(*grid, 3, Principale::ColoreEvidenza2, 1);
    Principale::ColoraColonna(*grid, 7, Principale::ColoreEvidenza3, 1);
    // Each column as wide as its widest text, the header's too.
    const QFontMetrics fm(font());
    for (int c = 0; c < grid->Cols(); ++c) {
        int larga = 0;
        for (int riga = 0; riga < grid->Rows(); ++riga)
            larga = std::max(larga, fm.horizontalAdvance(grid->TextMatrix(riga, c)));
        grid->setColWidth(c, int(std::ceil(Twips::fromPixelsX(larga))) + 140);
    }
    lbltitolo->setText(a.stringaEstremi(0, 0, false));
    lblsottotitolo->setText(QStringLiteral("Numero primi ritardatari: %1  Sorte: %2").arg(n).arg(Combo2->currentText()));
    setTitoli({Caption(), lbltitolo->text(), lblsottotitolo->text()});
    return true;
}

// The table has no sort and nothing to drag.
void frmStatPrimiRit::ordina(int) {}

QString frmStatPrimiRit::testoTrascinamento(int, int) const { return {}; }
