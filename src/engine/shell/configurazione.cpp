#include "configurazione.h"

#include <archives/cl_archivio.h>
#include <core/impostazioni.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <shell/logicabarra.h>
#include <online/richiesteaggiornamento.h>
#include <platform/ansicodec.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Configurazione {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString chiaveHash(const QString &sezione, const QString &chiave) { return sezione + QLatin1Char('|') + chiave; }

QList<Voce> costruisciVoci()
{
    QList<Voce> v;
    auto voce = [&v](const QString &s, const QString &k, Tipo t, const QString &d, int massimo = 0) {
        v.append(Voce{s, k, t, d, massimo});
    };
    auto add = [&voce](const char *s, const char *k, Tipo t, const QString &d, int massimo = 0) {
        voce(QLatin1String(s), QString::fromUtf8(k), t, d, massimo);
    };
    const QString uno = QStringLiteral("1");
    const QString zero = QStringLiteral("0");
    for (int r = 1; r <= 11; ++r)
        voce(QStringLiteral("RuoteDefault"), Principale::NomeRuota(r), Tipo::Interruttore, uno);
    add("Default", "RuoteTabAnalitico", Tipo::Interruttore, uno);
    add("Generale", "SorteDefault", Tipo::Intero, QStringLiteral("2"));
    add("Archivio", "RitStorico", Tipo::RitardoStorico, uno);
    add("Generale", "BordoTabHtml", Tipo::InterruttoreUno, uno);
    add("Generale", "FontHtml", Tipo::DimensioneHtml, QStringLiteral("8"));
    // The start-up reads the user tables when the key is missing: the dialog shows the same.
    add("Default", "LeggiTabelle", Tipo::InterruttoreUno, uno);
    add("Default", "FileAgenda", Tipo::Testo, QString());
    add("Generale", "CartellaDocumenti", Tipo::Testo, QString());
    add("Stampa", "NotePad", Tipo::Interruttore, uno);
    add("Stampa", "MostraAnteprima", Tipo::Interruttore, uno);
    add("Stampa", "StampaData", Tipo::Interruttore, uno);
    add("Stampa", "DialogoStampaTab", Tipo::Interruttore, uno);
    add("Stampa", "RidimStampaGrafica", Tipo::Interruttore, uno);
    add("Stampa", "StampaOutput", Tipo::Intero, zero);
    add("Stampa", "StampaFile", Tipo::Interruttore, zero);
    add("Stampa", "Sovrascrivi", Tipo::Interruttore, uno);
    add("Stampa", "StampaDatiRic", Tipo::Interruttore, zero);
    add("Stampa", "CentraDatiRic", Tipo::Interruttore, zero);
    add("Stampa", "PieDiPagina", Tipo::Testo, QString());
    add("Stampa", "AllineaPie", Tipo::Limitato, QStringLiteral("2"), 2);
    add("Interfaccia", "ImmSfondo", Tipo::InterruttoreUno, uno);
    // The main window saves its place only when the key is set.
    add("Interfaccia", "SalvaPosizione", Tipo::Interruttore, zero);
    add("Interfaccia", "FasiLuna", Tipo::Interruttore, uno);
    add("Interfaccia", "MiniBrowserOnTop", Tipo::Interruttore, uno);
    add("Interfaccia", "Menu3D", Tipo::Interruttore, uno);
    add("Interfaccia", "SfondoMenu", Tipo::Interruttore, zero);
    add("Interfaccia", "FileSfondoMenu", Tipo::Testo, QString());
    add("Interfaccia", "Barra Pulsanti", Tipo::InterruttoreUno, uno);
    add("Interfaccia", "BarreFlat", Tipo::InterruttoreUno, uno);
    add("Interfaccia", "BarraEstrazioni", Tipo::InterruttoreUno, uno);
    add("Interfaccia", "BarraStato", Tipo::InterruttoreUno, uno);
    // The draws bar draws the decade lines only when the key equals 1.
    add("Interfaccia", "BarraEstrazioniDiv", Tipo::InterruttoreUno, zero);
    for (int g = 0; g < Principale::kGiochi; ++g)
        voce(QStringLiteral("GiochiAttivi"), Principale::SiglaGioco(g), Tipo::InterruttoreUno, uno);
    for (int g = 0; g < Principale::kGiochi; ++g)
        voce(QStringLiteral("Archivio"), QStringLiteral("Inizio") + Principale::SiglaGioco(g), Tipo::Intero, uno);
    add("Archivio", "MemInizio", Tipo::Interruttore, zero);
    add("Archivio", "TestAgg", Tipo::Interruttore, uno);
    add("Archivio", "URLAgg", Tipo::Testo, QString());
    return v;
}

int intero(const QString &testo) { return int(Vb::roundHalfEven(Vb::Val(testo))); }

} // namespace

const QList<Voce> &voci()
{
    static const QList<Voce> v = costruisciVoci();
    return v;
}

