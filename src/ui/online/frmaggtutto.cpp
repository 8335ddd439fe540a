#include "frmaggtutto.h"

#include <common/listaimmagini.h>
#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <online/richiesteaggiornamento.h>

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

frmaggtutto::frmaggtutto(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("frmaggtutto"));
    setWindowTitle(QStringLiteral("Aggiornamento disponibile per gli Archivi Storici"));
    auto *v = new QVBoxLayout(this);
    auto *l2 = new QLabel(QStringLiteral(
        "Per gli archivi sotto elencati è stato pubblicato un aggiornamento con correzione ai dati storici e si "
        "consiglia pertanto un aggiornamento completo del set di dati. L'aggiornamento può riguardare i numeri o "
        "l'ordine cronologico delle estrazioni. Un errore della base dati può inficiare il calcolo delle statistiche "
        "pertanto poniamo molta attenzione alla correttezza di essi anche in collaborazione con in nostri utenti."));
    l2->setObjectName(QStringLiteral("Label2"));
    auto *l1 = new QLabel(QStringLiteral(
        "Selezionare gli archivi da scaricare e aggiornare. Se non aggiornati, gli archivi utilizzati dal programma "
        "potrebbero contenere degli errori. Sono disponibili i seguenti archivi aggiornati:"));
    l1->setObjectName(QStringLiteral("Label1"));
    for (QLabel *l : {l2, l1}) {
        l->setWordWrap(true);
        v->addWidget(l);
    }
    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("ListView1"));
    m_lista->setRootIsDecorated(false);
    m_lista->setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_lista->setHeaderLabels({QStringLiteral("Archivio"), QStringLiteral("Estrazioni"),
                              QStringLiteral("Data Ultima Estrazione"), QStringLiteral("ID Revisione Locale"),
                              QStringLiteral("ID Revisione Remota")});
    m_lista->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_lista->setMinimumSize(560, 160);
    v->addWidget(m_lista);
    auto *riga = new QHBoxLayout;
    const char *didascalie[] = {"Selez.tutti", "Selez.nessuno"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new vqButtons_H(QString::fromLatin1(didascalie[i]), this);
        b->setObjectName(QStringLiteral("cmdseltuttoness(%1)").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { seleziona(i == 0); });
        riga->addWidget(b);
    }
    riga->addStretch();
    const PulsantiOkAnnulla p = aggiungiOkAnnulla(riga);
    connect(p.ok, &QPushButton::clicked, this, &DialogoModale::conferma);
    connect(p.annulla, &QPushButton::clicked, this, &DialogoModale::annulla);
    v->addLayout(riga);
}

void frmaggtutto::aggiungi(int gioco, int estrazioni, const QString &data, int revLocale, const QString &revRemota)
{
    auto *item = new QTreeWidgetItem(m_lista, {Principale::NomeGioco(gioco), QString::number(estrazioni), data,
                                               QString::number(revLocale), revRemota});
    item->setIcon(0, ImmaginiProgramma::lista().immagine(RichiesteAggiornamento::codiceGioco(gioco)));
    item->setData(0, Qt::UserRole, gioco);
    item->setCheckState(0, Qt::Checked);
}

std::vector<int> frmaggtutto::scelti() const
{
    std::vector<int> g;
    for (int i = 0; i < m_lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_lista->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            g.push_back(item->data(0, Qt::UserRole).toInt());
    }
    return g;
}

void frmaggtutto::seleziona(bool tutti)
{
    for (int i = 0; i < m_lista->topLevelItemCount(); ++i)
        m_lista->topLevelItem(i)->setCheckState(0, tutti ? Qt::Checked : Qt::Unchecked);
}
