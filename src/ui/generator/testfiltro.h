// The generator's filter test on a system file, shown in a new grid window.
#pragma once

#include <QString>

class cl_filtro;
class frmgrid;

// Asks the system file when nomefile is empty; null when nothing was shown (a filter without
// groups, a cancelled or unreadable file, a system without series).
frmgrid *TestFiltroSuSistema(cl_filtro &filtro, QString nomefile);