const Voce *voce(const QString &sezione, const QString &chiave)
{
    for (const Voce &v : voci()) {
        if (v.sezione == sezione && v.chiave == chiave)
            return &v;
    }
    return nullptr;
}

QString normalizza(const Voce &v, const QString &memorizzato)
{
    const QString t = memorizzato.isEmpty() ? v.predefinito : memorizzato;
    switch (v.tipo) {
    case Tipo::Interruttore: return Vb::Val(t) > 0 ? QStringLiteral("1") : QStringLiteral("0");
    case Tipo::InterruttoreUno: return Vb::Val(t) == 1 ? QStringLiteral("1") : QStringLiteral("0");
    case Tipo::Intero: return QString::number(intero(t));
    case Tipo::Limitato: return QString::number(std::clamp(intero(t), 0, v.massimo));
    case Tipo::DimensioneHtml: return Vb::Val(t) == 8 ? QStringLiteral("8") : QStringLiteral("10");
    case Tipo::RitardoStorico: return intero(t) == 0 ? QStringLiteral("0") : QStringLiteral("1");
    case Tipo::Testo: return t;
    }
    return t;
}

Valori Valori::leggi()
{
    Valori r;
    for (const Voce &v : voci()) {
        const QString letto = Principale::LeggiIni(v.sezione, v.chiave, QString());
        r.m_valori.insert(chiaveHash(v.sezione, v.chiave), normalizza(v, letto));
    }
    const QString doc = Principale::LeggiIni(QStringLiteral("Generale"), QStringLiteral("CartellaDocumenti"), QString());
    if (doc.trimmed().isEmpty() || !QFileInfo(doc).isDir())
        r.imposta(QStringLiteral("Generale"), QStringLiteral("CartellaDocumenti"), Principale::CartellaDocumenti());
    // The update server's address, also as a settings file written before the field was read
    // holds it.
    r.imposta(QLatin1String(RichiesteAggiornamento::kSezione), QLatin1String(RichiesteAggiornamento::kChiave),
              RichiesteAggiornamento::indirizzoImpostato());
    const QString sfondo = Principale::LeggiIni(QStringLiteral("Interfaccia"), QStringLiteral("FileSfondoMenu"), QString());
    if (sfondo.trimmed().isEmpty() || !QFileInfo(sfondo).isFile())
        r.imposta(QStringLiteral("Interfaccia"), QStringLiteral("FileSfondoMenu"), QString());
    for (int g = 0; g < Principale::kGiochi; ++g)
        r.accendi(QStringLiteral("GiochiAttivi"), Principale::SiglaGioco(g), Principale::GiochiAttivi()[std::size_t(g)]);
    r.datiRicevitoria = leggiDatiRicevitoria();
    return r;
}

QString Valori::valore(const QString &sezione, const QString &chiave) const
{
    return m_valori.value(chiaveHash(sezione, chiave));
}

void Valori::imposta(const QString &sezione, const QString &chiave, const QString &valore)
{
    m_valori.insert(chiaveHash(sezione, chiave), valore);
}

bool Valori::acceso(const QString &sezione, const QString &chiave) const
{
    return valore(sezione, chiave) == QLatin1String("1");
}

void Valori::accendi(const QString &sezione, const QString &chiave, bool acceso)
{
    imposta(sezione, chiave, acceso ? QStringLiteral("1") : QStringLiteral("0"));
}

int Valori::numero(const QString &sezione, const QString &chiave) const { return intero(valore(sezione, chiave)); }

bool scrivi(const Valori &letti, const Valori &nuovi, QString *errore)
{
    bool ok = true;
    auto fallito = [&](const QString &cosa) {
        if (ok && errore)
            *errore = cosa;
        ok = false;
    };
    for (const Voce &v : voci()) {
        const QString n = nuovi.valore(v.sezione, v.chiave);
        if (n != letti.valore(v.sezione, v.chiave)) {
            if (!Principale::ScriviIni(v.sezione, v.chiave, n))
                fallito(QStringLiteral("[%1] %2").arg(v.sezione, v.chiave));
        }
        if (v.chiave == QLatin1String("Sovrascrivi") && nuovi.datiRicevitoria != letti.datiRicevitoria) {
            QString e;
            if (!scriviDatiRicevitoria(nuovi.datiRicevitoria, &e))
                fallito(e);
        }
        if (v.chiave == QLatin1String("FasiLuna"))
            Principale::ImpostaFasiLuna(nuovi.acceso(v.sezione, v.chiave) ? 1 : 0);
        if (v.sezione == QLatin1String("GiochiAttivi")) {
            for (int g = 0; g < Principale::kGiochi; ++g) {
                if (Principale::SiglaGioco(g) == v.chiave)
                    Principale::ImpostaGiocoAttivo(g, nuovi.acceso(v.sezione, v.chiave));
            }
        }
    }
    return ok;
}

// ---- Shop data -----------------------------------------------------------------------------

QByteArray codificaDatiRicevitoria(const QString &testo)
{
    QString t = testo;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), kCrLf);
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return Ansi::encode(QLatin1Char('"') + t + QLatin1Char('"') + kCrLf);
}

