#include "uscitafinestre.h"

#include "finestrapronostici.h"
#include "tastiscript.h"

#include <common/frmgrafico.h>
#include <common/frmselnum.h>
#include <common/frmsistop.h>
#include <core/liste.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <platform/chartcontrol.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QLabel>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>

namespace {

// The most text the run may queue for the panes before it waits for them to take it.
constexpr qsizetype caratteriPerPassata = 1 << 16;

QColor coloreBgr(std::uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Appends text at the end of a pane, in a colour and weight of its own, leaving no selection.
void accoda(QTextEdit *pane, const QString &testo, const QColor &colore, bool grassetto)
{
    QTextCursor c(pane->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(colore);
    f.setFontWeight(grassetto ? QFont::Bold : QFont::Normal);
    QString t = testo;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    c.insertText(t, f);
    pane->setTextCursor(c);
}

} // namespace

UscitaFinestre::UscitaFinestre(QTextEdit *uscita, QTextEdit *errori, QWidget *proprietario)
    : m_uscita(uscita), m_errori(errori), m_proprietario(proprietario)
{
}

template <typename F>
void UscitaFinestre::sulThreadFinestre(F f, bool attendi)
{
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, std::move(f), attendi ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

void UscitaFinestre::scrivi(const QString &testo, std::uint32_t colore, bool grassetto)
{
    accodaPezzo(Pezzo{false, testo, coloreBgr(colore), grassetto});
}

void UscitaFinestre::errore(const QString &testo)
{
    accodaPezzo(Pezzo{true, testo, Qt::black, false});
}

void UscitaFinestre::accodaPezzo(Pezzo pezzo)
{
    bool primo = false;
    bool pieno = false;
    {
        QMutexLocker blocco(&m_blocco);
        primo = m_inAttesa.isEmpty();
        m_caratteriInAttesa += pezzo.testo.size();
        pieno = m_caratteriInAttesa >= caratteriPerPassata;
        m_inAttesa.append(std::move(pezzo));
    }
    if (QThread::currentThread() == thread())
        svuota();
    else if (pieno)
        // The run waits for the panes to take what it wrote: it never runs far ahead of the window.
        QMetaObject::invokeMethod(this, [this] { svuota(); }, Qt::BlockingQueuedConnection);
    else if (primo)
        QMetaObject::invokeMethod(this, [this] { svuota(); }, Qt::QueuedConnection);
}

void UscitaFinestre::svuota()
{
    QList<Pezzo> pezzi;
    {
        QMutexLocker blocco(&m_blocco);
        pezzi.swap(m_inAttesa);
        m_caratteriInAttesa = 0;
    }
    for (qsizetype i = 0; i < pezzi.size();) {
        const Pezzo &p = pezzi[i];
        QString testo;
        qsizetype j = i;
        for (; j < pezzi.size() && pezzi[j].debug == p.debug && pezzi[j].colore == p.colore
               && pezzi[j].grassetto == p.grassetto;
             ++j)
            testo += pezzi[j].testo;
        if (QTextEdit *pane = p.debug ? m_errori.data() : m_uscita.data())
            accoda(pane, testo, p.colore, p.grassetto);
        i = j;
    }
}

void UscitaFinestre::grafico(const GraficoQuillex &g)
{
    sulThreadFinestre([g] {
        DatiGrafico dati;
        for (const QList<QVariant> &riga : g.celle)
            dati.append(QVector<QVariant>(riga.begin(), riga.end()));
        auto *w = new frmGrafico;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->paginahelp.clear();
        if (g.xy) {
            w->graphxy(dati, g.didascalia.isEmpty() ? g.titolo : g.didascalia, g.titolo, g.titoloX, g.titoloY);
        } else {
            w->TracciaBarre(dati, {}, g.titolo);
            w->setCaption(g.titolo);
            w->MSChart1->setAxisTitle(0, g.titoloX);
            w->MSChart1->setAxisTitle(1, g.titoloY);
        }
        for (int s = 1; s <= std::max(1, w->MSChart1->seriesCount()); ++s)
            w->MSChart1->setSeriesPenWidth(s, g.spessore);
        w->MSChart1->setStacking(g.inPila);
        w->MSChart1->setGridLineColor(0, g.coloreGriglia);
        w->MSChart1->setGridLineColor(1, g.coloreGriglia);
        frmGrafico::mostraMenu(w->menulinee, g.xy);
        w->Show();
    }, false);
}

void UscitaFinestre::resoconto(const ResocontoGiocate::Resoconto &r)
{
    sulThreadFinestre([this, r] { FinestraPronostici::mostraResoconto(r, m_proprietario); }, false);
}

void UscitaFinestre::messaggio(const QString &testo)
{
    sulThreadFinestre([testo] { Notifiche::progresso().msgShow(testo); }, false);
}

bool UscitaFinestre::avanzamento(double i, double f, double v)
{
    bool esc = false;
    sulThreadFinestre([&esc, i, f, v] { esc = Notifiche::progresso().doPercent(i, f, v); }, true);
    return esc;
}

int UscitaFinestre::scegliRuota()
{
    int scelta = 0;
    sulThreadFinestre([this, &scelta] {
        frmSistOp d(m_proprietario);
        d.setWindowTitle(QStringLiteral("Selezione ruota"));
        d.Label1->setText(QStringLiteral("Selezionare la ruota"));
        d.Combo1->clear();
        Principale::RiempiListaRuote(*d.Combo1, 10);
        d.Combo1->addItem(Principale::NomeRuota(11));
        d.Combo1->setCurrentIndex(0);
        d.exec();
        scelta = d.risposta ? d.Combo1->currentIndex() + 1 : 0;
    }, true);
    return scelta;
}

std::optional<QString> UscitaFinestre::scegliNumeri(int gioco)
{
    std::optional<QString> r;
    sulThreadFinestre([this, gioco, &r] {
        QString testo;
        if (Principale::ScegliNumeri(testo, false, gioco, m_proprietario))
            r = testo;
    }, true);
    return r;
}

void UscitaFinestre::sequenzaTasti(const QString &tasti)
{
    sulThreadFinestre([tasti] {
        // only the program's own focused widget receives them, never another program
        QWidget *bersaglio = QApplication::focusWidget();
        if (!bersaglio)
            return;
        for (const TastiScript::Tasto &t : TastiScript::leggi(tasti)) {
            QKeyEvent premuto(QEvent::KeyPress, t.tasto, t.modificatori, t.testo);
            QApplication::sendEvent(bersaglio, &premuto);
            QKeyEvent rilasciato(QEvent::KeyRelease, t.tasto, t.modificatori, t.testo);
            QApplication::sendEvent(bersaglio, &rilasciato);
        }
    }, true);
}
