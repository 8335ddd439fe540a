// The four tool palettes of the main window as data: their captions, first places and
// sizes, the settings keys of their positions and of their open state, and their buttons
// with the command each one runs. The windows themselves are built from these tables.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace TabellePalette {

// The palettes, in the order the start-up reopens the first three of them.
enum class Tipo { Statistiche, Economia, Lotterie, Sistemi };
inline constexpr std::array<Tipo, 4> kTutte = {Tipo::Statistiche, Tipo::Economia, Tipo::Lotterie,
                                               Tipo::Sistemi};

// What a button opens.
struct Pulsante
{
    const char *chiave;
    const char *tooltip;
    // The main window's menu item that opens the same window ("mnusist(4)"); the button is
    // available exactly while that item is. Null: the button has a command of its own.
    const char *voce = nullptr;
    // The submenu that the button's arrow opens ("mnustatistica(11)"); null: no arrow.
    const char *sottomenu = nullptr;
    // The game of an archive window opened directly (-1: none).
    int gioco = -1;
};

struct Definizione
{
    Tipo tipo;
    // The window's name (objectName) and caption.
    const char *nome;
    const char *didascalia;
    // First place and size, in twips, used when the saved place cannot be read.
    int left, top, width, height;
    // The main toolbar's check button that switches the palette.
    const char *chiaveToolbar;
    // Settings keys in section "Toolbars".
    const char *chiaveX;
    const char *chiaveY;
    const char *chiaveAttiva;
    // Help page opened by F1 (null: the palette has no key handling).
    const char *paginaAiuto;
    std::vector<Pulsante> pulsanti;
};

inline constexpr const char *kSezione = "Toolbars";
inline constexpr const char *kPredefinitoX = "200";
inline constexpr const char *kPredefinitoY = "1500";

[[nodiscard]] const Definizione &definizione(Tipo tipo);
// The palette switched by a main-toolbar key ("giochi"), if any.
[[nodiscard]] std::optional<Tipo> perChiaveToolbar(const QString &chiave);
// The button of a palette by key; null when the palette has none.
[[nodiscard]] const Pulsante *pulsante(Tipo tipo, const QString &chiave);

// A place in twips.
struct Posizione
{
    int left = 0;
    int top = 0;
    bool operator==(const Posizione &) const = default;
};
// The saved place ("200" and "1500" when absent); a value that is not a number leaves
// that coordinate at the palette's first place.
[[nodiscard]] Posizione leggiPosizione(Tipo tipo);
// Writes the place as whole twips.
void scriviPosizione(Tipo tipo, const Posizione &p);
// Whether the palette was open at the last exit (its key above 0; default "0").
[[nodiscard]] bool apertaAllUscita(Tipo tipo);

// Left edge (pixels) that keeps a palette of that inner width on a screen of that width:
// moved left when it would pass the right edge.
[[nodiscard]] int sinistraNelloSchermo(int left, int larghezzaInterna, int larghezzaSchermo);

// Rows needed to lay out n buttons of one width in a toolbar of that width (at least one
// button per row; no row for no button).
[[nodiscard]] int righe(int larghezza, int larghezzaPulsante, int n);

} // namespace TabellePalette
