#include "frmritrec.h"

#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/frmsistop.h>
#include <core/griglie.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <platform/twips.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <cmath>

namespace {

const QString kPaginaRitRec = QStringLiteral("guida-in-linea-cerulvane/statistiche/ritardi-recenti-presenze-ultimi-cicli-177");
constexpr std::uint32_t kGrigio = 0x00DEDEDE; // RGB(222, 222, 222)

} // namespace

QString frmRitRec::paginaAiuto() { return kPaginaRitRec; }

frmRitRec::frmRitRec(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmRitRec"), QStringLiteral("Ritardi Recenti"), QStringLiteral("ritrec"), kPaginaRitRec,
                         Forma{true, true, true, true}, parent)
{
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({modLanguage::TestoLingua("numeri", "stat", "Numeri"), QStringLiteral("Coppie per ambata"),
                      modLanguage::TestoLingua("coppieperambo", "stat", "Coppie per ambo")});
    Combo3 = new QComboBox(Frame1);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Principale::RiempiListaNumeri(*Combo2, 30, 1, 9);
    Check1 = new QCheckBox(QStringLiteral("Somma con rit. attuale"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    chkjolly = new QCheckBox(QStringLiteral("Numero/i Jolly"), Frame1);
    chkjolly->setObjectName(QStringLiteral("chkjolly"));
    aggiungiOpzione(QStringLiteral("Formazioni"), Combo1);
    aggiungiOpzione(QStringLiteral("Capogioco"), Combo3);
    aggiungiOpzione(QStringLiteral("Numero Ritardi"), Combo2);
    aggiungiOpzione(QString(), Check1);
    aggiungiOpzione(QString(), chkjolly);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmRitRec::cambiaModo);

    Principale::ImpostaGriglia(*grid, true, 91, 91, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 400);
    setWidth(12000);
    setHeight(7000);
    giocoImpostato();
    cambiaModo();
}

frmRitRec::~frmRitRec() = default;

void frmRitRec::giocoImpostato()
{
    const cl_archivio *a = archivio();
    chkjolly->setVisible(a && a->getNB() > 0);
    const QSignalBlocker b(Combo3);
    Combo3->clear();
    Combo3->addItem(modLanguage::TestoLingua("nessuno", "selezione", "Nessuno"));
    for (int n = 1; a && n <= a->getNN(); ++n)
        Combo3->addItem(QString::number(n));
    Combo3->setCurrentIndex(0);
}

void frmRitRec::cambiaModo()
{
    const bool coppie = Combo1->currentIndex() > 0;
    Combo3->setVisible(coppie);
    if (QLabel *l = etichetta(Combo3))
        l->setVisible(coppie);
}

bool frmRitRec::controlla()
{
    cl_archivio &a = *archivio();
    return !a.ErroreNumeriSel(1) && !(gioco() == 0 && a.ErroreRuoteSel());
}

void frmRitRec::larghezze(int k)
{
    const double larghezza = Twips::fromPixelsX(grid->viewport()->width());
    const int w = std::max(360, int(std::nearbyint((larghezza - 500) / (k + 4))));
    for (int c = 0; c < k + 4; ++c)
        grid->setColWidth(c, c == k + 3 ? 800 : w);
}

bool frmRitRec::calcola(Progress &progresso)
{
    const cl_archivio &a = *archivio();
    RitardiRecenti::Opzioni o;
    o.modo = RitardiRecenti::Modo(Combo1->currentIndex());
    o.capogioco = Combo3->currentIndex();
    o.valori = Combo2->currentIndex() + 1;
    o.sommaAttuale = Check1->isChecked();
    o.jolly = chkjolly->isVisible() && chkjolly->isChecked();
    setSuffisso(QString());
    grid->setVisible(false);
    const RitardiRecenti::Risultato r = RitardiRecenti::Calcola(a, o, progresso);
    m_k = r.k;
    Principale::ImpostaGriglia(*grid, true, 1, r.k + 4, 1, 0);
    Principale::RiempiRigaGriglia(*grid, 0, 0, RitardiRecenti::Intestazioni(o.modo, r.k));
    grid->setRows(int(r.righe.size()) + 1);
    for (std::size_t i = 0; i < r.righe.size(); ++i)
        Principale::RiempiRigaGriglia(*grid, int(i) + 1, 0, RitardiRecenti::Testi(r.righe[i], r.k));
    const QString titolo = (o.modo == RitardiRecenti::Modo::Numeri ? QStringLiteral("Estratti") : QStringLiteral("Coppie"))
                           + QStringLiteral(" per Ambata     ")
                           + (gioco() == 0 ? QStringLiteral("Ruote: ") + a.StringaRuoteSel() : Principale::NomeGioco(gioco()));
    lbltitolo->setText(titolo);
    setSuffisso(gioco() == 0 ? a.StringaRuoteSel() : Principale::SiglaGioco(gioco()));
    setStato(QStringLiteral("Situazione calcolata a ") + a.DataLunga(a.finric));
    setTitoli({Caption(), stato(), titolo,
               QStringLiteral("La somma si riferisce agli ultimi %1 valori").arg(o.valori)});
    Principale::ColoraColonna(*grid, 0, kGrigio, 1);
    Principale::ColoraColonna(*grid, r.k + 1, Principale::ColoreEvidenza1, 1);
    larghezze(r.k);
    Principale::FrecciaOrdinamento(*grid, 0, 0, true);
    return true;
}

frmGrafico *frmRitRec::graficoRiga(const QString &etichetta)
{
    int riga = -1;
    for (int r = 1; r < grid->Rows() && riga < 0; ++r)
        if (grid->TextMatrix(r, 0) == etichetta)
            riga = r;
    if (riga < 0)
        return nullptr;
    DatiGrafico dati;
    for (int j = 1; j <= m_k + 1 && j < grid->Cols(); ++j)
        dati.append({double(j), grid->TextMatrix(riga, j).toDouble()}); // "-" reads 0
    auto *g = new frmGrafico;
    g->setAttribute(Qt::WA_DeleteOnClose);
    g->paginahelp = paginahelp;
    g->graphxy(dati, QStringLiteral("Ritardi recenti ") + etichetta + QStringLiteral("     ") + lbltitolo->text(),
               QString(), QStringLiteral("Sortita"), QStringLiteral("Rit"));
    return g;
}

void frmRitRec::grafico()
{
    frmSistOp d;
    d.setWindowTitle(QStringLiteral("Grafico ritardi recenti"));
    d.Label1->setText(QStringLiteral("Indicare il numero o coppia di cui si desidera tracciare il grafico:"));
    d.Combo1->clear();
    for (int r = 1; r < grid->Rows(); ++r)
        d.Combo1->addItem(grid->TextMatrix(r, 0));
    d.Combo1->setCurrentIndex(0);
    d.exec();
    if (d.risposta)
        if (frmGrafico *g = graficoRiga(d.Combo1->currentText()))
            g->Show();
}
