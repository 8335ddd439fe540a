// A delays window test on the real archives (the shared window fixture): the Lotto with its
// first wheels selected and the Italian locale for the test; both put back after it.
#pragma once

#include "ui/stats/finestrareale.h"

#include <QLocale>

namespace FinestreReali {

class ProvaRitardi : public Prova<QWidget>
{
protected:
    // The Lotto wheels 1..ruote are selected for the test.
    explicit ProvaRitardi(int ruote) : Prova(Archivi::LottoESuperEnalotto), m_ruote(ruote) {}

    void prepara() override
    {
        selezionaRuote(*a, m_ruote);
        selezioni();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void ripristina() override
    {
        QLocale::setDefault(QLocale::c());
        selezionaRuote(*a);
    }
    // The test's own selections, made after the wheels'.
    virtual void selezioni() {}

private:
    int m_ruote;
};

} // namespace FinestreReali
