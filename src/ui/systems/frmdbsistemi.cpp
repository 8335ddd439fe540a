#include "frmdbsistemi.h"

#include "frmgestsist.h"
#include "frmspoglio.h"

#include <controls/vqbuttons_h.h>
#include <core/modcvdialog.h>
#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/poste.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/progress.h>
#include <print/cl_stampa.h>
#include <shell/icone.h>
#include <systems/databasematrici.h>
#include <systems/finestresistemi.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {

const QString kPaginaDatabase = QStringLiteral("guida-in-linea-cerulvane/sistemi/database-matrici-165");

void avvisoDatabase(QWidget *w, const QString &testo)
{
    modCvDialog::MsgBoxHelp(w, modLanguage::TestoLingua(QStringLiteral("avvertenza"), QStringLiteral("dialog")), testo,
                            kPaginaDatabase, 64);
}

} // namespace

frmDBSistemi::frmDBSistemi(QWidget *parent)
    : FinestraFiglia(parent)
{
    setObjectName(QStringLiteral("frmDBSistemi"));
    setAttribute(Qt::WA_DeleteOnClose);
    paginahelp = kPaginaDatabase;
    setCaption(QStringLiteral("Database Matrici"));
    setWindowIcon(QIcon(IconeShell::distintivo(QColor(30, 120, 110), QStringLiteral("DB"), 32)));
    auto *g = new QGridLayout(this);
    const char *etichette[5] = {"Numero numeri:", "Lung.combin.:", "Sorte:", "N.ri da indov.:",
                                "Gioco per valutazione costo:"};
    const int massimi[4] = {90, 25, 10, 10};
    const int iniziali[4] = {0, 6, 2, 2};
    auto *filtri = new QHBoxLayout;
    for (int c = 0; c < 5; ++c) {
        filtri->addWidget(new QLabel(QString::fromLatin1(etichette[c]), this));
        auto *cb = new QComboBox(this);
        cb->setObjectName(QStringLiteral("Combo%1").arg(c + 1));
        if (c < 4) {
            cb->addItem(QStringLiteral("Qualsiasi"));
            for (int v = 1; v <= massimi[c]; ++v)
                cb->addItem(QString::number(v));
            cb->setCurrentIndex(iniziali[c]);
        } else {
            cb->addItems({QStringLiteral("Lotto Italiano"), QStringLiteral("SuperEnalotto")});
        }
        connect(cb, &QComboBox::currentIndexChanged, this, [this] {
            if (m_caricato)
                ElencaMatrici();
        });
        filtri->addWidget(cb);
        Combo[std::size_t(c)] = cb;
    }
    filtri->addStretch();
    g->addLayout(filtri, 0, 0, 1, 6);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setHeaderLabels({QStringLiteral("N.Num."), QStringLiteral("Lung. [k]"), QStringLiteral("Sorte [t]"),
                                QStringLiteral("Indov. [m]"), QStringLiteral("N.Serie"), QStringLiteral("Lim.Inf.Th."),
                                QStringLiteral("N.S./Lim.Inf."), QStringLiteral("Tipo"), QStringLiteral("Costo € (*)"),
                                QStringLiteral("Autore/Note"), QStringLiteral("Complementare corrispondente")});
    const int larghezze[11] = {800, 960, 960, 960, 960, 960, 960, 1600, 1400, 1600, 1440};
    for (int c = 0; c < 11; ++c)
        ListView1->setColumnWidth(c, larghezze[c] / 12);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    g->addWidget(ListView1, 1, 0, 1, 6);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    g->addWidget(Label5, 2, 0, 1, 6);
    CmdEditor = new vqButtons_H(QStringLiteral("Apri in Editor"), this);
    CmdEditor->setObjectName(QStringLiteral("CmdEditor"));
    CmdEditor->setPictureId(2421);
    CmdEdit = new vqButtons_H(QStringLiteral("Edita Autore/Note"), this);
    CmdEdit->setObjectName(QStringLiteral("CmdEdit"));
    CmdStampa = new vqButtons_H(QStringLiteral("Stampa Elenco"), this);
    CmdStampa->setObjectName(QStringLiteral("CmdStampa"));
    CmdStampa->setPictureId(2400);
    CmdPoste = new vqButtons_H(QStringLiteral("Poste"), this);
    CmdPoste->setObjectName(QStringLiteral("CmdPoste"));
    // The costs follow the stakes: the list again once they are stored.
    connect(CmdPoste, &vqButtons_H::Click, this, [this] {
        if (frmSpoglio::editorPoste() && frmSpoglio::editorPoste()(this, {}))
            ElencaMatrici();
    });
    int c = 0;
    for (auto *b : {CmdEditor, CmdEdit, CmdStampa, CmdPoste}) {
        b->setMinimumSize(130, 32);
        g->addWidget(b, 3, c++);
    }
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setWordWrap(true);
    QFont piccolo = Label6->font();
    piccolo.setPointSizeF(piccolo.pointSizeF() * 0.85);
    Label6->setFont(piccolo);
    g->addWidget(Label6, 3, 4, 1, 2);
    g->setColumnStretch(5, 1);
    connect(CmdEditor, &vqButtons_H::Click, this, &frmDBSistemi::apriInEditor);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmDBSistemi::apriInEditor);
    connect(CmdEdit, &vqButtons_H::Click, this, &frmDBSistemi::modificaAutore);
    connect(ListView1, &QTreeWidget::customContextMenuRequested, this, [this] {
        if (ListView1->currentItem())
            modificaAutore();
    });
    connect(CmdStampa, &vqButtons_H::Click, this, &frmDBSistemi::stampaElenco);
    ElencaMatrici();
    m_caricato = true;
    resize(1000, 600);
}

