// One print job: settings, lines, table text, text-file output and shop data.
#include "cl_stampa.h"

#include <shell/configurazione.h>

#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/ansicodec.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kSezione = QStringLiteral("Stampa");
const QString kCrLf = QStringLiteral("\r\n");

PilotaStampa *&pilotaInstallato()
{
    static PilotaStampa *p = nullptr;
    return p;
}

QString leggi(const char *chiave, const char *predefinito)
{
    return Principale::LeggiIni(kSezione, QString::fromLatin1(chiave),
                                QString::fromLatin1(predefinito));
}

// A number setting; the default when the text is not a number ("," or "." as separator).
double numero(const char *chiave, const char *predefinito)
{
    const QString t = leggi(chiave, predefinito);
    if (Vb::IsNumeric(t))
        return Vb::toNumber(t);
    return Vb::Val(QString::fromLatin1(predefinito));
}

bool attivo(const char *chiave, const char *predefinito) { return numero(chiave, predefinito) > 0; }

} // namespace

ImpostazioniStampa ImpostazioniStampa::leggi()
{
    ImpostazioniStampa s;
    s.sovrascrivi = attivo("Sovrascrivi", "1");
    s.stampaOutput = int(numero("StampaOutput", "0"));
    s.stampaDatiRic = attivo("StampaDatiRic", "0");
    s.mostraAnteprima = attivo("MostraAnteprima", "1");
    s.stampaData = attivo("StampaData", "1");
    s.stampaFile = attivo("StampaFile", "0");
    s.notePad = attivo("NotePad", "1");
    s.allineaPie = std::clamp(int(numero("AllineaPie", "2")), 0, 2);
    s.pieDiPagina = ::leggi("PieDiPagina", "");
    return s;
}

MarginiStampa MarginiStampa::leggi()
{
    MarginiStampa m;
    m.sinistro = numero("BordoSx", "25");
    m.alto = numero("BordoUp", "10");
    m.destro = numero("BordoDx", "10");
    m.basso = numero("BordoDw", "22");
    return m;
}

void MarginiStampa::scrivi() const
{
    Principale::ScriviIni(kSezione, QStringLiteral("BordoSx"), Vb::numberText(sinistro));
    Principale::ScriviIni(kSezione, QStringLiteral("BordoUp"), Vb::numberText(alto));
    Principale::ScriviIni(kSezione, QStringLiteral("BordoDx"), Vb::numberText(destro));
    Principale::ScriviIni(kSezione, QStringLiteral("BordoDw"), Vb::numberText(basso));
}

cl_stampa::cl_stampa()
    : m_imp(ImpostazioniStampa::leggi())
{
    stampaDatiRic = m_imp.stampaDatiRic;
    leggiMargini();
    int w = 0;
    int h = 0;
    if (PilotaStampa *p = pilota()) {
        if (p->dimensioniFoglio(&w, &h)) {
            dimfogliox = w;
            dimfoglioy = h;
        }
    } else {
        // No printer layer (no windows): the default A4 portrait sheet.
        dimfogliox = 210;
        dimfoglioy = 297;
    }
}

void cl_stampa::leggiMargini()
{
    const MarginiStampa m = MarginiStampa::leggi();
    bordox1 = m.sinistro;
    bordox2 = m.destro;
    bordoy1 = m.alto;
    bordoy2 = m.basso;
}

PilotaStampa *cl_stampa::impostaPilota(PilotaStampa *p)
{
    PilotaStampa *prima = pilotaInstallato();
    pilotaInstallato() = p;
    return prima;
}

PilotaStampa *cl_stampa::pilota() { return pilotaInstallato(); }

void cl_stampa::addRiga(const QString &testo, bool grassetto, std::uint32_t colore,
                        bool centrato)
{
    m_righe.push_back(RigaStampa{testo, grassetto, colore, centrato});
}

void cl_stampa::saltaRighe(int nrighe)
{
    for (int i = 0; i < nrighe; ++i)
        addRiga(QString());
}

QString cl_stampa::getTestoRiga(int i) const
{
    if (i < 1 || i > numerorighe())
        return QString();
    return m_righe[std::size_t(i - 1)].testo;
}

void cl_stampa::addPic(const QVariant &p, bool conintestaz)
{
    m_immagini.push_back(PaginaImmagine{p, conintestaz});
}

bool cl_stampa::setGrid(const GridSnapshot &g, bool forzanodlgtab)
{
    GrigliaStampa d;
    d.celle = g;
    return impostaGriglia(std::move(d), forzanodlgtab);
}

