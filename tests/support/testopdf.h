// What a PDF file says, read back by pdftotext (poppler-utils, installed by the set-up script):
// the printed text line by line as it lies on the pages, or its words in that order. A failure
// when pdftotext cannot be run.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

inline QString testoDelPdf(const QString &pdf)
{
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(programma.isEmpty()) << "pdftotext (poppler-utils) is missing";
    if (programma.isEmpty())
        return {};
    QProcess p;
    p.start(programma, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                           pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000)) << pdf.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << pdf.toStdString() << ": "
                               << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QStringList paroleDelPdf(const QString &pdf)
{
    static const QRegularExpression spazi(QStringLiteral("\\s+"));
    return testoDelPdf(pdf).split(spazi, Qt::SkipEmptyParts);
}
