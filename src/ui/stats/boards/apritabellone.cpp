#include "apritabellone.h"

#include "frmtabanalitico.h"

#include <archives/cl_archivio.h>
#include <common/frmgrid.h>
#include <common/frmsistop.h>
#include <common/listaimmagini.h>
#include <core/avvisi.h>
#include <core/documenti.h>
#include <core/griglie.h>
#include <core/impostazioni.h>
#include <core/liste.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/ansicodec.h>
#include <platform/flexgrid.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>
#include <stats/boards/cl_tabellone.h>
#include <stats/tables/statisticheestratti.h>

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <stats/finestrestatistiche.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>

namespace {

const QString kPaginaRuota = QStringLiteral("guida-in-linea-cerulvane/statistiche/tabellone-analitico-su-ruota-203");

QString lingua(const char *chiave, const char *sezione = "tabanalitico")
{
    return modLanguage::TestoLingua(QString::fromLatin1(chiave), QString::fromLatin1(sezione));
}

int scegliRuota()
{
    frmSistOp d;
    d.setWindowTitle(QStringLiteral("Selezione ruota"));
    d.paginahelp = kPaginaRuota;
    d.Combo1->clear();
    QFont f = d.Combo1->font();
    f.setPointSize(12);
    d.Combo1->setFont(f);
    Principale::RiempiListaRuote(*d.Combo1, 10);
    d.Combo1->addItem(Principale::NomeRuota(11));
    d.Combo1->setCurrentIndex(0);
    d.Label1->setText(lingua("tabana4"));
    d.exec();
    return d.risposta ? d.Combo1->currentIndex() + 1 : 0;
}

} // namespace

frmTabAnalitico *ApriTabelloneAnalitico(QMdiArea *area) { return FinestreStatistiche::apriInArea<frmTabAnalitico>(area); }

bool ApriTabelloneTestuale(const cl_tabellone &t, QWidget *owner)
{
    const cl_archivio &a = t.archivio();
    if (a.contaRuoteSel(false) == 0) {
        a.ErroreRuoteSel();
        return false;
    }
    const bool discendente = modMsgBox::MsgBoxPulsanti(owner, lingua("tabana2"), lingua("tabana1"), 32 + 4,
                                                       QStringLiteral("Sì"), QStringLiteral("No"))
                             == modMsgBox::Primo;
    const QString file = Principale::CartellaDocumenti() + QStringLiteral("tabellone analitico.txt");
    QString errore;
    if (!SafeFile::save(file, Ansi::encode(t.compilaTxt(discendente)), &errore)) {
        // The cause names the file.
        Avvisi::mostra(lingua("errore", "dialog"), errore, Avvisi::Icona::Errore, frmTabAnalitico::paginaAiuto());
        return false;
    }
    Principale::ApriDocumento(file);
    return true;
}

frmgrid *ApriTabelloneSuRuota(const cl_tabellone &t, int r, QWidget * /*owner*/)
{
    if (r == 0)
        r = scegliRuota();
    if (r < 1 || r > 11)
        return nullptr;
    auto *f = new frmgrid;
    f->setAttribute(Qt::WA_DeleteOnClose);
    FlexGrid &g = *f->grid;
    const QString nome = Principale::NomeRuota(r);
    const QString caption = QStringLiteral("Tabellone analitico su ") + nome;
    Principale::ImpostaGriglia(g, true, 3, 8, 3, 0);
    g.setMergeCells(2);
    g.setMergeRow(0, true);
    g.setMergeRow(1, true);
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const QString titolo = (r == 11 ? QStringLiteral("Ruota ") : QStringLiteral("Ruota di ")) + nome;
    const QString data = it.toString(Vb::toDate(t.archivio().getData(t.estrazione)), QStringLiteral("dddd dd MMMM yyyy"));
    const QStringList intestazione = {QStringLiteral("Rit"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("NE"), QStringLiteral("NET")};
    const int larghezze[] = {800, 500, 500, 500, 500, 500, 600, 600};
    for (int c = 0; c < 8; ++c) {
        g.setTextMatrix(0, c, titolo);
        g.setTextMatrix(1, c, data);
        g.setTextMatrix(2, c, intestazione[c]);
        g.setColWidth(c, larghezze[c]);
    }
    for (int i = 0; i <= t.getMaxRit(r); ++i) {
        QStringList riga = {QString::number(i)};
        for (int p = 1; p <= 5; ++p) {
            const int n = t.getEstratto(i, r, p);
            riga << (n > 0 ? QString::number(n) : QString());
        }
        riga << QString::number(t.getFreRit(r, i)) << TabelleEstratti::Decimali(5 * std::pow(17.0 / 18.0, i), 2);
        g.AddItem(riga.join(QLatin1Char('\t')));
    }
    Principale::ColoraColonna(g, 0, 0xE9E9E9, 3);
    Principale::ColoraColonna(g, 6, 0xE9FFE9, 3);
    Principale::ColoraColonna(g, 7, 0xDEE9DE, 3);
    f->setCaption(caption);
    f->setWindowIcon(ImmaginiProgramma::lista().immagine(QStringLiteral("situ")));
    g.setTag(caption);
    f->paginahelp = kPaginaRuota;
    f->setDimensions(8000, 6000);
    f->setWindowState(0);
    f->Show();
    return f;
}

bool TabelloneTestualeLotto(QWidget *owner)
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return false;
    cl_tabellone t(*a);
    t.generaTab(a->finric, false);
    return ApriTabelloneTestuale(t, owner);
}

frmgrid *TabelloneSuRuotaLotto(QWidget *owner)
{
    cl_archivio *a = Principale::ArchivioGioco(0);
    if (!a)
        return nullptr;
    cl_tabellone t(*a);
    t.generaTab(a->finric, false);
    return ApriTabelloneSuRuota(t, 0, owner);
}
