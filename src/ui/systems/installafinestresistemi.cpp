#include "installafinestresistemi.h"

#include "frmaddnumsist.h"
#include "frmimportasist.h"
#include "frmstampasist.h"

#include <common/frminput.h>
#include <common/frmselnum.h>
#include <common/frmsistop.h>
#include <core/modcvdialog.h>
#include <filter/frmprop.h>
#include <systems/finestresistemi.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

namespace {

QWidget *proprietarioSistemi() { return QApplication::activeWindow(); }

int domandaSistemi(const QString &titolo, const QString &testo, Sistemi::Pulsanti p, Sistemi::IconaDomanda i)
{
    const int stile = (i == Sistemi::IconaDomanda::Domanda ? 32 : 64) + (p == Sistemi::Pulsanti::SiNo ? 4 : 3);
    return modMsgBox::MsgBoxPulsanti(proprietarioSistemi(), titolo, testo, stile, QStringLiteral("Sì"),
                                     QStringLiteral("No"),
                                     p == Sistemi::Pulsanti::SiNo ? QString() : QStringLiteral("Annulla"));
}

bool opzioniSistemi(Sistemi::SceltaOpzioni &o)
{
    frmSistOp d(proprietarioSistemi());
    if (!o.titolo.isEmpty())
        d.setWindowTitle(o.titolo);
    if (!o.etichetta.isEmpty())
        d.Label1->setText(o.etichetta);
    d.paginahelp = o.paginaAiuto;
    d.Combo1->addItems(o.voci);
    d.Combo1->setVisible(!o.voci.isEmpty());
    if (!o.voci.isEmpty())
        d.Combo1->setCurrentIndex(std::clamp<int>(o.scelta, 0, int(o.voci.size()) - 1));
    if (o.caratteriGrandi) {
        QFont f = d.Combo1->font();
        f.setPointSize(12);
        d.Combo1->setFont(f);
    }
    if (o.cursori) {
        d.mostraCursori(true);
        d.impostaCursori(o.minimo, o.massimo, o.primo, o.secondo);
    }
    d.exec();
    if (!d.risposta)
        return false;
    o.scelta = d.Combo1->currentIndex();
    o.primo = d.Slider1[0]->value();
    o.secondo = d.Slider1[1]->value();
    return true;
}

bool aggiungiNumeroSistemi(Sistemi::SceltaAggiungiNumero &s)
{
    frmaddnumsist d(proprietarioSistemi());
    d.paginahelp = Sistemi::kPaginaSistemi;
    d.Combo1->addItem(QStringLiteral("Casuale (diverso per ogni colonna)"));
    d.Combo1->addItems(s.numeri);
    d.Combo1->setCurrentIndex(0);
    d.Check1->setVisible(s.mostraIncluso);
    d.Option1[0]->setEnabled(s.tutteAbilitata);
    d.Option1[1]->setEnabled(s.limiteAbilitato);
    for (int l : s.lunghezze)
        d.Combo2->addItem(QString::number(l));
    d.Combo2->setCurrentIndex(int(d.Combo2->count()) - 1);
    if (!s.tutteAbilitata && s.limiteAbilitato)
        d.Option1[1]->setChecked(true);
    d.aggiornaStati();
    d.exec();
    if (!d.risposta)
        return false;
    s.voce = d.Combo1->currentIndex();
    s.incluso = d.Check1->isVisible() && d.Check1->isChecked();
    s.soloCorte = d.Option1[1]->isChecked();
    s.limite = d.Combo2->currentText().toInt();
    return true;
}

bool importaSistemi(Sistemi::SceltaImporta &s)
{
    frmImportaSist d(proprietarioSistemi());
    d.exec();
    s.risposta = d.scelta;
    s.file = d.nfiletxt;
    s.salto = d.Combo1->currentIndex();
    return s.risposta != 0;
}

bool proprietaSistemi(Sistemi::SceltaProprieta &s)
{
    frmProp d(proprietarioSistemi());
    d.setWindowTitle(QStringLiteral("Proprietà Sistema"));
    d.SSTab1->setTabVisible(2, false);
    d.Label4->setText(s.file);
    for (int i = 0; i < 4 && i < s.informazioni.size(); ++i)
        d.lblcaratt[std::size_t(i)]->setText(s.informazioni[i]);
    d.Text1->setText(s.testi.nome);
    d.Text2->setText(s.testi.autore);
    d.Text3->setPlainText(QString(s.testi.descrizione).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    d.exec();
    if (!d.risposta)
        return false;
    s.testi.nome = d.Text1->text();
    s.testi.autore = d.Text2->text();
    s.testi.descrizione = d.Text3->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return true;
}

int stampaSistemi(bool *piuColonne)
{
    frmstampa d(proprietarioSistemi());
    d.exec();
    *piuColonne = d.Check3->isChecked();
    return d.esito;
}

} // namespace

void InstallaFinestreSistemi()
{
    Sistemi::FinestreSistemi f;
    f.domanda = domandaSistemi;
    f.opzioni = opzioniSistemi;
    f.aggiungiNumero = aggiungiNumeroSistemi;
    f.importa = importaSistemi;
    f.proprieta = proprietaSistemi;
    f.sceltaNumeri = [](QString &numeri, int gioco) {
        return Principale::ScegliNumeri(numeri, false, gioco, proprietarioSistemi());
    };
    f.inputTesto = [](const QString &titolo, const QString &domanda, QString &risposta, const QString &pagina) {
        return Principale::InputTesto(risposta, titolo, domanda, risposta, pagina, proprietarioSistemi());
    };
    f.dialogoSalva = [](const QString &titolo, const QString &filtro, const QString &estensione,
                        const QString &proposto) {
        QString file = proposto;
        return modCvDialog::DialogoSalva(file, filtro, titolo, estensione, proprietarioSistemi(), true) ? file
                                                                                                      : QString();
    };
    f.dialogoApri = [](const QString &titolo, const QString &filtro, const QString &estensione) {
        QString file;
        return modCvDialog::DialogoApri(file, filtro, titolo, estensione, proprietarioSistemi()) ? file : QString();
    };
    f.dialogoStampa = stampaSistemi;
    f.appunti = [] { return QApplication::clipboard()->text(); };
    Sistemi::impostaFinestre(f);
}
