#include "archiviobase.h"
#include "linguaarchivi.h"

#include <core/avvisi.h>
#include <core/combinatoria.h>
#include <core/impostazioni.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/copiadanneggiata.h>
#include <platform/safefile.h>

#include <QDate>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Archivi {

namespace {

// A language text followed by a detail, with a blank between them when the text has none.
QString unisci(const QString &testo, const QString &dettaglio)
{
    if (testo.isEmpty())
        return dettaglio;
    if (testo.back().isSpace())
        return testo + dettaglio;
    return testo + QLatin1Char(' ') + dettaglio;
}

} // namespace

ArchivioBase::ArchivioBase(const DatiGioco &dati) : m_g(dati)
{
    m_estr = FormatoArchivi::matriceVuota(m_g.gioco, 0);
    m_date.assign(1, 0.0);
    m_cal.assign(1, Calendario{});
    m_indAnn.assign(1, 0);
    m_indMens.assign(1, 0);
    m_estrProc.assign(1, 0);
    m_filtroMesi.fill(true);
    m_filtroPD.fill(true);
    m_filtroAnniPD.fill(true);
    m_filtroSett.fill(true);
    m_filtroMensili.assign(std::size_t(m_g.dimMensili) + 1, true);
    m_filtroGiornalieri.assign(std::size_t(m_g.dimGiornalieri) + 1, true);
    m_numeriSel.assign(std::size_t(m_g.nn) + 1, true);
    iniric = 1;
}

// ---- Files --------------------------------------------------------------------------------

QString ArchivioBase::percorsoArchivio() const
{
    return Principale::CartellaDati() + QStringLiteral("Archivi/") + getNomeArcFile();
}

QString ArchivioBase::percorsoBackup() const
{
    return Principale::CartellaDati() + QStringLiteral("Archivi/Backup_") + getNomeArcFile();
}

void ArchivioBase::avvisoLettura(const QString &dettaglio) const
{
    const QString nome = Principale::NomeGioco(m_g.gioco);
    QString testo = unisci(lingua("impossibileleggere", "archivio"), nome);
    if (!dettaglio.isEmpty())
        testo += QStringLiteral("\r\n") + dettaglio;
    Avvisi::mostra(lingua("errore", "dialog"), testo, Avvisi::Icona::Avvertenza);
}

void ArchivioBase::avvisoRifiuto(const QString &testo) const
{
    Avvisi::mostra(lingua("errore", "dialog"), testo, Avvisi::Icona::Informazione, GetPaginaHelp());
}

bool ArchivioBase::ruotaLottoValida(const std::uint8_t *r)
{
    if (std::all_of(r, r + 5, [](std::uint8_t v) { return v == 0; }))
        return true; // a wheel not drawn
    for (int p = 0; p < 5; ++p) {
        if (r[p] < 1 || r[p] > 90 || std::find(r, r + p, r[p]) != r + p)
            return false;
    }
    return true;
}

bool ArchivioBase::datiValidi(const FormatoArchivi::DatiArchivio &d) const
{
    const int n = d.estrazioni();
    if (int(d.date.size()) <= n)
        return false;
    const int prima = d.estratti.primaPosizione();
    for (int e = 1; e <= n; ++e) {
        if (!dataValida(d.date[std::size_t(e)]))
            return false;
        const std::uint8_t *riga = d.estratti.riga(e);
        if (m_g.gioco == 0) {
            for (int w = 1; w <= d.estratti.ruote(); ++w) {
                if (!ruotaLottoValida(riga + (w - 1) * 5))
                    return false;
            }
            continue;
        }
        QString motivo;
        if (!controllaNumeri(riga - prima, &motivo))
            return false;
    }
    return true;
}

void ArchivioBase::conservaDanneggiato(const QByteArray &byte)
{
    QString errore;
    const QString copia = CopiaDanneggiata::conserva(percorsoArchivio(), byte, &errore);
    // Without a copy the file itself is what is left of its draws: it is never written.
    m_fileDanneggiato = copia.isEmpty();
    m_fileRifiutato = true;
    avvisoLettura(CopiaDanneggiata::avviso(copia, errore));
}

bool ArchivioBase::caricaFile(FormatoArchivi::DatiArchivio *d)
{
    const QString percorso = percorsoArchivio();
    QByteArray byte;
    if (!FormatoArchivi::haFile(m_g.gioco) || !QFile::exists(percorso) || !SafeFile::load(percorso, &byte)) {
        avvisoLettura();
        return false;
    }
    FormatoArchivi::DatiArchivio letti;
    // Every number and date is checked before any table is built from them.
    if (FormatoArchivi::decodifica(m_g.gioco, byte, &letti) != FormatoArchivi::Esito::Ok || !datiValidi(letti)) {
        conservaDanneggiato(byte);
        return false;
    }
    m_fileDanneggiato = false;
    m_fileRifiutato = false;
    // Only the most recent draws are kept beyond the game's limit.
    const int n = letti.estrazioni();
    if (n > m_g.limite) {
        const int via = n - m_g.limite;
        FormatoArchivi::DatiArchivio tenuti;
        tenuti.estratti = FormatoArchivi::matriceVuota(m_g.gioco, m_g.limite);
        tenuti.date.assign(std::size_t(m_g.limite) + 1, 0.0);
        if (!letti.quote.empty())
            tenuti.quote.assign(std::size_t(m_g.limite) + 1, QuoteConcorso{});
        for (int i = 1; i <= m_g.limite; ++i) {
            std::copy_n(letti.estratti.riga(i + via), tenuti.estratti.larghezza(), tenuti.estratti.riga(i));
            tenuti.date[std::size_t(i)] = letti.date[std::size_t(i + via)];
            if (!letti.quote.empty())
                tenuti.quote[std::size_t(i)] = letti.quote[std::size_t(i + via)];
        }
        tenuti.revisione = letti.revisione;
        letti = std::move(tenuti);
    }
    *d = std::move(letti);
    return true;
}

