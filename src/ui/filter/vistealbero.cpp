#include "vistealbero.h"

#include <core/griglie.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

struct Disegno
{
    QColor colore;
    QString lettera;
};

// Each kind a colour and a letter; groups a folder-like square, weights a scale letter.
Disegno disegno(const QString &radice)
{
    static const QHash<QString, Disegno> tabella = {
        {QStringLiteral("cf"), {QColor(40, 110, 200), QStringLiteral("F")}},
        {QStringLiteral("pari"), {QColor(20, 140, 90), QStringLiteral("P")}},
        {QStringLiteral("disp"), {QColor(120, 150, 20), QStringLiteral("D")}},
        {QStringLiteral("somma"), {QColor(190, 90, 20), QStringLiteral("S")}},
        {QStringLiteral("resti"), {QColor(150, 60, 160), QStringLiteral("R")}},
        {QStringLiteral("cons"), {QColor(200, 60, 80), QStringLiteral("C")}},
        {QStringLiteral("rango"), {QColor(60, 60, 160), QStringLiteral("G")}},
        {QStringLiteral("dist"), {QColor(0, 130, 140), QStringLiteral("d")}},
        {QStringLiteral("specchi"), {QColor(170, 120, 0), QStringLiteral("s")}},
        {QStringLiteral("ripetizioni"), {QColor(110, 70, 40), QStringLiteral("r")}},
        {QStringLiteral("ud"), {QColor(90, 90, 90), QStringLiteral("U")}},
        {QStringLiteral("c"), {QColor(90, 90, 90), QStringLiteral("?")}},
        {QStringLiteral("g"), {QColor(225, 180, 60), QString()}},
        {QStringLiteral("gg"), {QColor(225, 150, 40), QStringLiteral("+")}},
        {QStringLiteral("p"), {QColor(70, 150, 70), QStringLiteral("W")}},
    };
    return tabella.value(radice, Disegno{QColor(128, 128, 128), QString()});
}

} // namespace

QIcon IconaFiltro(const QString &chiave)
{
    static QHash<QString, QIcon> cache;
    if (const auto it = cache.constFind(chiave); it != cache.constEnd())
        return *it;
    QString radice = chiave;
    bool spento = chiave == QLatin1String("u");
    if (chiave.endsWith(QLatin1String("off"))) {
        radice.chop(3);
        spento = true;
    } else if (chiave.endsWith(QLatin1String("on"))) {
        radice.chop(2);
    }
    if (chiave == QLatin1String("u"))
        radice = QStringLiteral("c");
    Disegno d = disegno(radice);
    if (spento)
        d.colore = QColor(175, 175, 175);
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(d.colore);
    p.setPen(d.colore.darker(140));
    if (radice == QLatin1String("g") || radice == QLatin1String("gg"))
        p.drawRoundedRect(QRectF(1.5, 3.5, 13, 10), 2, 2);
    else
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, d.lettera);
    p.end();
    const QIcon icona(px);
    cache.insert(chiave, icona);
    return icona;
}

QString AlberoFiltriQt::chiave(const QTreeWidgetItem *nodo)
{
    return nodo ? nodo->data(0, Qt::UserRole).toString() : QString();
}

QTreeWidgetItem *AlberoFiltriQt::nodo(const QString &k) const
{
    for (QTreeWidgetItemIterator it(m_albero); *it; ++it) {
        if (chiave(*it) == k)
            return *it;
    }
    return nullptr;
}

QHash<QString, bool> AlberoFiltriQt::statiEspansi() const
{
    QHash<QString, bool> stati;
    for (QTreeWidgetItemIterator it(m_albero); *it; ++it)
        stati.insert(chiave(*it), (*it)->isExpanded());
    return stati;
}

void AlberoFiltriQt::ridisegna(const QList<Filtri::NodoFiltro> &nodi, const QString &chiaveDaMostrare)
{
    m_albero->setUpdatesEnabled(false);
    m_albero->clear();
    QHash<QString, QTreeWidgetItem *> perChiave;
    QList<QPair<QTreeWidgetItem *, bool>> espansi;
    for (const Filtri::NodoFiltro &n : nodi) {
        QTreeWidgetItem *padre = perChiave.value(n.chiavePadre, nullptr);
        auto *item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(m_albero);
        item->setText(0, n.testo);
        item->setIcon(0, IconaFiltro(n.immagine));
        item->setData(0, Qt::UserRole, n.chiave);
        perChiave.insert(n.chiave, item);
        espansi.append({item, n.espanso});
    }
    for (const auto &[item, aperto] : espansi)
        item->setExpanded(aperto);
    if (QTreeWidgetItem *v = perChiave.value(chiaveDaMostrare, nullptr)) {
        for (QTreeWidgetItem *p = v->parent(); p; p = p->parent())
            p->setExpanded(true);
        m_albero->scrollToItem(v);
    }
    m_albero->setUpdatesEnabled(true);
}

void AlberoFiltriQt::espandiTutto() { m_albero->expandAll(); }

void AlberoFiltriQt::seleziona(const QString &chiave)
{
    if (QTreeWidgetItem *n = nodo(chiave))
        m_albero->setCurrentItem(n);
}

void DettagliFlexGrid::mostra(const Filtri::Dettagli &d)
{
    FlexGrid &g = *m_griglia;
    g.setVisible(false);
    g.Clear();
    Principale::ImpostaGriglia(g, true, 1, 2, 0, 0);
    g.setMergeCells(d.unisciColonna0 ? 3 : 0);
    g.setMergeCol(0, d.unisciColonna0);
    g.setWordWrap(d.aCapo);
    const int larghezza = int(Twips::fromPixelsX(g.width()));
    g.setColWidth(0, d.larghezza0);
    g.setColWidth(1, d.riduzione1 > 0 ? std::max(600, larghezza - d.riduzione1) : d.larghezza1);
    for (int r = 0; r < d.righe.size(); ++r) {
        const Filtri::RigaDettaglio &riga = d.righe[r];
        if (r == 0) {
            g.setTextMatrix(0, 0, riga.etichetta);
            g.setTextMatrix(0, 1, riga.valore);
        } else {
            g.AddItem(riga.etichetta + QLatin1Char('\t') + riga.valore);
        }
        if (riga.altezzaTwips > 0)
            g.setRowHeight(r, riga.altezzaTwips);
        if (riga.sfondo != 0xFFFFFFFF)
            Principale::ColoraRiga(g, r, riga.sfondo, 0);
    }
    if (d.sfondoColonna0 != 0xFFFFFFFF)
        Principale::ColoraColonna(g, 0, d.sfondoColonna0, 0);
    g.setVisible(true);
}
