#include "frmritcomp.h"

#include <archives/cl_archivio.h>
#include <core/griglie.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/delays2/ritardicomparati.h>
#include <stats/tables/statisticheestratti.h>

#include <QComboBox>
#include <QLabel>

namespace {

const QString kPaginaRitComp = QStringLiteral("guida-in-linea-cerulvane/statistiche/ritardi-comparati-189");
constexpr std::uint32_t kColoreRuotaNumeri = 0x00C8FFFF;  // RGB(255, 255, 200)
constexpr std::uint32_t kColoreRelativo = 0x00FFDEC8;     // RGB(200, 222, 255)
constexpr std::uint32_t kColoreCronologico = 0x00E6DCFA;  // RGB(250, 220, 230)
const QString kAcapo = QStringLiteral("\r\n");

QString rapportoComparato(std::int32_t a, std::int32_t b)
{
    return b == 0 ? QStringLiteral("-") : TabelleEstratti::Decimali(double(a) / b, 3);
}

} // namespace

QString frmRitComp::paginaAiuto() { return kPaginaRitComp; }

frmRitComp::frmRitComp(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmRitComp"), QStringLiteral("Ritardi Comparati"), QStringLiteral("rrcomp"),
                         kPaginaRitComp, Forma{false, false, false, true}, parent)
{
    g = grid;
    g->setObjectName(QStringLiteral("g"));
    Text1 = lbltitolo;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setWordWrap(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    Text1->setFont(f);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("Rit. Rel. Comp."), QStringLiteral("Rit. Cro. Comp.")});
    Combo1->setCurrentIndex(0);
    aggiungiOpzione(QStringLiteral("Tipo Tabella"), Combo1);
    impagina(true);
    setWidth(11085);
    setHeight(5145);
}

frmRitComp::~frmRitComp() = default;

// The header row, the empty places, widths and colours of the table.
void frmRitComp::impagina(bool relativo)
{
    Principale::ImpostaGriglia(*g, true, 12, 11, 1, 0);
    for (int r = 1; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c)
            g->setTextMatrix(r, c, QString());
    const QString cc = relativo ? QStringLiteral("RRC") : QStringLiteral("RcC");
    Principale::RiempiRigaGriglia(*g, 0, 0,
                                  {QStringLiteral("Pos."), QStringLiteral("Ruota"), QStringLiteral("Numero/i"),
                                   QStringLiteral("RR"), QStringLiteral("Rc"), QStringLiteral("RR/Rc"), cc,
                                   QStringLiteral("Sto(%1)").arg(cc), QStringLiteral("DataSto"),
                                   cc + QStringLiteral("/RR"),
                                   cc + QStringLiteral("/Rc")});
    Principale::CentraColonne(*g);
    Principale::LarghezzaTutteColonne(*g, 860);
    for (int c : {0, 1, 3, 4})
        g->setColWidth(c, 600);
    g->setColWidth(8, 1100);
    for (int c = 0; c < g->Cols(); ++c)
        Principale::ColoraColonna(*g, c, 0x00FFFFFF, 1);
    Principale::ColoraColonna(*g, 1, kColoreRuotaNumeri, 1);
    Principale::ColoraColonna(*g, 2, kColoreRuotaNumeri, 1);
    const std::uint32_t colore = relativo ? kColoreRelativo : kColoreCronologico;
    Principale::ColoraColonna(*g, relativo ? 3 : 4, colore, 1);
    Principale::ColoraColonna(*g, 6, colore, 1);
}

// The summary box and the grid's Tag take the text.
void frmRitComp::sommario(const QString &testo)
{
    QString righe = testo;
    Text1->setText(righe.replace(kAcapo, QStringLiteral("\n")));
    g->setTag(testo);
}

bool frmRitComp::calcola(Progress &progresso)
{
    using namespace RitardiComparati;
    const cl_archivio &a = *archivio();
    const bool relativo = Combo1->currentIndex() == 0;
    g->setVisible(false);
    impagina(relativo);
    const Risultato r = Calcola(a, relativo ? Tabella::Relativo : Tabella::Cronologico, progresso);
    if (r.interrotto) {
        sommario(QStringLiteral("Ricerca non completata."));
        return false;
    }
    for (int p = 0; p < 11; ++p) {
        const Posto &x = r.posti[std::size_t(p)];
        Principale::RiempiRigaGriglia(
            *g, p + 1, 1,
            {Principale::SiglaRuota(x.voce.ruota), Numeri(x.voce.codice), QString::number(x.voce.rr),
             QString::number(x.voce.rc), rapportoComparato(x.voce.rr, x.voce.rc), QString::number(x.corsa),
             QString::number(x.record), a.StrData(x.estrazioneRecord), rapportoComparato(x.corsa, x.voce.rr),
             rapportoComparato(x.corsa, x.voce.rc)});
    }
    // Highest first on the ranking delay; the sort keeps the ranking among equal values, so
    // that each row's place is the one whose compared delay it shows.
    g->sortDataRows(relativo ? 3 : 4, GridSnapshot::Ordine::NumericoDecrescente);
    for (int p = 1; p <= 11; ++p)
        g->setTextMatrix(p, 0, QString::number(p));
    const QString etichetta = relativo ? QStringLiteral("RRC") : QStringLiteral("RCC");
    auto massimo = [&](const QString &su, const Massimo &m) {
        return QStringLiteral("Max rapporto %1/%2 rilevato: ").arg(etichetta, su)
               + TabelleEstratti::Decimali(m.valore, 3) + QStringLiteral("  realizzato all'estrazione ")
               + QString::number(m.estrazione) + QStringLiteral(" (") + a.StrData(m.estrazione) + QStringLiteral(")");
    };
    const QString titolo = relativo ? QStringLiteral("Ritardo Relativo Comparato")
                                    : QStringLiteral("Ritardo Cronologico Comparato");
    sommario(titolo + kAcapo + a.stringaEstremi(0, 0, false) + kAcapo + kAcapo + massimo(QStringLiteral("RR"), r.suRR)
             + kAcapo + massimo(QStringLiteral("RC"), r.suRc));
    return true;
}
