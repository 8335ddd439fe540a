#include "installafinestrefiltro.h"

#include "condizioni/apricondizione.h"

#include "frmlegamefiltri.h"
#include "frmpesi.h"
#include "frmprop.h"

#include <common/frminput.h>
#include <common/frmselnum.h>
#include <core/griglie.h>
#include <core/modcvdialog.h>
#include <filter/finestrefiltro.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

QWidget *proprietario() { return QApplication::activeWindow(); }

bool proprieta(ProprietaFile &p, const QString &file)
{
    frmProp d(proprietario());
    d.SSTab1->setTabVisible(1, false);
    d.SSTab1->setTabVisible(2, false);
    d.Label4->setText(file);
    d.setWindowTitle(QStringLiteral("Proprietà Filtro"));
    d.Text1->setText(p.nome);
    d.Text2->setText(p.autore);
    d.Text3->setPlainText(p.descrizione);
    d.exec();
    if (!d.risposta)
        return false;
    p.nome = d.Text1->text();
    p.autore = d.Text2->text();
    p.descrizione = d.Text3->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return true;
}

bool pesi(Filtri::SceltaPeso &s, bool nuovo)
{
    frmPesi d(proprietario());
    d.setGioco();
    if (!nuovo)
        d.carica(s);
    d.setWindowTitle(s.titolo);
    d.exec();
    if (!d.risposta)
        return false;
    d.leggi(s);
    return true;
}

bool legami(Filtri::SceltaLegame &s)
{
    frmLegameFiltri d(proprietario());
    const int n = s.numeroElementi;
    d.setNumeroCond(n, s.gruppi);
    d.setWindowTitle(s.titolo);
    for (QComboBox *c : d.Combo2)
        Principale::RiempiListaNumeri(*c, n + 1, 0, 0);
    if (s.gruppi) {
        d.SSTab1->setTabVisible(1, false);
        d.SSTab1->setTabText(0, QStringLiteral("Legame tra i gruppi"));
    } else {
        d.setRecuperi(s.recuperi);
    }
    if (s.specifico) {
        d.Option1[1]->setChecked(true);
        d.Combo2[0]->setCurrentIndex(s.minimo);
        d.Combo2[1]->setCurrentIndex(s.massimo);
    } else {
        d.Option1[0]->setChecked(true);
        d.Combo1->setCurrentIndex(s.tipo - 1);
    }
    if (!s.gruppi) {
        for (int l = 1; l <= kSlotRecupero; ++l)
            d.setCondizLink(s.testiLink[std::size_t(l)], l);
        d.Text1->setPlainText(s.testiLink[1]);
    }
    d.exec();
    if (!d.risposta)
        return false;
    if (!s.gruppi) {
        for (int l = 1; l <= kSlotRecupero; ++l)
            for (int a = 0; a <= 2 * n; ++a)
                s.recuperi.imposta(l, a, d.getRecuperi(l, a));
    }
    s.specifico = d.Option1[1]->isChecked();
    s.tipo = std::int16_t(d.Combo1->currentIndex() + 1);
    s.minimo = d.Combo2[0]->currentIndex();
    s.massimo = d.Combo2[1]->currentIndex();
    return true;
}

int domanda(const QString &titolo, const QString &testo, Filtri::Pulsanti pulsanti, Filtri::IconaDomanda icona)
{
    const int stile = (icona == Filtri::IconaDomanda::Domanda ? 32 : 48)
                      + (pulsanti == Filtri::Pulsanti::SiNo ? 4 : 3);
    return modMsgBox::MsgBoxPulsanti(proprietario(), titolo, testo, stile, QStringLiteral("Sì"), QStringLiteral("No"),
                                     pulsanti == Filtri::Pulsanti::SiNo ? QString() : QStringLiteral("Annulla"));
}

} // namespace

void InstallaFinestreFiltro()
{
    Filtri::FinestreFiltro f;
    f.inputTesto = [](const QString &iniziale, const QString &titolo, const QString &domanda, QString &risposta,
                      const QString &pagina) {
        return Principale::InputTesto(iniziale, titolo, domanda, risposta, pagina, proprietario());
    };
    f.domanda = domanda;
    f.dialogoSalva = [](const QString &titolo, const QString &filtro, const QString &estensione) {
        QString file;
        return modCvDialog::DialogoSalva(file, filtro, titolo, estensione, proprietario(), true) ? file : QString();
    };
    f.dialogoApri = [](const QString &titolo, const QString &filtro, const QString &estensione) {
        QString file;
        return modCvDialog::DialogoApri(file, filtro, titolo, estensione, proprietario()) ? file : QString();
    };
    f.proprieta = proprieta;
    f.pesi = pesi;
    f.legami = legami;
    f.sceltaNumeri = [](QString &numeri) { return Principale::ScegliNumeri(numeri, false, 0, proprietario()); };
    f.condizione = ApriEditoreCondizione;
    Filtri::impostaFinestre(f);
}
