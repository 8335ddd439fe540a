// The completion list's words and matches, the word an item replaces, the hint scan and the
// hint's highlighted parameter, as tables of cases and against plain scans.
#include <script/editor/completamentoquillex.h>
#include <script/editor/parolequillex.h>

#include <gtest/gtest.h>

namespace completamento_test {

using namespace CompletamentoQuillex;

TEST(Completamento, TheListHoldsEveryWordSortedAndScrollsToTheFirstMatch)
{
    const QStringList &v = voci();
    ASSERT_EQ(v.size(), 263);
    for (qsizetype i = 1; i < v.size(); ++i)
        ASSERT_LE(v[i - 1].compare(v[i], Qt::CaseInsensitive), 0) << qPrintable(v[i]);
    EXPECT_TRUE(v.contains("EstrazioneAttivata"));
    EXPECT_EQ(v.at(cerca(u"Estrazione").indice), QStringLiteral("EstrazioneAttivata"));
    struct Caso { const char *parola; Azione azione; };
    const Caso casi[] = {
        {"", Azione::Nascondi}, {"   ", Azione::Nascondi}, {"Es", Azione::Lascia}, {"x", Azione::Lascia},
        {"zqw", Azione::Nascondi}, {"esTRaz", Azione::Mostra}, {"dim", Azione::Mostra},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(cerca(QString::fromLatin1(c.parola)).azione, c.azione) << c.parola;
    // Every word of three letters or more: the first item that starts with it.
    for (const QString &w : {QStringLiteral("ruo"), QStringLiteral("FOR"), QStringLiteral("Scr"),
                             QStringLiteral("cdb"), QStringLiteral("Est")}) {
        int atteso = -1;
        for (int i = 0; i < v.size() && atteso < 0; ++i)
            if (v[i].toLower().startsWith(w.toLower()))
                atteso = i;
        EXPECT_EQ(cerca(w).indice, atteso) << qPrintable(w);
    }
    EXPECT_FALSE(pausaPerLista(1.0));
    EXPECT_TRUE(pausaPerLista(2.0));
    EXPECT_FALSE(pausaPerLista(5.0));
}

TEST(Completamento, TheInsertedItemReplacesTheTypedWord)
{
    struct Caso { const char *testo; int inizio; };
    const Caso casi[] = {
        {"estr", 0}, {"Dim estr", 4}, {"x = a(estr", 6}, {"a.estr", 0}, {"1,estr", 2},
        {"riga\nestr", 5}, {"\testr", 1}, {" estr", 1},
    };
    for (const Caso &c : casi) {
        const QString t = QString::fromLatin1(c.testo);
        EXPECT_EQ(inizioParola(t, int(t.size())), c.inizio) << c.testo;
    }
}

TEST(Completamento, TheHintScanFindsTheCallAndItsArgument)
{
    struct Caso { const char *riga; const char *funzione; int parametro; };
    const Caso casi[] = {
        {"x = Estratto", "Estratto", 1},
        {"x = Estratto (1, ", "Estratto", 2},
        {"x = Estratto (1, 2, ", "Estratto", 3},
        {"x = Estratto (Estratto(1, 2, 3), ", "Estratto", 2},
        {"x = Estratto (Fn (1), 2", "Estratto", 2},
        {"Scrivi Estratto,", "Scrivi", 2},
        {"Scrivi \"a,b", "Scrivi", 2},   // commas inside strings count
        {"x = 1, 2", "", 0},
        {"", "", 0},
        {"Dim a, b", "", 0},
    };
    for (const Caso &c : casi) {
        const QString r = QString::fromLatin1(c.riga);
        const auto s = scansione(r, int(r.size()));
        if (!*c.funzione) {
            EXPECT_FALSE(s.has_value()) << c.riga;
            continue;
        }
        ASSERT_TRUE(s.has_value()) << c.riga;
        EXPECT_EQ(ParoleQuillex::nomiFunzioni().at(s->funzione - 1), QLatin1String(c.funzione)) << c.riga;
        EXPECT_EQ(s->parametro, c.parametro) << c.riga;
    }
}

TEST(Completamento, TheHintHighlightsOneParameter)
{
    auto evidenziato = [](const QString &firma, int n) {
        QString e;
        for (const Tratto &t : tratti(firma, n)) {
            if (t.evidenziato)
                e += t.testo + u'|';
        }
        return e;
    };
    const QString estratto = QStringLiteral("Estratto (estrazione, ruota, posizione, [tipogioco=0])");
    EXPECT_EQ(evidenziato(estratto, 1), QStringLiteral("estrazione|"));
    EXPECT_EQ(evidenziato(estratto, 3), QStringLiteral(" posizione|"));
    EXPECT_EQ(evidenziato(estratto, 4), QStringLiteral(" [tipogioco=0]|"));
    EXPECT_EQ(evidenziato(estratto, 5), QString());
    EXPECT_EQ(evidenziato(QStringLiteral("Diametrale(numero)"), 1), QString());
    QString tutto;
    for (const Tratto &t : tratti(estratto, 2))
        tutto += t.testo;
    EXPECT_EQ(tutto, estratto);
}

} // namespace completamento_test