bool ArchivioBase::LeggiArchivio()
{
    FormatoArchivi::DatiArchivio d;
    if (!caricaFile(&d))
        return false;
    sostituisciDati(std::move(d));
    return true;
}

void ArchivioBase::salvaBackUp()
{
    if (!FormatoArchivi::haFile(m_g.gioco) || m_fileRifiutato)
        return;
    // A copy that fails leaves the earlier backup whole.
    if (QFile::exists(percorsoArchivio()))
        SafeFile::copy(percorsoArchivio(), percorsoBackup());
    else
        QFile::remove(percorsoBackup());
}

bool ArchivioBase::scriviFile(const FormatoArchivi::DatiArchivio &dati, bool backup, bool soloSeEsiste)
{
    if (!FormatoArchivi::haFile(m_g.gioco))
        return false;
    const QString percorso = percorsoArchivio();
    if (soloSeEsiste && !QFile::exists(percorso))
        return false;
    if (m_fileDanneggiato) {
        avvisoRifiuto(unisci(lingua("impossibilescrivere", "archivio"), Principale::NomeGioco(m_g.gioco)) +
                      QStringLiteral("\r\n") +
                      QStringLiteral("Il file dell'archivio è danneggiato e non ne è stata conservata una copia: "
                                     "non viene sovrascritto."));
        return false;
    }
    if (!datiValidi(dati)) {
        // What the reader would refuse is never written: the file would be lost at the next start.
        avvisoRifiuto(unisci(lingua("impossibilescrivere", "archivio"), Principale::NomeGioco(m_g.gioco)) +
                      QStringLiteral("\r\n") +
                      QStringLiteral("L'archivio contiene numeri o date non validi: il file non viene scritto."));
        return false;
    }
    if (dati.estrazioni() > kMassimoEstrazioni) {
        // The file keeps the count in 16 bits: such an archive could not be read back.
        avvisoRifiuto(unisci(lingua("troppeestrazioni", "archivio"), QString::number(kMassimoEstrazioni)));
        return false;
    }
    QString errore;
    if (!SafeFile::save(percorso, FormatoArchivi::codifica(m_g.gioco, dati), &errore,
                        backup && !m_fileRifiutato ? percorsoBackup() : QString())) {
        Avvisi::mostra(lingua("errore", "dialog"),
                       unisci(lingua("impossibilescrivere", "archivio"), Principale::NomeGioco(m_g.gioco)) +
                           QStringLiteral("\r\n") + errore,
                       Avvisi::Icona::Errore, GetPaginaHelp());
        return false;
    }
    return true;
}

bool ArchivioBase::ScriviArchivio() { return scriviFile(datiCorrenti(), true); }

FormatoArchivi::DatiArchivio ArchivioBase::datiCorrenti() const
{
    FormatoArchivi::DatiArchivio d;
    d.estratti = m_estr;
    d.date = m_date;
    d.quote = m_quote;
    d.revisione = indiceRevArchivio;
    return d;
}

void ArchivioBase::sostituisciDati(FormatoArchivi::DatiArchivio &&dati)
{
    m_estr = std::move(dati.estratti);
    m_date = std::move(dati.date);
    m_date.resize(std::size_t(m_estr.estrazioni()) + 1, 0.0);
    m_quote = std::move(dati.quote);
    if (m_g.gioco == 1)
        m_quote.resize(std::size_t(m_estr.estrazioni()) + 1);
    indiceRevArchivio = dati.revisione;
    NumeroEstrazioni = m_estr.estrazioni();
    costruisciIndici();
}

int ArchivioBase::inizioDaImpostazioni() const
{
    const QString v = Principale::LeggiIni(QStringLiteral("Archivio"),
                                           QStringLiteral("Inizio") + Principale::SiglaGioco(m_g.gioco),
                                           QStringLiteral("1"));
    const double x = Vb::Val(v);
    if (!(x > 0))
        return 1;
    const double r = Vb::roundHalfEven(x);
    return r > double(kMassimoEstrazioni) ? kMassimoEstrazioni + 1 : int(r);
}

void ArchivioBase::avviaGiocoConFile()
{
    LeggiArchivio();
    iniric = inizioDaImpostazioni();
    if (iniric > NumeroEstrazioni)
        iniric = 1;
    finric = NumeroEstrazioni;
}

// ---- Calendar indices -----------------------------------------------------------------------

void ArchivioBase::costruisciCalendario()
{
    const int n = std::min(NumeroEstrazioni, int(m_date.size()) - 1);
    m_cal.assign(std::size_t(n) + 1, Calendario{});
    for (int d = 1; d <= n; ++d) {
        const QDate q = Vb::toDate(m_date[std::size_t(d)]);
        m_cal[std::size_t(d)] = {q.year(), q.month(), q.day(), q.dayOfWeek()};
    }
}

