// The implementation shared by the eight game archives: draws and dates in memory, calendar
// ordinals, filters and active flags, selected numbers, draw texts, date lookups, the file
// games' reading and writing, the silent insertion and the counters of the games without
// wheels. What differs between games is a table of per-game data (DatiGioco); the Lotto,
// the SuperEnalotto, the 10eLotto and WinForLife add what is theirs alone.
#pragma once

#include "cl_archivio.h"
#include "formatoarchivi.h"

#include <QString>

#include <vector>

namespace Archivi {

// How a draw is written as one line of text.
enum class StileTesto { Lotto, SuperEnalotto, DieciLotto, Semplice, ConExtra };

struct DatiGioco
{
    int gioco = 0;
    // getNN, getNE, getNB, getNX, getNNX, getNMINDASEL, getNMAXDASEL, getSORTEVINCMIN/MAX.
    int nn = 90, ne = 5, nb = 0, nx = 0, nnx = 0, nminsel = 1, nmaxsel = 10, sortemin = 1, sortemax = 5;
    const char *days = "";
    const char *file = "";
    const char *help = "article/archivi-estrazioni";
    bool ordine = true;
    // Entries of the monthly-ordinal filter and of the daily-ordinal filter (WinForLife).
    int dimMensili = 62;
    int dimGiornalieri = 0;
    // Counters: positions counted, rows of the tables, the position counted in row 1 only
    // (the SuperEnalotto's Jolly), draws counted only when their first position is drawn
    // (primoPerEstratti by the numbers, primoPerTerni by the pairs and triples).
    int posContate = 5;
    int righe = 1;
    int posBonus = 0;
    bool primoPerEstratti = false;
    bool primoPerTerni = false;
    // Positions searched by getPosizione, by PosizioneEst (and with the bonus), and by
    // CorrispVettore (and with the Jolly flag); the flag's default.
    int kPosizione = 5, kPosEst = 5, kPosEstBonus = 5, kCorr = 5, kCorrJolly = 5;
    bool corrJollyPredefinito = false;
    StileTesto testo = StileTesto::Semplice;
    // Dates carry the hour; draws have an ordinal within their day in column 0.
    bool orario = false;
    // More than one draw a day: a new draw may share the day of the one before it.
    bool piuAlGiorno = false;
    // Most draws kept in memory; with scorrevole an insertion drops the oldest draws
    // beyond it instead of being refused.
    int limite = kMassimoEstrazioni;
    bool scorrevole = false;
    // Extra numbers may be 0 (a SuperStar before it existed).
    int minimoExtra = 1;
};

class ArchivioBase : public cl_archivio
{
public:
    explicit ArchivioBase(const DatiGioco &dati);

    using cl_archivio::getEstratto;
    using cl_archivio::getPosizione;
    using cl_archivio::StringaEstr;
    using cl_archivio::addEstrazioniSil;

    [[nodiscard]] const DatiGioco &dati() const { return m_g; }

    // Per-game constants.
    [[nodiscard]] int gioco() const override { return m_g.gioco; }
    [[nodiscard]] int getNN() const override { return m_g.nn; }
    [[nodiscard]] int getNE() const override { return m_g.ne; }
    [[nodiscard]] int getNB() const override { return m_g.nb; }
    [[nodiscard]] int getNX() const override { return m_g.nx; }
    [[nodiscard]] int getNNX() const override { return m_g.nnx; }
    [[nodiscard]] int getNMINDASEL() const override { return m_g.nminsel; }
    [[nodiscard]] int getNMAXDASEL() const override { return m_g.nmaxsel; }
    [[nodiscard]] int getSORTEVINCMIN() const override { return m_g.sortemin; }
    [[nodiscard]] int getSORTEVINCMAX() const override { return m_g.sortemax; }
    [[nodiscard]] QString getdays() const override { return QString::fromLatin1(m_g.days); }
    [[nodiscard]] QString getNomeArcFile() const override { return QString::fromLatin1(m_g.file); }
    [[nodiscard]] QString GetPaginaHelp() const override { return QString::fromLatin1(m_g.help); }
    [[nodiscard]] bool ordinecomeestrazione() const override { return m_g.ordine; }

