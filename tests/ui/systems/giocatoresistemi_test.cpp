// A player's walk through the system manager on the real archives: a system imported from the
// files a player could have, then checked on single draws of the Lotto (one wheel and several)
// and of the SuperEnalotto, every figure of the windows set against a count made here column
// by column.
#include <systems/frmgestsist.h>
#include <systems/frmimportasist.h>
#include <systems/frmspoglio.h>
#include <systems/frmspoglioestr.h>
#include <systems/installafinestresistemi.h>

#include "engine/stats/tables/archivireali.h"
#include "support/allamodale.h"
#include "support/finestraaperta.h"
#include "support/fotografie.h"
#include "support/tempdatafolder.h"

#include <common/frmmultitab.h>
#include <common/selezruote.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/poste.h>
#include <core/testi.h>
#include <platform/flexgrid.h>
#include <platform/safefile.h>
#include <systems/cl_sistema.h>

#include <QApplication>
#include <QListView>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <vector>

namespace giocatoresistemi_test {

using Serie = std::vector<std::vector<int>>;

QString &rispostaFile()
{
    static QString r;
    return r;
}
QString rispondi(const QString &, const QString &) { return rispostaFile(); }

bool contiene(const std::vector<int> &f, int x) { return std::find(f.begin(), f.end(), x) != f.end(); }

double combinazioniDi(int n, int k)
{
    double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return k < 0 || k > n ? 0 : c;
}

// The k-subsets of a series whose numbers are all among the drawn ones.
int sottoinsiemiEstratti(const std::vector<int> &f, int k, const std::vector<int> &estratti)
{
    int n = 0;
    for (unsigned m = 0; m < (1U << f.size()); ++m) {
        if (std::popcount(m) != k)
            continue;
        bool tutti = true;
        for (std::size_t b = 0; b < f.size(); ++b)
            tutti = tutti && (!((m >> b) & 1U) || contiene(estratti, f[b]));
        n += tutti;
    }
    return n;
}

QStringList righeGestione(const frmGestSist &w)
{
    QStringList r;
    for (int i = 0; i < w.List1->model()->rowCount(); ++i)
        r << w.List1->model()->index(i, 0).data().toString();
    return r;
}

frmSpoglioEstr *finestraEstrazione()
{
    return finestraAperta<frmSpoglioEstr>();
}

frmMultiTab *finestraStorico()
{
    return finestraAperta<frmMultiTab>(QStringLiteral("Spoglio Storico"));
}

class GiocatoreSistemi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ArchiviReali::Caricati &s = ArchiviReali::installati();
        if (!s.lotto || !s.superena)
            GTEST_SKIP() << "the real archives (shared data folder) are not there";
        // A data folder of the test's own for the settings it writes.
        m_dati = std::make_unique<TempDataFolder>();
        modLanguage::ImpostaFileLingua(m_dati->file(QStringLiteral("lang.ita")));
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        modCvDialog::ImpostaRispostaDialoghi(rispondi);
        InstallaFinestreSistemi();
        // Stakes of one euro on every meaningful cell (the table in memory goes back after).
        m_poste = Principale::Poste();
        for (int k = 1; k <= 7; ++k)
            for (int n = 1; n <= 10; ++n)
                Principale::ImpostaPosta(k, n, Principale::CellaPosteValida(k, n) ? Vb::kCurrencyScale : 0);
        Principale::ScriviPoste();
        gestione = new frmGestSist;
        gestione->resize(900, 600);
        gestione->show();
    }
    void TearDown() override
    {
        if (!gestione)
            return; // skipped: nothing was set
        delete finestraEstrazione();
        delete finestraStorico();
        delete gestione;
        modCvDialog::ImpostaRispostaDialoghi(nullptr);
        Avvisi::imposta(m_avvisi);
        modLanguage::ImpostaFileLingua(QString());
        Principale::Poste() = m_poste;
        m_dati.reset();
        ArchiviReali::disinstalla();
    }
    // Imports a text file through the manager's import dialog.
    void importa(const QByteArray &testo)
    {
        const QString file = m_dati->file(QStringLiteral("giocate.txt"));
        ASSERT_TRUE(SafeFile::save(file, testo));
        rispostaFile() = file;
        Modali::allaProssima<frmImportaSist>([](frmImportaSist *d) {
            Fotografie::aRichiesta(*d, QStringLiteral("giocatore-importa.png"));
            d->Command1->click();
        });
        gestione->CmdImporta->click();
        QApplication::processEvents();
    }
    // The system as a text file of one series per line, with a Latin-1 title, Windows line ends.
    static QByteArray testoDi(const Serie &serie)
    {
        QByteArray t = "Sistema di prova \xe8 \xe0 \xf9\r\n";
        for (const auto &f : serie) {
            QByteArrayList n;
            for (int x : f)
                n << QByteArray::number(x);
            t += n.join(" - ") + "\r\n";
        }
        return t;
    }
    frmSpoglioEstr *apriSpoglioEstrazione()
    {
        gestione->cmdSpoglioEstr->click();
        return finestraEstrazione();
    }

    frmGestSist *gestione = nullptr;
    QStringList messaggi;

