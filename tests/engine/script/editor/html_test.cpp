// The HTML fragment of a pane: tags where the format changes, colours as RRGGBB, line
// breaks and tabs, and the text's "<", ">" and "&" escaped.
#include <script/editor/htmlquillex.h>

#include <gtest/gtest.h>

namespace html_test {

using HtmlQuillex::Carattere;

std::vector<Carattere> testo(const QString &t, const QString &font = QStringLiteral("Courier New"))
{
    std::vector<Carattere> v;
    for (QChar c : t) {
        Carattere k;
        k.c = c;
        k.font = font;
        v.push_back(k);
    }
    return v;
}

TEST(HtmlQuillex, AColouredLineGivesTagsWhereTheFormatChanges)
{
    std::vector<Carattere> v = testo(QStringLiteral("If x Then\r\n"));
    for (int i : {0, 1, 5, 6, 7, 8})
        v[i].colore = 0x00A80B0B;
    v[2].grassetto = true;
    EXPECT_EQ(HtmlQuillex::converti(v),
              QStringLiteral("<font face=\"Courier New\" size=\"2\" > <font color=#0B0BA8>If"
                             "<b><font color=#000000> </b>x <font color=#0B0BA8>Then"
                             "<font color=#000000><BR>\n"));
}

TEST(HtmlQuillex, SpecialCharactersTabsAndOpenStyles)
{
    std::vector<Carattere> v = testo(QStringLiteral("a<b&c>\td"));
    v.back().sottolineato = true;
    v.back().allineamento = 2;
    v.back().colore = 0x000000B3;
    EXPECT_EQ(HtmlQuillex::converti(v),
              QStringLiteral("<font face=\"Courier New\" size=\"2\" > <font color=#000000>"
                             "a&lt;b&amp;c&gt;&nbsp;&nbsp;&nbsp;&nbsp;<p align=center><u><font color=#B30000>d"));
    // An empty pane: the caret's format alone.
    Carattere cursore;
    cursore.font = QStringLiteral("Courier New");
    EXPECT_EQ(HtmlQuillex::converti({cursore}),
              QStringLiteral("<font face=\"Courier New\" size=\"2\" > <font color=#000000>"));
}

} // namespace html_test
