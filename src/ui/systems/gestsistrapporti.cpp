// The reports and exports of the system manager: the coverage report, the formation test,
// the frequency chart, the export to a user table and as a matrix, the listing as text.
#include "frmgestsist.h"

#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/frmmultitab.h>
#include <common/frmsistop.h>
#include <core/documenti.h>
#include <core/formazione.h>
#include <core/griglie.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <platform/progress.h>
#include <platform/safefile.h>
#include <systems/cl_sistema.h>
#include <systems/copertura.h>
#include <systems/esportasistema.h>
#include <systems/filesistema.h>
#include <systems/finestresistemi.h>
#include <systems/testformazione.h>
#include <usertables/cl_tabelle.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

void avvisoRapporti(QWidget *w, const QString &testo, int icona = 64, const char *titolo = "errore")
{
    modCvDialog::MsgBoxHelp(w, modLanguage::TestoLingua(QString::fromLatin1(titolo), QStringLiteral("dialog")), testo,
                            Sistemi::kPaginaGestione, icona);
}

// Writes a document through a temporary file and opens it with the desktop's editor.
void scriviEApriDocumento(QWidget *w, const QString &nome, const QByteArray &dati)
{
    const QString percorso = Principale::CartellaDocumenti() + nome;
    QString errore;
    if (!SafeFile::save(percorso, dati, &errore)) {
        avvisoRapporti(w, errore); // it names the file and the cause
        return;
    }
    Principale::ApriDocumento(percorso);
}

TestFormazione::RegoleGioco regoleDelGioco(int g)
{
    TestFormazione::RegoleGioco r = TestFormazione::regoleNote(g);
    r.nome = Principale::NomeGioco(g);
    if (const cl_archivio *a = Principale::ArchivioGioco(g)) {
        r.nn = a->getNN();
        r.nmin = a->getNMINDASEL();
        r.nmax = a->getNMAXDASEL();
        r.smin = a->getSORTEVINCMIN();
        r.smax = a->getSORTEVINCMAX();
    }
    return r;
}

QStringList nomiGiochi()
{
    QStringList t;
    for (int g = 0; g < 8; ++g)
        t.append(Principale::NomeGioco(g));
    return t;
}

} // namespace

// ---- Coverage report ---------------------------------------------------------------------

void frmGestSist::RapportoFrequenze()
{
    const cl_sistema &s = *m_sistema;
    Sistemi::SceltaOpzioni o;
    o.titolo = modLanguage::TestoLingua(QStringLiteral("sistemi25"), QStringLiteral("sistemi"));
    o.etichetta = modLanguage::TestoLingua(QStringLiteral("sistemi24"), QStringLiteral("sistemi"));
    o.voci = Copertura::tipi(s);
    o.caratteriGrandi = true;
    o.scelta = o.voci.size() > 1 ? 1 : 0;
    o.paginaAiuto = Sistemi::kPaginaGestione;
    if (!Sistemi::chiediOpzioni(o))
        return;
    const int k = o.scelta + 1;
    const double righe = Copertura::righeRapporto(s, k);
    if (righe > 1e6) {
        const double mb = righe * (3.0 * k + 22) / 1e6;
        const QString domanda = QStringLiteral("Il rapporto conterrà %1 righe (circa %2 MB). Procedere?")
                                    .arg(QString::number(righe, 'f', 0), QString::number(mb, 'f', 0));
        if (Sistemi::chiedi(QStringLiteral("Conteggio combinazioni"), domanda) != Sistemi::Si)
            return;
    }
    bool interrotto = false;
    const QByteArray testo = occupato([&] { return Copertura::rapporto(s, k, Notifiche::progresso(), &interrotto); });
    if (!interrotto)
        scriviEApriDocumento(this, QStringLiteral("rapfreq.txt"), testo);
}

// ---- Formation test ----------------------------------------------------------------------

