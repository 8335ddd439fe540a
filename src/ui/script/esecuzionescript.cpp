#include "esecuzionescript.h"

#include "dialoghiscript.h"

#include <script/editor/esecuzionequillex.h>
#include <script/interpreter/scriptapi.h>
#include <script/library/cl_quillex.h>

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <optional>

namespace {

std::atomic_bool esecuzioneInCorso{false};

} // namespace

EsecuzioneScript::EsecuzioneScript(cl_Quillex *motore, QWidget *proprietario)
    : QObject(proprietario), m_motore(motore), m_proprietario(proprietario)
{
}

EsecuzioneScript::~EsecuzioneScript()
{
    attendi();
}

bool EsecuzioneScript::occupato()
{
    return esecuzioneInCorso.load();
}

bool EsecuzioneScript::avvia(const QString &sorgente, const QString &cartellaScript, int tempoLimiteMs)
{
    bool atteso = false;
    if (!esecuzioneInCorso.compare_exchange_strong(atteso, true))
        return false;
    m_ferma.store(false);
    m_motore->inizializza();
    m_motore->impostaCartellaScript(cartellaScript);
    m_thread = QThread::create([this, sorgente, tempoLimiteMs] { esegui(sorgente, tempoLimiteMs); });
    connect(m_thread, &QThread::finished, this, &EsecuzioneScript::chiudi);
    m_thread->start();
    return true;
}

void EsecuzioneScript::ferma()
{
    m_ferma.store(true);
    m_motore->richiediArresto();
}

void EsecuzioneScript::attendi()
{
    if (!m_thread)
        return;
    ferma();
    // The run may be waiting for a box on this thread: let it through (a stopped run opens
    // none) until the thread ends.
    while (!m_thread->wait(10))
        QCoreApplication::processEvents();
    chiudi();
}

void EsecuzioneScript::chiudi()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    esecuzioneInCorso.store(false);
    emit terminata(m_numero, m_descrizione, m_luogo.riga, m_luogo.fileIncluso, m_luogo.rigaSegnata);
}

void EsecuzioneScript::esegui(const QString &sorgente, int tempoLimiteMs)
{
    Quillex::Engine engine;
    engine.setTimeout(tempoLimiteMs);
    engine.setMsgBoxHandler([this](const QString &testo, int stile, const QString &titolo) {
        int r = Quillex::MsgCancel;
        QMetaObject::invokeMethod(this, [&] {
            if (!m_ferma.load())
                r = DialoghiScript::msgBox(m_proprietario, testo, stile, titolo);
        }, Qt::BlockingQueuedConnection);
        return r;
    });
    engine.setInputBoxHandler([this](const QString &testo, const QString &titolo, const QString &pred) {
        std::optional<QString> r;
        QMetaObject::invokeMethod(this, [&] {
            if (!m_ferma.load())
                r = DialoghiScript::inputBox(m_proprietario, testo, titolo, pred);
        }, Qt::BlockingQueuedConnection);
        return r;
    });
    const EsecuzioneQuillex::Sorgente s = EsecuzioneQuillex::separaInclusioni(sorgente);
    if (!EsecuzioneQuillex::haMain(sorgente))
        m_motore->addErrore(QStringLiteral("Routine Sub Main() non presente."));
    m_motore->aggiungiA(engine);
    if (m_ferma.load())
        m_motore->richiediArresto();
    const EsecuzioneQuillex::Esito esito = EsecuzioneQuillex::esegui(engine, m_motore->inclusioni, s);
    const Quillex::ScriptErrorInfo &e = engine.error();
    m_numero = esito.ok ? 0 : (e.number == 0 ? -1 : e.number);
    m_descrizione = esito.ok ? QString() : e.description;
    m_luogo = esito.luogo;
    engine.reset();
}
