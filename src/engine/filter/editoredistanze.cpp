// The Distanze editor (kind 8): minimum, mean or maximum distance against intervals, the
// presences of one distance, or the distance between two chosen positions.
#include "editoricondizioni.h"

#include <platform/vbnumerics.h>

#include <algorithm>

namespace EditoriCondizione {

namespace {

void copiaIntervalli(const std::array<double, 11> &min, const std::array<double, 11> &max,
                     Filtri::IntervalliEditore &in)
{
    for (int k = 1; k <= 10; ++k) {
        in.min[std::size_t(k)] = min[std::size_t(k)];
        in.max[std::size_t(k)] = max[std::size_t(k)];
    }
}

void scriviIntervalli(const Filtri::IntervalliEditore &in, bool usati, std::array<double, 11> &min,
                      std::array<double, 11> &max)
{
    for (int k = 1; k <= 10; ++k) {
        min[std::size_t(k)] = usati ? in.min[std::size_t(k)] : -1;
        max[std::size_t(k)] = usati ? in.max[std::size_t(k)] : -1;
    }
}

// The distance typed with weights: its leading number, nearest whole (halves to even).
bool distanzaDigitata(const QString &testo, std::int16_t &valore)
{
    const double v = Vb::Val(testo);
    if (v < 0 || v > 32767)
        return false;
    valore = Vb::CInt(v);
    return true;
}

} // namespace

QString nomeDistanze(const CondizioneFiltro &c)
{
    switch (c.ModoCondizione) {
    case 1: return QStringLiteral("Distanza Minima");
    case 2: return QStringLiteral("Distanza Media");
    case 3: return QStringLiteral("Distanza Massima");
    case 4: return QStringLiteral("Presenze della Distanza ") + QString::number(c.DistanzaSpecifica());
    default:
        return QStringLiteral("Distanza Specifica tra Posizioni %1 e %2").arg(c.Parametro1).arg(c.Parametro2);
    }
}

void editCondDistanze(const CondizioneFiltro &c, StatoEditore &s)
{
    s.misura = std::clamp<int>(c.ModoCondizione, 1, 5);
    s.misuraBloccata = true;
    if (s.misura <= 3) {
        s.tutteLeCoppie = c.Parametro1 != 0;
        copiaIntervalli(c.IntervalliMin, c.IntervalliMax, s.intervalli1);
        s.check2 = c.SlotPres >= 1;
        s.combo1Attivo = s.check2;
        s.combo1 = s.check2 ? c.SlotPres - 1 : 0;
        if (s.check2)
            copiaIntervalli(c.RecuperoMin, c.RecuperoMax, s.intervalli2);
    } else if (s.misura == 4) {
        if (c.IndicePeso > 0)
            s.testoDistanza = QString::number(c.DistanzaSpecifica());
        else
            s.distanza = c.DistanzaSpecifica();
        s.tutteLeCoppie = c.Parametro1 != 0;
        for (int i = 0; i <= 19; ++i)
            s.pres[std::size_t(i)] = c.TabellaPres[std::size_t(i)];
        s.combo1Attivo = Filtri::haRecupero(c.TabellaPres.data(), 0, 19);
        s.combo1 = s.combo1Attivo ? c.SlotPres - 1 : 0;
    } else {
        if (c.IndicePeso > 0) {
            copiaIntervalli(c.IntervalliMin, c.IntervalliMax, s.intervalli3);
            s.check3 = c.SlotPres >= 1;
            s.combo1Attivo = s.check3;
            s.combo1 = s.check3 ? c.SlotPres - 1 : 0;
            if (s.check3)
                copiaIntervalli(c.RecuperoMin, c.RecuperoMax, s.intervalli4);
        } else {
            for (int k = 1; k <= 89; ++k)
                s.distanze[std::size_t(k)] = c.ValoriDistanze[std::size_t(k)];
            s.combo1Attivo = Filtri::haRecupero(c.ValoriDistanze.data(), 1, 89);
            s.combo1 = s.combo1Attivo ? c.SlotPres - 1 : 0;
        }
        s.posizione1 = c.Parametro1;
        s.posizione2 = c.Parametro2;
        s.posizioni.fill(false);
    }
}

void leggiCondDistanze(const StatoEditore &s, CondizioneFiltro &c)
{
    c.TipoCondizione = 8;
    c.ModoCondizione = std::int16_t(s.misura);
    c.CondizioneAttiva = s.attiva;
    c.IndicePeso = std::int16_t(s.indicePeso);
    if (s.misura <= 4) {
        for (int k = 1; k <= kPosizioniFiltro; ++k)
            c.PosizioniAttive[std::size_t(k)] = s.posizioni[std::size_t(k - 1)];
        c.Parametro1 = s.tutteLeCoppie ? 1 : 0;
    }
    if (s.misura <= 3) {
        scriviIntervalli(s.intervalli1, true, c.IntervalliMin, c.IntervalliMax);
        scriviIntervalli(s.intervalli2, s.check2, c.RecuperoMin, c.RecuperoMax);
        c.SlotPres = s.check2 ? std::int16_t(s.combo1 + 1) : std::int16_t(0);
    } else if (s.misura == 4) {
        for (int i = 0; i <= 19; ++i)
            c.TabellaPres[std::size_t(i)] = s.pres[std::size_t(i)];
        c.SlotPres = Filtri::slotDaCombo(s.combo1Attivo, s.combo1);
        std::int16_t d = 0;
        if (!s.pesi())
            d = std::int16_t(s.distanza);
        else if (!distanzaDigitata(s.testoDistanza, d))
            d = 0;
        c.TabellaPres[20] = d;
    } else {
        c.Parametro1 = std::int16_t(s.posizione1);
        c.Parametro2 = std::int16_t(s.posizione2);
        if (s.pesi()) {
            scriviIntervalli(s.intervalli3, true, c.IntervalliMin, c.IntervalliMax);
            scriviIntervalli(s.intervalli4, s.check3, c.RecuperoMin, c.RecuperoMax);
            c.SlotPres = s.check3 || s.combo1Attivo ? std::int16_t(s.combo1 + 1) : std::int16_t(0);
        } else {
            for (int k = 1; k <= 89; ++k)
                c.ValoriDistanze[std::size_t(k)] = s.distanze[std::size_t(k)];
            c.SlotPres = Filtri::slotDaCombo(s.combo1Attivo, s.combo1);
        }
    }
    c.NomeCondizione = nomeDistanze(c);
}

EsitoConferma confermaDistanze(const StatoEditore &s, const ValidaIntervalli &intervalli)
{
    if (s.misura <= 3) {
        if (!intervalli(1) || (s.check2 && !intervalli(2)))
            return EsitoConferma::rifiuto(QString());
        return EsitoConferma::ok();
    }
    if (s.misura == 4) {
        if (!Filtri::haAmmessi(s.pres.data(), 0, 19))
            return EsitoConferma::rifiuto(QStringLiteral("Indicare le presenze ammesse."));
        if (!s.pesi())
            return EsitoConferma::ok();
        if (s.testoDistanza.isEmpty())
            return EsitoConferma::rifiuto(QStringLiteral("Indicare la distanza di cui contare le presenze."));
        std::int16_t d = 0;
        if (!distanzaDigitata(s.testoDistanza, d))
            return EsitoConferma::rifiuto(QStringLiteral("Il valore indicato per la distanza non è valido."));
        return EsitoConferma::ok();
    }
    if (s.posizione1 == s.posizione2)
        return EsitoConferma::rifiuto(QStringLiteral("Indicare due posizioni diverse"));
    if (s.pesi()) {
        if (!intervalli(3) || (s.check3 && !intervalli(4)))
            return EsitoConferma::rifiuto(QString());
        return EsitoConferma::ok();
    }
    if (!Filtri::haAmmessi(s.distanze.data(), 1, 89))
        return EsitoConferma::rifiuto(QStringLiteral("Indicare le presenze ammesse per le distanze specifiche."));
    return EsitoConferma::ok();
}

} // namespace EditoriCondizione