bool cl_stampa::impostaGriglia(GrigliaStampa griglia, bool forzanodlgtab)
{
    griglia.righe.assign(std::size_t(griglia.celle.rows()), true);
    griglia.colonne.assign(std::size_t(griglia.celle.cols()), true);
    m_griglia = std::move(griglia);
    m_haGriglia = true;
    if (numero("DialogoStampaTab", "1") > 0 && !forzanodlgtab) {
        if (PilotaStampa *p = pilota()) {
            int spazio = colspace;
            if (!p->scegliCelle(m_griglia, &spazio)) {
                std::fill(m_griglia.righe.begin(), m_griglia.righe.end(), false);
                std::fill(m_griglia.colonne.begin(), m_griglia.colonne.end(), false);
                return false;
            }
            colspace = spazio;
        }
    }
    return true;
}

QStringList cl_stampa::righeTabella(const GridSnapshot &g, int rigainizio, int colspace,
                                    const GrigliaStampa *scelta)
{
    QStringList out;
    if (!g.tag().isEmpty()) {
        out += g.tag().split(kCrLf);
        out += QString();
    }
    std::vector<int> cols;
    for (int c = 0; c < g.cols(); ++c)
        if (scelta == nullptr || scelta->colonnaScelta(c))
            cols.push_back(c);
    std::vector<int> rows;
    for (int r = std::max(0, rigainizio); r < g.rows(); ++r)
        if (scelta == nullptr || scelta->rigaScelta(r))
            rows.push_back(r);
    if (cols.empty())
        return out;
    const int spazio = std::max(0, colspace);
    const int n = int(cols.size());

    // Runs of a row: [first, last] positions in cols sharing one text when the row merges.
    struct Run { int primo; int ultimo; };
    auto runs = [&](int r, std::vector<Run> &v) {
        v.clear();
        const bool unisci = g.mergeRow(r);
        for (int i = 0; i < n;) {
            int j = i;
            if (unisci) {
                const QString &t = g.textRef(r, cols[std::size_t(i)]);
                while (j + 1 < n && g.textRef(r, cols[std::size_t(j + 1)]) == t)
                    ++j;
            }
            v.push_back(Run{i, j});
            i = j + 1;
        }
    };

    std::vector<int> w(std::size_t(n), 0);
    std::vector<Run> v;
    for (int r : rows) {
        runs(r, v);
        for (const Run &run : v)
            if (run.primo == run.ultimo)
                w[std::size_t(run.primo)] = std::max(
                    w[std::size_t(run.primo)],
                    int(g.textRef(r, cols[std::size_t(run.primo)]).size()));
    }
    auto larghezzaRun = [&](const Run &run) {
        int l = spazio * (run.ultimo - run.primo);
        for (int i = run.primo; i <= run.ultimo; ++i)
            l += w[std::size_t(i)];
        return l;
    };
    // A merged text wider than its columns widens the last of them.
    for (int r : rows) {
        runs(r, v);
        for (const Run &run : v) {
            if (run.primo == run.ultimo)
                continue;
            const int serve = int(g.textRef(r, cols[std::size_t(run.primo)]).size());
            const int ha = larghezzaRun(run);
            if (serve > ha)
                w[std::size_t(run.ultimo)] += serve - ha;
        }
    }
    const int totale = larghezzaRun(Run{0, n - 1});
    const QString separatore(spazio, QLatin1Char(' '));
    for (int r : rows) {
        runs(r, v);
        QString riga;
        for (std::size_t k = 0; k < v.size(); ++k) {
            if (k > 0)
                riga += separatore;
            riga += g.textRef(r, cols[std::size_t(v[k].primo)])
                        .rightJustified(larghezzaRun(v[k]), QLatin1Char(' '));
        }
        out += riga;
        if (r < g.fixedRows())
            out += QString(totale, QLatin1Char('-'));
    }
    return out;
}

bool cl_stampa::StampaTabella(const GridSnapshot &g, int rigainiziotabella, int colspaceTab,
                              bool /*forzanodlg*/)
{
    // The choice made by setGrid applies when it was made on this grid.
    const GrigliaStampa *scelta = nullptr;
    if (m_haGriglia && m_griglia.celle.rows() == g.rows() && m_griglia.celle.cols() == g.cols())
        scelta = &m_griglia;
    for (const QString &t : righeTabella(g, rigainiziotabella, colspaceTab, scelta))
        addRiga(t);
    return true;
}

