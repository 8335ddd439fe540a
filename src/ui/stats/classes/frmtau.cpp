#include "frmtau.h"

#include <archives/cl_archivio.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/liste.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <platform/flexgrid.h>
#include <stats/classes/tabelloneuniversale.h>

#include <QComboBox>
#include <QLabel>

namespace {

const QString kPaginaTAU = QStringLiteral("guida-in-linea-cerulvane/statistiche/tabellone-analitico-universale-210");
constexpr std::uint32_t kColonnaRiga = 0x00DEDEDE;   // RGB(222, 222, 222)
constexpr std::uint32_t kColonnePar1 = 0x00DEFFDE;   // RGB(222, 255, 222)
constexpr std::uint32_t kColonnePar2 = 0x00FFFFDE;   // RGB(222, 255, 255)
constexpr std::uint32_t kConvergenze = 0x00DEDEFF;   // RGB(255, 222, 222)
constexpr int kPrimaConvergenza = 16;

QComboBox *listaClassi(QWidget *padre, const char *nome, int scelta)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems({QStringLiteral("Decine Naturali"), QStringLiteral("Decine Cabalistiche"), QStringLiteral("Cadenze"),
                 QStringLiteral("Figure")});
    c->setCurrentIndex(scelta);
    return c;
}

QString cella(int v) { return v < 0 ? QString() : QString::number(v); }

} // namespace

QString frmTAU::paginaAiuto() { return kPaginaTAU; }

frmTAU::frmTAU(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmTAU"), QStringLiteral("Tabellone Analitico Universale"),
                         QStringLiteral("tau"), kPaginaTAU, Forma{false, false, true, true, true}, parent)
{
    lbltitolo->setVisible(false);
    Combo1 = listaClassi(Frame1, "Combo1", 0);
    Combo2 = listaClassi(Frame1, "Combo2", 1);
    Combo3 = new QComboBox(Frame1);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Principale::RiempiListaRuote(*Combo3, 10);
    Combo3->addItem(Principale::NomeRuota(11));
    Combo3->setCurrentIndex(0);
    for (auto [testo, lista] : {std::pair{"Parametro 1", Combo1}, std::pair{"Parametro2", Combo2},
                                std::pair{"Ruota", Combo3}}) {
        auto *l = new QLabel(QString::fromLatin1(testo), Frame1);
        aggiungiOpzione(QString(), l);
        aggiungiOpzione(QString(), lista);
    }
    Principale::ImpostaGriglia(*grid, false, 0, 0, 0, 0);
    setWidth(10260);
    setHeight(5355);
}

frmTAU::~frmTAU() = default;

void frmTAU::ordina(int) {}

QString frmTAU::testoTrascinamento(int riga, int colonna) const
{
    if (riga < 2 || riga >= grid->Rows() || colonna < kPrimaConvergenza || colonna >= grid->Cols()
        || grid->TextMatrix(riga, colonna).isEmpty())
        return {};
    return grid->TextMatrix(riga, colonna) + QLatin1Char('\t') + m_sigla;
}

bool frmTAU::controlla()
{
    if (Combo1->currentText() != Combo2->currentText())
        return true;
    Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog", "Errore"),
                   QStringLiteral("I due parametri indicati devono essere differenti."), Avvisi::Icona::Informazione,
                   kPaginaTAU);
    return false;
}

bool frmTAU::calcola(Progress &)
{
    using namespace TabelloneUniversale;
    const cl_archivio &a = *archivio();
    const int w = Combo3->currentIndex() + 1;
    const int c1 = Combo1->currentIndex(), c2 = Combo2->currentIndex();
    m_sigla = Principale::SiglaRuota(w);
    grid->setVisible(false);
    Principale::ImpostaGriglia(*grid, true, 2, 21, 2, 0);
    grid->setMergeCells(GridSnapshot::MergeRestrictRows);
    grid->setMergeRow(0, true);
    Principale::LarghezzaTutteColonne(*grid, 360);
    for (int k = 1; k <= 5; ++k) {
        grid->setTextMatrix(0, k, QStringLiteral("Tradizionale"));
        grid->setTextMatrix(0, k + 5, Combo1->currentText());
        grid->setTextMatrix(0, k + 10, Combo2->currentText());
        grid->setTextMatrix(0, k + 15, QStringLiteral("Convergenze"));
        for (int b = 0; b < 4; ++b)
            grid->setTextMatrix(1, k + 5 * b, QString::number(k));
    }
    const Risultato r = Calcola(a, w);
    grid->setRows(int(r.righe.size()) + 2);
    for (int i = 0; i < int(r.righe.size()); ++i) {
        const Riga &x = r.righe[std::size_t(i)];
        QStringList t{QString::number(i)};
        for (const std::int16_t n : x.numeri)
            t << cella(n);
        for (const std::int16_t v : x.classi[std::size_t(c1)])
            t << cella(v);
        for (const std::int16_t v : x.classi[std::size_t(c2)])
            t << cella(v);
        const std::vector<int> conv = Convergenze(x, c1, c2);
        for (std::size_t k = 0; k < 5; ++k)
            t << (k < conv.size() ? QString::number(conv[k]) : QString());
        Principale::RiempiRigaGriglia(*grid, i + 2, 0, t);
    }
    Principale::ColoraColonna(*grid, 0, kColonnaRiga, 2);
    for (int k = 1; k <= 5; ++k) {
        Principale::ColoraColonna(*grid, k + 5, kColonnePar1, 2);
        Principale::ColoraColonna(*grid, k + 10, kColonnePar2, 2);
        Principale::ColoraColonna(*grid, k + 15, kConvergenze, 2);
    }
    const QString estremi = a.stringaEstremi(0, 0, false);
    setTitoli({Caption(), estremi});
    setStato(QStringLiteral("Ruota: ") + Principale::NomeRuota(w) + QStringLiteral(" | ") + estremi);
    return true;
}
