#include "frmgestsist.h"
#include "garanziesistema.h"
#include "frmspoglioestr.h"
#include "spogliosistema.h"

#include "modellosviluppo.h"

#include <common/frmsistop.h>
#include <common/tabesp.h>
#include <common/listaspunte.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/nomi.h>
#include <core/stringtable.h>
#include <generator/frmsistemigen.h>
#include <core/testi.h>
#include <platform/progress.h>
#include <platform/twips.h>
#include <print/stampantecorrente.h>
#include <shell/icone.h>
#include <systems/cl_sistema.h>
#include <systems/finestresistemi.h>
#include <systems/operazionisistemi.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

void messaggioGestione(QWidget *w, const QString &testo, const char *titolo = "errore", int icona = 64)
{
    modCvDialog::MsgBoxHelp(w, modLanguage::TestoLingua(titolo, "dialog"), testo, Sistemi::kPaginaGestione, icona);
}

struct PulsanteToolbar
{
    const char *chiave;
    const char *suggerimento;
    const char *glifo;
};

constexpr PulsanteToolbar kToolbarGestione[] = {
    {"edit", "Edita formazione", "Ed"},          {"add", "Aggiungi formazione", "+"},
    {"del", "Elimina formazione", "-"},           {"ordina", "Ordina crescente", "Or"},
    {"addnum", "Aggiungi numero", "+N"},          {"delnum", "Elimina numero", "-N"},
    {"trasla", "Trasla numeri", "Tr"},            {"disordina", "Disordina numeri", "Di"},
    {"operazioni", "Operazioni tra sistemi", "Op"}, {"cambianum", "Cambia numero", "Ca"},
    {"filtro", "Applica un filtro", "Fi"},        {"inverti", "Inverti ordine serie", "IO"},
    {"scambia", "Scambio tra numeri", "Sc"},      {"ordinalung", "Ordina per lunghezza", "OL"},
    {"esplodi", "Esplodi combinazioni", "Es"},    {"estrai", "Estrai colonne", "Ex"},
    {"normalizza", "Normalizza", "No"},           {"invers", "Inverte un sistema normalizzato", "In"},
};

} // namespace

template <typename F> auto frmGestSist::occupato(F &&f)
{
    InEsecuzione = true;
    aggiornaStati();
    struct Fine
    {
        frmGestSist *w;
        ~Fine()
        {
            w->InEsecuzione = false;
            w->aggiornaStati();
        }
    } fine{this};
    return f();
}

frmGestSist::frmGestSist(QWidget *parent)
    : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmGestSist"));
    setAttribute(Qt::WA_DeleteOnClose);
    paginahelp = Sistemi::kPaginaGestione;
    setWindowIcon(QIcon(IconeShell::distintivo(QColor(30, 120, 110), QStringLiteral("ES"), 32)));
    costruisci();
    NuovoSistema(true);
    Timer1 = new QTimer(this);
    Timer1->setInterval(55);
    connect(Timer1, &QTimer::timeout, this, &frmGestSist::aggiornaStati);
    Timer1->start();
    // The design size, tall enough for the whole toolbar.
    resize(std::max(Twips::toPixelsX(10200), 900), std::max(Twips::toPixelsY(6285), 640));
}

frmGestSist::~frmGestSist() = default;

