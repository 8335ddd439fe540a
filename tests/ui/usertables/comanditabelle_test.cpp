// The main window's table exchange items: the set chosen in the option dialog, the import
// file's ending choosing the set, stores read before use.
#include <usertables/comanditabelle.h>

#include <archivewin/aprifinestrearchivio.h>
#include <common/frmsistop.h>
#include <core/avvio.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modcvdialog.h>
#include <core/principale.h>
#include <platform/safefile.h>
#include <shell/kvmain.h>
#include <usertables/cl_tabelle.h>

#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace comanditabelle_test {

QString &fileScelto()
{
    static QString f;
    return f;
}
QStringList &titoliDialogo()
{
    static QStringList t;
    return t;
}
QString rispondi(const QString &titolo, const QString &)
{
    titoliDialogo() << titolo;
    return fileScelto();
}

QByteArray contenuto(const QString &p)
{
    QByteArray b;
    SafeFile::load(p, &b);
    return b;
}

TabellaUtente tabella(const char *nome, std::uint8_t numero)
{
    return TabellaUtente{QString::fromLatin1(nome), {FormazioneTabella{{SottoFormazione{{numero}}}, {}}}};
}

// The program's shared state in a fresh data folder, the five stores created unread, the
// store's dialogs scripted (everything ticked, saved to `uscita`).
class ComandiTabelle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Avvio::PreparaStatoComune(m_dati.path());
        Principale::ScriviIni(QStringLiteral("Default"), QStringLiteral("LeggiTabelle"), QStringLiteral("0"));
        ASSERT_TRUE(SafeFile::save(m_dati.file(QStringLiteral("tabelle20.kvb")),
                                   FileTabelle::codifica({tabella("Venti", 20)})));
        AvvioTabelle::CreaTabelle();
        InstallaFinestreArchivio();
        DialoghiTabelle::Gestori g;
        g.scegliVoci = [this](const QString &titolo, const QString &, const QString &, const QStringList &voci,
                              const QString &, QList<bool> &sp) {
            titoli << titolo;
            sp = QList<bool>(voci.size(), true);
            return true;
        };
        g.salvaFile = [this](QString &file, const QString &, const QString &, const QString &) {
            file = uscita;
            return true;
        };
        DialoghiTabelle::imposta(g);
        m_avvisi = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
        modCvDialog::ImpostaRispostaDialoghi(rispondi);
        titoliDialogo().clear();
    }
    void TearDown() override
    {
        modCvDialog::ImpostaRispostaDialoghi(nullptr);
        DialoghiTabelle::imposta({});
        Avvisi::imposta(m_avvisi);
        AvvioTabelle::RilasciaTabelle();
    }
    // Answers the option dialog once it is up: checks it, picks `voce`, confirms or cancels.
    void rispondiOpzioni(int voce, bool conferma)
    {
        Modali::allaProssima<frmSistOp>([this, voce, conferma](frmSistOp *d) {
            titoloOpzioni = d->windowTitle();
            etichetta = d->Label1->text();
            voci.clear();
            for (int i = 0; i < d->Combo1->count(); ++i)
                voci << d->Combo1->itemText(i);
            predefinita = d->Combo1->currentIndex();
            d->Combo1->setCurrentIndex(voce);
            if (schermata)
                Fotografie::aRichiesta(*d, QStringLiteral("esporta_tabelle.png"));
            conferma ? d->conferma() : d->annulla();
        });
    }
    TempDataFolder m_dati;
    QString uscita = m_dati.file(QStringLiteral("uscita.t20"));
    QStringList titoli, messaggi, voci;
    QString titoloOpzioni, etichetta;
    bool schermata = false;
    int predefinita = -1;

private:
    Avvisi::Gestore m_avvisi;
};

TEST_F(ComandiTabelle, ExportAsksTheSetAndReadsItBeforeExporting)
{
    kvmain w;
    QAction *esporta = w.voce(QStringLiteral("mnutabut(6)"));
    ASSERT_TRUE(esporta->isEnabled());
    EXPECT_EQ(esporta->text(), QStringLiteral("Es&porta Tabelle..."));
    schermata = true;
    rispondiOpzioni(0, true);
    esporta->trigger();
    EXPECT_EQ(titoloOpzioni, QStringLiteral("Esportazione tabelle"));
    EXPECT_EQ(etichetta, QStringLiteral("Selezionare il set di tabelle da cui si desidera esportare."));
    EXPECT_EQ(voci.size(), 5);
    EXPECT_EQ(predefinita, 4);
    EXPECT_EQ(titoli, QStringList{QStringLiteral("Esporta Tabelle - Set tabelle 20 numeri")});
    EXPECT_EQ(contenuto(uscita), FileTabelle::codificaScambio(4, {tabella("Venti", 20)}));

    // Cancelled: nothing exported.
    QFile::remove(uscita);
    titoli.clear();
    schermata = false;
    rispondiOpzioni(0, false);
    esporta->trigger();
    EXPECT_TRUE(titoli.isEmpty());
    EXPECT_FALSE(QFile::exists(uscita));
    EXPECT_TRUE(messaggi.isEmpty());
}

TEST_F(ComandiTabelle, ImportChoosesTheSetByTheFileEnding)
{
    kvmain w;
    QAction *importa = w.voce(QStringLiteral("mnutabut(7)"));
    ASSERT_TRUE(importa->isEnabled());
    EXPECT_EQ(importa->text(), QStringLiteral("&Importa Tabelle..."));
    const QString venti = m_dati.file(QStringLiteral("tabelle20.kvb"));
    fileScelto() = m_dati.file(QStringLiteral("ARRIVO.T20"));
    ASSERT_TRUE(SafeFile::save(fileScelto(), FileTabelle::codificaScambio(4, {tabella("Altra", 7)})));
    importa->trigger();
    EXPECT_EQ(titoliDialogo(), QStringList{QStringLiteral("Importa tabelle")});
    EXPECT_EQ(contenuto(venti), FileTabelle::codifica({tabella("Venti", 20), tabella("Altra", 7)}));

    // A ".t30" file and a cancelled dialog: nothing happens, no message.
    const QByteArray prima = contenuto(venti);
    fileScelto() = m_dati.file(QStringLiteral("arrivo.t30"));
    ASSERT_TRUE(QFile::copy(m_dati.file(QStringLiteral("ARRIVO.T20")), fileScelto()));
    titoli.clear();
    importa->trigger();
    fileScelto().clear();
    importa->trigger();
    EXPECT_TRUE(titoli.isEmpty());
    EXPECT_EQ(contenuto(venti), prima);
    EXPECT_TRUE(messaggi.isEmpty());
}

} // namespace comanditabelle_test
