// Page layout and drawing of a print job.
#include "paginestampa.h"

#include "frmmsg.h"

#include <core/impostazioni.h>
#include <platform/colorevb.h>
#include <platform/vbnumerics.h>
#include <print/cl_stampa.h>
#include <print/stampantecorrente.h>

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace {

Qt::Alignment allineamento(int a)
{
    switch (a) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

QImage immagineDi(const QVariant &v)
{
    if (v.typeId() == QMetaType::QImage)
        return v.value<QImage>();
    if (v.typeId() == QMetaType::QPixmap)
        return v.value<QPixmap>().toImage();
    return v.value<QImage>();
}

// The printed lines of a text: one for each of its line breaks.
QStringList righeDi(const QString &testo)
{
    static const QRegularExpression acapo(QStringLiteral("\r\n|\r|\n"));
    return testo.split(acapo);
}

// Where each TAB-separated piece of a text line starts (stops every 8 average character
// widths), then where the line ends.
std::vector<double> inizi(const QFontMetricsF &fm, const QStringList &pezzi)
{
    const double passo = std::max(1.0, 8 * fm.averageCharWidth());
    std::vector<double> x;
    double pos = 0;
    for (int i = 0; i < pezzi.size(); ++i) {
        if (i > 0)
            pos = (std::floor(pos / passo + 1e-9) + 1) * passo;
        x.push_back(pos);
        pos += fm.horizontalAdvance(pezzi[i]);
    }
    x.push_back(pos);
    return x;
}

double larghezzaRiga(const QFontMetricsF &fm, const QString &testo)
{
    return inizi(fm, testo.split(QLatin1Char('\t'))).back();
}

// The split of a line wider than the room: the longest head that fits, ended at its last
// blank when it has one, so that words stay whole; at least one character.
qsizetype taglio(const QFontMetricsF &fm, const QString &testo, double spazio)
{
    qsizetype dentro = 1, fuori = testo.size();
    while (fuori - dentro > 1) {
        const qsizetype m = (dentro + fuori) / 2;
        (larghezzaRiga(fm, testo.left(m)) <= spazio ? dentro : fuori) = m;
    }
    const qsizetype blank = testo.left(dentro + 1).lastIndexOf(QLatin1Char(' '));
    return blank > 0 ? blank : dentro;
}

// Dots per inch of a picture (96 when it does not say).
double dpiImmagine(int punti)
{
    return punti > 0 ? punti * 0.0254 : 96.0;
}

} // namespace

QFont PagineStampa::fontCorpo(const QPrinter &stampante)
{
    QString nome = QStringLiteral("Courier New");
    double dim = 8;
    bool grassetto = false;
    bool corsivo = false;
    const QString sezione = modApiCommonDialog::NomeStampante(stampante);
    if (!sezione.isEmpty()) {
        nome = Principale::LeggiIni(sezione, QStringLiteral("NomeFont"), nome);
        const QString d = Principale::LeggiIni(sezione, QStringLiteral("DimFont"),
                                               QStringLiteral("8"));
        if (Vb::IsNumeric(d) && Vb::toNumber(d) > 0)
            dim = Vb::toNumber(d);
        grassetto = Vb::Val(Principale::LeggiIni(sezione, QStringLiteral("FontBold"),
                                                 QStringLiteral("0"))) > 0;
        corsivo = Vb::Val(Principale::LeggiIni(sezione, QStringLiteral("FontCors"),
                                               QStringLiteral("0"))) > 0;
    }
    QFont f(nome);
    f.setPointSizeF(dim);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    if (nome.contains(QStringLiteral("Courier"), Qt::CaseInsensitive))
        f.setStyleHint(QFont::TypeWriter);
    return f;
}

PagineStampa::PagineStampa(const cl_stampa &lavoro, QPrinter &stampante)
    : m_lavoro(lavoro), m_stampante(stampante)
{
    m_stampante.setFullPage(true);
    m_dpi = m_stampante.resolution();
    QPageLayout layout = m_stampante.pageLayout();
    const QRectF carta = layout.fullRectPixels(int(m_dpi));
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF minimi = layout.minimumMargins();
    m_stampabile = carta.adjusted(mm(minimi.left()), mm(minimi.top()), -mm(minimi.right()),
                                  -mm(minimi.bottom()));
    m_area = carta.adjusted(mm(lavoro.bordox1), mm(lavoro.bordoy1), -mm(lavoro.bordox2),
                            -mm(lavoro.bordoy2));
    if (m_area.width() <= 0 || m_area.height() <= 0)
        m_area = m_stampabile;

    m_font = fontCorpo(stampante);
    m_riga = QFontMetricsF(m_font, &m_stampante).lineSpacing();
    adattaTesto();
    const ImpostazioniStampa &imp = lavoro.impostazioni();
    m_alto = m_area.top() + (imp.stampaData ? 2 * m_riga : 0);
    m_basso = m_area.bottom() - (imp.pieDiPagina.isEmpty() ? 0 : 1.5 * m_riga);
    if (m_basso - m_alto < m_riga) {
        m_alto = m_area.top();
        m_basso = m_area.bottom();
    }
    impagina();
}

PagineStampa::~PagineStampa() = default;

double PagineStampa::mm(double millimetri) const { return millimetri * m_dpi / 25.4; }

int PagineStampa::righePerPagina() const
{
    return std::max(1, int(std::floor((m_basso - m_alto) / m_rigaTesto + 1e-9)));
}

PagineStampa::Pagina &PagineStampa::paginaCorrente() { return m_pagine.back(); }

void PagineStampa::nuovaPagina()
{
    m_pagine.push_back(Pagina{});
    m_y = m_alto;
    m_paginaAperta = true;
}

// The text lines share one font, the body font or, when a line is wider than the paper, a
// smaller one in which the widest fits (down to half the body font's size), so that the
// columns of fixed-width reports stay in line. A line still wider is wrapped
// (aggiungiTesto): no text is cut at the paper's edge.
void PagineStampa::adattaTesto()
{
    m_fontTesto = m_font;
    QStringList testi;
    for (const RigaStampa &r : m_lavoro.righe())
        testi << r.testo;
    if (const GrigliaStampa *g = m_lavoro.griglia())
        testi << g->celle.tagLines();
    if (m_lavoro.stampaDatiRic)
        testi << m_lavoro.righeRicevitoria();
    auto piuLarga = [&] {
        // Bold lines are measured bold: a fixed-width face may widen.
        QFont grassetto = m_fontTesto;
        grassetto.setBold(true);
        const QFontMetricsF normale(m_fontTesto, &m_stampante), nero(grassetto, &m_stampante);
        double w = 0;
        for (const QString &t : testi)
            for (const QString &parte : righeDi(t))
                w = std::max({w, larghezzaRiga(normale, parte), larghezzaRiga(nero, parte)});
        return w;
    };
    const double carta = m_area.width();
    const double minimo = m_font.pointSizeF() / 2;
    for (int giro = 0; giro < 8; ++giro) {
        const double w = piuLarga();
        if (w <= carta || m_fontTesto.pointSizeF() <= minimo)
            break;
        m_fontTesto.setPointSizeF(std::max(minimo, m_fontTesto.pointSizeF() * carta / w * 0.98));
    }
    m_rigaTesto = QFontMetricsF(m_fontTesto, &m_stampante).lineSpacing();
}

void PagineStampa::aggiungiTesto(const QString &testo, bool grassetto, const QColor &colore,
                                 int allinea)
{
    QFont f = m_fontTesto;
    f.setBold(grassetto);
    const QFontMetricsF fm(f, &m_stampante);
    for (QString resto : righeDi(testo)) {
        // A line wider than the paper goes on over the next lines.
        do {
            QString parte = resto;
            resto.clear();
            if (larghezzaRiga(fm, parte) > m_area.width()) {
                const qsizetype n = taglio(fm, parte, m_area.width());
                resto = parte.mid(n + (parte.at(n) == QLatin1Char(' ') ? 1 : 0));
                parte.truncate(n);
            }
            if (!m_paginaAperta || m_y + m_rigaTesto > m_basso + 0.01)
                nuovaPagina();
            Elemento e;
            e.tipo = Tipo::Testo;
            e.y = m_y;
            e.altezza = m_rigaTesto;
            e.testo = parte;
            e.grassetto = grassetto;
            e.colore = colore;
            e.allinea = allinea;
            paginaCorrente().elementi.push_back(e);
            m_y += m_rigaTesto;
        } while (!resto.isEmpty());
    }
}

void PagineStampa::impagina()
{
    for (const RigaStampa &r : m_lavoro.righe())
        aggiungiTesto(r.testo, r.grassetto, ColoreVb(r.colore), r.centrato ? 1 : 0);
    impaginaGriglia();
    impaginaRich();
    if (m_lavoro.stampaDatiRic) {
        for (const QString &r : m_lavoro.righeRicevitoria())
            aggiungiTesto(r, false, Qt::black, m_lavoro.centraDatiRic() ? 1 : 0);
    }
    impaginaImmagini();
}

void PagineStampa::impaginaGriglia()
{
    const GrigliaStampa *g = m_lavoro.griglia();
    if (g == nullptr)
        return;
    const GridSnapshot &celle = g->celle;
    std::vector<int> intestazione;
    std::vector<int> dati;
    for (int r = 0; r < celle.rows(); ++r) {
        if (!g->rigaScelta(r))
            continue;
        (r < celle.fixedRows() ? intestazione : dati).push_back(r);
    }
    m_colonne.clear();
    for (int c = 0; c < celle.cols(); ++c)
        if (g->colonnaScelta(c))
            m_colonne.push_back(c);
    if (m_colonne.empty() || (intestazione.empty() && dati.empty()))
        return;

    if (!celle.tag().isEmpty()) {
        for (const QString &t : celle.tagLines())
            aggiungiTesto(t, true, Qt::black, 0);
        aggiungiTesto(QString(), false, Qt::black, 0);
    }

    m_fontGriglia = QFont(g->nomeFont.isEmpty() ? m_font.family() : g->nomeFont);
    m_fontGriglia.setPointSizeF(g->dimFont > 0 ? g->dimFont : m_font.pointSizeF());
    m_fontGriglia.setBold(g->fontGrassetto);
    std::vector<int> scelte = intestazione;
    scelte.insert(scelte.end(), dati.begin(), dati.end());
    misuraColonne(scelte);
    m_rigaGriglia = QFontMetricsF(m_fontGriglia, &m_stampante).height() + mm(1.2);

    const double corpo = m_basso - m_alto;
    const bool ripeti = double(intestazione.size() + 1) * m_rigaGriglia <= corpo / 2;
    auto metti = [&](int r) {
        Elemento e;
        e.tipo = Tipo::RigaGriglia;
        e.y = m_y;
        e.altezza = m_rigaGriglia;
        e.indice = r;
        const auto &el = paginaCorrente().elementi;
        if (!el.empty() && el.back().tipo == Tipo::RigaGriglia)
            e.sopra = el.back().indice;
        paginaCorrente().elementi.push_back(e);
        m_y += m_rigaGriglia;
    };
    auto intesta = [&] {
        for (int r : intestazione)
            metti(r);
    };
    const double primo = double(intestazione.size() + (dati.empty() ? 0 : 1)) * m_rigaGriglia;
    if (!m_paginaAperta || (m_y + primo > m_basso + 0.01 && m_y > m_alto))
        nuovaPagina();
    for (int r : intestazione) {
        if (m_y + m_rigaGriglia > m_basso + 0.01)
            nuovaPagina();
        metti(r);
    }
    for (int r : dati) {
        if (m_y + m_rigaGriglia > m_basso + 0.01) {
            nuovaPagina();
            if (ripeti)
                intesta();
        }
        metti(r);
    }
    m_y += m_riga / 2;
}

std::vector<std::pair<int, int>> PagineStampa::tratti(int riga) const
{
    const GridSnapshot &celle = m_lavoro.griglia()->celle;
    const bool unisci = celle.mergeRow(riga);
    const int n = int(m_colonne.size());
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < n;) {
        const QString &t = celle.textRef(riga, m_colonne[std::size_t(i)]);
        int j = i;
        if (unisci && !t.isEmpty())
            while (j + 1 < n && celle.textRef(riga, m_colonne[std::size_t(j + 1)]) == t)
                ++j;
        out.emplace_back(i, j);
        i = j + 1;
    }
    return out;
}