void frmGestSist::costruisci()
{
    auto *griglia = new QGridLayout(this);
    griglia->setContentsMargins(4, 4, 4, 0);
    auto *riga = new QHBoxLayout;
    const char *testi[6] = {"nuovo", "apri", "salva", nullptr, "stampa", nullptr};
    const char *predefiniti[6] = {"Nuovo", "Apri", "Salva", "Proprietà", "Stampa", "Generatore"};
    const int immagini[6] = {2401, 2402, 2403, 2404, 2400, 0};
    for (int i = 0; i < 6; ++i) {
        QString c = testi[i] ? modLanguage::TestoLingua(testi[i], "operazioni") : QString();
        if (c.isEmpty())
            c = QString::fromUtf8(predefiniti[i]);
        auto *b = new vqButtons_H(c, this);
        b->setObjectName(QStringLiteral("btnGest(%1)").arg(i));
        if (immagini[i])
            b->setPictureId(immagini[i]);
        b->setFixedSize(Twips::toPixelsX(1335), Twips::toPixelsY(495));
        riga->addWidget(b);
        btnGest[std::size_t(i)] = b;
    }
    riga->addStretch();
    griglia->addLayout(riga, 0, 0, 1, 3);

    auto *colonna = new QVBoxLayout;
    const auto pulsante = [&](const char *nome, const char *testo, const char *suggerimento) {
        auto *b = new vqButtons_H(QString::fromUtf8(testo), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(suggerimento));
        b->setCaptionAlign(1);
        // As wide as the widest caption needs, at least the design width.
        b->setFixedSize(std::max(Twips::toPixelsX(1395), b->fontMetrics().horizontalAdvance(QString::fromUtf8(testo)) + 24),
                        Twips::toPixelsY(375));
        colonna->addWidget(b);
        return b;
    };
    CmdImporta = pulsante("CmdImporta", "Importa da txt", "Importa sistema da file di testo");
    CmdGaranzie = pulsante("CmdGaranzie", "Garanzie", "Calcola le garanzie del sistema");
    CmdSpoglio = pulsante("CmdSpoglio", "Spoglio Storico", "Spoglio storico sull'archivio");
    cmdSpoglioEstr = pulsante("cmdSpoglioEstr", "Spoglio Estraz", "Spoglio su singola estrazione");
    CmdTest = pulsante("CmdTest", "Test", "Test formazione");
    CmdGrafico = pulsante("CmdGrafico", "Numeri", "Grafico frequenze numeri");
    CmdEsporta[0] = pulsante("CmdEsporta(0)", "Esp.tabella", "Esporta in tabella utente");
    CmdEsporta[1] = pulsante("CmdEsporta(1)", "Esp.matrice", "Esporta come matrice");
    CmdEsporta[2] = pulsante("CmdEsporta(2)", "Esp.contenit.", "Esporta in contenitore pronostici");
    CmdEsporta[3] = pulsante("CmdEsporta(3)", "Copia Svil.", "Copia lo sviluppo nell'editor di testo");
    CmdRappFreq = pulsante("CmdRappFreq", "Conta Comb.", "Conteggio combinazioni");
    colonna->addStretch();
    // One width for the column: the widest caption's.
    int larghezza = 0;
    for (vqButtons_H *b : findChildren<vqButtons_H *>())
        if (b->height() == Twips::toPixelsY(375))
            larghezza = std::max(larghezza, b->width());
    for (vqButtons_H *b : findChildren<vqButtons_H *>())
        if (b->height() == Twips::toPixelsY(375))
            b->setFixedWidth(larghezza);
    griglia->addLayout(colonna, 1, 0, 2, 1);

    List1 = new QListView(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setUniformItemSizes(true);
    List1->setFont(QFont(QStringLiteral("Courier New"), 10));
    m_modello = new ModelloSviluppo(this);
    List1->setModel(m_modello);
    griglia->addWidget(List1, 1, 1);
    lblcosto = new QLabel(QStringLiteral("Stima del costo del sistema. Per i dettagli avviare la funzione di stampa."), this);
    lblcosto->setObjectName(QStringLiteral("lblcosto"));
    lblcosto->setMinimumHeight(Twips::toPixelsY(480));
    lblcosto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    griglia->addWidget(lblcosto, 2, 1);
    costruisciToolbar();
    griglia->addWidget(Toolbar1, 1, 2, 2, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < pannelli.size(); ++i) {
        pannelli[i] = new QLabel(StatusBar1);
        pannelli[i]->setObjectName(QStringLiteral("pannello(%1)").arg(i + 1));
        StatusBar1->addWidget(pannelli[i], i == 0 ? 2 : 1);
    }
    griglia->addWidget(StatusBar1, 3, 0, 1, 3);
    griglia->setColumnStretch(1, 1);
    griglia->setRowStretch(1, 1);

    const auto collega = [this](vqButtons_H *b, auto azione) {
        connect(b, &vqButtons_H::Click, this, [this, azione] {
            if (!InEsecuzione)
                (this->*azione)();
        });
    };
    connect(btnGest[0], &vqButtons_H::Click, this, [this] {
        if (!InEsecuzione)
            NuovoSistema(false);
    });
    connect(btnGest[1], &vqButtons_H::Click, this, [this] {
        if (InEsecuzione)
            return;
        QString nome;
        SistOpen(nome);
    });
    collega(btnGest[2], &frmGestSist::SalvaSistemaCorrente);
    connect(btnGest[3], &vqButtons_H::Click, this, [this] {
        if (InEsecuzione)
            return;
        m_sistema->mostraPropSistema();
        AggiornaStato();
        MostraCosto();
    });
    collega(btnGest[4], &frmGestSist::stampa);
    connect(btnGest[5], &vqButtons_H::Click, this, [] { ApriGeneratoreSistemi(); });
    collega(CmdImporta, &frmGestSist::importa);
    collega(CmdTest, &frmGestSist::TestFormazione);
    collega(CmdGrafico, &frmGestSist::GraficoFrequenze);
    collega(CmdEsporta[0], &frmGestSist::EsportaTabella);
    collega(CmdEsporta[1], &frmGestSist::EsportaMatrice);
    collega(CmdEsporta[3], &frmGestSist::CopiaSviluppo);
    collega(CmdEsporta[2], &frmGestSist::EsportaPronostici);
    collega(CmdRappFreq, &frmGestSist::RapportoFrequenze);
    connect(CmdGaranzie, &vqButtons_H::Click, this, [this] {
        if (!InEsecuzione && m_sistema)
            occupato([this] { GaranzieSistema::calcoloGaranzie(this, *m_sistema, {}, windowIcon()); });
    });
    connect(CmdSpoglio, &vqButtons_H::Click, this, [this] {
        if (!InEsecuzione && m_sistema)
            occupato([this] { SpoglioSistema::doSpoglio(this, *m_sistema, windowIcon()); });
    });
    connect(cmdSpoglioEstr, &vqButtons_H::Click, this, [this] {
        if (InEsecuzione || !m_sistema)
            return;
        if (m_sistema->num1max > 10) {
            Avvisi::mostra(modLanguage::TestoLingua("errore", "dialog"),
                           StringTable::testo(9100)
                               .value_or(QString())
                               .replace(QStringLiteral("%2"), Principale::NomeGioco(0))
                               .replace(QStringLiteral("%1"), QStringLiteral("10")),
                           Avvisi::Icona::Informazione, Sistemi::kPaginaGestione);
            return;
        }
        (new frmSpoglioEstr(*m_sistema))->Show();
    });
    connect(List1, &QListView::doubleClicked, this, [this] { comandoToolbar(QStringLiteral("edit")); });
}

void frmGestSist::costruisciToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setIconSize(QSize(20, 20));
    for (const PulsanteToolbar &p : kToolbarGestione) {
        const QString chiave = QLatin1String(p.chiave);
        QAction *a = Toolbar1->addAction(
            QIcon(IconeShell::distintivo(QColor(30, 120, 110), QString::fromUtf8(p.glifo), 20)),
            QString::fromUtf8(p.suggerimento));
        a->setObjectName(chiave);
        a->setToolTip(QString::fromUtf8(p.suggerimento));
        connect(a, &QAction::triggered, this, [this, chiave] { comandoToolbar(chiave); });
        m_azioni.insert(chiave, a);
    }
}