void frmGestSist::TestFormazione()
{
    const cl_sistema &s = *m_sistema;
    Sistemi::SceltaOpzioni o;
    o.titolo = QStringLiteral("Test formazione su sistema");
    o.etichetta = QStringLiteral("Indicare il tipo di gioco per il quale si desidera effettuare il test.\r\nl 'indicazione "
                                 "del tipo di gioco consente di inserire una formazione effettivamente giocabile su "
                                 "tale gioco.");
    o.voci = nomiGiochi();
    if (!Sistemi::chiediOpzioni(o))
        return;
    const int g = std::clamp(o.scelta, 0, 7);
    const TestFormazione::RegoleGioco regole = regoleDelGioco(g);
    const QString rifiuto = TestFormazione::verificaGiocabilita(s, regole);
    if (!rifiuto.isEmpty()) {
        avvisoRapporti(this, rifiuto, 64, "avvertenza");
        return;
    }
    const auto &f = Sistemi::finestre();
    QString testo;
    if (!f.sceltaNumeri || !f.sceltaNumeri(testo, g))
        return;
    QList<std::int16_t> numeri;
    QString t = testo;
    if (!Principale::LeggiFormazione(t, regole.nn, numeri, 90, false, false) || numeri[0] == 0)
        return;
    auto *w = new frmMultiTab;
    w->setTabs(2, {QStringLiteral("Risultati globali"), QStringLiteral("Dettaglio Colonne")});
    Progress &p = Notifiche::progresso();
    p.msgShow(QStringLiteral("Conteggio esiti..."));
    const TestFormazione::Esito e = TestFormazione::conta(s, regole, numeri, p);

    FlexGrid *det = w->grid(1);
    det->setCols(3);
    det->setRows(1);
    det->setFixedRows(1);
    const int larghezze[3] = {800, 5000, 4000};
    const char *titoli[3] = {"Pos.", "Formazione", "Numeri estratti"};
    for (int c = 0; c < 3; ++c) {
        det->setColWidth(c, larghezze[c]);
        det->setColAlignment(c, 4);
        det->setTextMatrix(0, c, QString::fromLatin1(titoli[c]));
    }
    for (std::int32_t i = 1; i <= s.numeroserie; ++i)
        det->AddItem(QStringLiteral("%1\t%2\t%3").arg(i).arg(s.getStringa(i)).arg(e.indovinati[std::size_t(i)]));

    FlexGrid *ris = w->grid(0);
    ris->setCols(5);
    ris->setRows(4);
    ris->setFixedRows(0);
    const int largh[5] = {1500, 1500, 2000, 2000, 2000};
    for (int c = 0; c < 5; ++c) {
        ris->setColWidth(c, largh[c]);
        ris->setColAlignment(c, 4);
    }
    ris->setMergeCells(2);
    const QString intestazioni[4] = {
        QStringLiteral("Test della formazione di %1 numeri:").arg(numeri[0]),
        Principale::StringaNumeri(numeri.mid(0, numeri[0] + 1), true),
        QStringLiteral("Sul sistema <") + s.nomeFileSist + QLatin1Char('>'),
        QStringLiteral("composto di %1 formazioni").arg(s.numeroserie)};
    for (int r = 0; r < 4; ++r) {
        ris->setMergeRow(r, true);
        for (int c = 0; c < 5; ++c) {
            ris->setTextMatrix(r, c, intestazioni[r]);
            if (ris->setRow(r) && ris->setCol(c))
                ris->setCellBackColor(Vb::RGB(233, 244, 233));
        }
    }
    ris->AddItem(QStringLiteral("Sorte\tFrequenza\tSpesa\tVincita Netta\tGuadagno"));
    const int riga = 4;
    for (int c = 0; c < 5; ++c) {
        if (ris->setRow(riga) && ris->setCol(c))
            ris->setCellBackColor(Vb::RGB(222, 222, 222));
    }
    if (g == 0) {
        const char *sorti[6] = {"", "Ambate", "Ambi", "Terni", "Quaterne", "Cinquine"};
        for (int x = 1; x <= 5; ++x) {
            const auto &i = std::size_t(x);
            ris->AddItem(QStringLiteral("%1 (%2)\t%3\t%4\t%5\t%6")
                             .arg(x)
                             .arg(QString::fromLatin1(sorti[x]))
                             .arg(e.frequenza[i])
                             .arg(Principale::FormatoValuta(e.spesa[i]), Principale::FormatoValuta(e.vincita[i]),
                                  Principale::FormatoValuta(e.vincita[i] - e.spesa[i])));
        }
    } else {
        for (int k = regole.smin; k <= regole.smax; ++k)
            ris->AddItem(QStringLiteral("%1\t%2\tnc\tnc\tnc").arg(k).arg(e.serieConIndovinati[std::size_t(k)]));
    }
    w->setCaption(QStringLiteral("Test Formazione su Sistema  ") + testo);
    w->setWindowIcon(windowIcon());
    w->paginahelp = Sistemi::kPaginaGestione;
    ris->setTag(w->Caption() + QStringLiteral("\r\nRisultati globali"));
    det->setTag(w->Caption() + QStringLiteral("\r\nDettaglio Colonne"));
    w->Show();
    p.msgHide();
}

// ---- Frequency chart ---------------------------------------------------------------------

