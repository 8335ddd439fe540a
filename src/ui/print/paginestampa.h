// The pages of a print job laid out on a printer: the heading with date and time, the text
// lines in the printer's body font (smaller, or wrapped, when wider than the paper), the table
// drawn with its cells, the rich text, the shop lines, the footer and the picture pages, inside
// the margins of the job.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class cl_stampa;
class frmmsg;
class QPainter;
class QPrinter;
class QTextDocument;

class PagineStampa
{
public:
    // Lays the job out on the printer's current paper (the printer is put in full-page mode).
    PagineStampa(const cl_stampa &lavoro, QPrinter &stampante);
    ~PagineStampa();
    PagineStampa(const PagineStampa &) = delete;
    PagineStampa &operator=(const PagineStampa &) = delete;

    [[nodiscard]] int numeroPagine() const { return int(m_pagine.size()); }
    // Printed text lines that fit one text page.
    [[nodiscard]] int righePerPagina() const;

    // Draws one page (0-based) with a painter open on the printer.
    void doStampa(QPainter &painter, int pagina) const;

    // Prints every page on the printer; the copies the printer cannot make itself are
    // printed one after the other. When the printer is not a preview the busy window shows
    // the page being prepared.
    enum class Esito { Stampato, Vuoto, Errore };
    static Esito stampa(const cl_stampa &lavoro, QPrinter &stampante);

    // The body font of a printer: [device name] "NomeFont", "DimFont", "FontBold", "FontCors".
    [[nodiscard]] static QFont fontCorpo(const QPrinter &stampante);

    // One table cell as a page draws it (device pixels): a run of equal merged texts is one
    // cell; a cell that continues the equal text above has no text.
    struct CellaStampata
    {
        QRectF rettangolo;
        QRectF area;            // where the text goes, inside the cell's padding
        QString testo;
        QFont font;
        Qt::Alignment allineamento;
        QColor sfondo;          // invalid: none
        QColor colore;
        bool lineaSopra = true;
    };
    // The table cells of one page (0-based), row by row.
    [[nodiscard]] std::vector<CellaStampata> celleGriglia(int pagina) const;

private:
    enum class Tipo { Testo, RigaGriglia, Rich, Immagine };
    struct Elemento
    {
        Tipo tipo = Tipo::Testo;
        double y = 0;           // top, device pixels
        double altezza = 0;
        QString testo;
        bool grassetto = false;
        QColor colore;
        int allinea = 0;        // 0 left, 1 centre, 2 right
        int indice = 0;         // grid row or picture
        int sopra = -1;         // grid row drawn just above on the same page
        QRectF rettangolo;      // pictures
    };
    struct Pagina
    {
        std::vector<Elemento> elementi;
        bool intestazione = true;
    };

    void impagina();
    Pagina &paginaCorrente();
    void nuovaPagina();
    void adattaTesto();
    void aggiungiTesto(const QString &testo, bool grassetto, const QColor &colore, int allinea);
    void impaginaGriglia();
    void misuraColonne(const std::vector<int> &righe);
    [[nodiscard]] std::vector<std::pair<int, int>> tratti(int riga) const;
    [[nodiscard]] std::vector<CellaStampata> celleRiga(const Elemento &e) const;
    [[nodiscard]] QFont fontCella(int riga, int colonna) const;
    void impaginaRich();
    void impaginaImmagini();
    void disegnaTesto(QPainter &p, const Elemento &e) const;
    void disegnaRigaGriglia(QPainter &p, const Elemento &e) const;
    [[nodiscard]] double mm(double millimetri) const;
    [[nodiscard]] double margineCella() const { return mm(0.8); }

    const cl_stampa &m_lavoro;
    QPrinter &m_stampante;
    double m_dpi = 1200;
    QRectF m_area;          // inside the margins
    QRectF m_stampabile;    // the device's printable area
    double m_alto = 0;      // top of the content below the heading
    double m_basso = 0;     // bottom of the content above the footer
    double m_riga = 0;      // line spacing of the body font
    QFont m_font;
    QFont m_fontTesto;      // the text lines' font: the body font, smaller for a wide line
    double m_rigaTesto = 0; // its line spacing
    QFont m_fontGriglia;
    double m_rigaGriglia = 0;
    std::vector<int> m_colonne;     // chosen grid columns
    std::vector<double> m_xColonne; // left edge of each chosen column, then the right edge
    std::unique_ptr<QTextDocument> m_rich;
    std::vector<QImage> m_immagini;
    std::vector<Pagina> m_pagine;
    double m_y = 0;
    bool m_paginaAperta = false;
};
