// The server's executable ignores SIGXFSZ from its start, whatever it inherited: under a
// file-size limit a write fails with EFBIG instead of killing the server half-way.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace segnaleavvio_test {

// The signals the process ignores, from the mask "SigIgn:" of its status.
quint64 ignorati(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &riga : f.readAll().split('\n'))
        if (riga.startsWith("SigIgn:"))
            return riga.mid(7).trimmed().toULongLong(nullptr, 16);
    return 0;
}

TEST(SegnaleAvvioServer, IlServerIgnoraIlSuperamentoDelLimiteDeiFile)
{
    QTemporaryDir estrazioni;
    ASSERT_TRUE(estrazioni.isValid());
    QProcess p;
    p.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(CERULVANE_UPDATESERVER),
            {QStringLiteral("--draws"), estrazioni.path(), QStringLiteral("--port"), QStringLiteral("0")});
    QByteArray uscita;
    QElapsedTimer t;
    t.start();
    while (!uscita.contains("In ascolto su ") && p.state() != QProcess::NotRunning && t.elapsed() < 20000) {
        p.waitForReadyRead(100);
        uscita += p.readAll();
    }
    ASSERT_TRUE(uscita.contains("In ascolto su ")) << uscita.toStdString();
    EXPECT_TRUE(ignorati(p.processId()) & (quint64(1) << (SIGXFSZ - 1)));
    p.kill();
    p.waitForFinished(5000);
}

} // namespace segnaleavvio_test
