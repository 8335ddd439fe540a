// What the draws bar computes without a widget: its texts, fill colours, scale, the pointer
// modes of the range picture, drags and arrow steps, the start presets, the decade lines.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

class cl_archivio;

namespace LogicaBarra {

// Fill colours (0x00BBGGRR) of the range box of a game: some draws of the range inactive,
// or all of them active.
struct ColoriGioco
{
    std::uint32_t parziale = 0;
    std::uint32_t pieno = 0;
    // Colour of the marks (two tones for some games); 0 = none.
    std::uint32_t segniParziale = 0;
    std::uint32_t segniPieno = 0;
};
[[nodiscard]] ColoriGioco colori(int gioco);
// The border of the box, every game.
constexpr std::uint32_t kColoreBordo = 0x00373737; // RGB(55, 55, 55)
constexpr std::uint32_t kColoreDecennio = 0x00D3D3D3; // RGB(211, 211, 211)

// The range shown: draws, start, end and active draws of the range.
struct Intervallo
{
    int n = 0;
    int ini = 0;
    int fin = 0;
    int attive = 0;
    [[nodiscard]] bool parziale() const { return attive < fin - ini + 1; }
};
[[nodiscard]] Intervallo intervallo(const cl_archivio &a);

// Twips per draw over a drawing w twips wide: w / N, or 1 with no draws.
[[nodiscard]] double scala(double w, int n);

// "1 - 08.01.1871": the captions of the start and end buttons.
[[nodiscard]] QString didascaliaEstremo(const cl_archivio &a, int estrazione);
// "EA: 50 / 120": active draws over the range length.
[[nodiscard]] QString testoConteggi(const Intervallo &i);
// The range picture's tooltip.
[[nodiscard]] QString tooltipEstremi(const cl_archivio &a);
// "N3": the count of selected numbers.
[[nodiscard]] QString testoNumeri(const cl_archivio &a);

// Pointer modes over the range picture.
enum Modo { Nessuno = 0, BordoIniziale = 1, BordoFinale = 2, Centro = 3 };
// The mode for a pointer at x twips with no button held.
[[nodiscard]] Modo modoSopra(double x, double s, int ini, int fin);

// A drag with the left button: the new start and end, or stop (the pointer left the
// drawing area during an edge drag).
struct Trascinamento
{
    bool ferma = false;
    int ini = 0;
    int fin = 0;
};
struct Presa
{
    int x = 0;
    int ini = 0;
    int fin = 0;
};
[[nodiscard]] Trascinamento trascina(Modo modo, double x, double y, double w, double h, double s,
                                     const Intervallo &i, const Presa &presa);

// An arrow press: arrow 0 start earlier, 1 start later, 2 end earlier, 3 end later; step 1
// for the left button, 10 for the others. Answers the new start and end.
struct Estremi
{
    int ini = 0;
    int fin = 0;
};
[[nodiscard]] Estremi freccia(int arrow, int passo, const Intervallo &i);

// Draws after whose right edge a decade line goes: the first draw of a year that is a
// multiple of 10 and later than the year of the draw before it.
[[nodiscard]] QList<int> lineeDecennio(const cl_archivio &a);

// The SiVinceTutto circles: the draws k = ini, ini + step, ... <= fin, step = N / 50 rounded;
// none when the step is 0.
[[nodiscard]] QList<int> cerchiSiVinceTutto(const Intervallo &i);

// The mark slots (0..100, 20 pixels apart) that lie over the range box. pixelToTwips
// converts the slot's pixel ends.
[[nodiscard]] QList<int> slotSegni(const Intervallo &i, double s, double twipsPerPixel);

// The start presets of the Options menu: menu name, index, game, date, caption.
struct Preset
{
    const char *menu;
    int indice;
    int gioco;
    QDate data;
    QString didascalia;
    // The date is the archive's: the first draw after the last one with a gap.
    bool dallArchivio = false;
};
[[nodiscard]] const QList<Preset> &preset();
// The first Lotto draw after the last one that lacks a number on one of the ten regional
// wheels; 1 when none lacks one.
[[nodiscard]] int inizioSenzaBuchi(const cl_archivio &a);
// The preset's date on the archive, and its caption with that date.
[[nodiscard]] QDate dataPreset(const Preset &p, const cl_archivio *a);
[[nodiscard]] QString didascaliaPreset(const Preset &p, const cl_archivio *a);
// True when the draw at the archive's iniric falls on the preset's date.
[[nodiscard]] bool presetAttivo(const Preset &p, const cl_archivio &a);
// The first draw held on the preset's date; 0 when none.
[[nodiscard]] int estrazionePreset(const Preset &p, const cl_archivio &a);

} // namespace LogicaBarra
