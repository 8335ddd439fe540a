#include "reports/impaginazionemoduli.h"

#include <algorithm>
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

int dpiFoglio(int dpiStampante)
{
    return std::clamp(dpiStampante, 300, 600);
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

Top top(double W, double H, ElencoTop elenco, bool escludiNazionale)
{
    Top t;
    t.righe = escludiNazionale ? 10 : 11;
    t.altezzaRiga = (H - 15 - 50 - 5) / 10;
    if (t.righe == 11)
        t.altezzaRiga = t.altezzaRiga * 10 / 11;
    switch (elenco) {
    case ElencoTop::Top5: t.larghezzaColonna = (W - 20) / 5; break;
    case ElencoTop::Top10: t.larghezzaColonna = (W - 20) / 10; break;
    case ElencoTop::SoloPrimo: t.larghezzaColonna = W - 110; break;
    }
    return t;
}

double barraTop(const Top &t, int valore, int massimo)
{
    return massimo > 0 ? valore * t.larghezzaColonna / massimo : 0.0;
}

Logo logoTop(double W, double larghezzaPropria, double altezzaPropria)
{
    return Logo{(W - 56) / 2, larghezzaPropria * 100 / 210, altezzaPropria / 2};
}

SuperEnalotto superEnalotto()
{
    SuperEnalotto s;
    double y = 135;
    for (double &r : s.quote)
        r = y += 6;
    y += 11;
    s.titoloSuperstar = y;
    y += 3;
    for (double &r : s.superstar)
        r = y += 6;
    s.boxMontepremi = y + 15;
    return s;
}

AltroGioco altroGioco(int gioco, double altezzaLogo)
{
    AltroGioco g;
    g.y0 = altezzaLogo + 10;
    double y = g.y0;
    if (gioco == 6)
        y += 20; // the hour line
    y += 20;
    switch (gioco) {
    case 2:
        g.boxCima = y - 5;
        g.boxAltezza = 65;
        for (int r = 0; r < 4; ++r)
            g.righe.push_back(y + 15 * r);
        y += 45 + 30;
        g.altre = {y, y + 20};
        break;
    case 6:
        g.boxCima = y - 5;
        g.boxAltezza = 40;
        g.righe = {y, y + 20};
        y += 20 + 30;
        g.altre = {y, y + 30};
        break;
    default:
        y += 10;
        g.boxCima = y - 10;
        g.boxAltezza = 30;
        g.righe = {y};
        if (gioco == 5)
            g.altre = {y + 30, y + 55};
        break;
    }
    return g;
}

} // namespace ImpaginazioneModuli
