// The Uguali-Distinte editor (kind 11): a grouping of the numbers, the largest class or the
// count of classes, and its presence table.
#include "editoricondizioni.h"

#include <algorithm>

namespace EditoriCondizione {

QStringList gruppiUD()
{
    return {QStringLiteral("Decine Naturali (1-10;...; 81-90)"), QStringLiteral("Decine Cabalistiche (90-09;...; 80-89)"),
            QStringLiteral("Cadenze"), QStringLiteral("Figure"), QStringLiteral("Cifre")};
}

void editCondUD(const CondizioneFiltro &c, StatoEditore &s)
{
    s.gruppoUD = std::clamp<int>(c.ClasseUD(), 0, 4);
    s.modoUD = c.ModoUD() == 1 ? 1 : 0;
    for (int k = 1; k <= 20; ++k)
        s.pres[std::size_t(k)] = c.TabellaPres[std::size_t(k)];
    s.combo1Attivo = Filtri::haRecupero(c.TabellaPres.data(), 1, 20);
    s.combo1 = s.combo1Attivo ? c.SlotPres - 1 : 0;
}

void leggiCondUD(const StatoEditore &s, CondizioneFiltro &c)
{
    c.TipoCondizione = 11;
    const QString gruppo = gruppiUD().value(s.gruppoUD);
    const qsizetype parentesi = gruppo.indexOf(QLatin1Char('('));
    c.NomeCondizione = (parentesi < 0 ? gruppo : gruppo.left(parentesi)) + QLatin1Char(' ')
                       + (s.modoUD == 0 ? QStringLiteral("Uguali") : QStringLiteral("Distinte"));
    c.ValoriDistanze[11] = std::int16_t(s.gruppoUD);
    c.ValoriDistanze[12] = std::int16_t(s.modoUD);
    for (int k = 1; k <= 20; ++k)
        c.TabellaPres[std::size_t(k)] = s.pres[std::size_t(k)];
    c.SlotPres = Filtri::slotDaCombo(s.combo1Attivo, s.combo1);
    scriviComuni(s, c);
}

EsitoConferma confermaUD(const StatoEditore &s, const ValidaIntervalli &)
{
    const int p = s.posizioniAttive();
    if (p == 0)
        return EsitoConferma::rifiuto(Filtri::MessaggiEditore::posizioni());
    if (s.indicePeso == 0 && !Filtri::haAmmessi(s.pres.data(), 1, std::min(p, 20)))
        return EsitoConferma::rifiuto(QStringLiteral(
            "Non sono state impostate le presenze. Occorre che almeno uno tra i valori di presenza sia selezionato."));
    return EsitoConferma::ok();
}

} // namespace EditoriCondizione