// ---- System in and out -------------------------------------------------------------------

bool frmGestSist::chiediSalvataggio(const QString &titolo, const QString &testo)
{
    if (!m_sistema || m_sistema->salvato)
        return true;
    const int r = modMsgBox::MsgBoxPulsanti(this, titolo, testo, 32 + 3, QStringLiteral("Sì"), QStringLiteral("No"),
                                            QStringLiteral("Annulla"));
    if (r == Sistemi::Annulla)
        return false;
    if (r == Sistemi::Si) {
        // A cancelled or failed save stops what was asked.
        if (!m_sistema->salvaSistema())
            return false;
        aggiornaTitolo();
    }
    return true;
}

bool frmGestSist::NuovoSistema(bool senzadomanda)
{
    if (!senzadomanda
        && !chiediSalvataggio(modLanguage::TestoLingua("filenonsalv", "dialog"), modLanguage::TestoLingua("sistemi23", "sistemi")))
        return false;
    m_sistema = std::make_unique<cl_sistema>();
    m_sistema->salvato = true;
    AggiornaStato();
    aggiornaTitolo();
    ScriviSviluppo();
    return true;
}

void frmGestSist::SistOpen(QString &nomefile)
{
    if (!m_sistema) {
        m_sistema = std::make_unique<cl_sistema>();
        m_sistema->salvato = true;
    } else if (!chiediSalvataggio(modLanguage::TestoLingua("attenzione", "dialog"),
                                  QStringLiteral("Il sistema corrente non è stato salvato. Salvare le modifiche?"))) {
        return;
    }
    // The file is read into a new object: the window's system changes only when it is whole.
    auto nuovo = std::make_unique<cl_sistema>();
    const bool letto = occupato([&] { return nuovo->apriSistema(nomefile); });
    if (letto) {
        m_sistema = std::move(nuovo);
        AggiornaStato();
        aggiornaTitolo();
        ScriviSviluppo();
    }
    Notifiche::progresso().msgHide();
}

