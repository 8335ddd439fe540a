#include "evidenziatorequillex.h"

#include <core/impostazioni.h>
#include <script/editor/colorazionequillex.h>
#include <script/editor/impostazioniquillex.h>

#include <QTextCharFormat>

namespace {

QColor coloreSalvato(const char *chiave, const char *predefinito)
{
    const auto v = static_cast<quint32>(static_cast<qint64>(ImpostazioniQuillex::numero(
        Principale::LeggiIni(QStringLiteral("Quillex"), QLatin1String(chiave), QLatin1String(predefinito)))));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

} // namespace

EvidenziatoreQuillex::EvidenziatoreQuillex(QTextDocument *documento)
    : QSyntaxHighlighter(documento), m_colori(coloriSalvati())
{
}

EvidenziatoreQuillex::Colori EvidenziatoreQuillex::coloriSalvati()
{
    return {coloreSalvato("ColoreParoleVB", "&H00A80B0B&"), coloreSalvato("ColoreParoleCv", "&H000000B3&"),
            coloreSalvato("ColoreCommenti", "&H00009600&"), coloreSalvato("ColoreTestoNormale", "&H00000000&")};
}

void EvidenziatoreQuillex::impostaColori(const Colori &c)
{
    m_colori = c;
    rehighlight();
}

void EvidenziatoreQuillex::highlightBlock(const QString &testo)
{
    setFormat(0, static_cast<int>(testo.size()), m_colori.testoNormale);
    const ColorazioneQuillex::RigaColorata r = ColorazioneQuillex::coloraRiga(testo, true);
    for (const ColorazioneQuillex::ParolaColorata &p : r.parole) {
        if (p.genere == ParoleQuillex::Genere::ParolaChiave)
            setFormat(p.colonna, p.lunghezza, m_colori.paroleVB);
        else if (p.genere == ParoleQuillex::Genere::Funzione)
            setFormat(p.colonna, p.lunghezza, m_colori.paroleCv);
    }
    if (r.commento >= 0)
        setFormat(r.commento, static_cast<int>(testo.size()) - r.commento, m_colori.commenti);
}
