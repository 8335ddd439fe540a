// A fresh data folder for one test: laid from the repository's template in a temporary
// directory and made the program's data folder for the test's duration.
#pragma once

#include <QString>
#include <QTemporaryDir>

class TempDataFolder
{
public:
    // withTemplate: copy data/template into it first.
    explicit TempDataFolder(bool withTemplate = true);
    ~TempDataFolder();

    [[nodiscard]] bool isValid() const { return m_dir.isValid(); }
    // The folder, ending with "/".
    [[nodiscard]] QString path() const;
    // A file or folder below it.
    [[nodiscard]] QString file(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
