// The matrix database shipped in the data-folder template: every file reads whole, bears the
// name of its four parameters and the generator as author, and keeps its guarantee by a plain
// count over every set of numbers guessed.
#include "support/testpaths.h"

#include <systems/filesistema.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <vector>

namespace matricispedite_test {

// True when every i-subset of 1..v meets some column in at least g numbers.
bool garantisce(const MatriceRidotta &m)
{
    const int v = m.numeri, i = m.indovinati, g = m.garanzia;
    std::vector<int> t(static_cast<std::size_t>(i));
    for (int j = 0; j < i; ++j)
        t[static_cast<std::size_t>(j)] = j + 1;
    while (true) {
        bool premiato = false;
        for (int r = 1; r <= m.numerocolonne && !premiato; ++r) {
            int comuni = 0;
            for (int s = 1; s <= m.lunghezza; ++s)
                for (const int p : t)
                    comuni += m.sviluppo.at(r, s) == p ? 1 : 0;
            premiato = comuni >= g;
        }
        if (!premiato)
            return false;
        int j = i - 1;
        while (j >= 0 && t[static_cast<std::size_t>(j)] == v - i + j + 1)
            --j;
        if (j < 0)
            return true;
        ++t[static_cast<std::size_t>(j)];
        for (int q = j + 1; q < i; ++q)
            t[static_cast<std::size_t>(q)] = t[static_cast<std::size_t>(q - 1)] + 1;
    }
}

} // namespace matricispedite_test

TEST(MatriciSpedite, OgniMatriceRispettaLaSuaGaranzia)
{
    const QDir cartella(TestPaths::testSourceDir() + QStringLiteral("/../data/template/Sistemi"));
    const QStringList nomi = cartella.entryList({QStringLiteral("*.kvs")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(nomi.isEmpty()) << "no matrix in " << qPrintable(cartella.path());
    for (const QString &nome : nomi) {
        QFile f(cartella.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(nome);
        QString errore;
        const auto m = FileSistema::leggiKvs(f.readAll(), &errore);
        ASSERT_TRUE(m.has_value()) << qPrintable(nome) << ": " << qPrintable(errore);
        EXPECT_EQ(FileSistema::nomeMatrice(m->numeri, m->lunghezza, m->garanzia, m->indovinati), nome);
        EXPECT_TRUE(m->autore.contains(QStringLiteral("Cerulvane"))) << qPrintable(nome);
        ASSERT_GT(m->numerocolonne, 0) << qPrintable(nome);
        ASSERT_EQ(m->sviluppo.righe, m->numerocolonne) << qPrintable(nome);
        // Every column holds k different numbers of 1..v.
        for (int r = 1; r <= m->numerocolonne; ++r)
            for (int s = 1; s <= m->lunghezza; ++s) {
                const int p = m->sviluppo.at(r, s);
                ASSERT_TRUE(p >= 1 && p <= m->numeri) << qPrintable(nome) << " column " << r;
                for (int q = 1; q < s; ++q)
                    ASSERT_NE(m->sviluppo.at(r, q), p) << qPrintable(nome) << " column " << r;
            }
        EXPECT_TRUE(matricispedite_test::garantisce(*m)) << qPrintable(nome);
    }
}
