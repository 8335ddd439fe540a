// Installs the filter's dialogs (names, questions, file dialogs, properties, weights, links,
// number picker) as the windows that answer for the user.
#pragma once

void InstallaFinestreFiltro();
