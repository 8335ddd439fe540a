// A PATH of its own for a test: an empty temporary folder where the test "installs" the
// programs it wants found (empty shell scripts), so that a lookup sees exactly those. The
// previous PATH comes back when the object goes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

class PathProva
{
public:
    PathProva()
        : m_vecchio(qgetenv("PATH"))
    {
        qputenv("PATH", m_dir.path().toLocal8Bit());
    }
    ~PathProva() { qputenv("PATH", m_vecchio); }
    PathProva(const PathProva &) = delete;
    PathProva &operator=(const PathProva &) = delete;

    // An executable of that name in the folder.
    void installa(const QString &nome) const
    {
        QFile f(percorso(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nome.toStdString();
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    [[nodiscard]] QString percorso(const QString &nome) const { return m_dir.filePath(nome); }

private:
    QTemporaryDir m_dir;
    QByteArray m_vecchio;
};
