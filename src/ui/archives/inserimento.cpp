#include "inserimento.h"

#include "dialoghiarchivio.h"

#include <archives/appuntiestrazioni.h>
#include <archives/linguaarchivi.h>
#include <archives/modificheestrazioni.h>
#include <controls/cvcaption.h>
#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <platform/vbnumerics.h>

#include <QTimer>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cmath>

namespace {

using Archivi::lingua;

const QString kPaginaLotto = QStringLiteral("article/archivio-estrazioni-lotto-italiano");

} // namespace

std::function<void()> &inserimento::apriAggiornamento()
{
    static std::function<void()> f;
    return f;
}

inserimento::inserimento(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("inserimento"));
    setWindowTitle(QStringLiteral("Inserimento Estrazioni Lotto Italiano"));
    paginahelp = kPaginaLotto;
    auto *colonna = new QVBoxLayout(this);
    CvCaption1 = new CvCaption(this);
    colonna->addWidget(CvCaption1);
    auto *griglia = new QGridLayout;
    auto *validatore = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), this);
    for (int w = 1; w <= 11; ++w) {
        Label2[std::size_t(w - 1)] = new QLabel(Principale::NomeRuota(w), this);
        griglia->addWidget(Label2[std::size_t(w - 1)], w - 1, 0);
        for (int p = 1; p <= 5; ++p) {
            const int i = 5 * (w - 1) + p;
            auto *t = new QLineEdit(this);
            t->setObjectName(QStringLiteral("Text4_%1").arg(i));
            t->setValidator(validatore);
            t->setFixedWidth(36);
            t->setAlignment(Qt::AlignCenter);
            t->installEventFilter(this);
            connect(t, &QLineEdit::textChanged, this, [this, t](const QString &s) {
                if (s.isEmpty())
                    return;
                const int v = s.toInt();
                if (v < 0 || v > 90)
                    DialoghiArchivio::interazione().messaggio(this, QString(),
                                                              QStringLiteral("Errore: inserire un intero tra 0 e 90!"),
                                                              QString(), 0);
                Q_UNUSED(t);
            });
            Text4[std::size_t(i)] = t;
            griglia->addWidget(t, w - 1, p);
        }
    }
    colonna->addLayout(griglia);
    auto *riga = new QHBoxLayout;
    Label3 = new QLabel(QStringLiteral("Data estrazione"), this);
    DTPicker1 = new QDateEdit(QDate::currentDate(), this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    DTPicker1->setDisplayFormat(QStringLiteral("dddd dd/MM/yyyy"));
    riga->addWidget(Label3);
    riga->addWidget(DTPicker1, 1);
    colonna->addLayout(riga);

    auto crea = [this](const QString &c, const char *nome, int icona) {
        auto *b = new vqButtons_H(c, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setPictureId(icona);
        return b;
    };
    CmdPaste = crea(QStringLiteral("Incolla dagli appunti"), "CmdPaste", 2417);
    cmdAzzera = crea(QStringLiteral("Pulisci tabella"), "cmdAzzera", 2407);
    cmdAzzera->setToolTipText(QStringLiteral("Cancella i valori inseriti"));
    Command6 = crea(QStringLiteral("Aggiorna da Internet"), "Command6", 2419);
    CmdAnnulla = crea(lingua("annulla", "operazioni", "Annulla"), "CmdAnnulla", 2405);
    CmdInserisci = crea(QStringLiteral("Inserisci"), "CmdInserisci", 2418);
    auto *p1 = new QHBoxLayout;
    p1->addWidget(CmdPaste);
    p1->addWidget(cmdAzzera);
    p1->addWidget(Command6);
    auto *p2 = new QHBoxLayout;
    p2->addStretch(1);
    p2->addWidget(CmdAnnulla);
    p2->addWidget(CmdInserisci);
    colonna->addLayout(p1);
    colonna->addLayout(p2);
    // The online update window belongs to the updater: without its opener the button is not
    // shown; with it the dialog closes and the update window opens.
    Command6->setVisible(bool(apriAggiornamento()));
    connect(Command6, &vqButtons_H::Click, this, [this] {
        annulla();
        // Once the dialog's own run has ended.
        QTimer::singleShot(0, [] {
            if (apriAggiornamento())
                apriAggiornamento()();
        });
    });

    connect(CmdPaste, &vqButtons_H::Click, this, [this] { incolla(); });
    connect(cmdAzzera, &vqButtons_H::Click, this, &inserimento::azzera);
    connect(CmdAnnulla, &vqButtons_H::Click, this, &DialogoModale::annulla);
    connect(CmdInserisci, &vqButtons_H::Click, this, &inserimento::inserisci);
    rendiCorrente(1, false);
}

void inserimento::initArchivio(cl_archivio *arc) { m_arc = arc; }

void inserimento::showEvent(QShowEvent *event)
{
    DialogoModale::showEvent(event);
    if (!inserimentofondo)
        setWindowTitle(QStringLiteral("Inserimento estrazione dopo la n. ") + QString::number(puntodiinser));
    rendiCorrente(m_corrente, true);
}

void inserimento::rendiCorrente(int i, bool fuoco)
{
    const QColor luce = palette().color(QPalette::Midlight);
    for (int k = 1; k <= 55; ++k)
        Text4[std::size_t(k)]->setStyleSheet(k == i ? QStringLiteral("background: white;")
                                                    : QStringLiteral("background: %1;").arg(luce.name()));
    m_corrente = i;
    if (fuoco)
        Text4[std::size_t(i)]->setFocus();
}

bool inserimento::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 1; i <= 55; ++i) {
        if (watched != Text4[std::size_t(i)])
            continue;
        if (event->type() == QEvent::FocusIn) {
            Text4[std::size_t(i)]->deselect();
            if (m_corrente != i)
                rendiCorrente(i, false);
        } else if (event->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                rendiCorrente(i == 55 ? 1 : i + 1, true);
                return true;
            }
        }
        break;
    }
    return DialogoModale::eventFilter(watched, event);
}