QFont PagineStampa::fontCella(int riga, int colonna) const
{
    QFont f = m_fontGriglia;
    if (m_lavoro.griglia()->celle.bold(riga, colonna))
        f.setBold(true);
    return f;
}

// Every column is as wide as the grid had it and at least as wide as its widest text in the
// print font. A table wider than the paper gives up the grid's spare room first; when even
// its texts are wider, the font shrinks until they fit.
void PagineStampa::misuraColonne(const std::vector<int> &righe)
{
    const GrigliaStampa &g = *m_lavoro.griglia();
    const GridSnapshot &celle = g.celle;
    const std::size_t n = m_colonne.size();
    const double margini = 2 * margineCella() + mm(0.3);
    auto perTesti = [&] {
        const QFontMetricsF normale(m_fontGriglia, &m_stampante);
        QFont f = m_fontGriglia;
        f.setBold(true);
        const QFontMetricsF grassetto(f, &m_stampante);
        std::vector<double> b(n, margini);
        std::vector<std::tuple<int, int, double>> unite;
        for (int r : righe) {
            for (const auto &[i, j] : tratti(r)) {
                const int c = m_colonne[std::size_t(i)];
                const QString &t = celle.textRef(r, c);
                if (t.isEmpty())
                    continue;
                const QFontMetricsF &fm = fontCella(r, c).bold() ? grassetto : normale;
                const double w = fm.horizontalAdvance(t) + margini;
                if (i == j)
                    b[std::size_t(i)] = std::max(b[std::size_t(i)], w);
                else
                    unite.emplace_back(i, j, w);
            }
        }
        // A merged run shares what it lacks among its columns.
        for (const auto &[i, j, w] : unite) {
            double somma = 0;
            for (int k = i; k <= j; ++k)
                somma += b[std::size_t(k)];
            for (int k = i; somma < w && k <= j; ++k)
                b[std::size_t(k)] += (w - somma) / (j - i + 1);
        }
        return b;
    };
    auto totale = [](const std::vector<double> &v) { return std::accumulate(v.begin(), v.end(), 0.0); };

    std::vector<double> bisogno = perTesti();
    const double carta = m_area.width();
    for (int giro = 0; giro < 8 && totale(bisogno) > carta; ++giro) {
        m_fontGriglia.setPointSizeF(m_fontGriglia.pointSizeF() * carta / totale(bisogno) * 0.98);
        bisogno = perTesti();
    }
    std::vector<double> larghezze(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int c = m_colonne[i];
        const bool nota = std::size_t(c) < g.larghezze.size() && g.larghezze[std::size_t(c)] > 0;
        const double propria = nota ? g.larghezze[std::size_t(c)] / 1440.0 * m_dpi : 0.0;
        larghezze[i] = std::max(bisogno[i], propria);
    }
    const double minimo = totale(bisogno);
    const double pieno = totale(larghezze);
    if (pieno > carta && pieno > minimo) {
        const double parte = std::max(0.0, carta - minimo) / (pieno - minimo);
        for (std::size_t i = 0; i < n; ++i)
            larghezze[i] = bisogno[i] + (larghezze[i] - bisogno[i]) * parte;
    }
    m_xColonne.assign(1, m_area.left());
    for (double w : larghezze)
        m_xColonne.push_back(m_xColonne.back() + w);
}

