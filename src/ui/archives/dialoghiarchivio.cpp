#include "dialoghiarchivio.h"

#include "inserimento.h"
#include "irishnew.h"

#include <archives/appuntiestrazioni.h>
#include <archives/linguaarchivi.h>
#include <archives/modificheestrazioni.h>
#include <archives/testodataestrazione.h>
#include <common/frminput.h>
#include <core/modcvdialog.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimeEdit>

#include <cmath>
#include <memory>

namespace DialoghiArchivio {

namespace {

using Archivi::lingua;

Interazione predefinita()
{
    Interazione i;
    i.esegui = [](QDialog &d) { d.exec(); };
    i.domanda = [](QWidget *owner, const QString &titolo, const QString &testo) {
        return QMessageBox::question(owner, titolo, testo, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };
    i.messaggio = [](QWidget *owner, const QString &titolo, const QString &testo, const QString &pagina, int icona) {
        if (icona == 0) {
            QMessageBox::information(owner, titolo, testo);
            return;
        }
        modCvDialog::MsgBoxHelp(owner, titolo, testo, pagina, icona);
    };
    i.richiesta = [](QWidget *owner, const QString &titolo, const QString &domanda, QString &risposta) {
        return Principale::InputTesto(QString(), titolo, domanda, risposta, QString(), owner);
    };
    i.appunti = [] { return QApplication::clipboard()->text(); };
    return i;
}

Interazione &corrente()
{
    static Interazione i = predefinita();
    return i;
}

Archivi::ArchivioBase *base(cl_archivio &a) { return dynamic_cast<Archivi::ArchivioBase *>(&a); }

// A typed draw number: the leading numeric part, 0 when there is none.
double numeroDigitato(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const auto m = re.match(t);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

// The draw the dialog holds, in the game's row.
Archivi::EstrazioneNuova leggiDialogo(const irishnew &f, int gioco, int ne)
{
    Archivi::EstrazioneNuova e;
    const auto forma = FormatoArchivi::matriceVuota(gioco, 1);
    e.numeri.assign(std::size_t(forma.larghezza()), 0);
    const int prima = forma.primaPosizione();
    for (int p = 1; p <= ne; ++p)
        e.numeri[std::size_t(p - prima)] = std::uint8_t(f.modotesto() ? f.getNumbersOrd(p) : f.getnumbersel(p));
    if (gioco == 1 || gioco == 5 || gioco == 6)
        e.numeri[std::size_t(ne + 1 - prima)] = std::uint8_t(f.comboJolly->currentIndex());
    if (gioco == 1 || gioco == 5)
        e.numeri[std::size_t(ne + 2 - prima)] = std::uint8_t(f.combojolly2->currentIndex());
    const QDateTime dt = f.DTPicker1->dateTime();
    if (gioco == 1)
        e.data = Vb::fromDate(dt.date());
    else if (gioco == 6)
        e.data = Vb::fromDate(dt.date()) + f.DTPicker2->time().msecsSinceStartOfDay() / 86400000.0;
    else
        e.data = Vb::fromDateTime(dt);
    return e;
}

bool oraValida(const QTime &t) { return t.hour() >= 7 && t.hour() <= 23 && t.minute() == 0 && t.second() == 0; }

} // namespace

Interazione impostaInterazione(const Interazione &i)
{
    Interazione vecchia = corrente();
    const Interazione p = predefinita();
    const bool vuota = !i.esegui && !i.domanda && !i.messaggio && !i.richiesta && !i.appunti;
    Interazione &c = corrente();
    c.esegui = i.esegui ? i.esegui : (vuota ? p.esegui : c.esegui);
    c.domanda = i.domanda ? i.domanda : (vuota ? p.domanda : c.domanda);
    c.messaggio = i.messaggio ? i.messaggio : (vuota ? p.messaggio : c.messaggio);
    c.richiesta = i.richiesta ? i.richiesta : (vuota ? p.richiesta : c.richiesta);
    c.appunti = i.appunti ? i.appunti : (vuota ? p.appunti : c.appunti);
    return vecchia;
}

const Interazione &interazione() { return corrente(); }

bool inserisciEstrazione(cl_archivio &archivio, bool fondo, int puntodiinser, bool incolla)
{
    if (archivio.gioco() != 0)
        return false;
    auto f = std::make_unique<inserimento>();
    f->initArchivio(&archivio);
    f->inserimentofondo = fondo;
    f->puntodiinser = puntodiinser;
    // The date offered is the next draw day after the draw the new one follows.
    const double prossima = Archivi::dataProssima(archivio, fondo ? 0 : puntodiinser);
    if (prossima > 0)
        f->DTPicker1->setDate(Vb::toDate(prossima));
    if (fondo)
        f->setWindowTitle(QStringLiteral("Lotto Italiano - Estrazione numero ") +
                          QString::number(archivio.NumeroEstrazioni + 1));
    if (incolla && !f->incolla())
        return false;
    corrente().esegui(*f);
    return f->risposta;
}

bool addEstrazione(cl_archivio &archivio, int dopoestr, bool incolla, bool silente)
{
    Archivi::ArchivioBase *a = base(archivio);
    const int g = archivio.gioco();
    if (!a || g == 0 || g == 2)
        return false;
    const auto &ui = corrente();
    if (silente) {
        if (g != 6)
            return false;
        // The line is checked whole before the archive grows.
        Archivi::EstrazioneNuova e;
        QString errore;
        if (!Archivi::leggiWinForLifeDaTesto(archivio, ui.appunti(), &e, &errore)) {
            ui.messaggio(nullptr, lingua("errore", "dialog", "Errore"), errore, archivio.GetPaginaHelp(), 64);
            return false;
        }
        return Archivi::ModificheEstrazioni::inserisci(*a, dopoestr, e);
    }
    Q_UNUSED(incolla);
    irishnew f;
    f.setGioco(g, dopoestr);
    f.setWindowTitle(f.windowTitle() + QStringLiteral(" - Estraz. ") + QString::number(dopoestr + 1));
    for (;;) {
        ui.esegui(f);
        if (!f.GetRisposta())
            return false;
        if (g == 6 && !oraValida(f.DTPicker2->time())) {
            ui.messaggio(&f, QStringLiteral("Errore inserimento ora"),
                         QStringLiteral("L'ora dell'estrazione deve essere compresa tra le 7 e le 23. I minuti e i "
                                        "secondi devono essere zero."),
                         QString(), 16);
            continue;
        }
        QString errore;
        if (Archivi::ModificheEstrazioni::inserisci(*a, dopoestr, leggiDialogo(f, g, archivio.getNE()), &errore))
            return true;
        ui.messaggio(&f, lingua("errore", "dialog", "Errore"), errore, archivio.GetPaginaHelp(), 64);
    }
}

bool editEstrazione(cl_archivio &archivio, int estr)
{
    Archivi::ArchivioBase *a = base(archivio);
    const int g = archivio.gioco();
    if (!a || g == 0 || g == 2 || estr < 1 || estr > archivio.NumeroEstrazioni)
        return false;
    const auto &ui = corrente();
    irishnew f;
    f.setGioco(g, 0);
    const int ne = archivio.getNE();
    if (f.modotesto()) {
        QString t;
        for (int p = 1; p <= ne; ++p)
            t += QString::number(archivio.getEstratto(estr, p)) + QLatin1Char(' ');
        f.Text1->setText(t);
    } else {
        for (int p = 1; p <= ne; ++p)
            f.setNumero(archivio.getEstratto(estr, p), true);
        f.coloragrid();
    }
    if (g == 1 || g == 5 || g == 6)
        f.comboJolly->setCurrentIndex(std::min(f.comboJolly->count() - 1, archivio.getEstratto(estr, ne + 1)));
    if (g == 1 || g == 5)
        f.combojolly2->setCurrentIndex(std::min(f.combojolly2->count() - 1, archivio.getEstratto(estr, ne + 2)));
    f.setWindowTitle(QStringLiteral("Modifica estrazione numero ") + QString::number(estr));
    const QDateTime dt = Vb::toDateTime(archivio.getData(estr));
    f.DTPicker1->setDateTime(g == 6 ? QDateTime(dt.date(), QTime(0, 0)) : dt);
    if (g == 6)
        f.DTPicker2->setTime(dt.time());
    for (;;) {
        ui.esegui(f);
        if (!f.GetRisposta())
            return false;
        QString errore;
        if (Archivi::ModificheEstrazioni::sostituisci(*a, estr, leggiDialogo(f, g, ne), &errore))
            return true;
        ui.messaggio(&f, lingua("errore", "dialog", "Errore"), errore, archivio.GetPaginaHelp(), 64);
    }
}

bool modifica(cl_archivio &archivio, Archivi::FinestreArchivio::Modifica m, int estr)
{
    using M = Archivi::FinestreArchivio::Modifica;
    Archivi::ArchivioBase *a = base(archivio);
    if (!a || archivio.gioco() == 2)
        return false;
    const auto &ui = corrente();
    const int n = archivio.NumeroEstrazioni;
    const bool lotto = archivio.gioco() == 0;
    if (n == 0 || lotto != (m == M::eliminaEstr || m == M::scambiaEstr || m == M::spostaEstr))
        return false;
    QString errore;
    auto esito = [&](bool ok) {
        if (!ok && !errore.isEmpty())
            ui.messaggio(nullptr, lingua("errore", "dialog", "Errore"), errore, archivio.GetPaginaHelp(), 64);
        return ok;
    };
    const QString conferma = lingua("richconferma", "dialog", "Richiesta di conferma");
    switch (m) {
    case M::CancEstrazione: {
        if (estr < 1 || estr > n)
            return false;
        QString t = QStringLiteral("Si desidera cancellare l'estrazione numero %1 del %2 ?");
        t.replace(QStringLiteral("%1"), QString::number(estr))
            .replace(QStringLiteral("%2"), Archivi::testoDataEstrazione(archivio, archivio.getData(estr)));
        if (!ui.domanda(nullptr, conferma, t))
            return false;
        return esito(Archivi::ModificheEstrazioni::elimina(*a, estr, &errore));
    }
    case M::MoveUp:
    case M::MoveDown: {
        const bool su = m == M::MoveUp;
        const int partner = su ? estr - 1 : estr + 1;
        if (estr < 1 || estr > n || partner < 1 || partner > n)
            return false;
        const QString t = QStringLiteral("Spostare l'estrazione ") + QString::number(estr) + QStringLiteral(" del ") +
                          Archivi::testoDataEstrazione(archivio, archivio.getData(estr)) +
                          (su ? QStringLiteral(" retrocedendola di una posizione?")
                              : QStringLiteral(" avanzandola di una posizione?"));
        if (!ui.domanda(nullptr, conferma, t))
            return false;
        return esito(Archivi::ModificheEstrazioni::scambia(*a, estr, partner, &errore));
    }
    case M::eliminaEstr: {
        if (estr < 1 || estr > n)
            return false;
        const QString t = QStringLiteral("Procedere con la cancellazione dell'estrazione:\r\n") +
                          QLocale(QLocale::Italian).toString(Vb::toDate(archivio.getData(estr)),
                                                             QStringLiteral("dddd dd MMMM yyyy")) +
                          QStringLiteral("  -  n.") + QString::number(estr) + QStringLiteral(" dall'archivio ?");
        if (!ui.domanda(nullptr, QStringLiteral("Cancellazione Estrazione"), t))
            return false;
        return esito(Archivi::ModificheEstrazioni::elimina(*a, estr, &errore));
    }
    case M::scambiaEstr:
    case M::spostaEstr: {
        const bool scambio = m == M::scambiaEstr;
        if (!ui.domanda(nullptr, scambio ? QStringLiteral("Scambio di estrazioni") : QStringLiteral("Spostamento di estrazione"),
                        scambio ? QStringLiteral("Si desidera scambiare di posizione due estrazioni ?")
                                : QStringLiteral("Si desidera spostare un'estrazione ?")))
            return false;
        const QString titolo = scambio ? QStringLiteral("Scambia estrazioni") : QStringLiteral("Sposta estrazione");
        QString r1, r2;
        // A cancelled input box ends the command quietly, with no further box nor message.
        if (!ui.richiesta(nullptr, titolo,
                          scambio ? QStringLiteral("Immettere il numero della prima estrazione che verrà spostata:")
                                  : QStringLiteral("Immettere il numero dell'estrazione da spostare:"),
                          r1) ||
            !ui.richiesta(nullptr, titolo,
                          scambio ? QStringLiteral("Immettere il numero della seconda estrazione che verrà spostata:")
                                  : QStringLiteral("Immettere il numero della nuova posizione:"),
                          r2))
            return false;
        const double x = numeroDigitato(r1), y = numeroDigitato(r2);
        if (x < 1 || x > n || y < 1 || y > n) {
            ui.messaggio(nullptr, lingua("errore", "dialog", "Errore"),
                         QStringLiteral("Un valore inserito non rientra nell'intervallo di archivio ammesso ( 1 - ") +
                             QString::number(n) + QStringLiteral(" )"),
                         QStringLiteral("article/archivio-estrazioni-lotto-italiano"), 64);
            return false;
        }
        const int a1 = int(Vb::roundHalfEven(x)), b1 = int(Vb::roundHalfEven(y));
        return esito(scambio ? Archivi::ModificheEstrazioni::scambia(*a, a1, b1, &errore)
                             : Archivi::ModificheEstrazioni::sposta(*a, a1, b1, &errore));
    }
    }
    return false;
}

void InstallaDialoghiArchivio()
{
    Archivi::FinestreArchivio f;
    f.mostraParametri = [](cl_archivio &a, int pannello) { return mostraParametri(a, pannello); };
    f.inserisciEstrazione = [](cl_archivio &a, bool fondo, int punto, bool incolla) {
        return inserisciEstrazione(a, fondo, punto, incolla);
    };
    f.addEstrazione = [](cl_archivio &a, int dopo, bool incolla, bool silente) {
        return addEstrazione(a, dopo, incolla, silente);
    };
    f.editEstrazione = [](cl_archivio &a, int estr) { return editEstrazione(a, estr); };
    f.modifica = [](cl_archivio &a, Archivi::FinestreArchivio::Modifica m, int estr) { return modifica(a, m, estr); };
    Archivi::impostaFinestre(f);
}

} // namespace DialoghiArchivio