QString frmDBSistemi::cartella() const { return Principale::CartellaDati() + QStringLiteral("Sistemi"); }

void frmDBSistemi::ElencaMatrici()
{
    const bool superena = Combo[4]->currentIndex() == 1;
    const Vb::Currency colonna = Principale::PrezzoColonnaSE();
    DatabaseMatrici::Filtri f{Combo[0]->currentIndex(), Combo[1]->currentIndex(), Combo[2]->currentIndex(),
                              Combo[3]->currentIndex()};
    Progress &p = Notifiche::progresso();
    p.msgShow(QStringLiteral("Lettura sistemi in corso, attendere il completamento..."));
    ListView1->clear();
    for (QComboBox *c : Combo)
        c->setEnabled(false);
    setCaption(QStringLiteral("Database Matrici - Elaborazione elenco in corso..."));
    bool interrotto = false;
    const auto voci = DatabaseMatrici::elenca(cartella(), f, p, &interrotto);
    QList<QTreeWidgetItem *> righe;
    for (const auto &v : voci) {
        const double limite = DatabaseMatrici::LimiteInferiore(v.v, v.k, v.g, v.i);
        const std::int64_t b = DatabaseMatrici::limiteMostrato(limite);
        auto *it = new QTreeWidgetItem(QStringList{
            QString::number(v.v), QString::number(v.k), QString::number(v.g), QString::number(v.i),
            QString::number(v.n), QString::number(b),
            b == 0 ? QStringLiteral("-") : Principale::FormatoValuta(Vb::toCurrency(double(v.n) / double(b))),
            DatabaseMatrici::VerificaTDesign(v.v, v.n, v.k, v.g) ? QStringLiteral("Ortogonale (t-design)") : QString(),
            Principale::FormatoValuta(DatabaseMatrici::costo(v.n, v.k, superena, colonna)), v.autore,
            DatabaseMatrici::complementare(v.v, v.k, v.g, v.i)});
        it->setData(0, Qt::UserRole, v.percorso);
        if (v.n < b + 1) {
            QFont grassetto = it->font(4);
            grassetto.setBold(true);
            it->setFont(4, grassetto);
            it->setForeground(4, v.n < b ? QColor(Qt::red) : QColor(Qt::blue));
        }
        righe.append(it);
    }
    ListView1->addTopLevelItems(righe);
    setCaption(QStringLiteral("Database Matrici"));
    for (QComboBox *c : Combo)
        c->setEnabled(true);
    p.msgHide();
    const int presenti = DatabaseMatrici::ContaFileMatrici(cartella());
    QString elencati = QStringLiteral("%1 sistemi elencati (su %2 presenti)").arg(voci.size()).arg(presenti);
    if (interrotto)
        elencati += QStringLiteral(" - Elaborazione interrotta dall'utente: elenco incompleto.");
    Label5->setText(elencati);
    Label6->setText(superena ? QStringLiteral("* Il costo della singola colonna del SuperEnalotto è impostabile tramite "
                                              "il menu Stampe / Impostazioni Schedina SuperEnalotto.")
                             : QStringLiteral("* Il costo dei sistemi è valutato sulla base dell'attuale configurazione "
                                              "delle poste di gioco: per modificarla premere il tasto 'Poste'."));
    CmdPoste->setEnabled(bool(frmSpoglio::editorPoste()));
    if (presenti == 0)
        avvisoDatabase(this, QStringLiteral("Nessuna matrice trovata nella cartella 'Sistemi'. Il database ridotti "
                                            "potrebbe non essere installato."));
}

