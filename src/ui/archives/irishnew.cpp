#include "irishnew.h"

#include "dialoghiarchivio.h"

#include <archives/appuntiestrazioni.h>
#include <archives/linguaarchivi.h>
#include <common/risorse.h>
#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Archivi::lingua;

const QColor kGrigio(222, 222, 222);
const QColor kCiano(0, 255, 255);

} // namespace

irishnew::irishnew(QWidget *parent) : DialogoModale(parent)
{
    setObjectName(QStringLiteral("irishnew"));
    auto *principale = new QHBoxLayout(this);
    Titolo = new QLabel(this);
    Titolo->setObjectName(QStringLiteral("Titolo"));
    Titolo->setStyleSheet(QStringLiteral("color: rgb(77,77,111); font-family: Verdana; font-size: 22pt;"
                                         "border: 1px solid palette(mid); padding: 4px;"));
    Titolo->setAlignment(Qt::AlignCenter);
    principale->addWidget(Titolo);

    auto *colonna = new QVBoxLayout;
    principale->addLayout(colonna, 1);
    auto *testa = new QHBoxLayout;
    Image1 = new QLabel(this);
    testa->addWidget(Image1);
    Label1 = new QLabel(QStringLiteral("Selezionare i numeri dell'estrazione."), this);
    testa->addWidget(Label1, 1);
    colonna->addLayout(testa);

    Label3 = new QLabel(QStringLiteral("Indicare i numeri nell'ordine di estrazione:"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    colonna->addWidget(Label3);
    colonna->addWidget(Text1);

    grid = new QTableWidget(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setColumnCount(10);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(28);
    grid->verticalHeader()->setDefaultSectionSize(24);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    colonna->addWidget(grid);

    auto *liste = new QGridLayout;
    Label2 = new QLabel(this);
    comboJolly = new QComboBox(this);
    comboJolly->setObjectName(QStringLiteral("comboJolly"));
    Label4 = new QLabel(this);
    combojolly2 = new QComboBox(this);
    combojolly2->setObjectName(QStringLiteral("combojolly2"));
    liste->addWidget(Label2, 0, 0);
    liste->addWidget(comboJolly, 0, 1);
    liste->addWidget(Label4, 1, 0);
    liste->addWidget(combojolly2, 1, 1);
    auto *data = new QLabel(QStringLiteral("Data:"), this);
    DTPicker1 = new QDateTimeEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDate(QDate::currentDate());
    DTPicker2 = new QTimeEdit(this);
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    DTPicker2->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    liste->addWidget(data, 2, 0);
    liste->addWidget(DTPicker1, 2, 1);
    liste->addWidget(DTPicker2, 2, 2);
    colonna->addLayout(liste);

    auto *pulsanti = new QHBoxLayout;
    CmdPaste = new vqButtons_H(QStringLiteral("Incolla"), this);
    CmdPaste->setPictureId(2417);
    CmdPaste->hide();
    cmdErase = new vqButtons_H(QStringLiteral("Pulisci"), this);
    cmdErase->setObjectName(QStringLiteral("cmdErase"));
    cmdErase->setPictureId(2407);
    CmdAnnulla = new vqButtons_H(lingua("annulla", "operazioni", "Annulla"), this);
    CmdAnnulla->setObjectName(QStringLiteral("CmdAnnulla"));
    CmdAnnulla->setPictureId(2405);
    CmdOk = new vqButtons_H(QStringLiteral("Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setPictureId(2406);
    pulsanti->addWidget(CmdPaste);
    pulsanti->addWidget(cmdErase);
    pulsanti->addStretch(1);
    pulsanti->addWidget(CmdAnnulla);
    pulsanti->addWidget(CmdOk);
    colonna->addLayout(pulsanti);

    connect(Text1, &QLineEdit::textChanged, this, [this] { testoCambiato(); });
    connect(grid, &QTableWidget::cellClicked, this, &irishnew::cellaCliccata);
    auto lista = [this] {
        if (!isVisible())
            return;
        if (m_modotesto)
            testoCambiato();
        else
            coloragrid();
    };
    connect(comboJolly, &QComboBox::currentIndexChanged, this, lista);
    connect(combojolly2, &QComboBox::currentIndexChanged, this, lista);
    connect(cmdErase, &vqButtons_H::Click, this, &irishnew::cancella);
    connect(CmdOk, &vqButtons_H::Click, this, &irishnew::ok);
    connect(CmdAnnulla, &vqButtons_H::Click, this, [this] {
        m_confermata = false;
        annulla();
    });
}

void irishnew::setGioco(int codice, int numeroestrprecedente)
{
    m_arc = Principale::ArchivioGioco(codice);
    m_codice = codice;
    if (m_arc) {
        paginahelp = m_arc->GetPaginaHelp();
        m_nn = m_arc->getNN();
        m_ne = m_arc->getNE();
        m_nb = m_arc->getNB();
        m_nx = m_arc->getNX();
        m_nnx = m_arc->getNNX();
        // The next draw after the one the new draw follows (WinForLife: its hour too).
        const double prossima = Archivi::dataProssima(*m_arc, numeroestrprecedente);
        if (prossima > 0) {
            DTPicker1->setDateTime(Vb::toDateTime(prossima));
            DTPicker2->setTime(Vb::toDateTime(prossima).time());
        }
    }
    DTPicker2->setVisible(codice == 6);
    Image1->setPixmap(Risorse::iconaGioco(codice, true).pixmap(24, 24));
    m_righe = m_nn / 10;
    const QString nome = Principale::NomeGioco(codice);
    Titolo->setText(nome.split(QLatin1Char(' ')).join(QLatin1Char('\n')));
    m_scelti.assign(std::size_t(m_nn) + 1, false);
    m_modotesto = codice == 1 || codice == 5 || codice == 7;
    grid->setVisible(!m_modotesto);
    Text1->setVisible(m_modotesto);
    Label3->setVisible(m_modotesto);
    Label2->setVisible(m_nb + m_nx > 0);
    comboJolly->setVisible(m_nb + m_nx > 0);
    Label4->setVisible(m_nb + m_nx > 1);
    combojolly2->setVisible(m_nb + m_nx > 1);
    auto riempi = [](QComboBox *c, int k) {
        c->clear();
        c->addItem(QStringLiteral("Selezionare"));
        for (int i = 1; i <= k; ++i)
            c->addItem(QString::number(i));
        c->setCurrentIndex(0);
    };
    switch (codice) {
    case 1:
        Label2->setText(QStringLiteral("Jolly:"));
        Label4->setText(QStringLiteral("SuperStar:"));
        riempi(comboJolly, 90);
        riempi(combojolly2, 90);
        break;
    case 5:
        Label2->setText(QStringLiteral("Euronumero 1:"));
        Label4->setText(QStringLiteral("Euronumero 2:"));
        riempi(comboJolly, m_nnx);
        riempi(combojolly2, 12);
        break;
    case 6:
        Label2->setText(QStringLiteral("Numerone:"));
        riempi(comboJolly, m_nn);
        break;
    default: break;
    }
    setWindowTitle(QStringLiteral("Nuova Estrazione ") + nome);
    if (!m_modotesto) {
        grid->setRowCount(m_righe);
        for (int r = 0; r < m_righe; ++r)
            for (int c = 0; c < 10; ++c) {
                const int k = 10 * r + c + 1;
                auto *it = new QTableWidgetItem(k <= m_nn ? QString::number(k) : QString());
                it->setTextAlignment(Qt::AlignCenter);
                grid->setItem(r, c, it);
            }
        grid->setFixedSize(10 * 28 + 4, m_righe * 24 + 4);
        coloragrid();
    }
}

void irishnew::aggiornaEtichetta(int conta)
{
    Label1->setText(QString::number(conta) + QStringLiteral(" numeri ") +
                    (comboJolly->currentIndex() > 0 ? QStringLiteral("+1 ") : QString()) + QStringLiteral("selezionati"));
}

void irishnew::coloragrid()
{
    int n = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < 10; ++c) {
            const int k = 10 * r + c + 1;
            QTableWidgetItem *it = grid->item(r, c);
            if (!it)
                continue;
            if (k > m_nn)
                it->setBackground(kGrigio);
            else if (m_scelti[std::size_t(k)]) {
                it->setBackground(kCiano);
                ++n;
            } else
                it->setBackground(Qt::white);
        }
    aggiornaEtichetta(n);
}

void irishnew::cellaCliccata(int riga, int colonna)
{
    const int k = 10 * riga + colonna + 1;
    if (k <= m_nn)
        m_scelti[std::size_t(k)] = !m_scelti[std::size_t(k)];
    coloragrid();
}

std::vector<int> irishnew::pezzi() const
{
    static const QRegularExpression sep(QStringLiteral("[., \\-]"));
    static const QRegularExpression num(QStringLiteral("^[-+]?\\d+"));
    std::vector<int> v;
    for (const QString &p : Text1->text().split(sep)) {
        const auto m = num.match(p);
        const int x = m.hasMatch() ? m.captured(0).toInt() : 0;
        if (x >= 1 && x <= m_nn)
            v.push_back(x);
    }
    return v;
}

void irishnew::testoCambiato()
{
    std::fill(m_scelti.begin(), m_scelti.end(), false);
    const auto v = pezzi();
    for (int x : v)
        m_scelti[std::size_t(x)] = true;
    aggiornaEtichetta(int(v.size()));
}

int irishnew::getnumbersel(int J) const
{
    int conta = 0;
    for (int i = 1; i <= m_nn; ++i)
        if (m_scelti[std::size_t(i)] && ++conta == J)
            return i;
    return 0;
}

void irishnew::setNumero(int n, bool valore)
{
    if (n >= 1 && n <= m_nn)
        m_scelti[std::size_t(n)] = valore;
}

int irishnew::getNumbersOrd(int I) const
{
    const auto v = pezzi();
    return I >= 1 && I <= int(v.size()) ? v[std::size_t(I - 1)] : 0;
}

void irishnew::cancella()
{
    if (m_modotesto) {
        Text1->clear();
        if (comboJolly->count() > 0)
            comboJolly->setCurrentIndex(0);
        if (m_nb + m_nx == 2)
            combojolly2->setCurrentIndex(0);
        return;
    }
    if (m_nb + m_nx > 0)
        comboJolly->setCurrentIndex(0);
    if (m_nb + m_nx == 2)
        combojolly2->setCurrentIndex(0);
    std::fill(m_scelti.begin(), m_scelti.end(), false);
    coloragrid();
}

void irishnew::ok()
{
    const auto &ui = DialoghiArchivio::interazione();
    auto avviso = [&](const QString &titolo, const QString &testo) {
        ui.messaggio(this, titolo, testo, paginahelp, 64);
    };
    const QString avv = lingua("avvertenza", "dialog", "Avvertenza");
    if (m_nb + m_nx > 0 && comboJolly->currentIndex() == 0)
        return avviso(QStringLiteral("Avvertenza"), QStringLiteral("Selezionare il numero jolly."));
    if (m_nb + m_nx == 2 && combojolly2->currentIndex() == 0)
        return avviso(avv, QStringLiteral("Selezionare il secondo numero jolly."));
    if (m_nb + m_nx == 2 && m_codice != 1 && comboJolly->currentIndex() == combojolly2->currentIndex())
        return avviso(avv, QStringLiteral("Sono stati selezionati due numeri jolly uguali."));
    if (m_nb > 0 && comboJolly->currentIndex() <= m_nn && m_scelti[std::size_t(comboJolly->currentIndex())])
        return avviso(avv, QStringLiteral("Il numero jolly è già contenuto nella formazione, rivedere la selezione."));
    // A number typed twice would be stored twice and push the last one out: refused.
    if (m_modotesto) {
        auto v = pezzi();
        std::sort(v.begin(), v.end());
        const auto doppio = std::adjacent_find(v.begin(), v.end());
        if (doppio != v.end())
            return avviso(avv, QStringLiteral("Il numero %1 è stato indicato più di una volta: ogni numero "
                                              "dell'estrazione va indicato una sola volta.")
                                   .arg(*doppio));
    }
    const int conta = int(std::count(m_scelti.begin() + 1, m_scelti.end(), true));
    if (conta == m_ne) {
        m_confermata = true;
        conferma();
        return;
    }
    QString t = QStringLiteral("Occorre selezionare ") + QString::number(m_ne) + QStringLiteral(" numeri");
    if (m_nb > 0)
        t += QStringLiteral(" e ") + QString::number(m_nb) + QStringLiteral(" numeri bonus");
    if (m_nx > 0)
        t += QStringLiteral(" e ") + QString::number(m_nx) + QStringLiteral(" numeri extra.");
    ui.messaggio(this, QStringLiteral("Errore nell'indicazione dei numeri"), t, QString(), 48);
}