void ArchivioBase::costruisciIndici()
{
    costruisciCalendario();
    const int n = int(m_cal.size()) - 1;
    m_indAnn.assign(std::size_t(n) + 1, 0);
    m_indMens.assign(std::size_t(n) + 1, 0);
    m_estrProc.assign(std::size_t(n) + 1, 0);
    massimoidmensile = 0;
    for (int d = 1; d <= n; ++d) {
        const auto i = std::size_t(d);
        if (d == 1) {
            m_indAnn[i] = 1;
            m_indMens[i] = 1;
            if (m_g.orario)
                m_estr.set(1, 0, 1);
            continue;
        }
        m_indAnn[i] = m_cal[i].anno != m_cal[i - 1].anno ? 1 : m_indAnn[i - 1] + 1;
        m_indMens[i] = m_cal[i].mese != m_cal[i - 1].mese ? 1 : m_indMens[i - 1] + 1;
        massimoidmensile = std::max(massimoidmensile, m_indMens[i]);
        if (m_g.orario) {
            const int prima = m_estr.at(d - 1, 0);
            m_estr.set(d, 0, std::uint8_t(m_cal[i].giorno != m_cal[i - 1].giorno ? 1 : std::min(255, prima + 1)));
        }
    }
    // The monthly filter always covers the ordinals the archive holds.
    if (massimoidmensile > dimFiltroMensili())
        m_filtroMensili.resize(std::size_t(massimoidmensile) + 1, true);
    ricalcolaAttive();
}

int ArchivioBase::getIndiceAnn(int e) const
{
    return (e >= 1 && e <= NumeroEstrazioni && e < int(m_indAnn.size())) ? m_indAnn[std::size_t(e)] : 0;
}

int ArchivioBase::getIndiceMens(int e) const
{
    return (e >= 1 && e <= NumeroEstrazioni && e < int(m_indMens.size())) ? m_indMens[std::size_t(e)] : 0;
}

// ---- Draw access and texts ------------------------------------------------------------------

int ArchivioBase::getPosizione(int estratto, int estrazione) const
{
    for (int p = 1; p <= m_g.kPosizione; ++p) {
        if (m_estr.at(estrazione, p) == estratto && estratto != 0)
            return p;
    }
    return 0;
}

int ArchivioBase::PosizioneEst(int n, int e, bool anchebonus) const
{
    if (n < 1 || n > NumeroEstrazioni)
        return 0;
    const int k = anchebonus ? m_g.kPosEstBonus : m_g.kPosEst;
    for (int p = 1; p <= k; ++p) {
        if (m_estr.at(n, p) == e && e != 0)
            return p;
    }
    return 0;
}

int ArchivioBase::numeriCorrispondenza(int e, int terzo, int *numeri) const
{
    const bool jolly = terzo == kPredefinito ? m_g.corrJollyPredefinito : terzo != 0;
    const int k = std::min(24, jolly ? m_g.kCorrJolly : m_g.kCorr);
    for (int p = 1; p <= k; ++p)
        numeri[p - 1] = m_estr.at(e, p);
    return k;
}

double ArchivioBase::getData(int estrazione) const
{
    return (estrazione >= 1 && estrazione <= nValide()) ? m_date[std::size_t(estrazione)] : 0.0;
}