void frmGestSist::SistSet(std::unique_ptr<cl_sistema> sistin)
{
    m_sistema = std::move(sistin);
    AggiornaStato();
    aggiornaTitolo();
    ScriviSviluppo();
}

void frmGestSist::SalvaSistemaCorrente()
{
    m_sistema->salvaSistema();
    aggiornaTitolo();
}

void frmGestSist::aggiornaTitolo()
{
    setCaption(QStringLiteral("Gestione Sistemi - ") + m_sistema->getNomeFile());
}

// ---- List, status bar and cost -----------------------------------------------------------

void frmGestSist::ScriviSviluppo()
{
    Progress &p = Notifiche::progresso();
    p.msgShow(QStringLiteral("Scrittura sistema..."));
    m_modello->imposta(m_sistema.get());
    MostraCosto();
    p.msgHide();
}

void frmGestSist::AggiornaStato()
{
    const cl_sistema &s = *m_sistema;
    const QString nome = s.getNomeSistema();
    pannelli[0]->setText(QStringLiteral("Nome: ") + (nome.isEmpty() ? QStringLiteral("<nessun nome>") : nome));
    pannelli[1]->setText(QString::number(s.numeroserie) + QStringLiteral(" serie ")
                         + (s.num1max == s.num1min ? QStringLiteral("di %1").arg(s.num1max)
                                                   : QStringLiteral("da %1 a %2").arg(s.num1min).arg(s.num1max))
                         + QStringLiteral(" numeri"));
    pannelli[2]->setText(QString::number(s.numeronumeri) + QStringLiteral(" numeri presenti"));
    aggiornaStati();
}

void frmGestSist::MostraCosto()
{
    const cl_sistema &s = *m_sistema;
    if (s.numeroserie == 0) {
        lblcosto->setText(QStringLiteral("Sistema vuoto.\r\n"));
        return;
    }
    const Vb::Currency lotto = s.calcolaCosto(false);
    QString t = lotto > 0 ? QStringLiteral("Costo del sistema per il Lotto: ") + Principale::FormatoValuta(lotto)
                                + QStringLiteral(" €")
                          : QStringLiteral("Gioco del Lotto: per la stima del costo impostare le poste di gioco.");
    t += QStringLiteral("\r\n");
    if (s.num1min < 6)
        t += QStringLiteral("Sistema non giocabile al SuperEnalotto.");
    else
        t += QStringLiteral("Costo del sistema per il SuperEnalotto: ")
             + Principale::FormatoValuta(s.calcolaCosto(true)) + QStringLiteral(" €");
    lblcosto->setText(t + QStringLiteral("\r\n"));
}

