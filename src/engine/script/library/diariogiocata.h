// What one call of a play simulation has to say of one play: the text of the output pane and
// the rows of the plays table (successes and notes), with the notes and the line parts every
// game writes alike.
#pragma once

#include "tabellapronostici.h"

#include <QString>

#include <vector>

class cl_archivio;

struct DiarioGiocata
{
    struct Riga
    {
        QString esito, ruota, colpo;
        int estrazione = 0; // the draw of a success, 0 for a note
    };

    QString testo;
    std::vector<Riga> righe;

    void nota(const QString &riga, const QString &esito, const QString &colpo);
    // Not started: the draw lies beyond the archive before the first colpo (noted once).
    void nonIniziata(int durata);
    // In progress: colpo c of durata was played on the archive's last draw.
    void inCorso(int c, int durata);
    // Stopped by an interruption rule at colpo c.
    void interrotta(int c);
    void negativa();
    // A success row; the caller writes its text line.
    void successo(const QString &esito, const QString &ruota, int c, int d);

    // The table rows: with conRuota the wheel cell after the outcome; the draw of a success
    // as its number and date in arch.
    [[nodiscard]] std::vector<TabellaPronostici::Esito> esiti(const cl_archivio &arch, bool conRuota) const;
};

namespace DiarioTesti {

// The tail of a success line: colpo c, draw d and its date, CR LF.
[[nodiscard]] QString colpoEData(int c, int d, const QString &data);
// The heading of play p: sorti, numbers and a third column (its wheels or its game) each
// padded to its width, the colpi played out of durata, and the wait.
[[nodiscard]] QString intestazione(int p, const QString &sorti, int larghezzaSorti, const QString &numeri,
                                   int larghezzaNumeri, const QString &terza, int larghezzaTerza, int colpiGiocati,
                                   int durata, int attesa);

} // namespace DiarioTesti
