#include "tabellapronostici.h"

#include <core/modlanguage.h>

#include <algorithm>

namespace TabellaPronostici {

void Tabella::azzera()
{
    attiva = false;
    m_schede.clear();
}

Scheda *Tabella::scheda(Tipo tipo)
{
    for (Scheda &s : m_schede)
        if (s.tipo == tipo)
            return &s;
    return nullptr;
}

const GridSnapshot *Tabella::griglia(Tipo tipo) const
{
    for (const Scheda &s : m_schede)
        if (s.tipo == tipo)
            return &s.griglia;
    return nullptr;
}

void Tabella::crea(Tipo tipo)
{
    if (!attiva || scheda(tipo))
        return;
    const bool lotto = tipo == Tipo::Lotto;
    QStringList testata = {QStringLiteral("Data Pron"), QStringLiteral("G"), QStringLiteral("Sorti"),
                           modLanguage::TestoLingua("numeri", "stat"),
                           lotto ? modLanguage::TestoLingua("ruoteU1", "singlewords") : QStringLiteral("Gioco"),
                           modLanguage::TestoLingua("esitoU1", "singlewords")};
    if (lotto)
        testata << QStringLiteral("Ruota");
    testata << modLanguage::TestoLingua("colpoU1", "singlewords") << QStringLiteral("Estr.successo");
    Scheda s{tipo, QStringLiteral("Resoconto Giocate"), GridSnapshot(1, int(testata.size())), {}};
    // A run that plays both kinds keeps each under its own header, on a tab of its own.
    if (!m_schede.empty())
        s.titolo += lotto ? QStringLiteral(" Lotto") : QStringLiteral(" altri giochi");
    for (int c = 0; c < testata.size(); ++c)
        s.griglia.setText(0, c, testata[c]);
    s.larghezze = lotto ? QList<double>{1400, 600, 600, 1400, 1700, 900, 700, 700, 1600}
                        : QList<double>{1400, 600, 600, 1400, 1700, 900, 700, 1600};
    m_schede.push_back(std::move(s));
}

void Tabella::aggiungiBlocco(Tipo tipo, const QStringList &giocata, const std::vector<Esito> &esiti)
{
    Scheda *s = scheda(tipo);
    if (!s)
        return;
    GridSnapshot &t = s->griglia;
    m_rigaAlterna = !m_rigaAlterna;
    const int r0 = t.rows();
    t.setRows(r0 + std::max<int>(1, int(esiti.size())));
    t.setFixedRows(1);
    for (int c = 0; c < giocata.size() && c < t.cols(); ++c)
        t.setText(r0, c, giocata[c]);
    for (std::size_t i = 0; i < esiti.size(); ++i) {
        const int r = r0 + int(i);
        const QStringList &celle = esiti[i].celle;
        for (int c = 0; c < celle.size() && 5 + c < t.cols(); ++c)
            t.setText(r, 5 + c, celle[c]);
        for (int c = 0; c < t.cols(); ++c)
            t.setBackColor(r, c, m_rigaAlterna ? 0xF1F1F1u : 0xFAFAFAu);
        const QString esito = celle.value(0);
        if (esito == QStringLiteral("negativo"))
            t.setForeColor(r, 5, 0x0000FFu);
        else if (esito == QStringLiteral("i.c."))
            t.setForeColor(r, 5, 0x006400u);
    }
}

} // namespace TabellaPronostici