int frmGestSist::rigaSelezionata() const
{
    const QModelIndex i = List1->currentIndex();
    return i.isValid() && List1->selectionModel()->isSelected(i) ? i.row() : -1;
}

void frmGestSist::aggiornaStati()
{
    if (!m_sistema)
        return;
    const cl_sistema &s = *m_sistema;
    const bool libero = !InEsecuzione;
    const bool serie = s.numeroserie >= 1;
    btnGest[2]->setEnabled(libero && !s.salvato);
    for (vqButtons_H *b : {btnGest[4], CmdEsporta[0], CmdEsporta[1], CmdEsporta[3], CmdTest, CmdGrafico})
        b->setEnabled(libero && serie);
    CmdSpoglio->setEnabled(libero && serie);
    cmdSpoglioEstr->setEnabled(libero && serie);
    CmdEsporta[2]->setEnabled(libero && serie && bool(contenitore()));
    CmdGaranzie->setEnabled(libero && s.numeronumeri >= 1);
    CmdRappFreq->setEnabled(libero && s.num1max >= 1);
    CmdImporta->setEnabled(libero);
    for (int i : {0, 1, 3, 5})
        btnGest[std::size_t(i)]->setEnabled(libero);
    const auto abilita = [&](std::initializer_list<const char *> chiavi, bool stato) {
        for (const char *c : chiavi)
            m_azioni.value(QLatin1String(c))->setEnabled(libero && stato);
    };
    abilita({"add", "operazioni"}, true);
    abilita({"edit", "del"}, rigaSelezionata() >= 0);
    abilita({"cambianum", "trasla", "ordina", "addnum", "delnum", "filtro", "scambia"}, serie);
    abilita({"esplodi"}, serie && s.num1max >= 2);
    abilita({"estrai", "inverti", "normalizza", "invers", "ordinalung"}, s.numeroserie >= 2);
    abilita({"disordina"}, s.numeroserie >= 3);
}

// ---- Commands ----------------------------------------------------------------------------

void frmGestSist::dopoModifica(bool cambiato)
{
    if (!cambiato)
        return;
    ScriviSviluppo();
    AggiornaStato();
}

void frmGestSist::comandoToolbar(const QString &chiave)
{
    if (InEsecuzione || !m_sistema)
        return;
    cl_sistema &s = *m_sistema;
    const int riga = rigaSelezionata();
    bool r = false;
    if (chiave == QLatin1String("edit")) {
        r = riga >= 0 && s.editFormazione(riga + 1);
    } else if (chiave == QLatin1String("add")) {
        const auto &f = Sistemi::finestre();
        QString testo;
        r = f.sceltaNumeri && f.sceltaNumeri(testo, 0) && s.addFormazioneSil(testo, true);
    } else if (chiave == QLatin1String("del")) {
        r = riga >= 0 && s.cancFormaz(riga + 1, false);
    } else if (chiave == QLatin1String("ordina")) {
        r = s.ordinaFormazioni(true);
    } else if (chiave == QLatin1String("addnum")) {
        r = s.AddNumber();
    } else if (chiave == QLatin1String("delnum")) {
        r = s.DelNumber();
    } else if (chiave == QLatin1String("trasla")) {
        r = s.Trasla();
    } else if (chiave == QLatin1String("disordina")) {
        r = s.doDisordina();
    } else if (chiave == QLatin1String("operazioni")) {
        r = occupato([&] {
            return OperazioniSistemi::OperazioniSistemi(s, [](cl_sistema &&risultato) {
                frmGestSist *w = ApriGestioneSistemi();
                w->SistSet(std::make_unique<cl_sistema>(std::move(risultato)));
            });
        });
    } else if (chiave == QLatin1String("cambianum")) {
        r = s.CambiaNum();
    } else if (chiave == QLatin1String("filtro")) {
        r = occupato([&] { return s.doFiltra(); });
    } else if (chiave == QLatin1String("inverti")) {
        InvertiOrdineSerie();
        r = true;
    } else if (chiave == QLatin1String("scambia")) {
        r = s.ScambiaNum();
    } else if (chiave == QLatin1String("ordinalung")) {
        r = s.doOrdinaNum1();
    } else if (chiave == QLatin1String("esplodi")) {
        r = occupato([&] { return s.esplodiComb(); });
    } else if (chiave == QLatin1String("estrai")) {
        r = s.estraiComb();
    } else if (chiave == QLatin1String("normalizza")) {
        r = s.Normalizza();
    } else if (chiave == QLatin1String("invers")) {
        r = s.Inverti();
    }
    dopoModifica(r);
    Notifiche::progresso().msgHide();
}