void PagineStampa::impaginaRich()
{
    if (!m_lavoro.haRich())
        return;
    m_rich = std::make_unique<QTextDocument>();
    m_rich->documentLayout()->setPaintDevice(&m_stampante);
    m_rich->setDefaultFont(m_font);
    m_rich->setHtml(m_lavoro.richHtml());
    m_rich->setTextWidth(m_area.width());
    // The bottoms of the laid-out lines, where a page may end.
    std::vector<double> fini;
    QAbstractTextDocumentLayout *layout = m_rich->documentLayout();
    for (QTextBlock b = m_rich->begin(); b.isValid(); b = b.next()) {
        const QRectF r = layout->blockBoundingRect(b);
        const QTextLayout *tl = b.layout();
        for (int i = 0; tl != nullptr && i < tl->lineCount(); ++i)
            fini.push_back(r.top() + tl->lineAt(i).rect().bottom());
        if (tl == nullptr || tl->lineCount() == 0)
            fini.push_back(r.bottom());
    }
    std::sort(fini.begin(), fini.end());
    const double totale = std::max(fini.empty() ? 0.0 : fini.back(), 1.0);
    double inizio = 0;
    while (inizio < totale - 0.5) {
        if (!m_paginaAperta || m_y >= m_basso - m_riga)
            nuovaPagina();
        const double spazio = m_basso - m_y;
        // The last line end that fits; a line taller than a whole page is cut.
        double fine = inizio + spazio;
        auto it = std::upper_bound(fini.begin(), fini.end(), inizio + spazio + 0.01);
        if (it != fini.begin() && *std::prev(it) > inizio + 0.01)
            fine = *std::prev(it);
        else if (m_y > m_alto) {
            nuovaPagina();
            continue;
        }
        fine = std::min(fine, totale);
        Elemento e;
        e.tipo = Tipo::Rich;
        e.y = m_y;
        e.altezza = fine - inizio;
        e.rettangolo = QRectF(0, inizio, m_area.width(), fine - inizio);
        paginaCorrente().elementi.push_back(e);
        m_y += fine - inizio;
        inizio = fine;
    }
}

