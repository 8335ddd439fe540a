// The highlighter: ten groups of numbers (and, for the Lotto, wheels), each with a colour and
// a minimum sorte. Each window that highlights owns one and applies the highlight rule to its
// own cells; the model never paints. The groups reach a file only through the settings dialog.
#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <functional>

class cl_archivio;

struct GruppoEvidenza
{
    std::array<std::int16_t, 91> numeri{}; // 1..90: -1 selected, 0 not
    std::array<std::int16_t, 12> ruote{};  // 1..11
    std::int32_t colore = 0;               // 0x00BBGGRR
    std::int16_t sorteMin = 1;             // 1..10
    bool operator==(const GruppoEvidenza &) const = default;
};

using GruppiEvidenza = std::array<GruppoEvidenza, 11>; // groups 1..10

class cl_evidenziatore
{
public:
    cl_evidenziatore();

    // Binds the model to a game: its archive and its count of numbers.
    void tipogioco(int T);
    [[nodiscard]] int gioco() const { return m_gioco; }
    [[nodiscard]] int numeriGioco() const { return m_NN; }

    [[nodiscard]] std::int32_t getColore(int I) const;
    [[nodiscard]] int getSorteMin(int I) const;
    [[nodiscard]] int getNumero(int I, int num) const;
    void setColore(int I, std::int32_t colore);
    void setNumero(int I, int num, int valore);
    void setRuota(int I, int ruo, int valore);
    [[nodiscard]] int getRuota(int I, int ruo) const;
    void setSorteMin(int I, int sorte);
    // Edits the groups in the settings dialog; true when the user confirmed.
    bool editColors();

    [[nodiscard]] const GruppiEvidenza &gruppi() const { return m_gruppi; }
    void impostaGruppi(const GruppiEvidenza &g) { m_gruppi = g; }

    // Every wheel 1..11 of every group selected (windows that start with all wheels).
    void tutteLeRuote();

    // The colours of groups 1..10 in a new model.
    static const std::array<std::int32_t, 11> &coloriPredefiniti();

    // The highlight rule for one cell showing n, whose line holds `linea` (numbers 0 never
    // count). ruota 1..11 for the Lotto windows (a group applies only to its wheels), 0 for
    // the other games. True when some group paints it; colore then holds the last one's colour.
    [[nodiscard]] bool coloreCella(int n, const int *linea, int lunghezza, int ruota, std::int32_t &colore) const;

    // The dialog that edits a model; installed by the windows.
    using Editor = std::function<bool(cl_evidenziatore &)>;
    static void impostaEditor(Editor editor);

private:
    GruppiEvidenza m_gruppi{};
    int m_gioco = 0;
    cl_archivio *m_archivio = nullptr;
    int m_NN = 90;
};

// The highlighter file: ten records of 208 bytes (number flags 1..90 as Int16, wheel flags
// 1..11 as Int16, colour Int32, minimum sorte Int16), little-endian, nothing else.
namespace FileEvidenziatore {
constexpr int kRecord = 208;
constexpr int kDimensione = 10 * kRecord;
[[nodiscard]] QByteArray codifica(const GruppiEvidenza &gruppi);
// Reads the complete records the data holds into the groups, from group 1 on; the groups
// past a short file keep what they held. Returns the count of records read.
int decodifica(const QByteArray &dati, GruppiEvidenza &gruppi);
} // namespace FileEvidenziatore
