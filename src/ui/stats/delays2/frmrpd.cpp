#include "frmrpd.h"

#include <stats/finestrestatistiche.h>

#include <archives/cl_archivio.h>
#include <common/frminput.h>
#include <controls/vqbuttons_h.h>
#include <core/griglie.h>
#include <core/liste.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <stats/delays2/postideterminati.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <cmath>
#include <limits>

namespace {

const QString kPaginaRPD = QStringLiteral("guida-in-linea-cerulvane/statistiche/posti-determinati-208");
constexpr std::uint32_t kBiancoRPD = 0x00FFFFFF;
constexpr std::uint32_t kColoreNumeriRPD = 0x00FFF0F0;    // RGB(240, 240, 255)
constexpr std::uint32_t kSommaRecordRPD = 0x00DCDCFA; // RGB(250, 220, 220)
constexpr std::uint32_t kGialloRPD = 0x0000FFFF;    // RGB(255, 255, 0)
constexpr int kColonneRPD = 18;

} // namespace

QString frmRPD::paginaAiuto() { return kPaginaRPD; }

frmRPD::frmRPD(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmRPD"), QStringLiteral("Ritardi nei Posti Determinati"),
                         QStringLiteral("rpd"), kPaginaRPD, Forma{false, false, true, true}, parent)
{
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Principale::RiempiListaRuote(*Combo1, 10);
    Combo1->addItem(Principale::NomeRuota(11));
    Combo1->setCurrentIndex(0);
    aggiungiOpzione(QStringLiteral("Ruota"), Combo1);
    Label2 = etichetta(Combo1);
    Check1 = new QCheckBox(QStringLiteral("Considera attuale"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    aggiungiOpzione(QString(), Check1);
    Check1->setVisible(false);
    CmdEvid = new vqButtons_H(QStringLiteral("Evidenzia"), Frame1);
    CmdEvid->setObjectName(QStringLiteral("CmdEvid"));
    CmdEvid->setPictureId(2422);
    CmdEvid->setEnabled(false);
    aggiungiOpzione(QString(), CmdEvid);
    connect(CmdEvid, &vqButtons_H::Click, this, [this] {
        QString risposta;
        if (Principale::InputTesto(QStringLiteral("100"), QStringLiteral("Evidenzia valori"),
                                   QStringLiteral("Indicare il valore di ritardo minimo da evidenziare:"), risposta,
                                   kPaginaRPD, this))
            evidenzia(risposta);
    });
    QFont f = grid->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPointSizeF(7);
    grid->setFont(f);
    impagina();
    for (int n = 1; n <= 90; ++n)
        grid->setTextMatrix(n + 1, 0, QString::number(n));
    colori();
    setWidth(10875);
    setHeight(5355);
}

frmRPD::~frmRPD() = default;

// The two header rows; 92 rows at load, the header rows alone before a run.
void frmRPD::impagina()
{
    Principale::ImpostaGriglia(*grid, true, 92, kColonneRPD, 2, 0);
    Principale::LarghezzaTutteColonne(*grid, 480);
    grid->setTextMatrix(1, 0, QStringLiteral("Num."));
    for (int p = 1; p <= 5; ++p) {
        const QStringList sotto{QStringLiteral("Rit"), QStringLiteral("Sto"), QStringLiteral("Fre")};
        for (int i = 0; i < 3; ++i) {
            grid->setTextMatrix(0, 3 * p - 2 + i, QStringLiteral("Posizione %1").arg(p));
            grid->setTextMatrix(1, 3 * p - 2 + i, sotto[i]);
        }
    }
    grid->setTextMatrix(0, 16, QStringLiteral("Tutte "));
    grid->setTextMatrix(0, 17, QStringLiteral("Tutte "));
    grid->setTextMatrix(1, 16, QStringLiteral("So.Rit."));
    grid->setTextMatrix(1, 17, QStringLiteral("Sto So."));
    grid->setMergeCells(GridSnapshot::MergeRestrictRows);
    grid->setMergeRow(0, true);
}

// The "Rit", "Sto" and "Fre" colours from row 2 down; "So.Rit." white.
void frmRPD::colori()
{
    for (int p = 1; p <= 5; ++p) {
        Principale::ColoraColonna(*grid, 3 * p - 2, Principale::ColoreEvidenza1, 2);
        Principale::ColoraColonna(*grid, 3 * p - 1, Principale::ColoreEvidenza2, 2);
        Principale::ColoraColonna(*grid, 3 * p, Principale::ColoreEvidenza3, 2);
    }
    Principale::ColoraColonna(*grid, 16, kBiancoRPD, 2);
}

bool frmRPD::controlla() { return !archivio()->ErroreNumeriSel(1); }

bool frmRPD::calcola(Progress &progresso)
{
    const cl_archivio &a = *archivio();
    const int ruota = Combo1->currentIndex() + 1;
    grid->setRows(2);
    const PostiDeterminati::Risultato r = PostiDeterminati::Calcola(a, ruota, progresso);
    // "Evidenzia" follows "Tabella".
    CmdEvid->setEnabled(!r.interrotto);
    if (r.interrotto)
        return false;
    grid->setVisible(false);
    grid->setRows(2 + int(r.righe.size()));
    const int ritStorico = Principale::RitStorico();
    for (std::size_t i = 0; i < r.righe.size(); ++i) {
        const PostiDeterminati::Riga &x = r.righe[i];
        QStringList t{QString::number(x.numero)};
        for (const Ritardi2::ContatoreRitardo &c : x.posizioni)
            t << QString::number(c.ritardo()) << QString::number(c.storico(ritStorico)) << QString::number(c.frequenza);
        t << QString::number(x.somma) << QString::number(x.recordSomma);
        Principale::RiempiRigaGriglia(*grid, int(i) + 2, 0, t);
    }
    Principale::ColoraColonna(*grid, 0, kColoreNumeriRPD, 2);
    colori();
    for (std::size_t i = 0; i < r.righe.size(); ++i)
        if (r.righe[i].somma >= r.righe[i].recordSomma)
            Principale::ColoraCella(*grid, int(i) + 2, 16, kSommaRecordRPD, true, true);
    grid->setVisible(true);
    setStato(a.stringaEstremi(0, 0, true));
    lbltitolo->setText(QStringLiteral("Ruota ") + (ruota <= 10 ? QStringLiteral("di ") : QString())
                       + Principale::NomeRuota(ruota));
    setTitoli({Caption(), lbltitolo->text(), stato()});
    return true;
}

void frmRPD::ordina(int colonna)
{
    if (grid->MouseRow() == 0)
        return;
    m_discendente = !m_discendente;
    FinestreStatistiche::OrdinaIntestazione(*grid, colonna, m_discendente, 1);
}

bool frmRPD::evidenzia(const QString &risposta)
{
    const double v = std::nearbyint(Vb::Val(risposta));
    if (v == 0 || !std::isfinite(v))
        return false;
    const double soglia = std::clamp(v, double(std::numeric_limits<std::int32_t>::min()),
                                     double(std::numeric_limits<std::int32_t>::max()));
    grid->setVisible(false);
    colori();
    for (int r = 2; r < grid->Rows(); ++r)
        for (int c : {1, 4, 7, 10, 13, 16}) {
            bool numero = false;
            const double x = grid->TextMatrix(r, c).toDouble(&numero);
            if (numero && x >= soglia)
                Principale::ColoraCella(*grid, r, c, kGialloRPD, true, true);
        }
    grid->setVisible(true);
    return true;
}
