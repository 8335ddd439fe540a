// One print job: text lines, one table, rich text and picture pages, sent to the print
// dialog, to the printer (with or without preview) or to a text file, as the "Stampa"
// settings say. The job itself never opens a window: the windows layer installs a
// PilotaStampa that shows the dialogs and draws the pages.
#pragma once

#include <platform/gridsnapshot.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <vector>

class cl_stampa;

// Settings of section "Stampa" read when a job is created (numbers as the settings hold them).
struct ImpostazioniStampa
{
    int stampaOutput = 0;       // 0 print dialog, 1 printer, 2 text file
    bool mostraAnteprima = true;
    bool stampaData = true;     // date and time in the page heading
    bool stampaFile = false;    // text file preselected in the print dialog
    bool sovrascrivi = true;    // text file: replace (true) or append
    bool notePad = true;        // open the text file afterwards
    bool stampaDatiRic = false;
    int allineaPie = 2;         // footer: 0 centred, 1 left, 2 right
    QString pieDiPagina;

    // Reads every key above from the settings file, with the program's defaults.
    static ImpostazioniStampa leggi();
};

// The page margins in millimetres, kept in section "Stampa" as "BordoSx", "BordoUp",
// "BordoDx" and "BordoDw".
struct MarginiStampa
{
    double sinistro = 25;
    double alto = 10;
    double destro = 10;
    double basso = 22;

    // Reads the four keys; a key that is not a number gives its default.
    static MarginiStampa leggi();
    // Writes the four keys (left, top, right, bottom).
    void scrivi() const;
};

// The table of a job: the cells, how the grid showed them, and the rows and columns chosen.
struct GrigliaStampa
{
    GridSnapshot celle;
    std::vector<int> larghezze;    // column widths in twips (empty: not known)
    std::vector<int> allineamenti; // ColAlignment of each column (9 general)
    QString nomeFont;              // the grid's font (empty: the body font)
    double dimFont = 0;
    bool fontGrassetto = false;
    std::vector<bool> righe;       // chosen rows (empty: every row)
    std::vector<bool> colonne;     // chosen columns (empty: every column)

    [[nodiscard]] bool rigaScelta(int r) const
    {
        return righe.empty() || (std::size_t(r) < righe.size() && righe[std::size_t(r)]);
    }
    [[nodiscard]] bool colonnaScelta(int c) const
    {
        return colonne.empty() || (std::size_t(c) < colonne.size() && colonne[std::size_t(c)]);
    }
};

// One text line of a job.
struct RigaStampa
{
    QString testo;              // may hold TAB (column stops) and CR LF (line breaks)
    bool grassetto = false;
    std::uint32_t colore = 0;   // 0x00BBGGRR
    bool centrato = false;
};

// One picture page of a job.
struct PaginaImmagine
{
    QVariant immagine;          // a QImage or QPixmap handed over by the windows
    bool intestazione = true;   // the page carries the page heading
};

// The choices of the print dialog.
struct SceltaStampa
{
    bool file = false;          // text file instead of the printer
    bool anteprima = true;
    int copie = 1;
    QString nomeFile;
    bool sovrascrivi = true;
    bool datiRic = false;
};

// What a job needs from the windows: dialogs, the current printer and the desktop.
class PilotaStampa
{
public:
    virtual ~PilotaStampa() = default;
    // Paper width and height of the current printer in its orientation, in whole mm;
    // false when they cannot be read.
    virtual bool dimensioniFoglio(int *larghezza, int *altezza) = 0;
    // The cell chooser (rows, columns and spacing); false when cancelled.
    virtual bool scegliCelle(GrigliaStampa &griglia, int *colspace) = 0;
    // The print dialog; false when cancelled.
    virtual bool dialogoStampa(cl_stampa &lavoro, const QString &paginahelp,
                               SceltaStampa &scelta) = 0;
    // The save dialog of a text file; empty when cancelled.
    virtual QString chiediFileTesto(const QString &proposto) = 0;
    // Prints the job on the current printer, with the preview first when asked.
    virtual void stampa(cl_stampa &lavoro, bool anteprima) = 0;
    // Opens a written text file with the desktop's handler.
    virtual void apriFile(const QString &percorso) = 0;
};

class cl_stampa
{
public:
    // Reads the settings, the margins and the current printer's paper.
    cl_stampa();

    // Installs the windows' driver (at start-up); returns the previous one.
    static PilotaStampa *impostaPilota(PilotaStampa *pilota);
    [[nodiscard]] static PilotaStampa *pilota();

    std::int32_t numerocopie = 1;
    int colspace = 3;
    bool stampaDatiRic = false;
    double bordox1 = 25; // left, mm
    double bordox2 = 10; // right
    double bordoy1 = 10; // top
    double bordoy2 = 22; // bottom
    std::int32_t dimfogliox = 0; // paper, mm
    std::int32_t dimfoglioy = 0;

    // Lines.
    void addRiga(const QString &testo, bool grassetto = false, std::uint32_t colore = 0,
                 bool centrato = false);
    void saltaRighe(int nrighe);
    [[nodiscard]] int numerorighe() const { return int(m_righe.size()); }
    // Text of line i (1-based); empty when there is no such line.
    [[nodiscard]] QString getTestoRiga(int i) const;

