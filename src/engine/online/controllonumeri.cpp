#include "controllonumeri.h"

#include <archives/archiviobase.h>
#include <archives/formatoarchivi.h>

#include <QDate>

#include <vector>

namespace ControlloNumeri {

bool estrazioneValida(const cl_archivio &a, const int *v, QString *motivo)
{
    const int principali = a.getNE() + a.getNB();
    const int n = principali + a.getNX();
    const bool extraFacoltativo = a.gioco() == 1; // the SuperStar was not always drawn
    for (int p = 1; p <= n; ++p) {
        const bool extra = p > principali;
        const int massimo = extra ? a.getNNX() : a.getNN();
        const int minimo = extra && extraFacoltativo ? 0 : 1;
        if (v[p] < minimo || v[p] > massimo) {
            *motivo = QStringLiteral("il numero %1 in posizione %2 è fuori dall'intervallo %3..%4")
                          .arg(v[p]).arg(p).arg(minimo).arg(massimo);
            return false;
        }
        for (int q = extra ? principali + 1 : 1; q < p; ++q) {
            if (v[p] != 0 && v[q] == v[p]) {
                *motivo = QStringLiteral("il numero %1 è ripetuto").arg(v[p]);
                return false;
            }
        }
    }
    return true;
}

bool archivioValido(const cl_archivio &a, const FormatoArchivi::DatiArchivio &d, QString *motivo)
{
    const int n = d.estrazioni();
    if (int(d.date.size()) <= n) {
        *motivo = QStringLiteral("date mancanti");
        return false;
    }
    const int posizioni = a.getNE() + a.getNB() + a.getNX();
    std::vector<int> numeri(std::size_t(posizioni) + 1, 0);
    for (int e = 1; e <= n; ++e) {
        const double data = d.date[std::size_t(e)];
        if (!(data >= 1.0) || data > 2958465.0 || Vb::toDate(data).year() < 1900) {
            *motivo = QStringLiteral("estrazione %1: data non valida").arg(e);
            return false;
        }
        QString perche;
        if (a.gioco() == 0) {
            bool qualcuna = false;
            for (int w = 1; w <= 11; ++w) {
                std::uint8_t r[5];
                for (int p = 1; p <= 5; ++p)
                    r[p - 1] = d.estratti.at(e, w, p);
                qualcuna = qualcuna || r[0] != 0;
                if (!Archivi::ArchivioBase::ruotaLottoValida(r)) {
                    *motivo = QStringLiteral("estrazione %1, ruota %2: numeri non validi").arg(e).arg(w);
                    return false;
                }
            }
            if (!qualcuna) {
                *motivo = QStringLiteral("estrazione %1: nessuna ruota estratta").arg(e);
                return false;
            }
            continue;
        }
        for (int p = 1; p <= posizioni; ++p)
            numeri[std::size_t(p)] = d.estratti.at(e, p);
        if (!estrazioneValida(a, numeri.data(), &perche)) {
            *motivo = QStringLiteral("estrazione %1: %2").arg(e).arg(perche);
            return false;
        }
    }
    return true;
}

} // namespace ControlloNumeri
