#include "support/tempdatafolder.h"

#include "support/testpaths.h"

#include <core/cartelladati.h>
#include <core/principale.h>

TempDataFolder::TempDataFolder(bool withTemplate)
{
    m_previous = Principale::CartellaDati();
    if (withTemplate)
        CartellaDatiSetup::copiaCartella(TestPaths::templateDir(), m_dir.path());
    Principale::ImpostaCartellaDati(m_dir.path());
}

TempDataFolder::~TempDataFolder() { Principale::ImpostaCartellaDati(m_previous); }

QString TempDataFolder::path() const { return Principale::CartellaDati(); }

QString TempDataFolder::file(const QString &relative) const { return path() + relative; }
