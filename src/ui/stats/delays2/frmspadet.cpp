#include "frmspadet.h"

#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <core/griglie.h>
#include <core/nomi.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <stats/delays2/spazideterminati.h>
#include <stats/tables/statisticheestratti.h>

#include <QLabel>

namespace {

const QString kPaginaSpaDet = QStringLiteral("guida-in-linea-cerulvane/statistiche/spazi-determinati-192");
constexpr std::uint32_t kColonnaNumeri = 0x00FFF4F4; // RGB(244, 244, 255)
constexpr std::uint32_t kSpazioPari = 0x00E8E8E8;    // RGB(232, 232, 232)

} // namespace

QString frmSpaDet::paginaAiuto() { return kPaginaSpaDet; }

frmSpaDet::frmSpaDet(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmSpaDet"), QStringLiteral("Spazi Determinati"), QStringLiteral("spazidet"),
                         kPaginaSpaDet, Forma{false, false, false, true}, parent)
{
    g = grid;
    g->setObjectName(QStringLiteral("g"));
    lbltitolo->setObjectName(QStringLiteral("Text1"));
    QFont f = lbltitolo->font();
    f.setPointSizeF(9.75);
    lbltitolo->setFont(f);
    impagina();
    setWidth(10965);
    setHeight(4875);
}

frmSpaDet::~frmSpaDet() = default;

void frmSpaDet::impagina()
{
    Principale::ImpostaGriglia(*g, true, 92, 41, 2, 0);
    Principale::LarghezzaTutteColonne(*g, 600);
    g->setTextMatrix(1, 0, QStringLiteral("Num."));
    for (int j = 1; j <= 10; ++j) {
        const QStringList sotto{QStringLiteral("RS"), QStringLiteral("ru"), QStringLiteral("RC"), QStringLiteral("RS/RC")};
        for (int i = 0; i < 4; ++i) {
            const int c = 4 * j - 3 + i;
            g->setTextMatrix(0, c, QStringLiteral("Spazio S%1").arg(j));
            g->setTextMatrix(1, c, sotto[i]);
            if (i < 3)
                g->setColWidth(c, 360);
        }
    }
    g->setMergeCells(GridSnapshot::MergeRestrictRows);
    g->setMergeRow(0, true);
    Principale::ColoraColonna(*g, 0, kColonnaNumeri, 2);
    for (int j = 2; j <= 10; j += 2)
        for (int i = 0; i < 4; ++i)
            Principale::ColoraColonna(*g, 4 * j - 3 + i, kSpazioPari, 2);
}

bool frmSpaDet::calcola(Progress &progresso)
{
    const cl_archivio &a = *archivio();
    g->setVisible(false);
    const SpaziDeterminati::Risultato r = SpaziDeterminati::Calcola(a, progresso);
    impagina();
    for (int n = 1; n <= 90; ++n) {
        QStringList t{QString::number(n)};
        for (const SpaziDeterminati::Spazio &s : r.spazi[std::size_t(n)])
            t << QString::number(s.rs) << (s.ruota ? Principale::SiglaRuota(s.ruota) : QString())
              << QString::number(s.rc)
              << (s.rc == 0 ? QStringLiteral("-") : TabelleEstratti::Decimali(double(s.rs) / s.rc, 3));
        Principale::RiempiRigaGriglia(*g, n + 1, 0, t);
    }
    Principale::FrecciaOrdinamento(*g, 1, 0, true);
    const QString testo = a.stringaEstremi(0, 0, true);
    lbltitolo->setText(testo);
    setTitoli({Caption(), testo});
    return true;
}

void frmSpaDet::ordinaTab(int col)
{
    if (col < 0 || col >= g->Cols() || g->Rows() < 3)
        return;
    m_discendente = !m_discendente;
    bool numero = false;
    (void)GridSnapshot::numero(g->TextMatrix(2, col), &numero); // the regional decimal comma too
    using O = GridSnapshot::Ordine;
    StrumentiTabelle::OrdinaConFreccia(*g, 1, col, m_discendente, numero ? O::NumericoCrescente : O::TestoCrescente,
                                       numero ? O::NumericoDecrescente : O::TestoDecrescente);
}
