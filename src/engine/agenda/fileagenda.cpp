#include "agenda/fileagenda.h"

#include "filter/pesistatistici.h"
#include "platform/recordio.h"
#include "platform/safefile.h"

#include <algorithm>

namespace FileAgenda {

namespace {

bool scriviGiocata(RecordWriter &w, const GiocataAgenda &g)
{
    w.i32(g.gioco);
    for (std::uint8_t b : g.riservato)
        w.i8(b);
    for (std::int16_t r : g.ruote)
        w.i16(r);
    w.date(g.dataInizio);
    for (Vb::Currency c : g.poste)
        w.currency(c);
    for (int i = 1; i <= GiocataAgenda::kNumeri; ++i)
        w.i16(g.numeri[std::size_t(i)]);
    w.i16(g.giocateMultiple);
    w.i16(g.progressione);
    w.i16(g.colpi);
    w.i8(g.interrompi);
    return w.string16(g.note);
}

GiocataAgenda leggiGiocata(RecordReader &r)
{
    GiocataAgenda g;
    g.gioco = r.i32();
    for (std::uint8_t &b : g.riservato)
        b = r.u8();
    for (std::int16_t &w : g.ruote)
        w = r.i16();
    g.dataInizio = r.date();
    for (Vb::Currency &c : g.poste)
        c = r.currency();
    for (int i = 1; i <= GiocataAgenda::kNumeri; ++i)
        g.numeri[std::size_t(i)] = r.i16();
    g.giocateMultiple = r.i16();
    g.progressione = r.i16();
    g.colpi = r.i16();
    g.interrompi = r.u8();
    g.note = r.string16();
    return g;
}

bool posteValide(const GiocataAgenda &g)
{
    for (int k = 1; k <= GiocataAgenda::kTipi; ++k) {
        const Vb::Currency quante = g.posta(k, 0);
        if (quante < 0 || quante > GiocataAgenda::kColpi * Vb::kCurrencyScale)
            return false;
        for (int d = 1; d <= GiocataAgenda::kColpi; ++d)
            if (g.posta(k, d) < 0 || g.posta(k, d) > GiocataAgenda::kMassimaPosta)
                return false;
    }
    return true;
}

bool ruoteValide(const GiocataAgenda &g)
{
    for (std::size_t w = 0; w < g.ruote.size(); ++w)
        if ((g.ruote[w] != 0 && g.ruote[w] != -1) || (w > 0 && g.ruote[w] != 0 && g.suTutte()))
            return false;
    return true;
}

bool valida(const GiocataAgenda &g)
{
    if (g.gioco < 0 || g.gioco > 7 || g.colpi < 1 || g.colpi > GiocataAgenda::kColpi
        || g.interrompi > 11 || g.giocateMultiple < 1 || g.giocateMultiple > GiocataAgenda::kMassimoMultiplo
        || !Vb::isDateSerial(g.dataInizio))
        return false;
    const int massimo = PesiStatistici::numeriGioco(g.gioco);
    for (int i = 1; i <= GiocataAgenda::kNumeri; ++i)
        if (g.numeri[std::size_t(i)] < 0 || g.numeri[std::size_t(i)] > massimo)
            return false;
    return ruoteValide(g) && posteValide(g);
}

} // namespace

QByteArray codifica(const Agenda &agenda)
{
    RecordWriter w;
    w.i16(kMarcatore);
    w.i16(std::int16_t(agenda.numeroGiocate()));
    for (const GiocataAgenda &g : agenda.giocate)
        if (!scriviGiocata(w, g))
            return {};
    return w.data();
}

qint64 massimaLunghezza(QByteArrayView intestazione)
{
    RecordReader r(intestazione.toByteArray());
    (void)r.i16();
    const std::int16_t n = r.i16();
    const qint64 record = kDimensioneRecord + kMassimaNota;
    return 4 + (qint64(std::max<std::int16_t>(n, 0)) + 1) * record;
}

Esito decodifica(const QByteArray &dati, bool importazione, Agenda &out)
{
    RecordReader r(dati);
    const std::int16_t marcatore = r.i16();
    const std::int16_t n = r.i16();
    if (!r.ok())
        return Esito::Danneggiato;
    if (marcatore != kMarcatore && !(importazione && marcatore == kMarcatoreEsportazione))
        return Esito::Incompatibile;
    if (n < 0)
        return Esito::Danneggiato;
    Agenda letta;
    if (n > 0) {
        letta.giocate.reserve(std::size_t(n) + 1);
        for (int p = 0; p <= n; ++p) {
            letta.giocate.push_back(leggiGiocata(r));
            if (!r.ok() || (p > 0 && !valida(letta.giocate.back())))
                return Esito::Danneggiato;
        }
    } else if (r.remaining() > 0) {
        (void)leggiGiocata(r); // the blank record of an agenda whose plays were all deleted
    }
    if (!r.ok() || r.remaining() != 0)
        return Esito::Danneggiato;
    out = std::move(letta);
    return Esito::Ok;
}

bool salva(const QString &percorso, const Agenda &agenda, QString *errore)
{
    const QByteArray dati = codifica(agenda);
    if (dati.isEmpty()) {
        if (errore)
            *errore = QStringLiteral("La descrizione di una giocata è troppo lunga per il file di agenda.");
        return false;
    }
    return SafeFile::save(percorso, dati, errore);
}

Esito apri(const QString &percorso, bool importazione, Agenda &out, QString *errore)
{
    QByteArray dati;
    if (!SafeFile::loadAtMost(percorso, 4, &massimaLunghezza, &dati, errore))
        return Esito::Illeggibile;
    return decodifica(dati, importazione, out);
}

} // namespace FileAgenda
