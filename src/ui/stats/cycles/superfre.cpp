#include "superfre.h"

#include <archives/cl_archivio.h>
#include <common/frmgrafico.h>
#include <common/risorse.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/griglie.h>
#include <core/liste.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/preparaform.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <platform/flexgrid.h>
#include <platform/vbnumerics.h>
#include <stats/cycles/cicliformazioni.h>
#include <stats/cycles/superfrequenti.h>
#include <stats/finestrestatistiche.h>
#include <stats/tables/strumentitabelle.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kPaginaSuperfre = QStringLiteral("guida-in-linea-cerulvane/statistiche/formazioni-superfrequenti-per-cicli-175");
const QString kCrLfSuperfre = QStringLiteral("\r\n");

QString nomeMeseSf(int mese) { return QLocale(QLocale::Italian).standaloneMonthName(mese); }

} // namespace

superfre::superfre(QWidget *parent) : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("superfre"));
    setCaption(QStringLiteral("Formazioni Superfrequenti per Cicli"));
    paginahelp = kPaginaSuperfre;
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto *parametri = new QWidget;
    auto *l = new QGridLayout(parametri);
    auto combo = [&](const char *nome) {
        auto *c = new QComboBox(parametri);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    Combo1 = combo("Combo1");
    Combo2 = combo("Combo2");
    Combo3 = combo("Combo3");
    Combo4 = combo("Combo4");
    Combo5 = combo("Combo5");
    Combo6 = combo("Combo6");
    Combo7 = combo("Combo7");
    Combo8 = combo("Combo8");
    Slider1 = new QSlider(Qt::Horizontal, parametri);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(50, 100);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(5);
    Slider1->setValue(100);
    lblGara = new QLabel(QStringLiteral("100 %"), parametri);
    chkcompleti = new QCheckBox(QStringLiteral("Cicli completi (a ritroso da ultima estrazione)"), parametri);
    chkcompleti->setObjectName(QStringLiteral("chkcompleti"));
    chkncicli = new QCheckBox(QStringLiteral("Specifica numero"), parametri);
    chkncicli->setObjectName(QStringLiteral("chkncicli"));
    Check1 = new QCheckBox(QStringLiteral("Grafico frequenze"), parametri);
    Check1->setObjectName(QStringLiteral("Check1"));
    m_label2 = new QLabel(QStringLiteral("Periodo:"), parametri);
    m_label5 = new QLabel(QStringLiteral("Passo cicli (estrazioni):"), parametri);

    Principale::RiempiListaNumeri(*Combo1, 156, 1, 9);
    Principale::RiempiListaNumeri(*Combo8, 1000, 1, 9);
    Combo2->addItems({QStringLiteral("Periodica"), QStringLiteral("Continua"), QStringLiteral("Mensile")});
    for (int m = 1; m <= 12; ++m)
        Combo6->addItem(nomeMeseSf(m));
    Principale::RiempiListaNumeri(*Combo4, 10, 1, 0);
    // Every day of the current year, today's selected.
    const QDate oggi = QDate::currentDate();
    for (QDate d(oggi.year(), 1, 1); d.year() == oggi.year(); d = d.addDays(1)) {
        Combo7->addItem(QStringLiteral("%1 %2").arg(d.day()).arg(nomeMeseSf(d.month())));
        if (d <= oggi)
            Combo7->setCurrentIndex(Combo7->count() - 1);
    }

    Frame3 = new QGroupBox(QStringLiteral("Gioco"), parametri);
    auto *fg = new QVBoxLayout(Frame3);
    tipog1 = new tipog(Frame3);
    tipog1->setObjectName(QStringLiteral("tipog1"));
    List1 = new QListWidget(Frame3);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    Label4 = new QLabel(Frame3);
    Label4->setWordWrap(true);
    fg->addWidget(tipog1);
    fg->addWidget(new QLabel(QStringLiteral("Posizioni attive:"), Frame3));
    fg->addWidget(List1, 1);
    fg->addWidget(Label4);
    cmdNumeri = new vqButtons_H(QStringLiteral("Selezione Numeri"), parametri);
    cmdNumeri->setObjectName(QStringLiteral("cmdNumeri"));
    cmdNumeri->setToolTip(QStringLiteral("Seleziona i numeri attivi per la ricerca"));
    cmdNumeri->setPicture(Risorse::icona(2404));

    int r = 0;
    auto riga = [&](const QString &testo, QWidget *w, QWidget *w2 = nullptr) {
        l->addWidget(new QLabel(testo, parametri), r, 0);
        l->addWidget(w, r, 1);
        if (w2)
            l->addWidget(w2, r, 2);
        ++r;
    };
    riga(QStringLiteral("Durata ciclo (estraz.):"), Combo1);
    riga(QStringLiteral("Tipo ricerca:"), Combo2);
    riga(QStringLiteral("Sorte:"), Combo3);
    riga(QStringLiteral("Presenze min:"), Combo4);
    riga(QStringLiteral("Garanzia:"), Slider1, lblGara);
    l->addWidget(m_label5, r, 0);
    l->addWidget(Combo5, r++, 1);
    l->addWidget(chkcompleti, r++, 0, 1, 3);
    l->addWidget(chkncicli, r, 0);
    l->addWidget(Combo8, r++, 1);
    l->addWidget(m_label2, r, 0);
    l->addWidget(Combo7, r, 1);
    l->addWidget(Combo6, r++, 1);
    l->addWidget(Check1, r++, 0, 1, 2);
    l->addWidget(cmdNumeri, r++, 0);
    l->setRowStretch(r, 1);
    l->addWidget(Frame3, 0, 3, r + 1, 1);
    SSTab1->addTab(parametri, QStringLiteral("Impostazione Parametri"));

    for (std::size_t i = 0; i < grid.size(); ++i) {
        grid[i] = new FlexGrid(this);
        grid[i]->setObjectName(QStringLiteral("grid%1").arg(i));
        connect(grid[i], &FlexGrid::MouseDown, this, [](int button, int, double, double) {
            if (button == 2)
                StrumentiTabelle::MenuTabellaAlMouse();
        });
    }
    auto *riepilogo = new QWidget;
    auto *lr = new QVBoxLayout(riepilogo);
    lr->addWidget(grid[0], 1);
    auto *Frame2 = new QGroupBox(QStringLiteral("Formazione risultante"), riepilogo);
    auto *lf = new QVBoxLayout(Frame2);
    txtformazione = new QLineEdit(Frame2);
    txtformazione->setObjectName(QStringLiteral("txtformazione"));
    txtformazione->setReadOnly(true);
    lf->addWidget(txtformazione);
    lr->addWidget(Frame2);
    SSTab1->addTab(riepilogo, QStringLiteral("Riepilogo e Formazione"));
    const char *nomi[] = {"Dettaglio Cicli", "Frequenze Numeri", "Dettaglio Estrazioni e Successi"};
    for (int i = 1; i <= 3; ++i)
        SSTab1->addTab(grid[std::size_t(i)], QLatin1String(nomi[i - 1]));
    for (int i = 1; i <= 4; ++i)
        SSTab1->setTabVisible(i, false);

    CmdElabora = StrumentiTabelle::PulsanteElabora(this);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->addWidget(SSTab1, 1);
    auto *sotto = new QHBoxLayout;
    sotto->addStretch(1);
    sotto->addWidget(CmdElabora);
    colonna->addLayout(sotto);

    connect(Combo1, &QComboBox::activated, this, [this] {
        if (Combo2->currentIndex() == 1)
            riempiPasso();
    });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { modoCambiato(); });
    connect(chkcompleti, &QCheckBox::toggled, this, [this](bool v) { chkncicli->setEnabled(v); });
    connect(chkncicli, &QCheckBox::toggled, this, [this](bool v) { Combo8->setEnabled(v); });
    connect(Slider1, &QSlider::valueChanged, this, [this](int v) { lblGara->setText(QStringLiteral("%1 %").arg(v)); });
    connect(cmdNumeri, &QPushButton::clicked, this, [this] {
        if (m_archivio)
            m_archivio->mostraParametri(1);
    });
    connect(CmdElabora, &QPushButton::clicked, this, &superfre::elabora);
    connect(tipog1, &tipog::giococambiato, this, [this] {
        if (tipog1->gioco() != m_gioco)
            impostaGioco(tipog1->gioco());
    });
    chkncicli->setEnabled(false);
    Combo8->setEnabled(false);
    modoCambiato();
    Principale::PreparaForm(*this, true);
    setWidth(11500);
    setHeight(7600);
    FinestreStatistiche::barraAllAttivazione(this, [this] { return m_gioco; });
    impostaGioco(0);
}

