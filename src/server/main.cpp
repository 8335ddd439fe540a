// cerulvane-updateserver --draws <folder> --port <n> [--publish <folder>] [--host <address>]
//                        [--settings <file>] [--truncate-downloads]
// Serves the program's update requests from a folder of draw texts.
#include "archiviserver.h"
#include "ascolto.h"
#include "serveraggiornamenti.h"

#include <platform/avvioprocesso.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    AvvioProcesso::prepara();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cerulvane-updateserver"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Server degli aggiornamenti di Cerulvane"));
    p.addHelpOption();
    const QCommandLineOption estrazioni(QStringLiteral("draws"), QStringLiteral("Cartella dei testi delle estrazioni."),
                                        QStringLiteral("cartella"));
    const QCommandLineOption porta(QStringLiteral("port"), QStringLiteral("Porta (0: una libera)."),
                                   QStringLiteral("n"), QStringLiteral("8080"));
    const QCommandLineOption pubblica(QStringLiteral("publish"), QStringLiteral("Cartella dei file pubblicati."),
                                      QStringLiteral("cartella"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Indirizzo di ascolto."),
                                  QStringLiteral("indirizzo"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption impostazioni(QStringLiteral("settings"),
                                          QStringLiteral("File delle impostazioni (revisioni degli archivi)."),
                                          QStringLiteral("file"));
    const QCommandLineOption tronca(QStringLiteral("truncate-downloads"),
                                    QStringLiteral("Prova: interrompe ogni trasferimento di file a metà."));
    p.addOptions({estrazioni, porta, pubblica, host, impostazioni, tronca});
    p.process(app);
    QTextStream err(stderr), out(stdout);
    if (!p.isSet(estrazioni)) {
        err << "Indicare la cartella delle estrazioni con --draws.\n";
        return 2;
    }
    ArchiviServer archivi;
    QString errore;
    if (!archivi.carica(p.value(estrazioni), p.value(impostazioni), &errore)) {
        err << errore << '\n';
        return 1;
    }
    ServerAggiornamenti server(archivi, p.value(pubblica));
    server.impostaTroncamento(p.isSet(tronca));
    if (!Ascolto::ascolta(server, p.value(host), p.value(porta), &errore)) {
        err << errore << '\n';
        return 1;
    }
    out << "In ascolto su " << Ascolto::indirizzo(server) << '\n';
    out.flush();
    return app.exec();
}