    // Pictures: one page each.
    void addPic(const QVariant &p, bool conintestaz);

    // The job's table, every row and column chosen. With [Stampa] "DialogoStampaTab" > 0
    // and forzanodlgtab False the cell chooser comes first: false when it was cancelled
    // (then nothing is chosen). Takes a grid widget (snapshot, widths, alignment, font)
    // or a bare snapshot.
    template <class Griglia>
    bool setGrid(const Griglia &g, bool forzanodlgtab = false)
    {
        return impostaGriglia(descrivi(g), forzanodlgtab);
    }
    template <class Griglia>
    bool setGrid(Griglia *g, bool forzanodlgtab = false)
    {
        return g != nullptr && setGrid(*g, forzanodlgtab);
    }
    bool setGrid(const GridSnapshot &g, bool forzanodlgtab = false);
    bool impostaGriglia(GrigliaStampa griglia, bool forzanodlgtab);

    // Appends the grid as fixed-width text lines (the chosen rows and columns when this grid
    // was set with setGrid). The fourth argument is not read. True when done.
    template <class Griglia>
    bool StampaTabella(const Griglia &g, int rigainiziotabella, int colspaceTab,
                       bool forzanodlg = false)
    {
        return StampaTabella(g.snapshot(), rigainiziotabella, colspaceTab, forzanodlg);
    }
    template <class Griglia>
    bool StampaTabella(Griglia *g, int rigainiziotabella, int colspaceTab,
                       bool forzanodlg = false)
    {
        return g != nullptr && StampaTabella(*g, rigainiziotabella, colspaceTab, forzanodlg);
    }
    bool StampaTabella(const GridSnapshot &g, int rigainiziotabella, int colspaceTab,
                       bool forzanodlg = false);

    // Rich text: the box's formatted text becomes part of the print.
    template <class Box>
    void setRich(const Box &box)
    {
        setRichText(box.toHtml(), box.toPlainText());
    }
    template <class Box>
    void setRich(Box *box)
    {
        if (box != nullptr)
            setRich(*box);
    }
    void setRichText(const QString &html, const QString &testo);

    // Outputs the job as the settings (or the print dialog) say. No result.
    void StampaSub(const QString &nomefilein, const QString &paginahelp,
                   bool forzadialogo = false);

    // The fixed-width lines of a table (Tag lines and an empty line when the Tag is not
    // empty, then the rows; a dashed line after each fixed row).
    [[nodiscard]] static QStringList righeTabella(const GridSnapshot &g, int rigainizio,
                                                  int colspace,
                                                  const GrigliaStampa *scelta = nullptr);

    // The text a print to file writes, one entry per line.
    [[nodiscard]] QStringList righeFileTesto() const;
    // Writes the job as a text file (Windows-1252, CR LF), replacing or appending; the old
    // file stays whole on failure. False and *errore when it cannot be written.
    bool ScriviFileTesto(const QString &percorso, bool sovrascrivi,
                         QString *errore = nullptr) const;

    // Shop data: the lines of "datiricevitoria.txt" (one delimited field, split at CR LF).
    [[nodiscard]] static QStringList righeDatiRicevitoria(const QByteArray &contenuto);
    [[nodiscard]] static QStringList LeggiDatiRicevitoria();

    // Read-only views for the page renderer.
    [[nodiscard]] const ImpostazioniStampa &impostazioni() const { return m_imp; }
    [[nodiscard]] const std::vector<RigaStampa> &righe() const { return m_righe; }
    [[nodiscard]] const GrigliaStampa *griglia() const
    {
        return m_haGriglia ? &m_griglia : nullptr;
    }
    [[nodiscard]] const std::vector<PaginaImmagine> &immagini() const { return m_immagini; }
    [[nodiscard]] const QString &richHtml() const { return m_richHtml; }
    [[nodiscard]] bool haRich() const { return m_haRich; }
    // Shop lines and their centring, read at each StampaSub.
    [[nodiscard]] const QStringList &righeRicevitoria() const { return m_ricevitoria; }
    [[nodiscard]] bool centraDatiRic() const { return m_centraDatiRic; }
    // Reads the shop lines and "CentraDatiRic" now (StampaSub does it itself).
    void leggiDatiRicevitoria();
    // Reads the margins again from the settings (after the page set-up changed them).
    void leggiMargini();

private:
    template <class Griglia>
    static GrigliaStampa descrivi(const Griglia &g)
    {
        GrigliaStampa d;
        d.celle = g.snapshot();
        for (int c = 0; c < d.celle.cols(); ++c) {
            d.larghezze.push_back(g.ColWidth(c));
            d.allineamenti.push_back(g.ColAlignment(c));
        }
        const auto f = g.font();
        d.nomeFont = f.family();
        d.dimFont = f.pointSizeF();
        d.fontGrassetto = f.bold();
        return d;
    }

    void stampaSuFile(const QString &percorso, bool sovrascrivi);

    ImpostazioniStampa m_imp;
    std::vector<RigaStampa> m_righe;
    GrigliaStampa m_griglia;
    bool m_haGriglia = false;
    std::vector<PaginaImmagine> m_immagini;
    QString m_richHtml;
    QString m_richTesto;
    bool m_haRich = false;
    QStringList m_ricevitoria;
    bool m_centraDatiRic = false;
};
