// cl_Quillex: the object whose members are the scripts' function library. A host adds it
// to an engine under "Quillex" (the script window) or "cvpmcode" (the formula evaluators)
// with its members global. The members read the archives of Principale at every call;
// what they show goes through the UscitaQuillex the host gives (none: nothing is shown and
// addErrore fails with the object-not-set error).
#pragma once

#include "inclusioniquillex.h"
#include "simulazionealtri.h"
#include "simulazionelotto.h"
#include "tabellapronostici.h"
#include "uscitaquillex.h"

#include <archives/cl_archivio.h>
#include <script/interpreter/scriptapi.h>

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

class cl_tabellone;

class cl_Quillex : public Quillex::HostObject
{
public:
    // giocoPredefinito: the game the members read when a script leaves "tipogioco" out.
    explicit cl_Quillex(int giocoPredefinito = 0);
    ~cl_Quillex() override;

    // The calling window's output (ImpostaChiamante); nullptr for none.
    void ImpostaChiamante(UscitaQuillex *uscita) { m_uscita = uscita; }
    [[nodiscard]] UscitaQuillex *chiamante() const { return m_uscita; }
    // Before every run: the text colour back to black, the play simulation and the included
    // files emptied, the random generator seeded anew
    // (from the clock, or from the seed given for tests).
    void inizializza();
    void impostaSeme(std::optional<std::uint32_t> seme) { m_seme = seme; }
    // The folder of the running script: Includi reads relative names from it.
    void impostaCartellaScript(const QString &cartella) { m_cartellaScript = cartella; }
    [[nodiscard]] const QString &cartellaScript() const { return m_cartellaScript; }
    // Adds the object to the engine with its members global, and gives the engine the stop
    // flag that Esc on the strip sets.
    bool aggiungiA(Quillex::Engine &engine, const QString &nome = QStringLiteral("Quillex"));
    void richiediArresto() { m_arresto.store(true); }
    [[nodiscard]] const std::atomic_bool &flagArresto() const { return m_arresto; }

    // For the members.
    // addErrore: the text and CR LF on the debug pane; false without a calling window.
    bool addErrore(const QString &messaggio);
    // scrivi: the text in the current colour on the output pane.
    void scrivi(const QString &testo, bool grassetto, bool acapo);
    std::uint32_t coloreTestoCorrente = 0;
    std::unique_ptr<cl_tabellone> tabellone;
    // The play simulations of the run (the Lotto, the other games) and their plays table.
    SimulazioneLotto::Stato giocate;
    SimulazioneAltri::Stato giocateX;
    TabellaPronostici::Tabella pronostici;
    // The files the run's Includi statements added.
    InclusioniQuillex inclusioni;
    // One uniform value in [0, 1) of the run's generator.
    [[nodiscard]] float casuale();
    // The draw matrix of a game, copied once per run (again when the archive changed size).
    [[nodiscard]] const Archivi::MatriceEstrazioni &matrice(int gioco);

private:
    UscitaQuillex *m_uscita = nullptr;
    QString m_cartellaScript;
    std::optional<std::uint32_t> m_seme;
    std::mt19937 m_generatore;
    bool m_seminato = false;
    std::atomic_bool m_arresto{false};
    struct CopiaMatrice
    {
        const cl_archivio *archivio = nullptr;
        int estrazioni = -1;
        Archivi::MatriceEstrazioni matrice;
    };
    std::array<CopiaMatrice, 8> m_matrici;
};
