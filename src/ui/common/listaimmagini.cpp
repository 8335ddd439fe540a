#include "listaimmagini.h"

#include "risorse.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

void ImageList::Add(const QString &chiave, const QIcon &immagine)
{
    if (m_indici.contains(chiave))
        return;
    m_indici.insert(chiave, int(m_immagini.size()));
    m_immagini.append(immagine);
    m_chiavi.append(chiave);
}

QIcon ImageList::immagine(int indice) const
{
    if (indice < 0 || indice >= m_immagini.size())
        return {};
    return m_immagini.at(indice);
}

namespace ImmaginiProgramma {
namespace {

// The look of a picture: a rounded tile, a sheet of paper with a folded corner, or a disc.
enum class Forma { Tessera, Foglio, Disco, Spunta };

struct Disegno
{
    const char *chiave;
    QRgb colore;
    const char *glifo;
    Forma forma;
};

// Colours by family of commands.
constexpr QRgb kModifica = 0x5A6B86, kArchivio = 0x2456A8, kFunzioni = 0x2E8B47, kSistemi = 0x1F7F7A,
               kStatistica = 0xB23A3A, kEstratti = 0xD0701C, kAmbi = 0x7C3FA8, kTerni = 0x8A5A2B,
               kTabellone = 0x9C2858, kTabelle = 0x6E7F1F, kTabella = 0x44607A, kUtility = 0xB88A12,
               kOpzioni = 0x666A70, kFinestra = 0x3C7EB8, kAiuto = 0x1E6FD0, kQuillex = 0x34348C;

constexpr Disegno kDisegni[] = {
    {"selnums", 0x2456A8, "#", Forma::Tessera},
    {"check", 0x1E8C3A, "", Forma::Spunta},
    // Modifica
    {"cut", kModifica, "✂", Forma::Tessera},
    {"copy", kModifica, "⧉", Forma::Tessera},
    {"paste", kModifica, "⎘", Forma::Foglio},
    {"undo", kModifica, "↶", Forma::Tessera},
    {"seltutto", kModifica, "▣", Forma::Tessera},
    {"delete", 0xB8322A, "✕", Forma::Tessera},
    {"clip", kModifica, "▤", Forma::Foglio},
    // Archivi
    {"esteso", kArchivio, "365", Forma::Foglio},
    {"espsist", kArchivio, "→S", Forma::Foglio},
    {"stint", kArchivio, "⎙", Forma::Tessera},
    {"agg", 0x148CA0, "⇩", Forma::Disco},
    {"mini", 0x965078, "M", Forma::Tessera},
    {"configuratore", kArchivio, "✓≡", Forma::Tessera},
    {"esci", 0xA83232, "⏻", Forma::Disco},
    // Funzioni
    {"spaziale", kFunzioni, "⌗", Forma::Tessera},
    {"spacetxt", kFunzioni, "⌗", Forma::Foglio},
    {"testgiocata", kFunzioni, "T", Forma::Tessera},
    {"simulazione", kFunzioni, "⚄", Forma::Tessera},
    {"ciclo", 0xC85A1E, "◯", Forma::Disco},
    {"quillex", kQuillex, "Qx", Forma::Tessera},
    {"nuovoqx", kQuillex, "Q+", Forma::Foglio},
    {"openqx", kQuillex, "Q", Forma::Foglio},
    {"outputtab", kQuillex, "▦", Forma::Foglio},
    {"doc", kQuillex, "≡", Forma::Foglio},
    {"contenitore", 0x5A6E28, "P", Forma::Tessera},
    {"progressioni", kFunzioni, "↗", Forma::Tessera},
    {"age", kFunzioni, "☰", Forma::Foglio},
    // Sistemi
    {"open", kSistemi, "S", Forma::Foglio},
    {"generatore", kSistemi, "G", Forma::Tessera},
    {"dbsistemi", kSistemi, "DB", Forma::Tessera},
    {"gestores", kSistemi, "Si", Forma::Tessera},
    {"importasist", kSistemi, "⇲", Forma::Foglio},
    // Statistiche
    {"ricerca", kStatistica, "⌕", Forma::Tessera},
    {"estrazionale", kStatistica, "E", Forma::Tessera},
    {"classifica", kStatistica, "↕", Forma::Tessera},
    {"max", kStatistica, "▲", Forma::Tessera},
    {"spia", kStatistica, "◉", Forma::Tessera},
    {"equilibrio", kStatistica, "⚖", Forma::Tessera},
    {"nr", kStatistica, "NR", Forma::Tessera},
    {"superciclo", kStatistica, "↻", Forma::Tessera},
    {"gruppiomo", kStatistica, "GO", Forma::Tessera},
    {"ritrec", kStatistica, "R", Forma::Tessera},
    {"statscomm", kStatistica, "€", Forma::Tessera},
    {"sincro", 0x2A7FA0, "≈", Forma::Tessera},
    {"sincrorizz", 0x2A7FA0, "≡", Forma::Tessera},
    {"csp", 0x2A7FA0, "5", Forma::Tessera},
    // Estratti
    {"tabelleest", kEstratti, "1", Forma::Tessera},
    {"prerec", kEstratti, "PR", Forma::Tessera},
    {"sodi", kEstratti, "Σ", Forma::Tessera},
    {"rit", kEstratti, "R", Forma::Tessera},
    {"rip", kEstratti, "↺", Forma::Tessera},
    {"multipresenza", kEstratti, "M", Forma::Tessera},
    {"nf", 0x3A8CC8, "❄", Forma::Tessera},
    {"ritcons", kEstratti, "RC", Forma::Tessera},
    {"ritglob", kEstratti, "RG", Forma::Tessera},
    {"rrcomp", kEstratti, "⇄", Forma::Tessera},
    {"freultciclo", kEstratti, "F", Forma::Tessera},
    {"serierit", kEstratti, "…", Forma::Tessera},
    {"spazidet", kEstratti, "↔", Forma::Tessera},
    {"gruppicicl", kEstratti, "GC", Forma::Tessera},
    {"anadin", kEstratti, "∿", Forma::Tessera},
    {"metsom", kEstratti, "+", Forma::Tessera},
    {"tuttonumero", kEstratti, "N", Forma::Disco},
    {"estrattibiv", kEstratti, "B", Forma::Tessera},
    // Ambi e terni
    {"ambo", kAmbi, "2", Forma::Tessera},
    {"situambi", kAmbi, "▦", Forma::Tessera},
    {"spinaci", kAmbi, "◺", Forma::Tessera},
    {"ambifreddi", 0x3A8CC8, "2", Forma::Tessera},
    {"ambibiv", kAmbi, "B", Forma::Tessera},
    {"espa", kAmbi, "2", Forma::Foglio},
    {"terno", kTerni, "3", Forma::Tessera},
    {"tvergini", kTerni, "V", Forma::Tessera},
    {"tva", kTerni, "VA", Forma::Tessera},
    {"tabanaterni", kTerni, "▦", Forma::Tessera},
    {"espt", kTerni, "3", Forma::Foglio},
    // Tabellone analitico
    {"situ", kTabellone, "▦", Forma::Tessera},
    {"situtxt", kTabellone, "▤", Forma::Foglio},
    {"situr", kTabellone, "R", Forma::Tessera},
    {"statanalitico", kTabellone, "S", Forma::Tessera},
    {"statcolana", kTabellone, "▥", Forma::Tessera},
    {"geometria", kTabellone, "△", Forma::Tessera},
    {"colonne", kTabellone, "║", Forma::Tessera},
    {"rpd", kTabellone, "PD", Forma::Tessera},
    {"anasincro", kTabellone, "≈", Forma::Tessera},
    {"tau", kTabellone, "U", Forma::Tessera},
    {"fasce", kTabellone, "☰", Forma::Tessera},
    {"statprimirit", kTabellone, "1°", Forma::Tessera},
    // Tabelle utente
    {"tabelle", kTabelle, "T", Forma::Tessera},
    {"tabelle40", kTabelle, "40", Forma::Tessera},
    {"tabelle50", kTabelle, "50", Forma::Tessera},
    {"tabelle20", kTabelle, "20", Forma::Tessera},
    {"tabelle55", kTabelle, "55", Forma::Tessera},
    {"ritarditab", kTabelle, "R", Forma::Tessera},
    {"rappformtab", kTabelle, "F", Forma::Foglio},
    {"editor", kTabelle, "✎", Forma::Tessera},
    {"gentab", kTabelle, "G", Forma::Tessera},
    {"tabesp", kTabelle, "⇱", Forma::Foglio},
    {"tabimp", kTabelle, "⇲", Forma::Foglio},
    // Tabella e stampe
    {"setfont", kTabella, "A", Forma::Tessera},
    {"esphtml", 0xD0501C, "</>", Forma::Foglio},
    {"espexcel", 0x1F7A3F, "X", Forma::Foglio},
    {"stampadialogo", kTabella, "⎙", Forma::Foglio},
    {"stampatab", kTabella, "⎙", Forma::Tessera},
    {"pagina", kTabella, "▯", Forma::Foglio},
    {"impostaprinter", kTabella, "⎙", Forma::Disco},
    {"moduli", kTabella, "M", Forma::Foglio},
    // Utility
    {"tabstat", kUtility, "%", Forma::Tessera},
    {"vincite", kUtility, "€", Forma::Disco},
    {"calcolovincite", kUtility, "€=", Forma::Tessera},
    {"notadesk", 0xD2B41E, "✎", Forma::Foglio},
    {"notepad", 0x78785A, "N", Forma::Foglio},
    {"calc", kUtility, "±", Forma::Tessera},
    {"lente", 0x3C78B4, "⌕", Forma::Disco},
    {"cap", kUtility, "▢", Forma::Tessera},
    {"sistema", kOpzioni, "⚙", Forma::Tessera},
    {"clock", 0x3C78B4, "◷", Forma::Disco},
    // Opzioni
    {"sfondo", kOpzioni, "▨", Forma::Tessera},
    {"barrepuls", kOpzioni, "▭", Forma::Tessera},
    {"inizioe", kOpzioni, "⇤", Forma::Tessera},
    {"config", kOpzioni, "⚙", Forma::Tessera},
    {"configqx", kQuillex, "⚙", Forma::Tessera},
    {"parla", kOpzioni, "♪", Forma::Disco},
    // Finestra
    {"sovrapponi", kFinestra, "❐", Forma::Tessera},
    {"disponi", kFinestra, "▁", Forma::Tessera},
    {"riduci", kFinestra, "_", Forma::Tessera},
    {"chiuditutte", 0xA83232, "✕", Forma::Tessera},
    // Aiuto
    {"help", kAiuto, "?", Forma::Disco},
    {"glossario", kAiuto, "G", Forma::Foglio},
    {"web", kAiuto, "www", Forma::Disco},
    {"assistenza", kAiuto, "!", Forma::Disco},
    {"youtube", 0xD42020, "▶", Forma::Tessera},
    {"facebook", 0x3B5998, "f", Forma::Tessera},
    {"twitter", 0x1DA1F2, "t", Forma::Disco},
    {"about", kAiuto, "i", Forma::Disco},
    // Buttons and toolbars of the windows
    {"elabora", 0x2E8B47, "▶", Forma::Tessera},
    {"tabella", kTabella, "▦", Forma::Tessera},
};

void disegnaGlifo(QPainter &p, const QRectF &r, const QString &glifo, int lato, const QColor &colore)
{
    if (glifo.isEmpty())
        return;
    QFont f = QApplication::font();
    f.setBold(true);
    const int n = int(glifo.size());
    f.setPixelSize(std::max(5, n >= 3 ? lato * 5 / 16 : n == 2 ? lato * 7 / 16 : lato * 10 / 16));
    p.setFont(f);
    p.setPen(colore);
    p.drawText(r, Qt::AlignCenter, glifo);
}

QPixmap disegna(const Disegno &d, int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor c = QColor::fromRgb(d.colore);
    const qreal k = lato / 16.0;
    const QString glifo = QString::fromUtf8(d.glifo);
    switch (d.forma) {
    case Forma::Tessera: {
        QLinearGradient g(0, 0, 0, lato);
        g.setColorAt(0, c.lighter(140));
        g.setColorAt(1, c.darker(110));
        p.setBrush(g);
        p.setPen(QPen(c.darker(160), k));
        const QRectF r(0.5 * k, 0.5 * k, lato - k, lato - k);
        p.drawRoundedRect(r, 3 * k, 3 * k);
        disegnaGlifo(p, r, glifo, lato, Qt::white);
        break;
    }
    case Forma::Foglio: {
        // A white sheet with a folded corner and a coloured band.
        QPainterPath foglio;
        foglio.moveTo(2 * k, 0.5 * k);
        foglio.lineTo(10.5 * k, 0.5 * k);
        foglio.lineTo(14 * k, 4 * k);
        foglio.lineTo(14 * k, 15.5 * k);
        foglio.lineTo(2 * k, 15.5 * k);
        foglio.closeSubpath();
        p.setPen(QPen(c.darker(150), k));
        p.setBrush(QColor(252, 252, 250));
        p.drawPath(foglio);
        p.setBrush(c.lighter(160));
        QPainterPath piega;
        piega.moveTo(10.5 * k, 0.5 * k);
        piega.lineTo(10.5 * k, 4 * k);
        piega.lineTo(14 * k, 4 * k);
        piega.closeSubpath();
        p.drawPath(piega);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const QRectF banda(2.5 * k, 6 * k, 11 * k, 8.5 * k);
        p.drawRoundedRect(banda, 1.5 * k, 1.5 * k);
        disegnaGlifo(p, banda, glifo, int(lato * 0.85), Qt::white);
        break;
    }
    case Forma::Disco: {
        QRadialGradient g(QPointF(lato * 0.35, lato * 0.3), lato * 0.75);
        g.setColorAt(0, c.lighter(150));
        g.setColorAt(1, c.darker(115));
        p.setBrush(g);
        p.setPen(QPen(c.darker(160), k));
        const QRectF r(0.5 * k, 0.5 * k, lato - k, lato - k);
        p.drawEllipse(r);
        disegnaGlifo(p, r, glifo, lato, Qt::white);
        break;
    }
    case Forma::Spunta: {
        QPainterPath v;
        v.moveTo(2.5 * k, 8.5 * k);
        v.lineTo(6.5 * k, 12.5 * k);
        v.lineTo(13.5 * k, 3.5 * k);
        // A light edge keeps the tick visible on the menus' highlight.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 220), 4.4 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(v);
        p.setPen(QPen(c, 2.6 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(v);
        break;
    }
    }
    return pm;
}

// A picture of the list drawn when it is first shown (at 16 and 32 pixels, as the list
// holds it), not when the list is made: most menus and buttons are never opened in a run.
class MotoreDisegno final : public QIconEngine
{
public:
    explicit MotoreDisegno(const Disegno &d) : m_disegno(d) {}

    void paint(QPainter *p, const QRect &r, QIcon::Mode m, QIcon::State s) override
    {
        disegnata().paint(p, r, Qt::AlignCenter, m, s);
    }
    QPixmap pixmap(const QSize &dim, QIcon::Mode m, QIcon::State s) override
    {
        return disegnata().pixmap(dim, m, s);
    }
    QPixmap scaledPixmap(const QSize &dim, QIcon::Mode m, QIcon::State s, qreal scala) override
    {
        return disegnata().pixmap(dim, scala, m, s);
    }
    QSize actualSize(const QSize &dim, QIcon::Mode m, QIcon::State s) override
    {
        return disegnata().actualSize(dim, m, s);
    }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override
    {
        return disegnata().availableSizes(m, s);
    }
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new MotoreDisegno(*this); }
    QString key() const override { return QStringLiteral("MotoreDisegno"); }

private:
    const QIcon &disegnata()
    {
        if (m_icona.isNull()) {
            m_icona.addPixmap(disegna(m_disegno, 16));
            m_icona.addPixmap(disegna(m_disegno, 32));
        }
        return m_icona;
    }

    Disegno m_disegno;
    QIcon m_icona;
};

QIcon icona(const Disegno &d)
{
    return QIcon(new MotoreDisegno(d));
}

ImageList costruisci()
{
    ImageList l;
    for (const Disegno &d : kDisegni) {
        const QString chiave = QLatin1String(d.chiave);
        l.Add(chiave, icona(d));
        if (chiave == QLatin1String("check")) {
            // The games by their code in lower case, with the program's game pictures.
            const char *codici[] = {"ita", "sup", "10l", "svt", "vca", "ejp", "wfl", "mid"};
            for (int g = 0; g < 8; ++g) {
                QIcon gi = Risorse::iconaGioco(g, false);
                const QIcon grande = Risorse::iconaGioco(g, true);
                for (const QSize &s : grande.availableSizes())
                    gi.addPixmap(grande.pixmap(s));
                l.Add(QLatin1String(codici[g]), gi);
            }
        }
    }
    // The Ok and Annulla buttons of the dialogs.
    l.Add(QStringLiteral("ok"), Risorse::icona(2406));
    l.Add(QStringLiteral("annulla"), Risorse::icona(2405));
    return l;
}

} // namespace

const ImageList &lista()
{
    static const ImageList l = costruisci();
    return l;
}

} // namespace ImmaginiProgramma