    // Files.
    bool LeggiArchivio() override;
    void salvaBackUp() override;
    [[nodiscard]] bool fileRifiutato() const override { return m_fileRifiutato; }
    bool scrivi() override { return ScriviArchivio(); }
    bool ScriviArchivio() override;
    [[nodiscard]] MatriceEstrazioni getMatriceEstr() const override { return m_estr; }
    [[nodiscard]] const MatriceEstrazioni &matriceEstr() const override { return m_estr; }
    void setMatriceEstr(const MatriceEstrazioni &) override {}
    [[nodiscard]] std::vector<double> getMatriceDate() const override { return m_date; }
    void setMatriceDate(const std::vector<double> &) override {}
    // The archive file's full path and its backup's.
    [[nodiscard]] QString percorsoArchivio() const;
    [[nodiscard]] QString percorsoBackup() const;

    // Calendar indices.
    [[nodiscard]] int getIndiceAnn(int e) const override;
    [[nodiscard]] int getIndiceMens(int e) const override;

    // Draw access and texts.
    [[nodiscard]] int getEstratto(int n, int pos) const override
    {
        return n <= NumeroEstrazioni ? m_estr.at(n, pos) : 0;
    }
    [[nodiscard]] int getEstratto(int, int, int) const override { return 0; }
    [[nodiscard]] int getPosizione(int estratto, int estrazione) const override;
    [[nodiscard]] int getPosizione(int, int, int) const override { return 0; }
    [[nodiscard]] int PosizioneEst(int n, int e, bool anchebonus = false) const override;
    [[nodiscard]] double getData(int estrazione) const override;
    [[nodiscard]] QString StrData(int estr) const override;
    [[nodiscard]] QString DataLunga(int e) const override;
    [[nodiscard]] bool dateConOra() const override { return m_g.orario; }
    [[nodiscard]] bool piuAlGiorno() const override { return m_g.piuAlGiorno; }
    [[nodiscard]] QString StringaEstr(int n, const QString &separatore = QStringLiteral("."),
                                      bool noJforjolly = false) const override;
    [[nodiscard]] QString StringaEstr(int n, int r, const QString &separatore = QStringLiteral(".")) const override;
    [[nodiscard]] QString StringaEstr(int estr, bool opzione1, bool anchess = true,
                                      bool anchejolly = true) const override;

    // Draws by date.
    [[nodiscard]] int getFirstAfter(double datain) const override;
    [[nodiscard]] int getFirstBefore(double datain) const override;
    [[nodiscard]] int getNearest(double datain) const override;
    [[nodiscard]] int getNestrDaData(double) const override { return 0; }

    // Filters and active flags.
    void attivaTutte() override;
    [[nodiscard]] int estrAttive(int limiteinf = 0, int limitesup = 0) const override;
    // Inline and final: loops over the draws call it through an ArchivioBase pointer.
    [[nodiscard]] bool getEstrProc(int e) const final
    {
        return e >= 1 && e <= NumeroEstrazioni && e < int(m_estrProc.size()) && m_estrProc[std::size_t(e)] != 0;
    }
    void setEstrProc(int e, bool v) override;
    [[nodiscard]] QString getStrIdSett() const override;
    [[nodiscard]] QString getStrIdMesi() const override;
    [[nodiscard]] QString getStrIdAnniPD() const override;
    [[nodiscard]] QString getStrIdMensili() const override;
    [[nodiscard]] QString getStrIdPD() const override;
    [[nodiscard]] bool getFiltroSett(int giorno) const override;
    void setFiltroSett(int giorno, bool v) override;
    [[nodiscard]] bool getFiltroPD(int i) const override;
    void setFiltroPD(int i, bool v) override;
    [[nodiscard]] bool getFiltroAnniPD(int i) const override;
    void setFiltroAnniPD(int i, bool v) override;
    [[nodiscard]] bool getFiltroMesi(int mese) const override;
    void setFiltroMesi(int mese, bool v) override;
    [[nodiscard]] int dimFiltroMensili() const override { return int(m_filtroMensili.size()) - 1; }
    [[nodiscard]] bool getFiltroMensili(int ordinale) const override;
    void setFiltroMensili(int ordinale, bool v) override;
    [[nodiscard]] int dimFiltroGiornalieri() const override { return int(m_filtroGiornalieri.size()) - 1; }
    [[nodiscard]] bool getFiltroGiornalieri(int ordinale) const override;
    void setFiltroGiornalieri(int ordinale, bool v) override;
    [[nodiscard]] bool estrazioneAttiva(int e) const override;
    void ricalcolaAttive() override;