superfre::~superfre() = default;

void superfre::modoCambiato()
{
    const int modo = Combo2->currentIndex() + 1;
    m_label2->setVisible(modo == 1);
    Combo7->setVisible(modo == 1);
    for (QWidget *w : {static_cast<QWidget *>(Combo5), static_cast<QWidget *>(m_label5),
                       static_cast<QWidget *>(chkcompleti), static_cast<QWidget *>(chkncicli),
                       static_cast<QWidget *>(Combo8)})
        w->setVisible(modo == 2);
    Combo6->setVisible(modo == 3);
    if (modo == 2)
        riempiPasso();
}

void superfre::riempiPasso()
{
    const int durata = Combo1->currentIndex() + 1;
    Combo5->clear();
    Principale::RiempiListaNumeri(*Combo5, 201 - durata, durata, 0);
}

void superfre::impostaGioco(int gioco)
{
    m_archivio = Principale::ArchivioGioco(gioco);
    m_gioco = gioco;
    {
        const QSignalBlocker b(tipog1);
        tipog1->setGioco(gioco);
    }
    FinestreStatistiche::mostraBarra(gioco);
    if (!m_archivio)
        return;
    Principale::RiempiListaSorti(gioco, m_archivio->getSORTEVINCMAX(), *Combo3);
    List1->clear();
    const QString posizione = StringTable::testo(3029, "^ posizione");
    const int ne = gioco == 0 ? 5 : m_archivio->getNE() + m_archivio->getNB();
    for (int i = 1; i <= ne; ++i)
        List1->addItem(QString::number(i) + posizione +
                       (gioco != 0 && i > m_archivio->getNE() ? QStringLiteral(" (Jolly)") : QString()));
    List1->selectAll();
    List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    Label4->setText(gioco == 0 ? StringTable::testo(3027, "Selezione ruote e numeri attivi da barra di stato o Parametri di ricerca.")
                               : StringTable::testo(3028, "Selezione numeri attivi da barra di stato o Parametri di ricerca."));
}