void PagineStampa::impaginaImmagini()
{
    for (const PaginaImmagine &pi : m_lavoro.immagini()) {
        QImage img = immagineDi(pi.immagine);
        m_immagini.push_back(img);
        Pagina pg;
        pg.intestazione = pi.intestazione;
        Elemento e;
        e.tipo = Tipo::Immagine;
        e.indice = int(m_immagini.size()) - 1;
        if (!img.isNull()) {
            const double w = img.width() / dpiImmagine(img.dotsPerMeterX()) * m_dpi;
            const double h = img.height() / dpiImmagine(img.dotsPerMeterY()) * m_dpi;
            const QRectF limiti = pi.intestazione
                ? QRectF(m_area.left(), m_alto, m_area.width(), m_basso - m_alto)
                : m_stampabile;
            const double s = std::min({1.0, limiti.width() / w, limiti.height() / h});
            e.rettangolo = QRectF(limiti.left(), limiti.top(), w * s, h * s);
        }
        pg.elementi.push_back(e);
        m_pagine.push_back(pg);
    }
    m_paginaAperta = false;
}

void PagineStampa::disegnaTesto(QPainter &p, const Elemento &e) const
{
    QFont f = m_fontTesto;
    if (e.grassetto)
        f.setBold(true);
    p.setFont(f);
    p.setPen(e.colore);
    const QFontMetricsF fm(f, p.device());
    const QRectF riga(m_area.left(), e.y, m_area.width(), e.altezza);
    if (!e.testo.contains(QLatin1Char('\t'))) {
        p.drawText(riga, int(allineamento(e.allinea) | Qt::AlignVCenter | Qt::TextSingleLine),
                   e.testo);
        return;
    }
    const QStringList pezzi = e.testo.split(QLatin1Char('\t'));
    const std::vector<double> x = inizi(fm, pezzi);
    double sinistra = riga.left();
    if (e.allinea == 1)
        sinistra += (riga.width() - x.back()) / 2;
    else if (e.allinea == 2)
        sinistra += riga.width() - x.back();
    p.save();
    p.setClipRect(riga);
    for (int i = 0; i < pezzi.size(); ++i)
        p.drawText(QPointF(sinistra + x[std::size_t(i)], e.y + fm.ascent()), pezzi[i]);
    p.restore();
}