void cl_stampa::setRichText(const QString &html, const QString &testo)
{
    m_richHtml = html;
    m_richTesto = testo;
    m_haRich = true;
}

QStringList cl_stampa::righeDatiRicevitoria(const QByteArray &contenuto)
{
    // The settings dialog's field: two double quotes inside stand for one.
    const QString campo = Configurazione::decodificaDatiRicevitoria(contenuto);
    if (campo.isEmpty())
        return {};
    QStringList righe = campo.split(kCrLf);
    while (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    return righe;
}

QStringList cl_stampa::LeggiDatiRicevitoria()
{
    const QString percorso = Principale::CartellaDati() + QStringLiteral("datiricevitoria.txt");
    QByteArray dati;
    if (!QFileInfo(percorso).isFile() || !SafeFile::load(percorso, &dati))
        return {};
    return righeDatiRicevitoria(dati);
}

void cl_stampa::leggiDatiRicevitoria()
{
    m_ricevitoria = LeggiDatiRicevitoria();
    m_centraDatiRic = attivo("CentraDatiRic", "0");
}

QStringList cl_stampa::righeFileTesto() const
{
    QStringList out;
    for (const RigaStampa &r : m_righe)
        out += r.testo;
    if (m_haGriglia)
        out += righeTabella(m_griglia.celle, 0, colspace, &m_griglia);
    if (m_haRich) {
        QString t = m_richTesto;
        t.replace(kCrLf, QStringLiteral("\n"));
        t.replace(QChar(0x2029), QLatin1Char('\n')); // paragraph separators of rich text
        out += t.split(QLatin1Char('\n'));
    }
    if (stampaDatiRic)
        out += m_ricevitoria;
    return out;
}

bool cl_stampa::ScriviFileTesto(const QString &percorso, bool sovrascrivi,
                                QString *errore) const
{
    QByteArray dati;
    if (!sovrascrivi && QFileInfo(percorso).isFile()) {
        if (!SafeFile::load(percorso, &dati, errore))
            return false;
    }
    for (const QString &riga : righeFileTesto()) {
        dati += Ansi::encode(riga);
        dati += "\r\n";
    }
    return SafeFile::save(percorso, dati, errore);
}

void cl_stampa::stampaSuFile(const QString &percorso, bool sovrascrivi)
{
    QString errore;
    if (!ScriviFileTesto(percorso, sovrascrivi, &errore)) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                       modLanguage::TestoLingua(QStringLiteral("erroresufile"), QStringLiteral("print"))
                           + QStringLiteral("\r\n") + QDir::toNativeSeparators(percorso)
                           + QStringLiteral("\r\n") + errore,
                       Avvisi::Icona::Errore);
        return;
    }
    if (m_imp.notePad) {
        if (PilotaStampa *p = pilota())
            p->apriFile(percorso);
    }
}

void cl_stampa::StampaSub(const QString &nomefilein, const QString &paginahelp,
                          bool forzadialogo)
{
    leggiDatiRicevitoria();
    PilotaStampa *p = pilota();
    const int modo = m_imp.stampaOutput;
    if (forzadialogo || (modo != 1 && modo != 2)) {
        if (p == nullptr)
            return;
        SceltaStampa scelta;
        scelta.file = m_imp.stampaFile;
        scelta.anteprima = m_imp.mostraAnteprima;
        scelta.copie = std::max(1, int(numerocopie));
        scelta.nomeFile = nomefilein;
        scelta.sovrascrivi = m_imp.sovrascrivi;
        scelta.datiRic = stampaDatiRic;
        if (!p->dialogoStampa(*this, paginahelp, scelta))
            return;
        numerocopie = std::max(1, scelta.copie);
        stampaDatiRic = scelta.datiRic;
        if (scelta.file) {
            if (!scelta.nomeFile.isEmpty())
                stampaSuFile(scelta.nomeFile, scelta.sovrascrivi);
        } else {
            p->stampa(*this, scelta.anteprima);
        }
        return;
    }
    if (modo == 1) {
        // The caller's copies stay as they are.
        if (p != nullptr)
            p->stampa(*this, m_imp.mostraAnteprima);
        return;
    }
    // Text file.
    QString percorso;
    if (p != nullptr) {
        percorso = p->chiediFileTesto(nomefilein);
    } else if (!nomefilein.isEmpty()) {
        percorso = QDir::isAbsolutePath(nomefilein) ? nomefilein
                                                    : Principale::CartellaDocumenti() + nomefilein;
    }
    if (!percorso.isEmpty())
        stampaSuFile(percorso, m_imp.sovrascrivi);
}