void frmGestSist::InvertiOrdineSerie()
{
    occupato([this] {
        Progress &p = Notifiche::progresso();
        ProgressRun run(p, QStringLiteral("Inversione in corso..."));
        auto nuovo = std::make_unique<cl_sistema>();
        const std::int32_t n = m_sistema->numeroserie;
        for (std::int32_t i = n; i >= 1; --i) {
            (void)run.step(1, n, n - i + 1);
            QList<std::int16_t> numeri{0};
            for (int j = 1; j <= m_sistema->num1max; ++j) {
                if (const int d = m_sistema->getNumero(i, j))
                    numeri.append(std::int16_t(d));
            }
            numeri[0] = std::int16_t(numeri.size() - 1);
            nuovo->aggiungiNumeri(numeri, false);
        }
        nuovo->ricalcola();
        m_sistema = std::move(nuovo);
        return true;
    });
}

void frmGestSist::importa()
{
    if (!chiediSalvataggio(modLanguage::TestoLingua("filenonsalv", "dialog"), modLanguage::TestoLingua("sistemi23", "sistemi")))
        return;
    lblcosto->setText(QStringLiteral("Importazione in corso..."));
    auto nuovo = std::make_unique<cl_sistema>();
    const bool ok = occupato([&] { return nuovo->ImportaDaTesto(false); });
    lblcosto->clear();
    if (ok) {
        NuovoSistema(true);
        SistSet(std::move(nuovo));
    } else {
        MostraCosto();
    }
}

void frmGestSist::stampa()
{
    if (modApiCommonDialog::Stampanti().isEmpty()) {
        messaggioGestione(this, QStringLiteral("Nessuna stampante installata nel sistema, impossibile procedere."));
        return;
    }
    m_sistema->stampaBollette();
}

// ---- Window events -----------------------------------------------------------------------

void frmGestSist::closeEvent(QCloseEvent *event)
{
    if (InEsecuzione) {
        messaggioGestione(this, QStringLiteral("Attendere il completamento dell'esecuzione per chiudere la finestra."));
        event->ignore();
        return;
    }
    if (m_sistema && !m_sistema->salvato) {
        const int r = modMsgBox::MsgBoxPulsanti(this, modLanguage::TestoLingua("attenzione", "dialog"),
                                                QStringLiteral("Il sistema corrente non è stato salvato. Salvare le "
                                                               "modifiche?"),
                                                32 + 3, QStringLiteral("Sì"), QStringLiteral("No"),
                                                QStringLiteral("Annulla"));
        // A cancelled or failed save keeps the window and its system.
        if (r == Sistemi::Annulla || (r == Sistemi::Si && !m_sistema->salvaSistema())) {
            event->ignore();
            return;
        }
    }
    Timer1->stop();
    FinestraFiglia::closeEvent(event);
}

// ---- Openers -----------------------------------------------------------------------------

