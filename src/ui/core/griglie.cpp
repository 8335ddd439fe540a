#include "griglie.h"

#include <core/regolefinestre.h>
#include <platform/finestrafiglia.h>
#include <platform/flexgrid.h>
#include <platform/twips.h>
#include <platform/vbnumerics.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Principale {
namespace {

// The visibility a helper restores after working with the grid hidden.
class GrigliaNascosta
{
public:
    explicit GrigliaNascosta(FlexGrid &g) : m_g(g), m_visibile(g.isVisible()) { g.setUpdatesEnabled(false); }
    ~GrigliaNascosta() { m_g.setUpdatesEnabled(true); if (m_visibile) m_g.update(); }

private:
    FlexGrid &m_g;
    bool m_visibile;
};

QWidget *principale()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("kvmain"))
            return w;
    }
    return nullptr;
}

// Every loaded window: top-level windows and the children of the main window's area.
QList<QPointer<QWidget>> finestreAperte()
{
    QList<QPointer<QWidget>> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() != QLatin1String("kvmain") && !w->inherits("QMenu"))
            out << w;
    }
    if (QMdiArea *area = FinestraFiglia::areaMdi()) {
        for (QMdiSubWindow *s : area->subWindowList()) {
            if (s->widget())
                out << s->widget();
        }
    }
    return out;
}

void chiudi(QWidget *w)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        sub->close();
    else
        w->close();
}

} // namespace

void ImpostaGriglia(FlexGrid &g, bool centra, int righe, int colonne, int fisseRighe, int fisseColonne)
{
    g.setCols(colonne);
    g.setRows(righe + 1);
    g.setFixedRows(fisseRighe);
    g.setRows(righe);
    g.setFixedCols(fisseColonne);
    if (centra) {
        for (int c = 0; c < colonne; ++c)
            g.setColAlignment(c, 4);
    }
}

void RiempiRigaGriglia(FlexGrid &g, int riga, int primaColonna, const QStringList &valori)
{
    for (int k = 0; k < valori.size(); ++k) {
        if (riga < g.Rows() && primaColonna + k < g.Cols())
            g.setTextMatrix(riga, primaColonna + k, valori[k]);
    }
}

void LarghezzeColonne(FlexGrid &g, const QList<double> &larghezze)
{
    for (int i = 0; i < larghezze.size(); ++i) {
        bool ok = false;
        const int w = Vb::CInt(larghezze[i], &ok);
        if (ok && w > 0 && i < g.Cols())
            g.setColWidth(i, w);
    }
}

void LarghezzaTutteColonne(FlexGrid &g, int larghezza)
{
    for (int c = 0; c < g.Cols(); ++c)
        g.setColWidth(c, larghezza);
}

int AdattaColonneAlTesto(FlexGrid &g, int righe)
{
    const QFontMetrics fm(g.font());
    const int margine = fm.horizontalAdvance(QStringLiteral("00"));
    const int fino = righe < 0 ? g.Rows() : std::min(righe, g.Rows());
    int totale = 0;
    for (int c = 0; c < g.Cols(); ++c) {
        int larga = 0;
        for (int r = 0; r < fino; ++r)
            larga = std::max(larga, fm.horizontalAdvance(g.TextMatrix(r, c)));
        const int serve = int(std::ceil(Twips::fromPixelsX(larga + margine)));
        if (g.ColWidth(c) < serve)
            g.setColWidth(c, serve);
        totale += g.ColWidth(c);
    }
    return totale;
}

void CentraColonne(FlexGrid &g)
{
    for (int c = 0; c < g.Cols(); ++c)
        g.setColAlignment(c, 3);
}

void ColoraRiga(FlexGrid &g, int riga, std::uint32_t colore, int primaColonna)
{
    if (riga < 0 || riga >= g.Rows())
        return;
    GrigliaNascosta n(g);
    const int r0 = g.Row(), c0 = g.Col();
    for (int c = qMax(0, primaColonna); c < g.Cols(); ++c) {
        g.setRow(riga);
        g.setCol(c);
        g.setCellBackColor(colore);
    }
    g.setRow(r0);
    g.setCol(c0);
}

