// A speech engine for the window tests: it notes what it is asked to say and finishes at once.
#pragma once

#include <platform/sintesivocale.h>

#include <QStringList>

class VoceRegistrata final : public SintesiVocale
{
public:
    explicit VoceRegistrata(QStringList &detti) : m_detti(detti) {}
    void parla(const QString &testo) override { m_detti << testo; }
    bool staParlando() const override { return false; }
    void ferma() override {}
    int numeroVoci() const override { return 1; }
    QString nomeVoce(int numero) const override { return numero == 1 ? QStringLiteral("Voce") : QString(); }
    int voce() const override { return 1; }
    void impostaVoce(int) override {}
    int velocita() const override { return 170; }
    void impostaVelocita(int) override {}
    int velocitaMassima() const override { return 350; }
    int velocitaMinima() const override { return 50; }
    void impostaTono(int) override {}

private:
    QStringList &m_detti;
};