void superfre::messaggio(int id, const char *testo)
{
    Avvisi::mostra(modLanguage::TestoLingua("avvertenza", "dialog", "Avvertenza"), StringTable::testo(id, testo),
                   Avvisi::Icona::Informazione, kPaginaSuperfre);
}

bool superfre::elabora()
{
    if (!m_archivio)
        return false;
    const cl_archivio &a = *m_archivio;
    SuperFrequenti::Opzioni o;
    const int ne = m_gioco == 0 ? 5 : a.getNE();
    for (int i = 1; i <= ne && i <= 20; ++i)
        o.posizioni[std::size_t(i)] = List1->item(i - 1) && List1->item(i - 1)->isSelected();
    o.durata = Combo1->currentIndex() + 1;
    o.sorte = Principale::SorteScelta(m_gioco, *Combo3);
    if (int(List1->selectedItems().size()) < o.sorte) {
        messaggio(1538, "Selezionare un numero di posizioni sufficiente per la sorte richiesta oppure diminuire la sorte "
                        "in accordo al numero di numeri selezionati.");
        return false;
    }
    o.presenzeMin = Combo4->currentIndex() + 1;
    o.garanzia = Slider1->value();
    const int nsel = a.ContaNumeriSel();
    if (nsel < o.sorte) {
        Avvisi::mostra(QString(), StringTable::testo(6005, "Il numero di numeri indicati non è sufficiente per la sorte impostata."),
                       Avvisi::Icona::Avvertenza, QString());
        return false;
    }
    ProgressRun corsa(Notifiche::progresso(), QString());
    CicliFormazioni::Opzioni oc;
    oc.modo = CicliFormazioni::Modo(Combo2->currentIndex() + 1);
    oc.durata = o.durata;
    const QString periodo = Combo7->currentText();
    oc.giorno = std::max(1, int(Vb::Val(periodo)));
    for (int m = 1; m <= 12; ++m)
        if (periodo.contains(nomeMeseSf(m))) {
            oc.mese = m;
            break;
        }
    oc.passo = Combo5->currentText().toInt();
    oc.completi = chkcompleti->isChecked();
    oc.numeroCicli = chkncicli->isChecked() ? Combo8->currentText().toInt() : 0;
    oc.meseCiclo = Combo6->currentIndex() + 1;
    CicliFormazioni::Cicli cicli = CicliFormazioni::DividiCicli(a, oc, Notifiche::progresso());
    if (cicli.esito == CicliFormazioni::Esito::EstrazioneMancante) {
        messaggio(1537, "Una o più estrazioni sulle ruote selezionate risultano mancanti: selezionare un intervallo di "
                        "archivio in cui siano presenti tutte le estrazioni o cambiare la selezione delle ruote, quindi "
                        "riprovare.");
        return false;
    }
    if (cicli.menoCicliRichiesti)
        messaggio(1536, "L'intervallo di archivio selezionato non è sufficiente a generare il numero di cicli completo "
                        "richiesto.");

    const bool mensile = oc.modo == CicliFormazioni::Modo::Mensile;
    FlexGrid &g0 = *grid[0];
    g0.Clear();
    Principale::ImpostaGriglia(g0, true, 14, 2, 0, 0);
    g0.setColWidth(0, 2800);
    g0.setColWidth(1, 5700);
    const QString posizioni = [&] {
        QString t;
        for (int i = 1; i <= ne; ++i)
            if (o.posizioni[std::size_t(i)])
                t += QString::number(i) + QStringLiteral("^.");
        return t.left(t.size() - 1);
    }();
    const QStringList sx = {QStringLiteral("Tipo di ricerca:"),
                            m_gioco == 0 ? QStringLiteral("Ruote:") : QStringLiteral("Gioco:"),
                            QStringLiteral("Sorte:"), QStringLiteral("Presenze minime:"), QStringLiteral("Garanzia:"),
                            QStringLiteral("Numeri in esame:"),
                            mensile ? QStringLiteral("Mese:") : QStringLiteral("Durata ciclo:"),
                            mensile ? QStringLiteral("Posizione attuale:") : QStringLiteral("Posizione attuale nel ciclo:")};
    const QStringList dx = {Combo2->currentText(),
                            m_gioco == 0 ? a.StringaRuoteSel() : Principale::NomeGioco(m_gioco),
                            Combo3->currentText(), Combo4->currentText(), lblGara->text(), QString::number(nsel),
                            mensile ? Combo6->currentText() : QString::number(o.durata),
                            mensile ? QString::number(cicli.posizioneUltimo) + QStringLiteral("^ del mese")
                                    : QStringLiteral("%1/%2").arg(cicli.posizioneUltimo).arg(o.durata)};
    for (int i = 0; i < sx.size(); ++i) {
        g0.setTextMatrix(i, 0, sx[i]);
        g0.setTextMatrix(i, 1, dx[i]);
    }
    if (cicli.posizioneUltimo == o.durata)
        g0.setTextMatrix(8, 1, QStringLiteral("Ultimo ciclo completato."));
    g0.setTextMatrix(13, 0, QStringLiteral("Posizioni attive:"));
    g0.setTextMatrix(13, 1, posizioni);
    FlexGrid &g1 = *grid[1];
    g1.Clear();
    Principale::ImpostaGriglia(g1, true, 1, 5, 1, 0);
    Principale::LarghezzeColonne(g1, {1700, 1700, 1700, 1700, 1700});
    const QStringList t1 = {QStringLiteral("Ciclo"), QStringLiteral("Inizio"), QStringLiteral("Fine"),
                            QStringLiteral("Frequenza"), QStringLiteral("Num.Estrazioni")};
    for (int c = 0; c < 5; ++c)
        g1.setTextMatrix(0, c, t1[c]);
    FlexGrid &g2 = *grid[2];
    g2.Clear();
    Principale::ImpostaGriglia(g2, true, 1, 2, 1, 0);
    if (cicli.numCicli() == 0) {
        messaggio(1539, "Il numero di estrazioni selezionato come intervallo per la ricerca è inferiore alla durata di "
                        "un ciclo.");
        return false;
    }

    const SuperFrequenti::Dati d = SuperFrequenti::Prepara(a, cicli, o);
    const SuperFrequenti::Risultato r = SuperFrequenti::Cerca(d, Notifiche::progresso());
    g0.setTextMatrix(9, 0, QStringLiteral("Numero cicli:"));
    g0.setTextMatrix(9, 1, QString::number(cicli.numCicli()));
    g0.setTextMatrix(10, 0, QStringLiteral("Frequenza totale formazione:"));
    g0.setTextMatrix(10, 1, QString::number(r.frequenzaTotale));
    if (r.ridotta) {
        g0.setTextMatrix(11, 0, QStringLiteral("Numeri eliminati:"));
        g0.setTextMatrix(11, 1, QString::number(nsel - r.numeriFormazione));
        g0.setTextMatrix(12, 0, QStringLiteral("Numeri formazione:"));
        g0.setTextMatrix(12, 1, QString::number(r.numeriFormazione));
        txtformazione->setText(SuperFrequenti::TestoFormazione(r.formazione));
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(txtformazione->text());
    } else {
        txtformazione->setText(QStringLiteral("Riduzione fallita"));
    }

    g1.setUpdatesEnabled(false);
    g1.setRows(1 + cicli.numCicli());
    for (int c = 1; c <= cicli.numCicli(); ++c) {
        const CicliFormazioni::VoceCiclo &v = cicli.voci[std::size_t(c - 1)];
        g1.setTextMatrix(c, 0, QString::number(c));
        g1.setTextMatrix(c, 1, QLocale(QLocale::Italian).toString(Vb::toDate(a.getData(v.inizio)), QStringLiteral("ddd dd.MM.yyyy")));
        g1.setTextMatrix(c, 2, QLocale(QLocale::Italian).toString(Vb::toDate(a.getData(v.fine)), QStringLiteral("ddd dd.MM.yyyy")));
        g1.setTextMatrix(c, 3, QString::number(r.frequenze[std::size_t(c - 1)]));
        g1.setTextMatrix(c, 4, QString::number(v.numEstrazioni));
    }
    Principale::ColoraColonna(g1, 3, Principale::ColoreEvidenza3, 1);
    Principale::ColoraColonna(g1, 0, Vb::RGB(233, 233, 233), 1);
    g1.setUpdatesEnabled(true);

    g2.setUpdatesEnabled(false);
    const int n = cicli.numCicli();
    g2.setCols(n + 6);
    Principale::LarghezzaTutteColonne(g2, 300);
    for (int c = 1; c <= 5; ++c)
        g2.setColWidth(c, 600);
    const QStringList t2 = {QStringLiteral("N."), QStringLiteral("Fre"), QStringLiteral("CPos"),
                            QStringLiteral("CNeg"), QStringLiteral("CnsMx"), QStringLiteral("CnsAt")};
    for (int c = 0; c < 6; ++c)
        g2.setTextMatrix(0, c, t2[c]);
    for (int c = 1; c <= n; ++c)
        g2.setTextMatrix(0, c + 5, QString::number(c));
    for (int x = 1; x <= std::min(90, a.getNN()); ++x) {
        if (!a.getNumero(x))
            continue;
        const SuperFrequenti::StatisticaNumero s = SuperFrequenti::Statistica(r.presenze, x);
        const int riga = g2.Rows();
        g2.setRows(riga + 1);
        const int valori[] = {s.numero, s.fre, s.cpos, s.cneg, s.cnsMx, s.cnsAt};
        for (int c = 0; c < 6; ++c)
            g2.setTextMatrix(riga, c, QString::number(valori[c]));
        for (int c = 1; c <= n; ++c)
            if (r.presenze.at(x, c) > 0)
                g2.setTextMatrix(riga, c + 5, QString::number(r.presenze.at(x, c)));
        if (r.formazione[std::size_t(x)])
            Principale::ColoraRiga(g2, riga, Vb::RGB(255, 222, 222), 0);
    }
    for (int c : {0, 2, 3})
        Principale::ColoraColonna(g2, c, Vb::RGB(222, 240, 240), 1);
    for (int c : {4, 5})
        Principale::ColoraColonna(g2, c, Vb::RGB(222, 255, 240), 1);
    Principale::CentraColonne(g2);
    g2.setUpdatesEnabled(true);

    if (Check1->isChecked()) {
        DatiGrafico dati;
        for (int c = 1; c <= n; ++c)
            dati.append({c - 1, r.frequenze[std::size_t(c - 1)]});
        auto *gr = new frmGrafico;
        gr->setAttribute(Qt::WA_DeleteOnClose);
        gr->paginahelp = kPaginaSuperfre;
        gr->setCaption(Caption());
        gr->graphxy(dati, Caption(), QStringLiteral("Presenze nei cicli"), QStringLiteral("Cicli"), QStringLiteral("Frequenza"));
        gr->Show();
    }
    for (int i = 0; i < 4; ++i)
        grid[std::size_t(i)]->setTag(Caption() + kCrLfSuperfre + txtformazione->text() + kCrLfSuperfre + SSTab1->tabText(i + 1));
    Principale::ColoraColonna(g0, 0, Vb::RGB(240, 240, 240), 0);

    FlexGrid &g3 = *grid[3];
    g3.setUpdatesEnabled(false);
    g3.Clear();
    Principale::ImpostaGriglia(g3, true, 1, 4, 1, 0);
    Principale::LarghezzeColonne(g3, {800, 1200, 1200, 5200});
    g3.setTextMatrix(0, 0, QStringLiteral("N.Estr"));
    g3.setTextMatrix(0, 1, QStringLiteral("Estr/Ciclo"));
    g3.setTextMatrix(0, 2, modLanguage::TestoLingua("dataU1", "singlewords", "Data"));
    g3.setTextMatrix(0, 3, QStringLiteral("Successi Formazione"));
    const std::vector<SuperFrequenti::Successo> successi = SuperFrequenti::ElencaSuccessi(d, r.formazione, Notifiche::progresso());
    g3.setRows(1 + int(successi.size()));
    for (std::size_t i = 0; i < successi.size(); ++i) {
        const SuperFrequenti::Successo &s = successi[i];
        const int riga = int(i) + 1;
        Principale::ColoraRiga(g3, riga, s.ciclo % 2 == 0 ? Vb::RGB(222, 255, 222) : Vb::RGB(255, 255, 255), 0);
        g3.setTextMatrix(riga, 0, QString::number(s.estrazione));
        g3.setTextMatrix(riga, 1, s.estrCiclo());
        g3.setTextMatrix(riga, 2, s.data);
        g3.setTextMatrix(riga, 3, s.testo);
    }
    g3.setUpdatesEnabled(true);
    for (int i = 1; i <= 4; ++i)
        SSTab1->setTabVisible(i, true);
    SSTab1->setCurrentIndex(1);
    return true;
}