private:
    Avvisi::Gestore m_avvisi;
    std::unique_ptr<TempDataFolder> m_dati;
    Principale::TabellaPoste m_poste{};
};

} // namespace giocatoresistemi_test

using namespace giocatoresistemi_test;

// Files a player could have: the good one read whole; an empty, a garbled, an overlong and a
// run-together one refused with one message each, the system on show left as it was.
TEST_F(GiocatoreSistemi, ImportaFileDelGiocatore)
{
    importa(testoDi({{5, 17, 44}, {9, 23, 61, 88}}));
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righeGestione(*gestione), (QStringList{QStringLiteral("1] 05.17.44"), QStringLiteral("2] 09.23.61.88")}));
    Fotografie::aRichiesta(*gestione, QStringLiteral("giocatore-importato.png"));
    gestione->sistema()->salvato = true;

    struct Caso
    {
        QByteArray testo;
        QString messaggio; // its start
        QString perche;    // and the reason it gives
    };
    QByteArray lunga;
    for (int x = 1; x <= 30; ++x)
        lunga += QByteArray::number(x) + ';';
    const QString nessuna = QStringLiteral("Nessuna formazione da importare: il testo non contiene numeri.");
    const std::vector<Caso> casi = {
        {QByteArray(), nessuna, nessuna},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), nessuna, nessuna},
        {"1;2;3\r\n" + lunga + "\r\n", QStringLiteral("Riga 2: 1;2;3;4;5"),
         QStringLiteral("\r\nSono ammessi al massimo 25 numeri.\r\n")},
        {"10 20\r\n30 40\t50\r\n", QStringLiteral("Riga 2: 30 40\t50\r\n"),
         QStringLiteral("\r\nTra due separatori ci deve essere un solo numero, scritto in cifre.\r\n")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        messaggi.clear();
        importa(c.testo);
        ASSERT_EQ(messaggi.size(), 1) << messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(messaggi[0].startsWith(c.messaggio)) << messaggi[0].toStdString();
        EXPECT_TRUE(messaggi[0].contains(c.perche)) << messaggi[0].toStdString();
        EXPECT_EQ(righeGestione(*gestione).size(), 2);
        EXPECT_FALSE(gestione->InEsecuzione);
    }
}

