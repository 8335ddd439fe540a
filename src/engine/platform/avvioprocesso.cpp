#include "avvioprocesso.h"

#include <csignal>

namespace AvvioProcesso {

void prepara() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace AvvioProcesso