void frmDBSistemi::apriInEditor()
{
    if (QTreeWidgetItem *it = ListView1->currentItem())
        ApriSistemaInGestione(it->data(0, Qt::UserRole).toString());
}

void frmDBSistemi::modificaAutore()
{
    QTreeWidgetItem *it = ListView1->currentItem();
    if (!it)
        return;
    const QString percorso = it->data(0, Qt::UserRole).toString();
    const int posizione = ListView1->indexOfTopLevelItem(it);
    const auto &f = Sistemi::finestre();
    QString autore = it->text(9);
    if (!f.inputTesto
        || !f.inputTesto(QStringLiteral("Modifica Autore/Note"), QStringLiteral("Autore/Note per il sistema ") + percorso,
                         autore, kPaginaDatabase))
        return;
    QString errore;
    if (!DatabaseMatrici::modificaAutore(percorso, autore, &errore)) {
        modCvDialog::MsgBoxHelp(this, modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                                QStringLiteral("Impossibile modificare la matrice:\r\n") + errore, kPaginaDatabase, 16);
        return;
    }
    ElencaMatrici();
    if (QTreeWidgetItem *nuovo = ListView1->topLevelItem(posizione)) {
        ListView1->setCurrentItem(nuovo);
        ListView1->scrollToItem(nuovo);
    }
    ListView1->setFocus();
}

void frmDBSistemi::stampaElenco()
{
    if (ListView1->topLevelItemCount() == 0) {
        avvisoDatabase(this, QStringLiteral("Nessun elemento in elenco."));
        return;
    }
    cl_stampa st;
    QStringList titoli;
    for (int c = 0; c < ListView1->columnCount(); ++c)
        titoli.append(ListView1->headerItem()->text(c));
    st.addRiga(titoli.join(QLatin1Char('\t')));
    for (int r = 0; r < ListView1->topLevelItemCount(); ++r) {
        QStringList celle;
        for (int c = 0; c < ListView1->columnCount(); ++c)
            celle.append(ListView1->topLevelItem(r)->text(c));
        st.addRiga(celle.join(QLatin1Char('\t')));
    }
    st.addRiga(QString());
    st.addRiga(Label6->text());
    st.StampaSub(Caption(), kPaginaDatabase, false);
}

frmDBSistemi *ApriDatabaseMatrici()
{
    auto *w = new frmDBSistemi;
    w->Show();
    return w;
}