frmGestSist *ApriGestioneSistemi()
{
    auto *w = new frmGestSist;
    w->Show();
    return w;
}

frmGestSist *ApriSistemaInGestione(QString nomefile)
{
    auto *w = new frmGestSist;
    w->SistOpen(nomefile);
    if (w->sistema()->nomeFileSist.isEmpty()) {
        w->deleteLater();
        return nullptr;
    }
    w->Show();
    return w;
}

frmGestSist::Contenitore &contenitoreInstallato()
{
    static frmGestSist::Contenitore c;
    return c;
}

frmGestSist::Contenitore frmGestSist::impostaContenitore(Contenitore contenitore)
{
    Contenitore prima = std::move(contenitoreInstallato());
    contenitoreInstallato() = std::move(contenitore);
    return prima;
}

const frmGestSist::Contenitore &frmGestSist::contenitore() { return contenitoreInstallato(); }

void frmGestSist::EsportaPronostici()
{
    if (!m_sistema || !contenitore())
        return;
    const cl_sistema &s = *m_sistema;
    if (s.numeroserie > 1000) {
        messaggioGestione(this, modLanguage::TestoLingua("sistemi19", "sistemi"));
        return;
    }
    frmSistOp scelta(this);
    scelta.setWindowTitle(QStringLiteral("Selezione gioco"));
    for (int g = 0; g <= 7; ++g)
        scelta.Combo1->addItem(StringTable::testo(1000 + g, ""));
    scelta.Combo1->setCurrentIndex(0);
    scelta.Label1->setText(QStringLiteral("Indicare il gioco per il quale si desidera esportare i dati."));
    scelta.exec();
    if (!scelta.risposta)
        return;
    const int gioco = scelta.Combo1->currentIndex();
    QString ruote = Principale::SiglaGioco(gioco), sorte = QStringLiteral("1");
    if (gioco == 0) {
        scelta.Combo1->clear();
        for (int k = 1; k <= std::min<int>(5, s.num1min); ++k)
            scelta.Combo1->addItem(Principale::NomeSorte(k).value_or(QString()));
        scelta.Combo1->setCurrentIndex(0);
        scelta.setWindowTitle(QStringLiteral("Selezionare la sorte per i pronostici"));
        scelta.Label1->setText((s.num1min == s.num1max
                                    ? QStringLiteral("Il sistema contiene formazioni di %1 numeri.").arg(s.num1min)
                                    : QStringLiteral("Il sistema contiene formazioni da %1 a %2 numeri.").arg(s.num1min).arg(s.num1max))
                               + QStringLiteral("\r\nIndicare la sorte per il Contenitore Pronostici."));
        scelta.risposta = false;
        scelta.exec();
        if (!scelta.risposta)
            return;
        sorte = scelta.Combo1->currentText();
        if (s.num1max >= 11) {
            messaggioGestione(this, QStringLiteral("Il sistema contiene formazioni con più di 10  numeri, non giocabili al Lotto Italiano."));
            return;
        }
        tabesp elenco(this);
        elenco.setWindowTitle(QStringLiteral("Esporta serie come pronostici"));
        elenco.Label1->setText(QStringLiteral("Selezionare le ruote per i pronostici"));
        for (int r = 1; r <= 11; ++r) {
            elenco.List1->AddItem(Principale::NomeRuota(r));
            elenco.List1->setSelected(r - 1, true);
        }
        elenco.exec();
        if (!elenco.risposta)
            return;
        QStringList sigle;
        for (int r = 1; r <= 11; ++r)
            if (elenco.List1->Selected(r - 1))
                sigle << Principale::SiglaRuota(r);
        ruote = sigle.join(QLatin1Char('.'));
        if (ruote.isEmpty())
            return;
    }
    QStringList testi;
    for (std::int32_t i = 1; i <= s.numeroserie; ++i)
        testi << s.getStringa(i) + QLatin1Char('\t') + ruote + QLatin1Char('\t') + sorte;
    contenitore()(testi);
}
