#include "frmscommesse.h"

#include <stats/classes/scommesse.h>
#include <stats/tables/strumentitabelle.h>

#include <archives/cl_archivio.h>
#include <common/tipog.h>
#include <core/griglie.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>

#include <QComboBox>
#include <QLabel>

namespace {

const QString kPaginaScommesse = QStringLiteral("guida-in-linea-cerulvane/statistiche/statistiche-scommesse-218");
constexpr std::uint32_t kGrigioScommesse = 0x00DEDEDE; // RGB(222, 222, 222)

struct Scommessa
{
    const char *titolo;
    char primo, secondo;
};
constexpr Scommessa kScommesse[] = {
    {"Pari vs Dispari", 'P', 'D'}, {"Bassi vs Alti", 'B', 'A'}, {"Primo vs Ultimo", 'P', 'U'}, {"Under / Over 227,5", 'U', 'O'}};

} // namespace

QString frmScommesse::paginaAiuto() { return kPaginaScommesse; }

frmScommesse::frmScommesse(QWidget *parent)
    : FinestraStatistica(QStringLiteral("frmScommesse"), QStringLiteral("Statistiche Scommesse"), QStringLiteral("statscomm"),
                         kPaginaScommesse, Forma{true, false, true, true}, parent)
{
    lbltitolo->setVisible(false);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("Pari vs Dispari"), QStringLiteral("Bassi vs Alti"), QStringLiteral("Primo vs Ultimo"),
                      QStringLiteral("Under/Over 227,5")});
    aggiungiOpzione(QStringLiteral("Tipo Scommessa:"), Combo1);
    m_pannello2 = StrumentiTabelle::PannelloStato(*StatusBar1, 1);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmScommesse::tipoScelto);
    grigliaLotto();
    setWidth(8385);
    setHeight(3720);
}

frmScommesse::~frmScommesse() = default;

QString frmScommesse::stato2() const { return m_pannello2->text(); }

// The Lotto-only bets take the window to the Lotto and hide the game selector.
void frmScommesse::tipoScelto()
{
    const bool soloLotto = Combo1->currentIndex() >= 2;
    if (soloLotto && gioco() != 0)
        impostaGioco(0);
    tipog1->setVisible(!soloLotto);
}

void frmScommesse::grigliaLotto()
{
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 13, 13, 2, 0);
    Principale::LarghezzaTutteColonne(*grid, 500);
    grid->setColWidth(0, 1200);
    for (int c = 1; c <= 5; ++c)
        grid->setColWidth(c, 340);
    grid->setMergeCells(1);
    grid->setMergeRow(0, true);
    grid->setMergeCol(0, true);
    grid->setMergeCol(1, false);
    grid->setTextMatrix(0, 0, QStringLiteral("Ruota"));
    grid->setTextMatrix(1, 0, QStringLiteral("Ruota"));
    for (int p = 1; p <= 5; ++p) {
        grid->setTextMatrix(0, p, QStringLiteral("Ultima estraz."));
        grid->setTextMatrix(1, p, QString::number(p) + QStringLiteral("°"));
        Principale::ColoraColonna(*grid, p, kGrigioScommesse, 2);
    }
}

void frmScommesse::grigliaPosizioni()
{
    grid->Clear();
    Principale::ImpostaGriglia(*grid, true, 2, 9, 1, 0);
    Principale::LarghezzaTutteColonne(*grid, 500);
    grid->setColWidth(0, 1200);
    grid->setColWidth(1, 1200);
    grid->setMergeCells(1);
    grid->setMergeRow(0, true);
    grid->setMergeCol(0, true);
    grid->setMergeCol(1, true);
    for (int r = 0; r < 2; ++r) {
        grid->setTextMatrix(r, 0, QStringLiteral("Estratto"));
        grid->setTextMatrix(r, 1, QStringLiteral("Ultima estraz."));
    }
}

void frmScommesse::intestazioni(int colonna)
{
    const Scommessa &s = kScommesse[Combo1->currentIndex()];
    const QString titolo = QString::fromUtf8(s.titolo);
    Principale::RiempiRigaGriglia(*grid, 0, colonna, QStringList(7, titolo));
    const QString p(QLatin1Char(s.primo)), d(QLatin1Char(s.secondo));
    Principale::RiempiRigaGriglia(*grid, 1, colonna,
                                  {QStringLiteral("Last"), QStringLiteral("Rit") + p, QStringLiteral("Sto") + p,
                                   QStringLiteral("Fre") + p, QStringLiteral("Rit") + d, QStringLiteral("Sto") + d,
                                   QStringLiteral("Fre") + d});
}

bool frmScommesse::calcola(Progress &)
{
    const int tipo = Combo1->currentIndex();
    if (tipo >= 2 && gioco() != 0)
        impostaGioco(0);
    const cl_archivio &a = *archivio();
    const Scommessa &s = kScommesse[tipo];
    const std::vector<Scommesse::Voce> v = Scommesse::Calcola(a, tipo);
    const auto lati = [&](const Scommesse::Voce &x) {
        const QString last(QLatin1Char(x.lati[0].ritardo == 0 ? s.primo : s.secondo));
        QStringList t{last};
        for (const Scommesse::Lato &l : x.lati)
            t << QString::number(l.ritardo) << QString::number(l.record) << QString::number(l.frequenza);
        return t;
    };
    if (gioco() == 0) {
        grigliaLotto();
        for (int w = 1; w <= 11; ++w) {
            QStringList t{Principale::NomeRuota(w)};
            for (int p = 1; p <= 5; ++p)
                t << QString::number(a.getEstratto(a.finric, w, p));
            Principale::RiempiRigaGriglia(*grid, w + 1, 0, t + lati(v[std::size_t(w)]));
        }
        intestazioni(6);
    } else {
        grigliaPosizioni();
        const int ne = a.getNE();
        const int tutte = int(v.size()) - 1;
        grid->setRows(tutte + 2);
        for (int i = 1; i <= tutte; ++i) {
            QString etichetta = QString::number(i) + QStringLiteral("°");
            if (gioco() == 1 && i == 8)
                etichetta += QStringLiteral(" (SuperStar)");
            else if (i > ne)
                etichetta += QStringLiteral(" (Jolly)");
            Principale::RiempiRigaGriglia(*grid, i + 1, 0,
                                          QStringList{etichetta, QString::number(a.getEstratto(a.finric, i))}
                                              + lati(v[std::size_t(i)]));
        }
        intestazioni(2);
        Principale::ColoraColonna(*grid, 1, kGrigioScommesse, 2);
        for (int i = ne + 1; i <= tutte; ++i)
            Principale::ColoraRiga(*grid, i + 1, kGrigioScommesse, 0);
    }
    grid->setFixedRows(2);
    setStato(Combo1->currentText());
    m_pannello2->setText(Principale::NomeGioco(gioco()) + QStringLiteral(" - ") + a.stringaEstremi());
    setTitoli({Caption(), stato(), stato2()});
    return true;
}