void frmGestSist::GraficoFrequenze()
{
    const cl_sistema &s = *m_sistema;
    if (s.numeronumeri == 0)
        return;
    Principale::ChiudiFinestrePerTitolo(QStringLiteral("Frequenza"));
    QVector<QVariant> valori;
    QStringList etichette{QString()};
    for (const auto &[n, f] : EsportaSistema::frequenze(s)) {
        valori.append(f);
        etichette.append(QString::number(n));
    }
    auto *g = new frmGrafico;
    g->paginahelp = Sistemi::kPaginaGestione;
    g->TracciaBarre(valori, etichette, QStringLiteral("Frequenza numeri"));
    g->setCaption(QStringLiteral("Frequenza dei Numeri nel Sistema"));
    frmGrafico::mostraMenu(g->menulinee, false);
    g->Show();
}

// ---- Exports -----------------------------------------------------------------------------

void frmGestSist::EsportaTabella()
{
    const cl_sistema &s = *m_sistema;
    const int alto = EsportaSistema::numeroPiuAlto(s);
    const int insiemi[5] = {90, 40, 50, 20, 55};
    Sistemi::SceltaOpzioni o;
    o.titolo = QStringLiteral("Selezione set di tabelle");
    o.etichetta = QStringLiteral("Selezionare il set di tabelle nel quale si desidera creare la nuova tabella.");
    for (int n : insiemi)
        o.voci.append(QStringLiteral("Tabelle giochi a %1 numeri").arg(n));
    int scelta = -1;
    while (true) {
        if (!Sistemi::chiediOpzioni(o))
            return;
        scelta = std::clamp(o.scelta, 0, 4);
        if (insiemi[scelta] >= alto)
            break;
        avvisoRapporti(this, QStringLiteral("Il sistema corrente contiene numeri non compatibili con il set di tabelle "
                                            "selezionato. Modificare la selezione e riprovare."));
    }
    cl_tabelle *t = Principale::TabelleDaNumeri(insiemi[scelta]);
    if (!t)
        return;
    std::int32_t esclusi = 0;
    const auto esito = EsportaSistema::inTabella(s, *t, &esclusi);
    if (esito == EsportaSistema::EsitoTabella::Errore)
        avvisoRapporti(this, QStringLiteral("Errore nell'esportazione delle tabelle."), 48, "errore");
    if (esito != EsportaSistema::EsitoTabella::Creata)
        return;
    QString fatto = QStringLiteral("La tabella è stata creata.");
    if (esclusi > 0)
        fatto += QStringLiteral("\r\n%1 serie oltre le %2 non sono state esportate.")
                     .arg(esclusi)
                     .arg(EsportaSistema::kMassimoTabella);
    avvisoRapporti(this, fatto, 64, "avvertenza");
}

void frmGestSist::EsportaMatrice()
{
    const cl_sistema &s = *m_sistema;
    const QString rifiuto = EsportaSistema::verificaMatrice(s);
    if (!rifiuto.isEmpty()) {
        avvisoRapporti(this, rifiuto);
        return;
    }
    const auto &f = Sistemi::finestre();
    QString risposta;
    if (!f.inputTesto
        || !f.inputTesto(QStringLiteral("Garanzia del sistema"),
                         QStringLiteral("Indicare la garanzia del sistema nel formato g,i (g=garanzia,i=numeri "
                                        "indovinati).\r\nAd esempio '2,3' indica garanzia dell'ambo con tre numeri "
                                        "indovinati."),
                         risposta, Sistemi::kPaginaGestione))
        return;
    const auto gi = EsportaSistema::leggiGaranzia(risposta, s.num1max);
    if (!gi) {
        avvisoRapporti(this, QStringLiteral("Errore nell'indicazione delle garanzie."));
        return;
    }
    QString autore;
    if (!f.inputTesto(QStringLiteral("Autore"), QStringLiteral("Indicare l'autore della matrice."), autore,
                      Sistemi::kPaginaGestione))
        autore.clear();
    const QString nome = FileSistema::nomeMatrice(s.numeronumeri, s.num1max, gi->first, gi->second);
    const QString percorso =
        f.dialogoSalva ? f.dialogoSalva(QStringLiteral("Nome del file da esportare"),
                                        modLanguage::TestoLingua(QStringLiteral("sistemadb"), QStringLiteral("filtrifiles")),
                                        QStringLiteral("kvs"), nome)
                       : QString();
    if (percorso.isEmpty())
        return;
    QString errore;
    const MatriceRidotta m = EsportaSistema::matrice(s, gi->first, gi->second, autore);
    if (!SafeFile::save(percorso, FileSistema::scriviKvs(m), &errore))
        avvisoRapporti(this, QStringLiteral("Impossibile scrivere la matrice:\r\n") + errore, 16);
}

void frmGestSist::CopiaSviluppo()
{
    scriviEApriDocumento(this, QStringLiteral("sviluppo sistema.txt"), EsportaSistema::testoSviluppo(*m_sistema));
}
