#include "pronostici.h"

#include "formatonumero.h"

#include <core/formazione.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <platform/vbnumerics.h>
#include <platform/vociscritte.h>
#include <usertables/clformazione.h>

#include <array>

namespace Pronostici {

namespace {

constexpr int kGiochi = 7;   // the games 1..7 besides the Lotto
constexpr int kPosti = 19;   // "Tu", wheels 1..11, games 1..7

// The positions a game's forecast counts: the SuperEnalotto's jolly only when asked, never
// its SuperStar; not the 10eLotto's gold numbers, the EuroJackpot's euro numbers, the
// WinForLife's Numerone.
void posizioniGioco(clFormazione &f, int gioco, bool jolly)
{
    switch (gioco) {
    case 1:
        f.setPosizione(7, jolly);
        f.setPosizione(8, false);
        break;
    case 2:
        f.setPosizione(21, false);
        f.setPosizione(22, false);
        break;
    case 5:
        f.setPosizione(6, false);
        f.setPosizione(7, false);
        break;
    case 6: f.setPosizione(11, false); break;
    default: break;
    }
}

// The Lotto sorte of a forecast: 1..5, 11 the ambetto, 0 unknown; *posizione 1..5 for an
// estratto determinato ("3ED": an ambata on position 3 alone).
int sorteLotto(const QString &testo, int *posizione)
{
    *posizione = 0;
    for (int k = 1; k <= 5; ++k)
        if (testo == Principale::NomeSorte(k).value_or(QString()))
            return k;
    for (int k = 1; k <= 5; ++k) {
        if (testo == QString::number(k) + QStringLiteral("ED")) {
            *posizione = k;
            return 1;
        }
    }
    return testo == QLatin1String("Ambetto") ? 11 : 0;
}

// The whole number a text starts with; 0 without one.
int prefissoIntero(const QString &testo)
{
    int v = 0;
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || v > 100000)
            break;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

QList<std::int16_t> numeriDi(const QString &testo, int massimo, bool silenzioso, bool *ok = nullptr)
{
    QString t = testo;
    QList<std::int16_t> n;
    const bool letto = Principale::LeggiFormazione(t, massimo, n, 90, false, silenzioso);
    if (ok)
        *ok = letto;
    return letto ? n : QList<std::int16_t>{};
}

QString data(double serial) { return Vb::toDate(serial).toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

QStringList Intestazioni()
{
    return {modLanguage::TestoLingua("numeri", "stat"), QStringLiteral("Ruote/Gioco"), QStringLiteral("Sorte"),
            QStringLiteral("Rit"), QStringLiteral("Sto"), QStringLiteral("Fre"), QStringLiteral("ICs"),
            QStringLiteral("Nota")};
}

QString Testo(const Pronostico &p) { return p.numeri + QLatin1Char('\t') + p.ruote + QLatin1Char('\t') + p.sorte; }

Pronostico DaTesto(const QString &testo)
{
    const QStringList c = testo.split(QLatin1Char('\t'));
    Pronostico p;
    p.numeri = c.value(0);
    p.ruote = c.value(1);
    p.sorte = c.value(2);
    return p;
}

int Gioco(const QString &ruote)
{
    for (int g = 1; g <= kGiochi; ++g)
        if (ruote == Principale::SiglaGioco(g))
            return g;
    return 0;
}

std::vector<int> Ruote(const QString &ruote)
{
    std::array<bool, 12> scelte{};
    for (const QString &nome : ruote.split(QLatin1Char('.'))) {
        const QString n = nome.trimmed();
        if (n == QLatin1String("Tu"))
            for (int r = 1; r <= 10; ++r)
                scelte[std::size_t(r)] = true;
        for (int r = 1; r <= 11; ++r)
            if (n == Principale::SiglaRuota(r))
                scelte[std::size_t(r)] = true;
    }
    std::vector<int> v;
    for (int r = 1; r <= 11; ++r)
        if (scelte[std::size_t(r)])
            v.push_back(r);
    return v;
}

QStringList SortiLotto()
{
    QStringList l;
    for (int k = 1; k <= 5; ++k)
        l << Principale::NomeSorte(k).value_or(QString());
    for (int k = 1; k <= 5; ++k)
        l << QString::number(k) + QStringLiteral("ED");
    l << QStringLiteral("Ambetto");
    return l;
}

Statistica Calcola(clFormazione &f, const Pronostico &p, bool jolly)
{
    const int gioco = Gioco(p.ruote);
    f.Reset();
    posizioniGioco(f, gioco, jolly);
    f.addNumFromStr(p.numeri);
    int s = 0;
    if (gioco == 0) {
        int posizione = 0;
        s = sorteLotto(p.sorte, &posizione);
        if (posizione > 0)
            for (int q = 1; q <= 5; ++q)
                f.setPosizione(q, q == posizione);
    } else {
        s = prefissoIntero(p.sorte);
    }
    Statistica st;
    const bool ambetto = gioco == 0 && s == 11;
    if ((ambetto && f.numeronumeri < 2) || (!ambetto && f.numeronumeri < s)) {
        st.stato = Statistica::NonApplicabile;
        return st;
    }
    if (gioco == 0)
        for (int r : Ruote(p.ruote))
            f.setRuota(r, true);
    f.calcolaStat(s, 0, 0, gioco, false);
    st.stato = Statistica::Calcolata;
    st.ritardo = f.ritardo;
    st.storico = f.storico;
    st.frequenza = f.frequenza;
    st.ics = f.ics;
    return st;
}

bool aggiornaRits(std::vector<Pronostico> &lista, bool jolly, Progress &progress)
{
    ProgressRun run(progress, QString());
    clFormazione f;
    const int n = int(lista.size());
    for (int r = 0; r < n; ++r) {
        if (run.step(1, n, r + 1)) {
            for (int q = r; q < n; ++q)
                lista[std::size_t(q)].stat = Statistica{};
            return false;
        }
        lista[std::size_t(r)].stat = Calcola(f, lista[std::size_t(r)], jolly);
    }
    return true;
}

QStringList Celle(const Statistica &s)
{
    switch (s.stato) {
    case Statistica::NonApplicabile: return {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    case Statistica::NonCalcolata:
        return {QStringLiteral("n.c."), QStringLiteral("n.c."), QStringLiteral("n.c."), QStringLiteral("n.c.")};
    case Statistica::Calcolata: break;
    }
    return {QString::number(s.ritardo), QString::number(s.storico), QString::number(s.frequenza),
            Giocate::FormatoNumero(s.ics, 2)};
}

GridSnapshot Griglia(const std::vector<Pronostico> &lista)
{
    GridSnapshot g(int(lista.size()) + 1, kColonne);
    const QStringList h = Intestazioni();
    for (int c = 0; c < kColonne; ++c)
        g.setText(0, c, h[c]);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const Pronostico &p = lista[i];
        const int r = int(i) + 1;
        g.setText(r, ColNumeri, p.numeri);
        g.setText(r, ColRuote, p.ruote);
        g.setText(r, ColSorte, p.sorte);
        const QStringList c = Celle(p.stat);
        for (int k = 0; k < 4; ++k)
            g.setText(r, Rit + k, c[k]);
        g.setText(r, Nota, p.nota);
    }
    return g;
}

std::vector<Convergenza> Convergenze(const std::vector<Pronostico> &lista)
{
    // Counter of number n on place k: 0 "Tu", 1..11 the wheels, 12..18 the games.
    std::vector<std::array<int, kPosti>> conta(91);
    for (const Pronostico &p : lista) {
        const QList<std::int16_t> numeri = numeriDi(p.numeri, 90, false);
        const int gioco = Gioco(p.ruote);
        std::array<bool, kPosti> posti{};
        if (gioco > 0) {
            posti[std::size_t(11 + gioco)] = true;
        } else {
            for (const QString &nome : p.ruote.split(QLatin1Char('.'))) {
                for (int k = 0; k <= 11; ++k)
                    if (nome.trimmed() == Principale::SiglaRuota(k))
                        posti[std::size_t(k)] = true;
            }
        }
        for (qsizetype i = 1; i < numeri.size(); ++i)
            if (numeri[i] >= 1 && numeri[i] <= 90)
                for (int k = 0; k < kPosti; ++k)
                    conta[std::size_t(numeri[i])][std::size_t(k)] += posti[std::size_t(k)];
    }
    std::vector<Convergenza> righe;
    for (int n = 1; n <= 90; ++n) {
        for (int k = 0; k < kPosti; ++k) {
            const int volte = conta[std::size_t(n)][std::size_t(k)];
            if (volte < 2)
                continue;
            clFormazione f;
            f.addNum(n);
            const int gioco = k >= 12 ? k - 11 : 0;
            if (gioco == 0) {
                for (int r = k == 0 ? 1 : k; r <= (k == 0 ? 10 : k); ++r)
                    f.setRuota(r, true);
            } else if (gioco == 1) {
                f.setPosizione(7, false);
            }
            f.calcolaStat(1, 0, 0, gioco, false);
            Convergenza c;
            c.numero = n;
            c.posto = gioco > 0 ? Principale::SiglaGioco(gioco) : Principale::SiglaRuota(k);
            c.volte = volte;
            c.ritardo = f.ritardo;
            c.storico = f.storico;
            c.frequenza = f.frequenza;
            c.dataUltimo = f.frequenza > 0 ? f.dataultimodata : 0;
            righe.push_back(c);
        }
    }
    return righe;
}

GridSnapshot GrigliaConvergenze(const std::vector<Convergenza> &righe)
{
    GridSnapshot g(int(righe.size()) + 1, 7);
    const QStringList h = {modLanguage::TestoLingua("numeroU1", "singlewords"), QStringLiteral("Ruota/Gioco"),
                           QStringLiteral("Ripetizioni"), QStringLiteral("Rit"), QStringLiteral("Sto"),
                           QStringLiteral("Fre"), QStringLiteral("Data Ult")};
    for (int c = 0; c < 7; ++c)
        g.setText(0, c, h[c]);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const Convergenza &c = righe[i];
        const int r = int(i) + 1;
        g.setText(r, 0, QString::number(c.numero));
        g.setText(r, 1, c.posto);
        g.setText(r, 2, QString::number(c.volte) + QStringLiteral("  volte"));
        g.setText(r, 3, QString::number(c.ritardo));
        g.setText(r, 4, QString::number(c.storico));
        g.setText(r, 5, QString::number(c.frequenza));
        g.setText(r, 6, c.frequenza > 0 ? data(c.dataUltimo) : QStringLiteral("-"));
    }
    return g;
}

namespace {
// The numbers field of the end line: no formation reads so.
constexpr char kFine[] = "FINE";
} // namespace

QByteArray ScriviFile(const std::vector<Pronostico> &lista)
{
    QByteArray t;
    for (const Pronostico &p : lista) {
        QByteArray riga;
        for (const QString *campo : {&p.numeri, &p.ruote, &p.nota, &p.sorte}) {
            QByteArray c = VociScritte::rigaTesto(*campo);
            c.chop(2); // the line end
            riga += (riga.isEmpty() ? QByteArray() : QByteArray(",")) + c;
        }
        t += riga + "\r\n";
    }
    const QByteArray conteggio = QByteArray::number(qsizetype(lista.size()));
    return t + "\"" + kFine + "\",\"" + conteggio + "\",\"\",\"\"\r\n";
}

std::optional<std::vector<Pronostico>> LeggiFile(QByteArrayView contenuto)
{
    const std::optional<std::vector<VociScritte::Voce>> voci = VociScritte::leggi(contenuto);
    if (!voci)
        return std::nullopt;
    std::vector<VociScritte::Voce> campi = *voci;
    while (!campi.empty() && !campi.back().virgolette && campi.back().testo.isEmpty())
        campi.pop_back();
    if (campi.size() % 4 != 0)
        return std::nullopt;
    std::vector<Pronostico> lista;
    for (std::size_t i = 0; i < campi.size(); i += 4) {
        for (std::size_t k = i; k < i + 4; ++k)
            if (!campi[k].virgolette)
                return std::nullopt;
        if (campi[i].testo == QLatin1String(kFine)) {
            const std::optional<long long> n = VociScritte::intero({campi[i + 1].testo, false});
            if (i + 4 != campi.size() || !n || *n != qsizetype(lista.size())
                || !campi[i + 2].testo.isEmpty() || !campi[i + 3].testo.isEmpty())
                return std::nullopt;
            break;
        }
        Pronostico p;
        p.numeri = campi[i].testo;
        p.ruote = campi[i + 1].testo;
        p.nota = campi[i + 2].testo;
        p.sorte = campi[i + 3].testo;
        lista.push_back(p);
    }
    return lista;
}

std::optional<QStringList> Script(const Pronostico &p, QString *errore)
{
    QString t = p.numeri;
    QList<std::int16_t> numeri;
    const Principale::ErroreFormazione e = Principale::AnalizzaFormazione(t, 10, numeri, 90, false);
    if (e != Principale::ErroreFormazione::Nessuno) {
        if (errore)
            *errore = Principale::MessaggioFormazione(e, 10, 90);
        return std::nullopt;
    }
    QStringList s = {QStringLiteral("Sub Main()"), QString(), QString(), QStringLiteral("Dim numeri(10)"),
                     QStringLiteral("Dim poste(10)"), QStringLiteral("Dim ruote(11)"), QString()};
    int i = 0;
    for (qsizetype k = 1; k < numeri.size(); ++k)
        if (numeri[k] > 0)
            s << QStringLiteral("numeri(%1) = %2").arg(++i).arg(numeri[k]);
    const QStringList nomi = p.ruote.split(QLatin1Char('.'));
    if (nomi.contains(QStringLiteral("Tu"))) {
        s << QStringLiteral("ruote(1) = Tu_");
    } else {
        int j = 0;
        for (int w = 1; w <= 11; ++w)
            if (nomi.contains(Principale::SiglaRuota(w)))
                s << QStringLiteral("ruote(%1) = %2_").arg(++j).arg(Principale::SiglaRuota(w));
    }
    for (int k = 1; k <= 10; ++k)
        s << QStringLiteral("poste(%1)=1").arg(k);
    s << QString() << QStringLiteral("ImpostaGiocata 1,numeri,ruote,poste,1") << QString()
      << QStringLiteral("For n = EstrazioneIni to EstrazioneFin")
      << QStringLiteral("\tAvanzamentoElab EstrazioneIni,EstrazioneFin,n") << QStringLiteral("\tGioca n, True, True")
      << QStringLiteral("Next ") << QString() << QStringLiteral("ScriviResoconto") << QString()
      << QStringLiteral("End Sub");
    return s;
}

QString PaginaAiuto() { return QStringLiteral("guida-in-linea-cerulvane/funzioni/contenitore-pronostici-25"); }

} // namespace Pronostici