QString decodificaDatiRicevitoria(const QByteArray &contenuto)
{
    const QString t = Ansi::decode(contenuto);
    qsizetype i = 0;
    while (i < t.size() && (t[i] == QLatin1Char(' ') || t[i] == QLatin1Char('\t')))
        ++i;
    QString campo;
    if (i < t.size() && t[i] == QLatin1Char('"')) {
        for (++i; i < t.size(); ++i) {
            if (t[i] != QLatin1Char('"')) {
                campo += t[i];
            } else if (i + 1 < t.size() && t[i + 1] == QLatin1Char('"')) {
                campo += QLatin1Char('"');
                ++i;
            } else {
                break;
            }
        }
    } else {
        qsizetype fine = i;
        while (fine < t.size() && t[fine] != QLatin1Char(',') && t[fine] != QLatin1Char('\r')
               && t[fine] != QLatin1Char('\n'))
            ++fine;
        campo = t.mid(i, fine - i);
    }
    return campo;
}

QString fileDatiRicevitoria() { return Principale::CartellaDati() + QStringLiteral("datiricevitoria.txt"); }

QString leggiDatiRicevitoria()
{
    QByteArray dati;
    if (!QFileInfo(fileDatiRicevitoria()).isFile() || !SafeFile::load(fileDatiRicevitoria(), &dati))
        return {};
    return decodificaDatiRicevitoria(dati);
}

bool scriviDatiRicevitoria(const QString &testo, QString *errore)
{
    return SafeFile::save(fileDatiRicevitoria(), codificaDatiRicevitoria(testo), errore);
}

// ---- Start-draw presets ----------------------------------------------------------------------

QList<PresetInizio> presetInizio(int gioco)
{
    struct Riga { int gioco; int g, m, a; const char *testo; bool dallArchivio = false; };
    static const Riga righe[] = {
        {0, 8, 1, 1871, "Inizio del gioco del lotto"},
        {0, 3, 5, 1874, "Istituzione della ruota di BA"},
        {0, 8, 7, 1939, "Istituzione delle ruote di CA e GE"},
        {0, 5, 1, 1945, "Inizio estrazioni continue sulla ruota di CA"},
        {0, 14, 9, 1946, "Inizio archivio privo di 'buchi'", true},
        {0, 3, 12, 1997, "Inizio gioco Superenalotto"},
        {0, 4, 5, 2005, "Istituzione ruota Nazionale"},
        {0, 11, 6, 2009, "Istituzione gioco 10eLotto"},
        {1, 3, 5, 1874, "Prima estrazione virtuale calcolabile del Superenalotto"},
        {1, 3, 12, 1997, "Inizio gioco Superenalotto"},
        {1, 4, 5, 2005, "Inizio estrazione numero SuperStar"},
        {1, 2, 7, 2009, "Inizio estrazioni autonome"},
        {5, 25, 3, 2022, "Inizio estrazioni con 12 Euronumeri"},
    };
    QList<PresetInizio> r;
    for (const Riga &x : righe) {
        if (x.gioco != gioco)
            continue;
        // The archive without gaps starts where the archive says.
        const cl_archivio *lotto = x.dallArchivio ? Principale::ArchivioGioco(0) : nullptr;
        const QDate d = lotto && lotto->NumeroEstrazioni > 0
                          ? Vb::toDate(lotto->getData(LogicaBarra::inizioSenzaBuchi(*lotto)))
                          : QDate(x.a, x.m, x.g);
        r.append({x.gioco, d, d.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("  ") + QString::fromUtf8(x.testo)});
    }
    return r;
}

int estrazioneDelGiorno(const cl_archivio &a, const QDate &data)
{
    for (int k = 1; k <= a.NumeroEstrazioni; ++k) {
        if (Vb::toDate(a.getData(k)) == data)
            return k;
    }
    return 0;
}

QString testoEstrazioneInizio(const cl_archivio &a, int estrazione)
{
    return QStringLiteral("Estrazione n. %1 / %2  di  %3").arg(estrazione).arg(a.NumeroEstrazioni).arg(a.DataLunga(estrazione));
}

int passoTacche(int estrazioni) { return std::max(1, int(Vb::roundHalfEven(estrazioni / 100.0))); }

// ---- About and splash ------------------------------------------------------------------------------

QString testoPerInfo(const QString &perinfo)
{
    QString t = perinfo;
    return t.replace(QStringLiteral("%1"), kCrLf);
}

QString versioneBreve()
{
    const QStringList p = Principale::VersioneProgramma().split(QLatin1Char('.'));
    return p.mid(0, 2).join(QLatin1Char('.'));
}

QString revisione()
{
    const QStringList p = Principale::VersioneProgramma().split(QLatin1Char('.'));
    return p.size() > 2 ? QStringLiteral(".") + p.mid(2).join(QLatin1Char('.')) : QString();
}

} // namespace Configurazione