// The Lotto on one draw: every formation on the wheels ticked, each sorte counted over the
// numbers of the formation, the prize of each sorte the base prize spread over the
// combinations of the formation, less the 8 percent, and the estratto of every position.
TEST_F(GiocatoreSistemi, SpoglioLottoUnaEPiuRuote)
{
    const cl_archivio &a = *ArchiviReali::installati().lotto;
    const int d = a.NumeroEstrazioni - 2;
    // Formations of 2 to 6 numbers, each with numbers drawn on Napoli and Bari on the draw.
    Serie serie;
    for (int i = 0; i < 12; ++i) {
        std::vector<int> f;
        for (int w : {6, 1, 11, 3})
            for (int p = 1 + i % 5; p <= 5 && int(f.size()) < 2 + i % 5; p += 2)
                if (const int x = a.getEstratto(d - i % 3, w, p); !contiene(f, x))
                    f.push_back(x);
        serie.push_back(f);
    }
    importa(testoDi(serie));
    ASSERT_EQ(gestione->sistema()->numeroserie, 12);
    frmSpoglioEstr *w = apriSpoglioEstrazione();
    ASSERT_TRUE(w);
    w->HScroll1->setValue(d);
    const double base[] = {0, 11.232, 250.0, 4500.0, 120000.0, 6000000.0};
    const Vb::Currency euro = Vb::kCurrencyScale;
    for (const std::vector<int> &ruote : {std::vector<int>{6}, std::vector<int>{1, 6, 11}}) {
        SCOPED_TRACE(ruote.size());
        for (int r = 0; r < 11; ++r)
            w->SelezRuote1->setSelected(r, contiene(ruote, r + 1));
        w->EseguiSpoglio();
        int riga = 0;
        Vb::Currency vinto = 0;
        Vb::Currency speso = 0;
        for (std::size_t i = 0; i < serie.size(); ++i) {
            const auto &f = serie[i];
            const int l = int(f.size());
            for (int ruota : ruote) {
                speso += euro * (std::min(l, 5) + 5); // the estratto determinato on each position
                std::vector<int> estratti;
                for (int p = 1; p <= 5; ++p)
                    estratti.push_back(a.getEstratto(d, ruota, p));
                if (sottoinsiemiEstratti(f, 1, estratti) == 0)
                    continue;
                ++riga;
                ASSERT_LT(riga, w->gridvincite->Rows());
                EXPECT_EQ(w->gridvincite->TextMatrix(riga, 0), QString::number(i + 1));
                EXPECT_EQ(w->gridvincite->TextMatrix(riga, 1), Principale::SiglaRuota(ruota));
                Vb::Currency vincita = 0;
                for (int k = 1; k <= 5; ++k) {
                    const int vinte = sottoinsiemiEstratti(f, k, estratti);
                    EXPECT_EQ(w->gridvincite->TextMatrix(riga, k + 1), QString::number(vinte)) << k;
                    if (k <= l)
                        vincita += Vb::toCurrency(vinte * 1.0 * base[k] / combinazioniDi(l, k) * 0.92);
                }
                for (int p = 1; p <= 5; ++p) {
                    const bool preso = contiene(f, estratti[std::size_t(p - 1)]);
                    EXPECT_EQ(w->gridvincite->TextMatrix(riga, p + 6), preso ? QStringLiteral("1") : QStringLiteral("0"));
                    if (preso)
                        vincita += Vb::toCurrency(55.0 / l * 0.92);
                }
                EXPECT_EQ(w->gridvincite->TextMatrix(riga, 12), Principale::FormatoValuta(vincita));
                vinto += vincita;
            }
        }
        EXPECT_GT(riga, int(ruote.size()));
        EXPECT_EQ(w->gridvincite->Rows(), riga + 1);
        EXPECT_EQ(w->gridsunto->TextMatrix(0, 1), Principale::FormatoValuta(vinto));
        EXPECT_EQ(w->gridsunto->TextMatrix(1, 1), Principale::FormatoValuta(speso));
        EXPECT_EQ(w->gridsunto->TextMatrix(2, 1), Principale::FormatoValuta(vinto - speso));
    }
    w->resize(1100, 640);
    Fotografie::aRichiesta(*w, QStringLiteral("giocatore-spoglio-lotto.png"));
}

// The SuperEnalotto on one draw: a formation longer than six is played as all its columns of
// six, each paid by the draw's prize record, and costs as many columns.
TEST_F(GiocatoreSistemi, SpoglioSuperEnalottoColonnaPerColonna)
{
    cl_archivio &a = *ArchiviReali::installati().superena;
    const int d = a.NumeroEstrazioni - 4;
    std::vector<int> sei;
    for (int p = 1; p <= 6; ++p)
        sei.push_back(a.getEstratto(d, p));
    const int jolly = a.getEstratto(d, 7);
    // Prize record of the draw: category k (0 the "6" .. 5 the "2") pays 10^(6 - k) euro.
    std::array<std::int32_t, 6> vincitori{};
    std::array<Vb::Currency, 6> premi{};
    for (int k = 0; k < 6; ++k)
        premi[std::size_t(k)] = Vb::Currency(std::pow(10.0, 6 - k)) * Vb::kCurrencyScale;
    // The archive is shared with the later tests: its record goes back as it was at the end.
    struct Quote
    {
        std::array<std::int32_t, 6> nv{}, nss{};
        std::array<Vb::Currency, 6> v{}, vss{};
        Vb::Currency monte = 0, jackpot = 0, ulteriore = 0;
    } prima;
    ASSERT_TRUE(a.getQuote(d, prima.nv, prima.v, prima.nss, prima.vss, prima.monte, prima.jackpot, prima.ulteriore));
    const auto rimetti = qScopeGuard([&] {
        a.setQuote(d, prima.nv, prima.v, prima.nss, prima.vss, prima.monte, prima.jackpot, prima.ulteriore);
    });
    ASSERT_TRUE(a.setQuote(d, vincitori, premi, vincitori, {}, 0, 0, 0));
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("ColonnaSE"), QStringLiteral("2"));
    // Formations of 6 to 9 numbers with 2 to 6 of the six and, some, the jolly.
    Serie serie;
    for (int i = 0; i < 10; ++i) {
        std::vector<int> f(sei.begin(), sei.begin() + 2 + i % 5);
        if (i % 2 == 1)
            f.push_back(jolly);
        for (int x = 1; int(f.size()) < 6 + i % 4; ++x)
            if (!contiene(sei, x) && x != jolly && !contiene(f, x))
                f.push_back(x);
        serie.push_back(f);
    }
    importa(testoDi(serie));
    ASSERT_EQ(gestione->sistema()->numeroserie, 10);
    frmSpoglioEstr *w = apriSpoglioEstrazione();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Option1[1]->isEnabled());
    w->Option1[1]->click();
    w->HScroll1->setValue(d);
    Vb::Currency vinto = 0;
    Vb::Currency speso = 0;
    int riga = 0;
    for (std::size_t i = 0; i < serie.size(); ++i) {
        const auto &f = serie[i];
        std::array<int, 6> colonne{}; // "2", "3", "4", "5", "5+1", "6"
        Vb::Currency vincita = 0;
        for (unsigned m = 0; m < (1U << f.size()); ++m) {
            if (std::popcount(m) != 6)
                continue;
            speso += 2 * Vb::kCurrencyScale;
            int h = 0;
            bool j = false;
            for (std::size_t b = 0; b < f.size(); ++b)
                if ((m >> b) & 1U) {
                    h += contiene(sei, f[b]);
                    j = j || f[b] == jolly;
                }
            if (h < 2)
                continue;
            const int c = h == 6 ? 5 : h == 5 && j ? 4 : h - 2;
            ++colonne[std::size_t(c)];
            vincita += premi[std::size_t(h == 6 ? 0 : h == 5 && j ? 1 : 7 - h)];
        }
        if (vincita == 0)
            continue;
        ++riga;
        ASSERT_LT(riga, w->gridvincite->Rows());
        EXPECT_EQ(w->gridvincite->TextMatrix(riga, 0), QString::number(i + 1));
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(w->gridvincite->TextMatrix(riga, c + 2), QString::number(colonne[std::size_t(c)])) << i << " " << c;
        EXPECT_EQ(w->gridvincite->TextMatrix(riga, 8), Principale::FormatoValuta(vincita)) << i;
        vinto += vincita;
    }
    EXPECT_EQ(riga, 10);
    EXPECT_EQ(w->gridvincite->Rows(), riga + 1);
    EXPECT_EQ(w->gridsunto->TextMatrix(0, 1), Principale::FormatoValuta(vinto));
    EXPECT_EQ(w->gridsunto->TextMatrix(1, 1), Principale::FormatoValuta(speso));
    EXPECT_EQ(w->gridsunto->TextMatrix(2, 1), Principale::FormatoValuta(vinto - speso));
    w->resize(1100, 640);
    Fotografie::aRichiesta(*w, QStringLiteral("giocatore-spoglio-superenalotto.png"));
}