void ColoraColonna(FlexGrid &g, int colonna, std::uint32_t colore, int primaRiga)
{
    if (colonna < 0 || colonna > g.Cols() - 1)
        return;
    GrigliaNascosta n(g);
    const int r0 = g.Row(), c0 = g.Col();
    for (int r = qMax(0, primaRiga); r < g.Rows(); ++r) {
        g.setRow(r);
        g.setCol(colonna);
        g.setCellBackColor(colore);
    }
    g.setRow(r0);
    g.setCol(c0);
}

void ColoraCella(FlexGrid &g, int riga, int colonna, std::uint32_t colore, bool muoviRiga, bool muoviColonna)
{
    if (muoviRiga)
        g.setRow(riga);
    if (muoviColonna)
        g.setCol(colonna);
    g.setCellBackColor(colore);
}

void OrdinaGrigliaPerData(FlexGrid &g, int colonnaData, int prima, int ultima, bool piuVecchieInizio)
{
    prima = qMax(prima, 0);
    ultima = qMin(ultima, g.Rows() - 1);
    if (ultima <= prima)
        return;
    GrigliaNascosta n(g);
    QList<QStringList> righe;
    QStringList date;
    for (int r = prima; r <= ultima; ++r) {
        QStringList riga;
        for (int c = 0; c < g.Cols(); ++c)
            riga << g.TextMatrix(r, c);
        righe << riga;
        date << g.TextMatrix(r, colonnaData);
    }
    const QList<int> ordine = RegoleFinestre::ordinePerData(date, piuVecchieInizio);
    for (int i = 0; i < ordine.size(); ++i) {
        const QStringList &riga = righe[ordine[i]];
        for (int c = 0; c < riga.size(); ++c)
            g.setTextMatrix(prima + i, c, riga[c]);
    }
}

void SelezionaTutti(bool selezionato, QListWidget &lista)
{
    for (int i = 0; i < lista.count(); ++i)
        lista.item(i)->setSelected(selezionato);
}

void RiempiListaNumeri(QComboBox &lista, int quanti, int primo, int indice)
{
    for (int i = 0; i < quanti; ++i)
        lista.addItem(QString::number(primo + i));
    lista.setCurrentIndex(indice);
}

void RiempiListaNumeri(QListWidget &lista, int quanti, int primo, int indice)
{
    for (int i = 0; i < quanti; ++i)
        lista.addItem(QString::number(primo + i));
    lista.setCurrentRow(indice);
}

void CentraForm(QWidget &f, bool inPrincipale)
{
    QWidget *cornice = &f;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(f.parentWidget()))
        cornice = sub;
    if (inPrincipale) {
        QWidget *k = principale();
        if (!k || k->isMinimized())
            return;
        QWidget *area = cornice->parentWidget() ? cornice->parentWidget() : k;
        const QSize s = area->size();
        cornice->move((s.width() - cornice->width()) / 2, (s.height() - cornice->height()) / 2);
        return;
    }
    const QScreen *schermo = f.screen() ? f.screen() : QApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect r = schermo->geometry();
    cornice->move(r.x() + (r.width() - cornice->width()) / 2, r.y() + (r.height() - cornice->height()) / 2);
}

const QStringList &FinestreCheRestano()
{
    static const QStringList n = {
        QStringLiteral("Zoom"), QStringLiteral("mini"), QStringLiteral("frmclock"),
        QStringLiteral("frmSistemiGen"), QStringLiteral("agg"), QStringLiteral("frmtoolecon"),
        QStringLiteral("frmtoolstat"), QStringLiteral("frmtoolsistemi"), QStringLiteral("frmToolInter"),
        QStringLiteral("frmQuillex"), QStringLiteral("frmNota"), QStringLiteral("frmmsgchild"),
        QStringLiteral("kvmain")};
    return n;
}

void ChiudiFinestre()
{
    for (const QPointer<QWidget> &w : finestreAperte()) {
        if (w && !FinestreCheRestano().contains(w->objectName()))
            chiudi(w);
    }
}

void ChiudiFinestrePerTitolo(const QString &prefisso)
{
    for (const QPointer<QWidget> &w : finestreAperte()) {
        if (w && w->windowTitle().startsWith(prefisso, Qt::CaseSensitive))
            chiudi(w);
    }
}

} // namespace Principale
