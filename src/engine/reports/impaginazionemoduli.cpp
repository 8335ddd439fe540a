#include "reports/impaginazionemoduli.h"

#include <cmath>

namespace ImpaginazioneModuli {

Pagina pagina(double foglioX, double foglioY, double sinistro, double destro, double alto, double basso)
{
    Pagina p;
    p.foglioX = foglioX;
    p.foglioY = foglioY;
    p.sinistro = sinistro;
    p.destro = destro;
    p.alto = alto;
    p.basso = basso;
    p.W = foglioX - sinistro - destro;
    p.H = foglioY - alto - basso;
    if (foglioX <= 0 || foglioY <= 0 || p.W <= 0 || p.H <= 0)
        return Pagina{};
    return p;
}

std::optional<std::array<Quarto, 4>> quarti(const Pagina &p, int rif, bool ultime4)
{
    if (ultime4 && rif < 4)
        return std::nullopt;
    std::array<Quarto, 4> q;
    for (int i = 0; i < 4; ++i) {
        q[std::size_t(i)] = Quarto{p.sinistro + (i % 2) * p.W / 2, p.alto + (i / 2) * p.H / 2, p.W / 2, p.H / 2,
                                   ultime4 ? rif - 3 + i : rif};
    }
    return q;
}

Lotto lotto(double W, double H, bool conPiede, bool conSuper, bool conDieci, bool escludiNazionale)
{
    Lotto l;
    l.piede = conPiede ? 10 : 0;
    l.super = conSuper ? 55 : 0;
    l.dieci = conDieci ? 25 : 0;
    l.ruote = escludiNazionale ? 10 : 11;
    l.altezzaRiga = (H - 53 - l.super - l.dieci - l.piede - 10) / 10;
    if (l.ruote == 11)
        l.altezzaRiga = l.altezzaRiga * 10 / 11;
    l.larghezzaColonna = std::nearbyint((W - 54) / 5); // to the nearest, halves to even
    l.fineTabella = l.cimaTabella + l.ruote * l.altezzaRiga;
    return l;
}

Logo logoLotto(double W, double larghezzaPropria, double altezzaPropria)
{
    return Logo{(W - 90) / 2, larghezzaPropria * 150 / 210, altezzaPropria * 70 / 100};
}

} // namespace ImpaginazioneModuli