    // Selected numbers and wheels.
    [[nodiscard]] bool getNumero(int num) const override;
    void setNumero(int num, bool valore) override;
    [[nodiscard]] int ContaNumeriSel() const override;
    bool ErroreNumeriSel(int minnums = 1) const override;
    [[nodiscard]] QList<bool> getVettoreNriSel() const override;
    [[nodiscard]] bool almenoUnaR(int) const override { return false; }
    [[nodiscard]] int contaRuoteSel(bool = false) const override { return 0; }
    bool ErroreRuoteSel() const override { return false; }
    [[nodiscard]] int getAmpiezzaInterv() const override { return finric - iniric + 1; }
    [[nodiscard]] bool getRuotaSel(int) const override { return false; }
    void setRuotaSel(int, bool = true) override {}
    [[nodiscard]] QString StringaRuoteSel() const override { return {}; }

    // Counters of the games without wheels.
    void ContaEstratti(Progress &progresso = Notifiche::progresso()) override;
    [[nodiscard]] int ambataFre(int I, int jolly) const override;
    [[nodiscard]] int ambataRit(int I, int jolly) const override;
    [[nodiscard]] int ambataUlt(int, int) const override { return 0; }
    void ContaAmbi(Progress &progresso = Notifiche::progresso()) override;
    void ContaTerni(Progress &progresso = Notifiche::progresso()) override;
    void resettaAmbiTerni() override;
    [[nodiscard]] int amboFre(int I, int J, int jolly) const override;
    [[nodiscard]] int amboRit(int I, int J, int jolly) const override;
    [[nodiscard]] int amboSto(int I, int J, int jolly) const override;
    [[nodiscard]] int amboUlt(int, int, int) const override { return 0; }
    [[nodiscard]] int ternoFre(int ID, int jolly) const override;
    [[nodiscard]] int ternoRit(int ID, int jolly) const override;

    // Lotto delays at draw time: not in these games.
    void AggiornaRitEstr() override {}
    [[nodiscard]] int getRitardiEstr(int, int, int) const override { return 0; }
    [[nodiscard]] int getRitEstrTutte(int, int, int) const override { return 0; }
    [[nodiscard]] int getRitardoNumero(int, int, int = 0, bool = false) const override { return 0; }

    // Updates.
    int aggiornaArchivio(const QString &) override { return 0; }
    bool addEstrazioniSil(int NumEstrIns, const Matrice2<std::uint8_t> &estrattiins,
                          const std::vector<double> &dateins, int dopoestr) override;
    bool addEstrazioniSil(int, const Matrice2<std::uint8_t> &, const std::vector<double> &,
                          const Matrice2<std::int32_t> &, const Matrice2<Vb::Currency> &,
                          const Matrice2<std::int32_t> &, const Matrice2<Vb::Currency> &,
                          const std::vector<Vb::Currency> &, const std::vector<Vb::Currency> &,
                          const std::vector<Vb::Currency> &) override
    {
        return false;
    }
    bool getQuote(int, std::array<std::int32_t, 6> &, std::array<Vb::Currency, 6> &,
                  std::array<std::int32_t, 6> &, std::array<Vb::Currency, 6> &, Vb::Currency &,
                  Vb::Currency &, Vb::Currency &) const override
    {
        return false;
    }
    bool setQuote(int, const std::array<std::int32_t, 6> &, const std::array<Vb::Currency, 6> &,
                  const std::array<std::int32_t, 6> &, const std::array<Vb::Currency, 6> &, Vb::Currency,
                  Vb::Currency, Vb::Currency) override
    {
        return false;
    }
    void calcola(Progress & = Notifiche::progresso()) override {}
    [[nodiscard]] std::array<int, 23> getNumbers(int) const override { return {}; }
    void setData(int, double) override {}
    void setEstratto(int, int, int, int) override {}

    // Changes of draws by hand (modificheestrazioni.h) work on the tables directly.
    friend class ModificheEstrazioni;

protected:
    // Calendar of one draw.
    struct Calendario
    {
        int anno = 0;
        int mese = 0;
        int giorno = 0;
        int giornoSettimana = 0; // 1 Monday .. 7 Sunday
    };

    int numeriCorrispondenza(int e, int terzo, int *numeri) const override;

    // Construction of a file game: reads the file, then the start of the range from the
    // settings ("Archivio", "Inizio" + code) and the end at the last draw.
    void avviaGiocoConFile();
    // The start of the range stored in the settings (1 when missing or not positive).
    [[nodiscard]] int inizioDaImpostazioni() const;