std::vector<PagineStampa::CellaStampata> PagineStampa::celleRiga(const Elemento &e) const
{
    const GrigliaStampa &g = *m_lavoro.griglia();
    const GridSnapshot &celle = g.celle;
    const int r = e.indice;
    std::vector<CellaStampata> out;
    for (const auto &[i, j] : tratti(r)) {
        const int c = m_colonne[std::size_t(i)];
        const QString &t = celle.textRef(r, c);
        CellaStampata k;
        k.rettangolo = QRectF(m_xColonne[std::size_t(i)], e.y,
                              m_xColonne[std::size_t(j + 1)] - m_xColonne[std::size_t(i)], e.altezza);
        k.area = k.rettangolo.adjusted(margineCella(), 0, -margineCella(), 0);
        const bool fissa = r < celle.fixedRows() || c < celle.fixedCols();
        // A column that merges continues the equal text of the row above: no rule, no text.
        const bool continua = i == j && !t.isEmpty() && e.sopra >= 0 && celle.mergeCol(c)
                              && (e.sopra < celle.fixedRows()) == (r < celle.fixedRows())
                              && celle.textRef(e.sopra, c) == t;
        k.lineaSopra = !continua;
        const std::uint32_t sfondo = celle.backColor(r, c);
        if (sfondo != 0)
            k.sfondo = ColoreVb(sfondo);
        else if (fissa)
            k.sfondo = QColor(224, 224, 224);
        if (!t.isEmpty() && !continua) {
            k.testo = t;
            k.font = fontCella(r, c);
            const std::uint32_t testo = celle.foreColor(r, c);
            k.colore = testo != 0 ? ColoreVb(testo) : QColor(Qt::black);
            if (r < celle.fixedRows()) {
                k.allineamento = Qt::AlignHCenter;
            } else {
                const int v = std::size_t(c) < g.allineamenti.size() ? g.allineamenti[std::size_t(c)]
                                                                      : 9;
                if (v >= 0 && v <= 8)
                    k.allineamento = allineamento(v / 3);
                else
                    k.allineamento = Vb::IsNumeric(t) ? Qt::AlignRight : Qt::AlignLeft;
            }
        }
        out.push_back(k);
    }
    return out;
}