void inserimento::azzera()
{
    for (int i = 1; i <= 55; ++i)
        Text4[std::size_t(i)]->clear();
    rendiCorrente(1, false);
}

bool inserimento::incolla()
{
    const auto &ui = DialoghiArchivio::interazione();
    Archivi::LottoDaTesto r;
    QString errore;
    if (!Archivi::leggiLottoDaTesto(ui.appunti(), &r, &errore)) {
        ui.messaggio(this, lingua("errore", "dialog", "Errore"), errore, QString(), 64);
        return false;
    }
    DTPicker1->setDate(r.data);
    for (int i = 1; i <= 55; ++i)
        Text4[std::size_t(i)]->setText(QStringLiteral("%1").arg(r.caselle[std::size_t(i)], 2, 10, QLatin1Char('0')));
    return true;
}

void inserimento::inserisci()
{
    if (!m_arc)
        return;
    const auto &ui = DialoghiArchivio::interazione();
    const QDate d = DTPicker1->date();
    const int n = m_arc->NumeroEstrazioni;
    for (int e = 1; e <= n; ++e) {
        if (Vb::toDate(m_arc->getData(e)) == d &&
            !ui.domanda(this, lingua("attenzione", "dialog", "Attenzione"),
                        QStringLiteral("Esiste già in archivio una estrazione con la data indicata. Procedere ugualmente?")))
            return;
    }
    std::array<int, 56> v{};
    bool zeri = false;
    for (int i = 1; i <= 55; ++i) {
        v[std::size_t(i)] = Text4[std::size_t(i)]->text().trimmed().toInt();
        if (v[std::size_t(i)] < 0 || v[std::size_t(i)] > 90) {
            ui.messaggio(this, lingua("errore", "dialog", "Errore"),
                         QStringLiteral("Ci sono numeri non validi\r\no non tutti i numeri sono stati inseriti."),
                         paginahelp, 48);
            return;
        }
        zeri = zeri || v[std::size_t(i)] == 0;
    }
    if (zeri && !ui.domanda(this, lingua("avvertenza", "dialog", "Avvertenza"),
                            QStringLiteral("Sono stati inseriti degli zeri. Proseguire ugualmente con l'inserimento?")))
        return;
    for (int w = 1; w <= 11; ++w) {
        const int *r = v.data() + 5 * (w - 1) + 1;
        // Empty boxes (0) are not drawn numbers: a wheel drawn only in part is refused below
        // for its missing number, not as a repeated one.
        bool doppio = false;
        for (int p = 0; p < 5; ++p)
            for (int q = 0; q < p; ++q)
                doppio = doppio || (r[p] != 0 && r[p] == r[q]);
        if (doppio) {
            ui.messaggio(this, lingua("errore", "dialog", "Errore"),
                         QStringLiteral("Impossibile procedere.\rCi sono due estratti uguali in una stessa ruota (") +
                             Principale::NomeRuota(w) + QStringLiteral(")."),
                         paginahelp, 48);
            return;
        }
    }
    Archivi::EstrazioneNuova e;
    e.data = Vb::fromDate(d);
    e.numeri.assign(55, 0);
    for (int i = 1; i <= 55; ++i)
        e.numeri[std::size_t(i - 1)] = std::uint8_t(v[std::size_t(i)]);
    // A wheel drawn only in part is never stored.
    const QString motivo = Archivi::controllaEstrazione(*m_arc, e);
    if (!motivo.isEmpty()) {
        ui.messaggio(this, lingua("errore", "dialog", "Errore"), motivo, paginahelp, 48);
        return;
    }
    if (!ui.domanda(this, lingua("attenzione", "dialog", "Attenzione"),
                    QStringLiteral("L'estrazione è stata riconosciuta come valida. Procedere nell'aggiornamento "
                                   "dell'archivio?")))
        return;
    auto *base = dynamic_cast<Archivi::ArchivioBase *>(m_arc);
    if (!base)
        return;
    const int dopo = inserimentofondo ? n : puntodiinser;
    QString errore;
    if (!Archivi::ModificheEstrazioni::inserisci(*base, dopo, e, &errore)) {
        ui.messaggio(this, lingua("errore", "dialog", "Errore"), errore, paginahelp, 48);
        return;
    }
    conferma();
}