// The price of a SuperEnalotto column, unset: the same in the manager's cost, in the check of
// one draw, in the options of the historical check and in its report.
TEST_F(GiocatoreSistemi, PrezzoDellaColonnaUgualeOvunque)
{
    const cl_archivio &a = *ArchiviReali::installati().superena;
    const int d = a.NumeroEstrazioni;
    QStringList sette;
    QStringList sei;
    for (int p = 1; p <= 7; ++p)
        sette << QString::number(a.getEstratto(d - 1, p));
    for (int p = 1; p <= 6; ++p)
        sei << QString::number(a.getEstratto(d - 2, p));
    importa((sette.join(QLatin1Char(' ')) + QStringLiteral("\r\n") + sei.join(QLatin1Char(' '))).toLatin1());
    ASSERT_EQ(gestione->sistema()->numeroserie, 2);
    // 7 columns and 1 at one euro each.
    EXPECT_TRUE(gestione->lblcosto->text().contains(QStringLiteral("Costo del sistema per il SuperEnalotto: 8,00 €")))
        << gestione->lblcosto->text().toStdString();

    frmSpoglioEstr *w = apriSpoglioEstrazione();
    ASSERT_TRUE(w);
    w->Option1[1]->click();
    EXPECT_EQ(w->gridsunto->TextMatrix(1, 1), QStringLiteral("8,00"));
    delete w;

    QString etichetta;
    Modali::allaProssima<frmSpoglio>([&](frmSpoglio *o) {
        o->tipog1->setGioco(1);
        etichetta = o->Label1->text();
        o->slid[0]->setValue(a.NumeroEstrazioni - 9);
        o->slid[1]->setValue(a.NumeroEstrazioni);
        o->CmdOk->click();
    });
    gestione->CmdSpoglio->click();
    EXPECT_EQ(etichetta, QStringLiteral("Costo di una colonna: 1,00 euro"));
    frmMultiTab *r = finestraStorico();
    ASSERT_TRUE(r);
    const int ultima = r->grid(0)->Rows() - 1;
    EXPECT_EQ(r->grid(0)->TextMatrix(ultima, 0), QStringLiteral("Spesa totale:"));
    EXPECT_EQ(r->grid(0)->TextMatrix(ultima, 1), QStringLiteral("80,00"));
}
