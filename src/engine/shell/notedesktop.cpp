#include "notedesktop.h"

#include <platform/ansicodec.h>
#include <platform/copiadanneggiata.h>
#include <platform/recordio.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace NoteDesktop {

namespace {

// How many notes were read whole before the damage, in words that agree with the count.
QString testoRecuperate(qsizetype n)
{
    if (n == 0)
        return QStringLiteral("non è stata recuperata alcuna nota.");
    if (n == 1)
        return QStringLiteral("è stata recuperata 1 nota.");
    return QStringLiteral("sono state recuperate %1 note.").arg(n);
}

// A text as the file holds it: Windows-1252 bytes, at most kLunghezzaMassima of them.
QString misuraFile(const QString &s)
{
    return s.size() > kLunghezzaMassima ? s.left(kLunghezzaMassima) : s;
}

} // namespace

QByteArray codifica(const QList<NotaDesktop> &note)
{
    RecordWriter w;
    w.i32(std::int32_t(note.size()));
    for (const NotaDesktop &n : note) {
        // One character is one byte in the code page, so cutting characters cuts bytes.
        w.string16(misuraFile(n.testo));
        w.date(n.dataCreazione);
        w.i32(n.colore);
        w.i16(n.allarme ? -1 : 0);
        w.date(n.dataAllarme);
        w.string16(misuraFile(n.titolo));
        w.string16(misuraFile(n.indirizzo));
        w.i16(n.riservato);
        w.f32(n.sinistra);
        w.f32(n.alto);
        w.f32(n.larghezza);
        w.f32(n.altezza);
        w.i32(n.id);
    }
    return w.data();
}

bool decodifica(const QByteArray &dati, QList<NotaDesktop> *note)
{
    note->clear();
    RecordReader r(dati);
    const std::int32_t n = r.i32();
    if (!r.ok() || n < 0)
        return false;
    for (std::int32_t i = 0; i < n; ++i) {
        NotaDesktop x;
        x.testo = r.string16();
        x.dataCreazione = r.date();
        x.colore = r.i32();
        x.allarme = r.i16() != 0;
        x.dataAllarme = r.date();
        x.titolo = r.string16();
        x.indirizzo = r.string16();
        x.riservato = r.i16();
        x.sinistra = r.f32();
        x.alto = r.f32();
        x.larghezza = r.f32();
        x.altezza = r.f32();
        x.id = r.i32();
        // A moment that is no date (not finite, beyond 9999) is damage like a short record.
        if (!r.ok() || !Vb::isDateSerial(x.dataCreazione) || !Vb::isDateSerial(x.dataAllarme))
            return false;
        note->append(x);
    }
    return true;
}

QString testoMomento(double data)
{
    return Vb::toDateTime(data).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

} // namespace NoteDesktop

const NotaDesktop *ElencoNote::trova(std::int32_t id) const
{
    for (const NotaDesktop &n : m_note) {
        if (n.id == id)
            return &n;
    }
    return nullptr;
}

NotaDesktop *ElencoNote::trovaModificabile(std::int32_t id)
{
    for (NotaDesktop &n : m_note) {
        if (n.id == id)
            return &n;
    }
    return nullptr;
}

bool ElencoNote::leggi(QString *errore)
{
    m_note.clear();
    m_fileDanneggiato = false;
    if (m_percorso.isEmpty() || !QFileInfo::exists(m_percorso))
        return true;
    QByteArray dati;
    QString e;
    if (!SafeFile::load(m_percorso, &dati, &e)) {
        if (errore)
            *errore = e;
        return false;
    }
    if (NoteDesktop::decodifica(dati, &m_note))
        return true;
    // Keep the damaged bytes apart: the list is written again at the first change. Without a
    // copy nothing is written over the file.
    QString motivo;
    const QString copia = CopiaDanneggiata::conserva(m_percorso, dati, &motivo);
    m_fileDanneggiato = copia.isEmpty();
    if (errore)
        *errore = QStringLiteral("Il file delle note \"%1\" è danneggiato: ").arg(QFileInfo(m_percorso).fileName())
                  + NoteDesktop::testoRecuperate(m_note.size()) + QStringLiteral("\r\n") + CopiaDanneggiata::avviso(copia, motivo);
    return false;
}

bool ElencoNote::salva(QString *errore) const
{
    if (m_percorso.isEmpty())
        return true;
    if (m_fileDanneggiato) {
        if (errore)
            *errore = QStringLiteral("Il file delle note \"%1\" è danneggiato e non ne è stata conservata una copia: "
                                     "non viene sovrascritto.")
                          .arg(QFileInfo(m_percorso).fileName());
        return false;
    }
    return SafeFile::save(m_percorso, NoteDesktop::codifica(m_note), errore);
}

void ElencoNote::cambiato()
{
    if (!m_automatico)
        return;
    m_errore.clear();
    salva(&m_errore);
}

std::int32_t ElencoNote::nuovoId() const
{
    std::int32_t i = 1;
    while (trova(i))
        ++i;
    return i;
}

std::int32_t ElencoNote::nuova(double adesso, std::int32_t colore)
{
    NotaDesktop n;
    n.altezza = 2000;
    n.larghezza = 3000;
    n.id = nuovoId();
    n.dataAllarme = adesso;
    n.dataCreazione = adesso;
    n.colore = colore;
    m_note.append(n);
    cambiato();
    return n.id;
}

bool ElencoNote::ridimensiona(std::int32_t id, float w, float h, float x, float y)
{
    NotaDesktop *n = trovaModificabile(id);
    if (!n)
        return false;
    if (n->larghezza == w && n->altezza == h && n->sinistra == x && n->alto == y)
        return true; // nothing to write
    n->larghezza = w;
    n->altezza = h;
    n->sinistra = x;
    n->alto = y;
    cambiato();
    return true;
}

bool ElencoNote::scrivi(std::int32_t id, const QString &testo)
{
    NotaDesktop *n = trovaModificabile(id);
    if (!n)
        return false;
    if (n->testo == testo)
        return true;
    n->testo = testo;
    cambiato();
    return true;
}

bool ElencoNote::cestina(std::int32_t id)
{
    const auto prima = m_note.size();
    m_note.removeIf([id](const NotaDesktop &n) { return n.id == id; });
    if (m_note.size() == prima)
        return false;
    cambiato();
    return true;
}

bool ElencoNote::opzioni(std::int32_t id, const QString &titolo, const QString &indirizzo, bool allarme,
                         double dataAllarme, std::int32_t colore)
{
    NotaDesktop *n = trovaModificabile(id);
    if (!n)
        return false;
    n->titolo = titolo;
    n->indirizzo = indirizzo;
    n->allarme = allarme;
    n->dataAllarme = dataAllarme;
    n->colore = colore;
    cambiato();
    return true;
}

QList<NotaDesktop> ElencoNote::allarmiScaduti(double adesso)
{
    QList<NotaDesktop> scaduti;
    for (NotaDesktop &n : m_note) {
        if (!n.allarme)
            continue;
        // Whole seconds from the alarm moment to now, as the seconds difference of two dates.
        const double secondi = std::floor((adesso - n.dataAllarme) * 86400.0 + 1e-6);
        if (secondi > 0) {
            n.allarme = false;
            scaduti.append(n);
        }
    }
    if (!scaduti.isEmpty())
        cambiato();
    return scaduti;
}
