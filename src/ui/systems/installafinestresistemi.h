// Installs the dialogs the betting systems ask their questions with (the core's hooks).
#pragma once

void InstallaFinestreSistemi();
