// Help addresses and what may be opened.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <shell/indirizziweb.h>

#include <core/impostazioni.h>

#include <gtest/gtest.h>

namespace indirizziweb_test {

using namespace IndirizziWeb;

TEST(IndirizziWeb, HelpPageIsTheKnowledgeBaseFollowedByThePage)
{
    TempDataFolder d;
    Principale::ScriviIni(QStringLiteral("Generale"), QStringLiteral("IndirizzoAiuto"),
                          QStringLiteral("https://aiuto.example.org"));
    EXPECT_EQ(paginaAiuto(QStringLiteral("guida-in-linea-cerulvane/archivi/aggiornamento-archivi-18")),
              QStringLiteral("https://aiuto.example.org/knowledge-base/guida-in-linea-cerulvane/"
                             "archivi/aggiornamento-archivi-18"));
    EXPECT_EQ(paginaAiuto(QString()), QStringLiteral("https://aiuto.example.org/knowledge-base/"));
}

TEST(IndirizziWeb, OnlyWebAddressesAndExistingFilesMayBeOpened)
{
    TempDataFolder d;
    EXPECT_EQ(classifica(QStringLiteral("https://www.example.org/a?b=1")), Destinazione::Web);
    EXPECT_EQ(classifica(QStringLiteral("http://example.org")), Destinazione::Web);
    EXPECT_EQ(classifica(d.file(QStringLiteral("cerulvane.ini"))), Destinazione::File);
    EXPECT_EQ(classifica(QStringLiteral("file://") + d.file(QStringLiteral("cerulvane.ini"))),
              Destinazione::File);
    EXPECT_EQ(classifica(d.file(QStringLiteral("manca.txt"))), Destinazione::Rifiutata);
    EXPECT_EQ(classifica(QStringLiteral("rm -rf /")), Destinazione::Rifiutata);
    EXPECT_EQ(classifica(QStringLiteral("javascript:alert(1)")), Destinazione::Rifiutata);
    EXPECT_EQ(classifica(QStringLiteral("mailto:a@b.c")), Destinazione::Rifiutata);
    EXPECT_EQ(classifica(QString()), Destinazione::Rifiutata);
}

} // namespace indirizziweb_test