QString ArchivioBase::due(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString ArchivioBase::testoData(int e, bool lungo) const
{
    // The day and the time of the serial as they are written (a local date-time would ask the
    // time zone's rules, and the file behind them, on every draw).
    const double serial = m_date[std::size_t(e)];
    QDate q = Vb::toDate(serial);
    qint64 ms = qint64(Vb::roundHalfEven(std::fabs(serial - std::trunc(serial)) * 86400000.0));
    if (ms >= 86400000) {
        ms -= 86400000;
        q = q.addDays(serial < 0 ? -1 : 1);
    }
    // Written digit by digit into one buffer: a listing writes thousands of dates.
    int anno = 0, mese = 0, giorno = 0;
    q.getDate(&anno, &mese, &giorno);
    QString s;
    s.reserve(24);
    if (lungo)
        s = QLocale().dayName(q.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ');
    const auto cifre = [&s](int n, int quante) {
        if (n < 0 || n >= (quante == 2 ? 100 : 10000)) {
            s += QStringLiteral("%1").arg(n, quante, 10, QLatin1Char('0'));
            return;
        }
        for (int d = quante == 2 ? 10 : 1000; d >= 1; d /= 10)
            s += QChar(u'0' + n / d % 10);
    };
    if (m_g.orario) {
        const QChar sep = lungo ? QLatin1Char('.') : QLatin1Char('/');
        cifre(giorno, 2);
        s += sep;
        cifre(mese, 2);
        s += sep;
        cifre(anno % 100, 2);
        s += QLatin1Char(' ');
        cifre(int(ms / 3600000), 2);
        s += QLatin1Char(':');
        cifre(int(ms / 60000 % 60), 2);
    } else {
        cifre(giorno, 2);
        s += QLatin1Char('.');
        cifre(mese, 2);
        s += QLatin1Char('.');
        cifre(anno, 4);
    }
    return s;
}

QString ArchivioBase::StrData(int estr) const
{
    if (estr < 1 || estr > nValide())
        return QStringLiteral("-");
    return testoData(estr, false);
}

QString ArchivioBase::DataLunga(int e) const
{
    if (e < 1)
        return QStringLiteral("-");
    if (e > nValide())
        return m_g.orario ? QString() : QStringLiteral("-");
    return testoData(e, true);
}

QString ArchivioBase::StringaEstr(int n, const QString &separatore, bool) const
{
    switch (m_g.testo) {
    case StileTesto::SuperEnalotto: return StringaEstr(n, true, true, true);
    case StileTesto::DieciLotto: return StringaEstr(n, true);
    case StileTesto::Lotto: return {};
    default: break;
    }
    if (n < 1 || n > NumeroEstrazioni)
        return {};
    QString s;
    for (int p = 1; p <= m_g.ne; ++p) {
        if (p > 1)
            s += separatore;
        s += due(m_estr.at(n, p));
    }
    if (m_g.testo == StileTesto::ConExtra) {
        for (int p = m_g.ne + 1; p <= m_g.ne + m_g.nx; ++p)
            s += QStringLiteral(" N:") + due(m_estr.at(n, p));
    }
    return s;
}

QString ArchivioBase::StringaEstr(int, int, const QString &) const { return {}; }

QString ArchivioBase::StringaEstr(int estr, bool opzione1, bool anchess, bool anchejolly) const
{
    if (m_g.testo == StileTesto::Semplice || m_g.testo == StileTesto::ConExtra)
        return StringaEstr(estr, QStringLiteral("."), false);
    if (estr < 1 || estr > NumeroEstrazioni)
        return {};
    const QString nonCalcolabile = QStringLiteral("Non calcolabile");
    if (m_g.testo == StileTesto::SuperEnalotto) {
        const int k = anchess ? 8 : anchejolly ? 7 : 6;
        std::array<int, 9> v{};
        for (int p = 1; p <= k; ++p) {
            v[std::size_t(p)] = m_estr.at(estr, p);
            if (p <= 7 && v[std::size_t(p)] == 0)
                return nonCalcolabile;
        }
        if (opzione1)
            std::sort(v.begin() + 1, v.begin() + 7);
        QString s;
        for (int p = 1; p <= 6; ++p) {
            if (p > 1)
                s += QLatin1Char('.');
            s += due(v[std::size_t(p)]);
        }
        if (k >= 7)
            s += QStringLiteral(" [") + due(v[7]) + QLatin1Char(']');
        if (k == 8)
            s += QStringLiteral(" (") + due(v[8]) + QLatin1Char(')');
        return s;
    }
    if (m_g.testo == StileTesto::DieciLotto) {
        std::array<int, 21> v{};
        for (int p = 1; p <= 20; ++p) {
            v[std::size_t(p)] = m_estr.at(estr, p);
            if (v[std::size_t(p)] == 0)
                return nonCalcolabile;
        }
        if (opzione1)
            std::sort(v.begin() + 1, v.end());
        QString s;
        for (int p = 1; p <= 20; ++p) {
            if (p > 1)
                s += QLatin1Char('.');
            s += due(v[std::size_t(p)]);
        }
        const QString oro = due(m_estr.at(estr, 21));
        s += QStringLiteral(" - NO ") + oro + QStringLiteral(" - DO ") + oro + QLatin1Char('.') + due(m_estr.at(estr, 22));
        return s;
    }
    return {};
}

// ---- Draws by date --------------------------------------------------------------------------

int ArchivioBase::getFirstBefore(double datain) const
{
    for (int i = nValide(); i >= 1; --i) {
        if (m_date[std::size_t(i)] < datain)
            return i;
    }
    return 0;
}

int ArchivioBase::getFirstAfter(double datain) const
{
    for (int i = 1; i <= nValide(); ++i) {
        if (m_date[std::size_t(i)] > datain)
            return i;
    }
    return 0;
}

int ArchivioBase::getNearest(double datain) const
{
    const int i = getFirstAfter(datain);
    if (i == 1)
        return 1;
    if (i == 0)
        return nValide();
    // Whole days apart, counted on the serials: no date conversion can overflow here.
    const double giorno = std::trunc(datain);
    const double d1 = giorno - std::trunc(m_date[std::size_t(i - 1)]);
    const double d2 = std::trunc(m_date[std::size_t(i)]) - giorno;
    return d1 > d2 ? i : i - 1;
}

// ---- Filters and active flags ---------------------------------------------------------------

bool ArchivioBase::estrazioneAttiva(int e) const
{
    if (e < 1 || e > NumeroEstrazioni || e >= int(m_cal.size()))
        return false;
    const Calendario &c = m_cal[std::size_t(e)];
    if (!m_filtroSett[std::size_t(c.giornoSettimana)])
        return false;
    if (!m_filtroPD[std::size_t(e % 2)])
        return false;
    if (!m_filtroAnniPD[std::size_t(((c.anno % 2) + 2) % 2)])
        return false;
    if (!m_filtroMesi[std::size_t(c.mese)])
        return false;
    // An ordinal beyond the table is admitted: the dialog cannot switch it off.
    const int mens = e < int(m_indMens.size()) ? m_indMens[std::size_t(e)] : 0;
    if (mens >= 1 && mens < int(m_filtroMensili.size()) && !m_filtroMensili[std::size_t(mens)])
        return false;
    if (m_g.dimGiornalieri > 0) {
        const int k = m_estr.at(e, 0);
        if (k < 1 || k > m_g.dimGiornalieri || k >= int(m_filtroGiornalieri.size()))
            return false;
        if (!m_filtroGiornalieri[std::size_t(k)])
            return false;
    }
    return true;
}

void ArchivioBase::ricalcolaAttive()
{
    m_estrProc.assign(std::size_t(NumeroEstrazioni) + 1, 0);
    for (int d = 1; d <= NumeroEstrazioni; ++d)
        m_estrProc[std::size_t(d)] = estrazioneAttiva(d) ? 1 : 0;
}

void ArchivioBase::resetFiltriMensili(int quanti)
{
    m_filtroMensili.assign(std::size_t(std::max(0, quanti)) + 1, true);
}

void ArchivioBase::attivaTutte()
{
    m_filtroMesi.fill(true);
    std::fill(m_filtroMensili.begin(), m_filtroMensili.end(), true);
    m_filtroPD.fill(true);
    m_filtroAnniPD.fill(true);
    m_filtroSett.fill(true);
    std::fill(m_filtroGiornalieri.begin(), m_filtroGiornalieri.end(), true);
    m_estrProc.assign(std::size_t(NumeroEstrazioni) + 1, 1);
    m_estrProc[0] = 0;
}

int ArchivioBase::estrAttive(int limiteinf, int limitesup) const
{
    int lo = limiteinf;
    int hi = limitesup;
    if (limiteinf == 0) {
        lo = iniric;
        hi = finric;
    }
    if (lo > hi)
        return 0;
    lo = std::max(lo, 1);
    hi = std::min(hi, nValide());
    int conta = 0;
    for (int i = lo; i <= hi; ++i)
        conta += m_estrProc[std::size_t(i)];
    return conta;
}

void ArchivioBase::setEstrProc(int e, bool v)
{
    if (e >= 1 && e <= NumeroEstrazioni && e < int(m_estrProc.size()))
        m_estrProc[std::size_t(e)] = v ? 1 : 0;
}

QString ArchivioBase::getStrIdSett() const
{
    if (std::all_of(m_filtroSett.begin() + 1, m_filtroSett.end(), [](bool b) { return b; }))
        return lingua("tutti", "selezione");
    QString s;
    for (int g = 1; g <= 7; ++g) {
        if (m_filtroSett[std::size_t(g)])
            s += QLocale().dayName(g, QLocale::ShortFormat) + QLatin1Char(' ');
    }
    return s;
}

QString ArchivioBase::getStrIdMesi() const
{
    const auto quanti = std::count(m_filtroMesi.begin() + 1, m_filtroMesi.end(), true);
    if (quanti == 12)
        return lingua("tutti", "selezione");
    if (quanti == 0)
        return lingua("nessuno", "selezione");
    QStringList mesi;
    for (int m = 1; m <= 12; ++m) {
        if (m_filtroMesi[std::size_t(m)])
            mesi << QLocale().monthName(m, QLocale::LongFormat).left(3);
    }
    return mesi.join(QLatin1Char(' '));
}

namespace {
QString testoPariDispari(const std::array<bool, 2> &f)
{
    if (f[0] && f[1])
        return lingua("tutti", "selezione");
    if (f[0])
        return QStringLiteral("Pari");
    if (f[1])
        return QStringLiteral("Dispari");
    return lingua("nessuno", "selezione");
}
} // namespace

QString ArchivioBase::getStrIdPD() const { return testoPariDispari(m_filtroPD); }
QString ArchivioBase::getStrIdAnniPD() const { return testoPariDispari(m_filtroAnniPD); }

QString ArchivioBase::getStrIdMensili() const
{
    QStringList scelti;
    for (int i = 1; i <= massimoidmensile; ++i) {
        if (getFiltroMensili(i))
            scelti << due(i);
    }
    if (scelti.size() == massimoidmensile)
        return lingua("tutti", "selezione");
    return scelti.join(QLatin1Char('.'));
}

bool ArchivioBase::getFiltroSett(int g) const { return g >= 1 && g <= 7 && m_filtroSett[std::size_t(g)]; }
void ArchivioBase::setFiltroSett(int g, bool v)
{
    if (g >= 1 && g <= 7)
        m_filtroSett[std::size_t(g)] = v;
}
bool ArchivioBase::getFiltroPD(int i) const { return i >= 0 && i <= 1 && m_filtroPD[std::size_t(i)]; }
void ArchivioBase::setFiltroPD(int i, bool v)
{
    if (i >= 0 && i <= 1)
        m_filtroPD[std::size_t(i)] = v;
}
bool ArchivioBase::getFiltroAnniPD(int i) const { return i >= 0 && i <= 1 && m_filtroAnniPD[std::size_t(i)]; }
void ArchivioBase::setFiltroAnniPD(int i, bool v)
{
    if (i >= 0 && i <= 1)
        m_filtroAnniPD[std::size_t(i)] = v;
}
bool ArchivioBase::getFiltroMesi(int m) const { return m >= 1 && m <= 12 && m_filtroMesi[std::size_t(m)]; }
void ArchivioBase::setFiltroMesi(int m, bool v)
{
    if (m >= 1 && m <= 12)
        m_filtroMesi[std::size_t(m)] = v;
}
bool ArchivioBase::getFiltroMensili(int o) const
{
    return o >= 1 && o < int(m_filtroMensili.size()) && m_filtroMensili[std::size_t(o)];
}
void ArchivioBase::setFiltroMensili(int o, bool v)
{
    if (o >= 1 && o < int(m_filtroMensili.size()))
        m_filtroMensili[std::size_t(o)] = v;
}
bool ArchivioBase::getFiltroGiornalieri(int o) const
{
    return o >= 1 && o < int(m_filtroGiornalieri.size()) && m_filtroGiornalieri[std::size_t(o)];
}
void ArchivioBase::setFiltroGiornalieri(int o, bool v)
{
    if (o >= 1 && o < int(m_filtroGiornalieri.size()))
        m_filtroGiornalieri[std::size_t(o)] = v;
}

// ---- Selected numbers -----------------------------------------------------------------------

bool ArchivioBase::getNumero(int num) const { return num >= 1 && num <= m_g.nn && m_numeriSel[std::size_t(num)]; }

void ArchivioBase::setNumero(int num, bool valore)
{
    if (num >= 1 && num <= m_g.nn)
        m_numeriSel[std::size_t(num)] = valore;
}

int ArchivioBase::ContaNumeriSel() const
{
    return int(std::count(m_numeriSel.begin() + 1, m_numeriSel.end(), true));
}

bool ArchivioBase::ErroreNumeriSel(int minnums) const
{
    if (ContaNumeriSel() >= minnums)
        return false;
    QString testo = StringTable::testo(1533).value_or(QString());
    testo.replace(QStringLiteral("%1"), QStringLiteral("\r\n"));
    const char *titolo = (m_g.gioco <= 1) ? "errore" : "avvertenza";
    Avvisi::mostra(lingua(titolo, "dialog"), testo, Avvisi::Icona::Informazione, GetPaginaHelp());
    return true;
}

QList<bool> ArchivioBase::getVettoreNriSel() const
{
    QList<bool> v(m_g.nn + 1, false);
    for (int i = 1; i <= m_g.nn; ++i)
        v[i] = m_numeriSel[std::size_t(i)];
    return v;
}

// ---- Counters of the games without wheels ---------------------------------------------------

void ArchivioBase::ContaEstratti(Progress &progresso)
{
    const int nn = m_g.nn;
    const int righe = m_g.righe;
    m_freAmbata.assign(std::size_t(righe) * std::size_t(nn + 1), 0);
    m_ritAmbata.assign(std::size_t(righe) * std::size_t(nn + 1), 0);
    ProgressRun run(progresso, QString());
    const int passo = Principale::PassoAvanzamento(iniric, finric);
    int contatore = 0;
    for (int d = primaDelRange(); d <= ultimaDelRange(); ++d) {
        if (!m_estrProc[std::size_t(d)])
            continue;
        const std::uint8_t *r = m_estr.riga(d) - m_estr.primaPosizione();
        if (m_g.primoPerEstratti && r[1] == 0)
            continue;
        ++contatore;
        if (d % passo == 0)
            (void)run.step(iniric, finric, d);
        for (int p = 1; p <= m_g.posContate; ++p) {
            const int n = r[p];
            if (n < 1 || n > nn)
                continue;
            for (int riga = (p == m_g.posBonus) ? 1 : 0; riga < righe; ++riga) {
                const auto c = std::size_t(riga * (nn + 1) + n);
                ++m_freAmbata[c];
                m_ritAmbata[c] = contatore;
            }
        }
    }
    for (auto &v : m_ritAmbata)
        v = contatore - v;
    for (int riga = 0; riga < righe; ++riga)
        m_ritAmbata[std::size_t(riga * (nn + 1))] = 0;
}

int ArchivioBase::ambataFre(int I, int jolly) const
{
    if (I < 1 || I > m_g.nn || m_freAmbata.empty())
        return 0;
    return m_freAmbata[std::size_t(rigaJolly(jolly) * (m_g.nn + 1) + I)];
}

int ArchivioBase::ambataRit(int I, int jolly) const
{
    if (I < 1 || I > m_g.nn || m_ritAmbata.empty())
        return 0;
    return m_ritAmbata[std::size_t(rigaJolly(jolly) * (m_g.nn + 1) + I)];
}

const std::uint8_t *ArchivioBase::rigaPerCombinazioni(int d) const
{
    if (!m_estrProc[std::size_t(d)])
        return nullptr;
    const std::uint8_t *r = m_estr.riga(d) - m_estr.primaPosizione();
    // A draw left empty (the 10eLotto's where the Lotto lacked a wheel) is no draw.
    return m_g.primoPerTerni && r[1] == 0 ? nullptr : r;
}

void ArchivioBase::ContaAmbi(Progress &progresso)
{
    const int nn = m_g.nn;
    const int lato = nn + 1;
    const int righe = m_g.righe;
    ProgressRun run(progresso, QStringLiteral("Attivazione sorte di ambo..."));
    m_ambi.assign(std::size_t(righe) * std::size_t(lato) * std::size_t(lato), CellaAmbo{});
    const int passo = Principale::PassoAvanzamento(iniric, finric);
    const int k = m_g.posContate;
    int contatore = 0;
    for (int d = primaDelRange(); d <= ultimaDelRange(); ++d) {
        const std::uint8_t *r = rigaPerCombinazioni(d);
        if (!r)
            continue;
        ++contatore;
        if (d % passo == 0)
            (void)run.step(iniric, finric, d);
        for (int p1 = 1; p1 < k; ++p1) {
            const int n1 = r[p1];
            if (n1 < 1 || n1 > nn)
                continue;
            for (int p2 = p1 + 1; p2 <= k; ++p2) {
                const int n2 = r[p2];
                if (n2 < 1 || n2 > nn || n2 == n1)
                    continue;
                const int a = std::min(n1, n2);
                const int b = std::max(n1, n2);
                const int da = (p1 == m_g.posBonus || p2 == m_g.posBonus) ? 1 : 0;
                for (int riga = da; riga < righe; ++riga) {
                    CellaAmbo &c = m_ambi[std::size_t((riga * lato + a) * lato + b)];
                    ++c.fre;
                    const int gap = contatore - c.rit - 1;
                    if (gap > c.sto)
                        c.sto = gap;
                    c.rit = contatore;
                }
            }
        }
    }
    for (int riga = 0; riga < righe; ++riga) {
        for (int a = 1; a < nn; ++a) {
            for (int b = a + 1; b <= nn; ++b) {
                CellaAmbo &c = m_ambi[std::size_t((riga * lato + a) * lato + b)];
                c.rit = contatore - c.rit;
            }
        }
    }
    modoambi = true;
    Notifiche::aggGrafEstremi();
}

void ArchivioBase::ContaTerni(Progress &progresso)
{
    const int nn = m_g.nn;
    const int righe = m_g.righe;
    const std::size_t lato = std::size_t(Principale::kTerni) + 1;
    Principale::CreaIndiceTerni();
    int contatore = 0;
    {
        ProgressRun run(progresso, QStringLiteral("Attivazione sorte di terno..."));
        m_terni.assign(std::size_t(righe) * lato, CellaTerno{});
        const int passo = Principale::PassoAvanzamento(iniric, finric);
        const int k = m_g.posContate;
        for (int d = primaDelRange(); d <= ultimaDelRange(); ++d) {
            const std::uint8_t *r = rigaPerCombinazioni(d);
            if (!r)
                continue;
            ++contatore;
            if (d % passo == 0)
                (void)run.step(iniric, finric, d);
            for (int p1 = 1; p1 <= k - 2; ++p1) {
                for (int p2 = p1 + 1; p2 <= k - 1; ++p2) {
                    for (int p3 = p2 + 1; p3 <= k; ++p3) {
                        const int id = Principale::IndiceTerni(r[p1], r[p2], r[p3]);
                        if (id <= 0)
                            continue;
                        const int da = (p1 == m_g.posBonus || p2 == m_g.posBonus || p3 == m_g.posBonus) ? 1 : 0;
                        for (int riga = da; riga < righe; ++riga) {
                            CellaTerno &c = m_terni[std::size_t(riga) * lato + std::size_t(id)];
                            ++c.fre;
                            c.rit = contatore;
                        }
                    }
                }
            }
        }
    }
    {
        ProgressRun run(progresso, QStringLiteral("Calcolo ritardi dei terni..."));
        for (int a = 1; a <= nn - 2; ++a) {
            (void)run.step(1, std::max(1, nn - 2), a);
            for (int b = a + 1; b <= nn - 1; ++b) {
                for (int c = b + 1; c <= nn; ++c) {
                    const auto id = std::size_t(Principale::IndiceTerni(a, b, c));
                    for (int riga = 0; riga < righe; ++riga) {
                        CellaTerno &t = m_terni[std::size_t(riga) * lato + id];
                        t.rit = contatore - t.rit;
                    }
                }
            }
        }
    }
    modoterni = true;
    Notifiche::aggGrafEstremi();
}

void ArchivioBase::resettaAmbiTerni()
{
    modoambi = false;
    modoterni = false;
    Notifiche::aggGrafEstremi();
    std::vector<CellaAmbo>().swap(m_ambi);
    std::vector<CellaTerno>().swap(m_terni);
}

const ArchivioBase::CellaAmbo *ArchivioBase::cellaAmbo(int I, int J, int jolly) const
{
    if (m_ambi.empty() || I < 1 || J > m_g.nn || I >= J)
        return nullptr;
    const int lato = m_g.nn + 1;
    return &m_ambi[std::size_t((rigaJolly(jolly) * lato + I) * lato + J)];
}

const ArchivioBase::CellaTerno *ArchivioBase::cellaTerno(int ID, int jolly) const
{
    if (m_terni.empty() || ID < 1 || ID > Principale::kTerni)
        return nullptr;
    return &m_terni[std::size_t(rigaJolly(jolly)) * (std::size_t(Principale::kTerni) + 1) + std::size_t(ID)];
}

int ArchivioBase::amboFre(int I, int J, int jolly) const
{
    const CellaAmbo *c = cellaAmbo(I, J, jolly);
    return c ? c->fre : 0;
}
int ArchivioBase::amboRit(int I, int J, int jolly) const
{
    const CellaAmbo *c = cellaAmbo(I, J, jolly);
    return c ? c->rit : 0;
}
int ArchivioBase::amboSto(int I, int J, int jolly) const
{
    const CellaAmbo *c = cellaAmbo(I, J, jolly);
    return c ? c->sto : 0;
}
int ArchivioBase::ternoFre(int ID, int jolly) const
{
    const CellaTerno *c = cellaTerno(ID, jolly);
    return c ? c->fre : 0;
}
int ArchivioBase::ternoRit(int ID, int jolly) const
{
    const CellaTerno *c = cellaTerno(ID, jolly);
    return c ? c->rit : 0;
}

// ---- Silent insertion -----------------------------------------------------------------------

bool ArchivioBase::dataValida(double d)
{
    // 1 January 1900 .. 31 December 9999.
    return std::isfinite(d) && d >= 2.0 && d < 2958466.0;
}

bool ArchivioBase::controllaNumeri(const std::uint8_t *riga, QString *motivo) const
{
    // riga is indexed by position.
    const int ne = m_g.ne;
    for (int p = 1; p <= ne + m_g.nb; ++p) {
        const int n = riga[p];
        if (n < 1 || n > m_g.nn) {
            *motivo = QStringLiteral("il numero %1 in posizione %2 è fuori dall'intervallo 1..%3")
                          .arg(n).arg(p).arg(m_g.nn);
            return false;
        }
        for (int q = 1; q < p; ++q) {
            if (riga[q] == n) {
                *motivo = QStringLiteral("il numero %1 è ripetuto").arg(n);
                return false;
            }
        }
    }
    for (int p = ne + m_g.nb + 1; p <= ne + m_g.nb + m_g.nx; ++p) {
        const int n = riga[p];
        if (n < m_g.minimoExtra || n > m_g.nnx) {
            *motivo = QStringLiteral("il numero %1 in posizione %2 è fuori dall'intervallo %3..%4")
                          .arg(n).arg(p).arg(m_g.minimoExtra).arg(m_g.nnx);
            return false;
        }
        for (int q = ne + m_g.nb + 1; q < p; ++q) {
            if (n != 0 && riga[q] == n) {
                *motivo = QStringLiteral("il numero %1 è ripetuto").arg(n);
                return false;
            }
        }
    }
    return true;
}

bool ArchivioBase::addEstrazioniSil(int NumEstrIns, const Matrice2<std::uint8_t> &estrattiins,
                                    const std::vector<double> &dateins, int dopoestr)
{
    // The games without wheels that keep a file of their own, the SuperEnalotto excepted.
    if (!FormatoArchivi::haFile(m_g.gioco) || m_g.gioco <= 2)
        return false;
    const QString intestazione = QStringLiteral("Inserimento delle estrazioni rifiutato:\r\n");
    const int n0 = nValide();
    const int n = NumEstrIns;
    if (n < 0 || dopoestr < 0 || dopoestr > n0) {
        avvisoRifiuto(intestazione + QStringLiteral("punto di inserimento o numero di estrazioni non valido."));
        return false;
    }
    const int prima = m_estr.primaPosizione();
    const int ultima = m_estr.ultimaPosizione();
    const int larghezza = m_estr.larghezza();
    // The new draws, checked before anything changes.
    std::vector<std::uint8_t> nuove(std::size_t(std::max(1, n)) * std::size_t(larghezza), 0);
    for (int i = 1; i <= n; ++i) {
        const QString dove = QStringLiteral("estrazione %1: ").arg(i);
        if (i >= int(dateins.size()) || !dataValida(dateins[std::size_t(i)])) {
            avvisoRifiuto(intestazione + dove + QStringLiteral("data mancante o non valida."));
            return false;
        }
        std::uint8_t *r = nuove.data() + std::size_t(i - 1) * std::size_t(larghezza);
        for (int p = std::max(1, prima); p <= ultima; ++p) {
            if (!estrattiins.contiene(p, i)) {
                avvisoRifiuto(intestazione + dove + QStringLiteral("numeri mancanti."));
                return false;
            }
            r[p - prima] = estrattiins.at(p, i);
        }
        QString motivo;
        if (!controllaNumeri(r - prima, &motivo)) {
            avvisoRifiuto(intestazione + dove + motivo + QLatin1Char('.'));
            return false;
        }
    }
    const int totale = n0 + n;
    int via = 0;
    if (totale > m_g.limite) {
        if (!m_g.scorrevole) {
            avvisoRifiuto(unisci(lingua("troppeestrazioni", "archivio"), QString::number(m_g.limite)));
            return false;
        }
        via = totale - m_g.limite;
    }

    FormatoArchivi::DatiArchivio nuovi;
    nuovi.estratti = FormatoArchivi::matriceVuota(m_g.gioco, totale - via);
    nuovi.date.assign(std::size_t(totale - via) + 1, 0.0);
    nuovi.revisione = indiceRevArchivio;
    auto metti = [&](int posto, const std::uint8_t *riga, double data) {
        posto -= via;
        if (posto < 1)
            return;
        std::copy_n(riga, larghezza, nuovi.estratti.riga(posto));
        if (m_g.orario)
            nuovi.estratti.riga(posto)[0] = 0; // the ordinal in the day is rebuilt after the write
        nuovi.date[std::size_t(posto)] = data;
    };
    for (int d = 1; d <= dopoestr; ++d)
        metti(d, m_estr.riga(d), m_date[std::size_t(d)]);
    for (int i = 1; i <= n; ++i)
        metti(dopoestr + i, nuove.data() + std::size_t(i - 1) * std::size_t(larghezza), dateins[std::size_t(i)]);
    for (int d = dopoestr + 1; d <= n0; ++d)
        metti(d + n, m_estr.riga(d), m_date[std::size_t(d)]);

    if (!scriviFile(nuovi, true))
        return false;
    sostituisciDati(std::move(nuovi));
    finric = NumeroEstrazioni;
    Notifiche::aggiornaFinestre();
    return true;
}

} // namespace Archivi