    // Takes over the draws of a file (or of a derivation) and rebuilds the indices.
    void sostituisciDati(FormatoArchivi::DatiArchivio &&dati);
    [[nodiscard]] FormatoArchivi::DatiArchivio datiCorrenti() const;
    // Writes the data as the archive file (through a temporary file; with the backup copy
    // when backup is set). False, with the message shown, when it could not be written, or
    // when the data hold what the reader would refuse.
    bool scriviFile(const FormatoArchivi::DatiArchivio &dati, bool backup, bool soloSeEsiste = false);
    // The read-failure message of the game, with a detail on a line of its own.
    void avvisoLettura(const QString &dettaglio = QString()) const;
    // A refusal message of an update or insertion.
    void avvisoRifiuto(const QString &testo) const;
    // Reads the file into d; false (with the message) when it is missing or damaged. A damaged
    // file (short, long, or holding a number or a date the game cannot have) is copied aside
    // first and the message says where.
    bool caricaFile(FormatoArchivi::DatiArchivio *d);
    // True when every draw of the data has a real date and numbers the game's rules allow.
    [[nodiscard]] bool datiValidi(const FormatoArchivi::DatiArchivio &d) const;

    // Calendar ordinals, monthly maximum, WinForLife day ordinals and active flags.
    void costruisciIndici();
    // Only the calendar of every draw (for the 10eLotto, whose ordinals are copied).
    void costruisciCalendario();

    // Checks the numbers of one inserted draw (positions of the game's shape); the reason
    // of a refusal in *motivo.
    bool controllaNumeri(const std::uint8_t *riga, QString *motivo) const;
    [[nodiscard]] static bool dataValida(double d);

public:
    // A Lotto wheel as a file may hold it: five zeros (not drawn) or five distinct 1..90.
    [[nodiscard]] static bool ruotaLottoValida(const std::uint8_t *r);

protected:

    // The draws every table covers: NumeroEstrazioni, unless a caller changed it without
    // giving the tables to match.
    [[nodiscard]] int nValide() const
    {
        return std::min({NumeroEstrazioni, m_estr.estrazioni(), int(m_date.size()) - 1,
                         int(m_estrProc.size()) - 1, int(m_cal.size()) - 1});
    }
    // The active range clamped to the archive.
    [[nodiscard]] int primaDelRange() const { return std::max(1, iniric); }
    [[nodiscard]] int ultimaDelRange() const { return std::min(finric, nValide()); }

    [[nodiscard]] static QString due(int n);
    [[nodiscard]] QString testoData(int e, bool lungo) const;
    void resetFiltriMensili(int quanti);

    DatiGioco m_g;
    MatriceEstrazioni m_estr;
    std::vector<double> m_date;
    std::vector<Calendario> m_cal;
    std::vector<std::int32_t> m_indAnn;
    std::vector<std::int32_t> m_indMens;
    std::vector<std::uint8_t> m_estrProc;
    // SuperEnalotto prize records of draws 1..N (empty for the other games).
    std::vector<QuoteConcorso> m_quote;

    std::array<bool, 8> m_filtroSett{};
    std::array<bool, 2> m_filtroPD{};
    std::array<bool, 2> m_filtroAnniPD{};
    std::array<bool, 13> m_filtroMesi{};
    std::vector<bool> m_filtroMensili;
    std::vector<bool> m_filtroGiornalieri;
    std::vector<bool> m_numeriSel;

private:
    // Copies a damaged file aside and tells where; without a copy the file is never written.
    void conservaDanneggiato(const QByteArray &byte);
    bool m_fileDanneggiato = false;
    // The file was refused at reading and kept aside: until a file is read whole again,
    // what is written in its place (an archive started empty) is no backup either, and the
    // backup copy keeps the last good archive.
    bool m_fileRifiutato = false;

    // Tables of the games without wheels (Lotto: its own).
    struct CellaAmbo
    {
        std::int32_t fre = 0, rit = 0, sto = 0;
    };
    struct CellaTerno
    {
        std::int32_t fre = 0, rit = 0;
    };
    [[nodiscard]] int rigaJolly(int jolly) const { return (m_g.righe > 1 && jolly != 0) ? 1 : 0; }
    // The row of draw d (position p at [p]) when it counts for the pairs and triples: active and,
    // in a game with draws left empty, drawn; null otherwise.
    [[nodiscard]] const std::uint8_t *rigaPerCombinazioni(int d) const;
    [[nodiscard]] const CellaAmbo *cellaAmbo(int I, int J, int jolly) const;
    [[nodiscard]] const CellaTerno *cellaTerno(int ID, int jolly) const;

    std::vector<std::int32_t> m_freAmbata;
    std::vector<std::int32_t> m_ritAmbata;
    std::vector<CellaAmbo> m_ambi;
    std::vector<CellaTerno> m_terni;
};

} // namespace Archivi