std::vector<PagineStampa::CellaStampata> PagineStampa::celleGriglia(int pagina) const
{
    std::vector<CellaStampata> out;
    if (pagina < 0 || pagina >= numeroPagine())
        return out;
    for (const Elemento &e : m_pagine[std::size_t(pagina)].elementi) {
        if (e.tipo != Tipo::RigaGriglia)
            continue;
        for (CellaStampata &k : celleRiga(e))
            out.push_back(std::move(k));
    }
    return out;
}

void PagineStampa::disegnaRigaGriglia(QPainter &p, const Elemento &e) const
{
    const QPen bordo(QColor(128, 128, 128), mm(0.15));
    for (const CellaStampata &k : celleRiga(e)) {
        if (k.sfondo.isValid())
            p.fillRect(k.rettangolo, k.sfondo);
        p.setPen(bordo);
        p.drawLine(k.rettangolo.topLeft(), k.rettangolo.bottomLeft());
        p.drawLine(k.rettangolo.topRight(), k.rettangolo.bottomRight());
        p.drawLine(k.rettangolo.bottomLeft(), k.rettangolo.bottomRight());
        if (k.lineaSopra)
            p.drawLine(k.rettangolo.topLeft(), k.rettangolo.topRight());
        if (k.testo.isEmpty())
            continue;
        p.setFont(k.font);
        p.setPen(k.colore);
        p.drawText(k.area, int(k.allineamento | Qt::AlignVCenter | Qt::TextSingleLine), k.testo);
    }
}

