#include "cl_evidenziatore.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <platform/recordio.h>
#include <platform/vbnumerics.h>

namespace {

cl_evidenziatore::Editor &editoreCorrente()
{
    static cl_evidenziatore::Editor e;
    return e;
}

bool valido(int I) { return I >= 1 && I <= 10; }

} // namespace

const std::array<std::int32_t, 11> &cl_evidenziatore::coloriPredefiniti()
{
    static const std::array<std::int32_t, 11> c{0,
                                                0xFFFF,
                                                0xFF,
                                                0xFF0000,
                                                0xFFFF00,
                                                0xFF00,
                                                0xFF00FF,
                                                std::int32_t(Vb::RGB(222, 222, 222)),
                                                std::int32_t(Vb::RGB(155, 155, 255)),
                                                std::int32_t(Vb::RGB(155, 255, 155)),
                                                std::int32_t(Vb::RGB(255, 155, 155))};
    return c;
}

cl_evidenziatore::cl_evidenziatore()
{
    for (int g = 1; g <= 10; ++g) {
        m_gruppi[std::size_t(g)].colore = coloriPredefiniti()[std::size_t(g)];
        m_gruppi[std::size_t(g)].sorteMin = 1;
    }
}

void cl_evidenziatore::tipogioco(int T)
{
    m_gioco = T;
    m_archivio = Principale::ArchivioGioco(T);
    if (m_archivio)
        m_NN = m_archivio->getNN();
}

std::int32_t cl_evidenziatore::getColore(int I) const { return valido(I) ? m_gruppi[std::size_t(I)].colore : 0; }
int cl_evidenziatore::getSorteMin(int I) const { return valido(I) ? m_gruppi[std::size_t(I)].sorteMin : 0; }

int cl_evidenziatore::getNumero(int I, int num) const
{
    if (!valido(I) || num < 1 || num > 90)
        return 0;
    return m_gruppi[std::size_t(I)].numeri[std::size_t(num)];
}

void cl_evidenziatore::setColore(int I, std::int32_t colore)
{
    if (valido(I))
        m_gruppi[std::size_t(I)].colore = colore;
}

void cl_evidenziatore::setNumero(int I, int num, int valore)
{
    if (valido(I) && num >= 1 && num <= 90)
        m_gruppi[std::size_t(I)].numeri[std::size_t(num)] = valore ? -1 : 0;
}

void cl_evidenziatore::setRuota(int I, int ruo, int valore)
{
    if (valido(I) && ruo >= 1 && ruo <= 11)
        m_gruppi[std::size_t(I)].ruote[std::size_t(ruo)] = valore ? -1 : 0;
}

int cl_evidenziatore::getRuota(int I, int ruo) const
{
    if (!valido(I) || ruo < 1 || ruo > 11)
        return 0;
    return m_gruppi[std::size_t(I)].ruote[std::size_t(ruo)];
}

void cl_evidenziatore::setSorteMin(int I, int sorte)
{
    if (valido(I) && sorte >= 1 && sorte <= 10)
        m_gruppi[std::size_t(I)].sorteMin = std::int16_t(sorte);
}

void cl_evidenziatore::tutteLeRuote()
{
    for (int g = 1; g <= 10; ++g)
        for (int w = 1; w <= 11; ++w)
            setRuota(g, w, -1);
}

bool cl_evidenziatore::editColors()
{
    Editor &e = editoreCorrente();
    return e ? e(*this) : false;
}

void cl_evidenziatore::impostaEditor(Editor editor) { editoreCorrente() = std::move(editor); }

bool cl_evidenziatore::coloreCella(int n, const int *linea, int lunghezza, int ruota, std::int32_t &colore) const
{
    bool dipinta = false;
    for (int g = 1; g <= 10; ++g) {
        if (ruota > 0 && !getRuota(g, ruota))
            continue;
        int k = 0;
        for (int i = 0; i < lunghezza; ++i)
            if (getNumero(g, linea[i]))
                ++k;
        if (getNumero(g, n) && k >= getSorteMin(g)) {
            colore = getColore(g);
            dipinta = true;
        }
    }
    return dipinta;
}

namespace FileEvidenziatore {

QByteArray codifica(const GruppiEvidenza &gruppi)
{
    RecordWriter w;
    for (int g = 1; g <= 10; ++g) {
        const GruppoEvidenza &gr = gruppi[std::size_t(g)];
        for (int n = 1; n <= 90; ++n)
            w.i16(gr.numeri[std::size_t(n)] ? -1 : 0);
        for (int r = 1; r <= 11; ++r)
            w.i16(gr.ruote[std::size_t(r)] ? -1 : 0);
        w.i32(gr.colore);
        w.i16(gr.sorteMin);
    }
    return w.data();
}

int decodifica(const QByteArray &dati, GruppiEvidenza &gruppi)
{
    RecordReader r(dati);
    int letti = 0;
    for (int g = 1; g <= 10 && r.remaining() >= kRecord; ++g) {
        GruppoEvidenza &gr = gruppi[std::size_t(g)];
        for (int n = 1; n <= 90; ++n)
            gr.numeri[std::size_t(n)] = r.i16();
        for (int w = 1; w <= 11; ++w)
            gr.ruote[std::size_t(w)] = r.i16();
        gr.colore = r.i32();
        gr.sorteMin = r.i16();
        ++letti;
    }
    return letti;
}

} // namespace FileEvidenziatore
