#include "cl_tabelle.h"

#include <core/avvisi.h>
#include <core/formazione.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/principale.h>
#include <platform/ansicodec.h>
#include <platform/copiadanneggiata.h>
#include <platform/safefile.h>
#include <platform/vbnumerics.h>

#include <memory>

namespace {

const QString kPagina = QStringLiteral("guida-in-linea-cerulvane/statistiche/tabelle-utente-213");

// The set size of each table type 1..5.
constexpr int kNumeriDelTipo[6] = {0, 90, 40, 50, 20, 55};

QString titoloErrore() { return modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")); }
QString titoloConferma() { return modLanguage::TestoLingua(QStringLiteral("richconferma"), QStringLiteral("dialog")); }

DialoghiTabelle::Gestori &gestoriCorrenti()
{
    static DialoghiTabelle::Gestori g;
    return g;
}

void scriviI16(QByteArray &out, int v)
{
    const auto u = std::uint16_t(std::int16_t(v));
    out.append(char(u & 0xFF));
    out.append(char(u >> 8));
}

void scriviTesto(QByteArray &out, const QString &testo, int massimo)
{
    QByteArray b = Ansi::encode(testo);
    if (b.size() > massimo)
        b.truncate(massimo);
    out.append(char(std::uint8_t(b.size())));
    out.append(b);
}

bool leggiU8(const QByteArray &d, qsizetype &pos, int &v)
{
    if (pos >= d.size())
        return false;
    v = std::uint8_t(d[pos++]);
    return true;
}

bool leggiI16(const QByteArray &d, qsizetype &pos, int &v)
{
    if (pos + 2 > d.size())
        return false;
    v = std::int16_t(std::uint16_t(std::uint8_t(d[pos])) | (std::uint16_t(std::uint8_t(d[pos + 1])) << 8));
    pos += 2;
    return true;
}

bool leggiTesto(const QByteArray &d, qsizetype &pos, QString &testo)
{
    int l = 0;
    if (!leggiU8(d, pos, l) || pos + l > d.size())
        return false;
    testo = Ansi::decode(QByteArrayView(d.constData() + pos, l)).trimmed();
    pos += l;
    return true;
}

QString dueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

namespace DialoghiTabelle {
void imposta(const Gestori &gestori) { gestoriCorrenti() = gestori; }
const Gestori &gestori() { return gestoriCorrenti(); }
} // namespace DialoghiTabelle

namespace FileTabelle {

void scriviTabella(QByteArray &out, const TabellaUtente &t)
{
    scriviTesto(out, t.nome, kMassimaLunghezzaNome);
    scriviI16(out, int(t.formazioni.size()));
    for (const FormazioneTabella &f : t.formazioni) {
        scriviTesto(out, f.nota, 255);
        out.append(char(std::uint8_t(f.gruppi.size())));
        for (const SottoFormazione &g : f.gruppi) {
            out.append(char(std::uint8_t(g.numeri.size())));
            for (std::uint8_t n : g.numeri)
                out.append(char(n));
        }
    }
}

QByteArray codifica(const QList<TabellaUtente> &tabelle)
{
    QByteArray out;
    scriviI16(out, int(tabelle.size()));
    for (const TabellaUtente &t : tabelle)
        scriviTabella(out, t);
    return out;
}

QByteArray codificaScambio(int tipoTabella, const QList<TabellaUtente> &tabelle)
{
    QByteArray out;
    scriviI16(out, tipoTabella);
    out.append(codifica(tabelle));
    return out;
}

bool leggiTabelle(const QByteArray &dati, qsizetype &pos, int quante, QList<TabellaUtente> &tabelle)
{
    for (int i = 0; i < quante; ++i) {
        TabellaUtente t;
        int nf = 0;
        if (!leggiTesto(dati, pos, t.nome) || !leggiI16(dati, pos, nf) || nf < 0)
            return false;
        for (int f = 0; f < nf; ++f) {
            FormazioneTabella fo;
            int ng = 0;
            if (!leggiTesto(dati, pos, fo.nota) || !leggiU8(dati, pos, ng) || ng == 0)
                return false;
            for (int g = 0; g < ng; ++g) {
                SottoFormazione s;
                int k = 0;
                if (!leggiU8(dati, pos, k) || k == 0 || pos + k > dati.size())
                    return false;
                for (int j = 0; j < k; ++j) {
                    // A number no formation can hold is damage, not a number.
                    const auto n = std::uint8_t(dati[pos + j]);
                    if (n < 1 || n > kMassimoNumero)
                        return false;
                    s.numeri << n;
                }
                pos += k;
                fo.gruppi << s;
            }
            t.formazioni << fo;
        }
        tabelle << t;
    }
    return true;
}

Letto decodifica(const QByteArray &file)
{
    Letto l;
    qsizetype pos = 0;
    if (!leggiI16(file, pos, l.dichiarate) || l.dichiarate < 0)
        return l;
    l.ok = leggiTabelle(file, pos, l.dichiarate, l.tabelle);
    return l;
}

LettoScambio decodificaScambio(const QByteArray &file)
{
    LettoScambio l;
    qsizetype pos = 0;
    int quante = 0;
    if (!leggiI16(file, pos, l.tipo) || !leggiI16(file, pos, quante) || quante <= 0)
        return l;
    l.ok = leggiTabelle(file, pos, quante, l.tabelle);
    return l;
}

QString testoFormazione(const FormazioneTabella &f, int gruppo)
{
    QStringList gruppi;
    for (int g = 1; g <= f.gruppi.size(); ++g) {
        if (gruppo > 0 && g != gruppo)
            continue;
        QStringList numeri;
        for (std::uint8_t n : f.gruppi[g - 1].numeri)
            numeri << dueCifre(n);
        gruppi << numeri.join(QLatin1Char('.'));
    }
    return gruppi.join(QLatin1Char(';'));
}

} // namespace FileTabelle

void cl_tabelle::setTipoTabella(int tipo)
{
    tipoTabella = tipo;
    if (tipo >= 1 && tipo <= 5) {
        m_numeri = kNumeriDelTipo[tipo];
        m_nomeFile = QStringLiteral("tabelle%1.kvb").arg(m_numeri);
    }
}

int cl_tabelle::numeroPiuAlto() const { return m_numeri > 0 ? m_numeri : FileTabelle::kMassimoNumero; }

QString cl_tabelle::percorsoFile() const { return Principale::CartellaDati() + m_nomeFile; }
QString cl_tabelle::percorsoBackup() const { return Principale::CartellaDati() + QStringLiteral("Backup_") + m_nomeFile; }

const FormazioneTabella *cl_tabelle::formazione(int nt, int nf) const
{
    if (nt < 1 || nt > m_tabelle.size())
        return nullptr;
    const TabellaUtente &t = m_tabelle[nt - 1];
    if (nf < 1 || nf > t.formazioni.size())
        return nullptr;
    return &t.formazioni[nf - 1];
}

bool cl_tabelle::spostatab(int vecchiapos, int nuovapos)
{
    if (vecchiapos >= 1 && vecchiapos <= m_tabelle.size() && nuovapos >= 1 && nuovapos <= m_tabelle.size()
        && vecchiapos != nuovapos)
        m_tabelle.move(vecchiapos - 1, nuovapos - 1);
    ScriviTabelle();
    return true;
}

QString cl_tabelle::ChiediNomeTabella(const QString &iniziale, bool rinomina) const
{
    const auto &g = DialoghiTabelle::gestori();
    QString risposta;
    if (!g.inputTesto
        || !g.inputTesto(iniziale, rinomina ? QStringLiteral("Rinomina tabella") : QStringLiteral("Nuova tabella"),
                         rinomina ? QStringLiteral("Indicare il nuovo nome per la tabella.")
                                  : QStringLiteral("Indicare il nome della tabella da creare."),
                         risposta, kPagina))
        return {};
    risposta = risposta.trimmed();
    if (risposta.isEmpty())
        return {};
    if (risposta.size() > FileTabelle::kMassimaLunghezzaNome) {
        Avvisi::mostra(titoloErrore(), QStringLiteral("La massima lunghezza per il nome di una tabella è di 255 caratteri."),
                       Avvisi::Icona::Avvertenza);
        return {};
    }
    for (const TabellaUtente &t : m_tabelle) {
        if (t.nome == risposta) {
            Avvisi::mostra(titoloErrore(),
                           QStringLiteral("Nome di tabella già esistente, indicare un nome diverso per la nuova tabella o "
                                          "eliminare prima la tabella preesistente utilizzando l'editor di tabelle."),
                           Avvisi::Icona::Avvertenza);
            return {};
        }
    }
    return risposta;
}

bool cl_tabelle::CommentaTabella(int ntab, int nf)
{
    const FormazioneTabella *f = formazione(ntab, nf);
    const auto &g = DialoghiTabelle::gestori();
    if (!f || !g.inputTesto)
        return false;
    QString risposta;
    const QString etichetta = QStringLiteral("Inserire una nota per la formazione <") + getFormazione(ntab, nf, 0)
                              + QStringLiteral("> della tabella <") + getNome(ntab) + QStringLiteral(">.");
    if (!g.inputTesto(f->nota, QStringLiteral("Nota su formazione"), etichetta, risposta, kPagina))
        return false;
    risposta = risposta.trimmed().left(FileTabelle::kMassimaLunghezzaNota);
    if (risposta == f->nota)
        return false;
    m_tabelle[ntab - 1].formazioni[nf - 1].nota = risposta;
    ScriviTabelle();
    return true;
}

bool cl_tabelle::CreaTabellaNuova()
{
    if (m_tabelle.size() >= FileTabelle::kMassimoTabelle)
        return false;
    const QString nome = ChiediNomeTabella(QString(), false);
    if (nome.isEmpty())
        return false;
    TabellaUtente t;
    t.nome = nome;
    m_tabelle << t;
    numTabelle = int(m_tabelle.size());
    return true;
}

bool cl_tabelle::parseGruppi(const QString &testo, int piuAlto, bool richiesta, QList<SottoFormazione> &gruppi) const
{
    gruppi.clear();
    if (testo.isEmpty())
        return false;
    const QStringList parti = testo.split(QLatin1Char(';'));
    if (parti.size() > FileTabelle::kMassimoGruppi)
        return false;
    for (const QString &parte : parti) {
        QString t = parte;
        QList<std::int16_t> numeri;
        if (!Principale::LeggiFormazione(t, 30, numeri, piuAlto, richiesta, false))
            return false;
        SottoFormazione s;
        for (qsizetype i = 1; i < numeri.size(); ++i)
            if (numeri[i] > 0)
                s.numeri << std::uint8_t(numeri[i]);
        if (s.numeri.isEmpty())
            return false;
        gruppi << s;
    }
    return true;
}

bool cl_tabelle::AddFormazione(int ntab, const QString &formazione)
{
    if (ntab < 1 || ntab > m_tabelle.size())
        return false;
    if (m_tabelle[ntab - 1].formazioni.size() >= FileTabelle::kMassimoFormazioni)
        return false;
    FormazioneTabella f;
    if (!parseGruppi(formazione, numeroPiuAlto(), false, f.gruppi))
        return false;
    m_tabelle[ntab - 1].formazioni << f;
    return true;
}

int cl_tabelle::getNumero(int nt, int nf, int nsf, int NN) const
{
    const FormazioneTabella *f = formazione(nt, nf);
    if (!f || nsf < 1 || nsf > f->gruppi.size())
        return 0;
    const auto &numeri = f->gruppi[nsf - 1].numeri;
    if (NN < 1 || NN > numeri.size())
        return 0;
    return numeri[NN - 1];
}

bool cl_tabelle::TabEliminaForm(int ng, int nf)
{
    if (!formazione(ng, nf))
        return false;
    const auto &g = DialoghiTabelle::gestori();
    const QString testo = QStringLiteral("Eliminare la formazione <") + getFormazione(ng, nf, 0)
                          + QStringLiteral("> dalla tabella <") + getNome(ng) + QStringLiteral("> ?");
    if (!g.domanda || !g.domanda(titoloConferma(), testo))
        return false;
    m_tabelle[ng - 1].formazioni.removeAt(nf - 1);
    ScriviTabelle();
    return true;
}

bool cl_tabelle::TabElimina(int nt)
{
    if (nt < 1 || nt > m_tabelle.size())
        return false;
    const auto &g = DialoghiTabelle::gestori();
    const QString testo = QStringLiteral("Eliminare la tabella <") + getNome(nt)
                          + QStringLiteral("> con tutte le sue formazioni?");
    if (!g.domanda || !g.domanda(titoloConferma(), testo))
        return false;
    Progress &p = Notifiche::progresso();
    p.msgShow(QStringLiteral("Eliminazione tabella in corso..."));
    const int totale = numTabelle;
    for (int i = nt + 1; i <= totale; ++i)
        (void)p.doPercent(1, totale - 1, i - 1);
    m_tabelle.removeAt(nt - 1);
    ScriviTabelle();
    p.msgHide();
    return true;
}

bool cl_tabelle::TabRinomina(int nt)
{
    if (nt < 1 || nt > m_tabelle.size())
        return false;
    const QString nome = ChiediNomeTabella(m_tabelle[nt - 1].nome, true);
    if (nome.isEmpty())
        return false;
    m_tabelle[nt - 1].nome = nome;
    ScriviTabelle();
    return true;
}

int cl_tabelle::getNumSottoForm(int nt, int nf) const
{
    const FormazioneTabella *f = formazione(nt, nf);
    return f ? int(f->gruppi.size()) : 0;
}

QString cl_tabelle::getCommento(int nt, int nf) const
{
    const FormazioneTabella *f = formazione(nt, nf);
    return f ? f->nota : QString();
}

QString cl_tabelle::getNome(int ntab) const
{
    return ntab >= 1 && ntab <= m_tabelle.size() ? m_tabelle[ntab - 1].nome : QString();
}

int cl_tabelle::getNumForm(int I) const
{
    return I >= 1 && I <= m_tabelle.size() ? int(m_tabelle[I - 1].formazioni.size()) : 0;
}

int cl_tabelle::getNumNumeri(int nt, int nf, int nsf) const
{
    const FormazioneTabella *f = formazione(nt, nf);
    if (!f || nsf < 1 || nsf > f->gruppi.size())
        return 0;
    return int(f->gruppi[nsf - 1].numeri.size());
}

QList<std::uint8_t> cl_tabelle::getVettore(int nt, int nf, int nsf) const
{
    const FormazioneTabella *f = formazione(nt, nf);
    if (!f || nsf < 1 || nsf > f->gruppi.size())
        return {};
    return f->gruppi[nsf - 1].numeri;
}

void cl_tabelle::TABscambiaFormaz(int nt, int f1, int f2)
{
    if (!formazione(nt, f1) || !formazione(nt, f2))
        return;
    m_tabelle[nt - 1].formazioni.swapItemsAt(f1 - 1, f2 - 1);
    ScriviTabelle();
}

QString cl_tabelle::getFormazione(int ntabella, int nriga, int nsottof) const
{
    const FormazioneTabella *f = formazione(ntabella, nriga);
    if (!f)
        return {};
    return FileTabelle::testoFormazione(*f, nsottof);
}

bool cl_tabelle::TabEditaForm(int ng, int nf, const QString &formazione)
{
    if (!this->formazione(ng, nf))
        return false;
    const auto &g = DialoghiTabelle::gestori();
    const QString testo = QStringLiteral("Confermi le modifiche alla formazione ") + getFormazione(ng, nf, 0)
                          + QStringLiteral("\r\ncambiandola in ") + formazione + QStringLiteral(" ?");
    if (!g.domanda || !g.domanda(titoloConferma(), testo))
        return false;
    QList<SottoFormazione> gruppi;
    if (!parseGruppi(formazione, numeroPiuAlto(), true, gruppi))
        return false;
    m_tabelle[ng - 1].formazioni[nf - 1].gruppi = gruppi;
    ScriviTabelle();
    return true;
}

void cl_tabelle::LetturaTabelle()
{
    Progress &p = Notifiche::progresso();
    p.msgShow(QStringLiteral("Lettura tabelle giochi a %1 numeri...").arg(m_numeri));
    m_tabelle.clear();
    numTabelle = 0;
    QByteArray dati;
    const bool caricato = SafeFile::load(percorsoFile(), &dati);
    bool ok = caricato;
    FileTabelle::Letto letto;
    if (ok) {
        letto = FileTabelle::decodifica(dati);
        ok = letto.ok;
    }
    m_fileDanneggiato = false;
    QString dettaglio;
    if (caricato && !ok) {
        // The damaged bytes are kept aside before any rewrite replaces them; without a copy
        // the file is never written.
        QString errore;
        const QString copia = CopiaDanneggiata::conserva(percorsoFile(), dati, &errore);
        m_fileDanneggiato = copia.isEmpty();
        dettaglio = QStringLiteral("\r\n") + CopiaDanneggiata::avviso(copia, errore);
    }
    m_tabelle = letto.tabelle;
    for (int i = 20; i <= m_tabelle.size(); i += 20)
        (void)p.doPercent(1, m_tabelle.size(), i);
    if (!ok) {
        // The tables read before the fault stay; the others keep a place with no name and no
        // formations, so that a later rewrite still writes a file that reads back.
        while (m_tabelle.size() < letto.dichiarate)
            m_tabelle << TabellaUtente{};
        p.msgHide();
        Avvisi::mostra(titoloErrore(),
                       QStringLiteral("Errore nella lettura del file delle tabelle: il file potrebbe essere corrotto. "
                                      "Ripristinare un file di tabelle integro o reinstallare il programma.")
                           + dettaglio,
                       Avvisi::Icona::Avvertenza);
    }
    numTabelle = int(m_tabelle.size());
    p.msgHide();
}

bool cl_tabelle::ScriviTabelle()
{
    numTabelle = int(m_tabelle.size());
    if (m_fileDanneggiato) {
        Avvisi::mostra(titoloErrore(),
                       QStringLiteral("Il file delle tabelle %1 è danneggiato e non ne è stata conservata una copia: "
                                      "non viene sovrascritto.")
                           .arg(m_nomeFile),
                       Avvisi::Icona::Errore);
        return false;
    }
    QString errore;
    if (SafeFile::save(percorsoFile(), FileTabelle::codifica(m_tabelle), &errore, percorsoBackup()))
        return true;
    Avvisi::mostra(titoloErrore(), errore, Avvisi::Icona::Errore);
    return false;
}

void cl_tabelle::ImportaTabelle(const QString &nomefilescambio)
{
    if (!Principale::EsisteFile(nomefilescambio))
        return;
    QByteArray dati;
    if (!SafeFile::load(nomefilescambio, &dati))
        return;
    const FileTabelle::LettoScambio letto = FileTabelle::decodificaScambio(dati);
    if (letto.tipo != tipoTabella && dati.size() >= 2) {
        // A file of another number set would bring numbers the set cannot hold: refused here.
        Avvisi::mostra(titoloErrore(),
                       QStringLiteral("Il tipo di tabella del file non è compatibile con il numero di numeri del set corrente."),
                       Avvisi::Icona::Informazione, kPagina);
        return;
    }
    if (!letto.ok)
        return;
    const auto &g = DialoghiTabelle::gestori();
    QStringList voci;
    for (const TabellaUtente &t : letto.tabelle)
        voci << t.nome;
    QList<bool> spunte;
    if (!g.scegliVoci
        || !g.scegliVoci(QStringLiteral("Importa Tabelle - Set tabelle per giochi con %1 numeri").arg(m_numeri),
                         QStringLiteral("Selezionare le tabelle da importare:"),
                         modLanguage::TestoLingua(QStringLiteral("importaU1"), QStringLiteral("singlewords")), voci,
                         kPagina, spunte))
        return;
    for (int i = 0; i < letto.tabelle.size() && i < spunte.size(); ++i) {
        if (!spunte[i])
            continue;
        const TabellaUtente &t = letto.tabelle[i];
        const QString chiave = t.nome.trimmed().toLower();
        bool esiste = false;
        for (const TabellaUtente &mia : m_tabelle)
            if (mia.nome.trimmed().toLower() == chiave)
                esiste = true;
        if (esiste || m_tabelle.size() >= FileTabelle::kMassimoTabelle) {
            Avvisi::mostra(titoloErrore(),
                           QStringLiteral("La tabella '") + t.nome + QStringLiteral("' esiste già.\r\n")
                               + QStringLiteral("Non è possibile importare una tabella con nome già esistente."),
                           Avvisi::Icona::Avvertenza);
            continue;
        }
        m_tabelle << t;
    }
    ScriviTabelle();
}

void cl_tabelle::EsportaTabelle()
{
    const auto &g = DialoghiTabelle::gestori();
    QStringList voci;
    for (const TabellaUtente &t : m_tabelle)
        voci << t.nome + QStringLiteral(" [ ") + QString::number(t.formazioni.size()) + QStringLiteral(" ]");
    QList<bool> spunte;
    if (!g.scegliVoci
        || !g.scegliVoci(QStringLiteral("Esporta Tabelle - Set tabelle %1 numeri").arg(m_numeri),
                         QStringLiteral("Selezionare le tabelle da esportare:"), QStringLiteral("Esporta"), voci,
                         QString(), spunte))
        return;
    QString file = QStringLiteral("tabelle");
    const QString est = QStringLiteral("t%1").arg(m_numeri);
    if (!g.salvaFile
        || !g.salvaFile(file,
                        QStringLiteral("Tabelle per giochi con %1 numeri (*.%2)|*.%2").arg(m_numeri).arg(est),
                        QStringLiteral("File di esportazione"), est))
        return;
    QList<TabellaUtente> scelte;
    for (int i = 0; i < m_tabelle.size() && i < spunte.size(); ++i)
        if (spunte[i])
            scelte << m_tabelle[i];
    QString errore;
    if (!SafeFile::save(file, FileTabelle::codificaScambio(tipoTabella, scelte), &errore))
        Avvisi::mostra(titoloErrore(), errore, Avvisi::Icona::Errore);
}

namespace AvvioTabelle {

namespace {
std::unique_ptr<cl_tabelle> &store(int i)
{
    static std::unique_ptr<cl_tabelle> s[5];
    return s[i];
}
} // namespace

void CreaTabelle()
{
    for (int i = 0; i < 5; ++i) {
        store(i) = std::make_unique<cl_tabelle>();
        store(i)->setTipoTabella(i + 1);
        Principale::ImpostaTabelle(kNumeriDelTipo[i + 1], store(i).get());
    }
    if (Vb::Val(Principale::LeggiIni(QStringLiteral("Default"), QStringLiteral("LeggiTabelle"), QStringLiteral("1")))
        == 1.0) {
        for (int i = 0; i < 5; ++i)
            store(i)->LetturaTabelle();
    }
}

void RilasciaTabelle()
{
    for (int i = 0; i < 5; ++i) {
        Principale::ImpostaTabelle(kNumeriDelTipo[i + 1], nullptr);
        store(i).reset();
    }
}

} // namespace AvvioTabelle
