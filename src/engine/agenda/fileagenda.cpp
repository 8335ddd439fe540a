#include "agenda/fileagenda.h"

#include "platform/recordio.h"
#include "platform/safefile.h"

#include <QFile>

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

bool valida(const GiocataAgenda &g)
{
    if (g.gioco < 0 || g.gioco > 7 || g.colpi < 1 || g.colpi > GiocataAgenda::kColpi || g.interrompi > 11)
        return false;
    for (int i = 1; i <= GiocataAgenda::kNumeri; ++i)
        if (g.numeri[std::size_t(i)] < 0 || g.numeri[std::size_t(i)] > 90)
            return false;
    return true;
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
    }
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

Esito apri(const QString &percorso, bool importazione, Agenda &out)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return Esito::Illeggibile;
    const QByteArray dati = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return Esito::Illeggibile;
    return decodifica(dati, importazione, out);
}

} // namespace FileAgenda