void PagineStampa::doStampa(QPainter &p, int pagina) const
{
    if (pagina < 0 || pagina >= numeroPagine())
        return;
    const Pagina &pg = m_pagine[std::size_t(pagina)];
    const ImpostazioniStampa &imp = m_lavoro.impostazioni();
    p.save();
    if (pg.intestazione) {
        p.setFont(m_font);
        p.setPen(Qt::black);
        if (imp.stampaData) {
            const QString ora = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
            p.drawText(QRectF(m_area.left(), m_area.top(), m_area.width(), m_riga),
                       int(Qt::AlignRight | Qt::AlignVCenter), ora);
        }
        if (!imp.pieDiPagina.isEmpty()) {
            const int a = imp.allineaPie == 0 ? 1 : (imp.allineaPie == 1 ? 0 : 2);
            p.drawText(QRectF(m_area.left(), m_area.bottom() - m_riga, m_area.width(), m_riga),
                       int(allineamento(a) | Qt::AlignVCenter | Qt::TextSingleLine),
                       imp.pieDiPagina);
        }
    }
    for (const Elemento &e : pg.elementi) {
        switch (e.tipo) {
        case Tipo::Testo:
            disegnaTesto(p, e);
            break;
        case Tipo::RigaGriglia:
            disegnaRigaGriglia(p, e);
            break;
        case Tipo::Rich: {
            p.save();
            p.translate(m_area.left(), e.y - e.rettangolo.top());
            p.setClipRect(e.rettangolo);
            m_rich->drawContents(&p, e.rettangolo);
            p.restore();
            break;
        }
        case Tipo::Immagine: {
            const QImage &img = m_immagini[std::size_t(e.indice)];
            if (!img.isNull())
                p.drawImage(e.rettangolo, img);
            break;
        }
        }
    }
    p.restore();
}

PagineStampa::Esito PagineStampa::stampa(const cl_stampa &lavoro, QPrinter &stampante)
{
    PagineStampa pagine(lavoro, stampante);
    if (pagine.numeroPagine() == 0)
        return Esito::Vuoto;
    QPainter p;
    if (!p.begin(&stampante))
        return Esito::Errore;
    // The preview paints through a picture engine of its own.
    const bool anteprima = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Picture;
    int copie = 1;
    if (!anteprima && !stampante.supportsMultipleCopies())
        copie = std::max(1, stampante.copyCount());
    std::unique_ptr<frmmsg> occupato;
    if (!anteprima) {
        occupato = std::make_unique<frmmsg>();
        occupato->setMessaggio(QStringLiteral("Preparazione alla stampa..."));
        occupato->show();
    }
    bool prima = true;
    for (int k = 0; k < copie; ++k) {
        for (int i = 0; i < pagine.numeroPagine(); ++i) {
            if (!prima)
                stampante.newPage();
            prima = false;
            if (occupato)
                occupato->setMessaggio(QStringLiteral("Pagina... ") + QString::number(i + 1));
            pagine.doStampa(p, i);
        }
    }
    const bool ok = p.end() && stampante.printerState() != QPrinter::Error;
    return ok ? Esito::Stampato : Esito::Errore;
}
