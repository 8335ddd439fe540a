// A result grid as the searches hand it to their windows: the cells (texts, colours, bold,
// merged rows, title lines in the Tag) and the column widths and alignments to show them
// with. The windows only copy it into a grid control.
#pragma once

#include <platform/gridsnapshot.h>

#include <QStringList>

#include <cstdint>
#include <vector>

struct GrigliaRisultato
{
    GridSnapshot celle;
    std::vector<int> larghezze;   // twips per column; 0 keeps the default
    std::vector<int> allineamenti; // the grid's ColAlignment per column; -1 keeps the default

    // A grid of one fixed row (the titles) and the given columns, the data rows to come. A
    // row is fixed only above another, so the grid is cut to its fixed row afterwards:
    // the titles then stay out of a sort and above the rows that scroll.
    void rigaTitoli(int colonne)
    {
        celle.resize(2, colonne);
        celle.setFixedRows(1);
        celle.resize(1, colonne);
    }
    // The title row alone: one column per title, all of the same width, centred.
    void intestazione(const QStringList &titoli, int larghezza)
    {
        rigaTitoli(int(titoli.size()));
        for (int c = 0; c < titoli.size(); ++c)
            celle.setText(0, c, titoli[c]);
        larghezze.assign(std::size_t(titoli.size()), larghezza);
        allineamenti.assign(std::size_t(titoli.size()), 4);
    }
    // Appends a TAB-separated row and answers its index.
    int aggiungi(const QString &riga)
    {
        celle.addItem(riga);
        return celle.rows() - 1;
    }
    // Writes one text across row r, merged into one cell.
    void rigaUnita(int r, const QString &testo)
    {
        for (int c = 0; c < celle.cols(); ++c)
            celle.setText(r, c, testo);
        celle.setMergeRow(r, true);
    }
    // Paints row r from column c on.
    void coloraRiga(int r, std::uint32_t colore, int daColonna = 0)
    {
        for (int c = daColonna; c < celle.cols(); ++c)
            celle.setBackColor(r, c, colore);
    }
    // Paints column c from row r on.
    void coloraColonna(int c, std::uint32_t colore, int daRiga)
    {
        for (int r = daRiga; r < celle.rows(); ++r)
            celle.setBackColor(r, c, colore);
    }
};

// 0x00BBGGRR from red, green and blue.
constexpr std::uint32_t Rgb(int r, int g, int b)
{
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}
