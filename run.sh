#!/usr/bin/env bash
# Installs what is missing, builds, and starts Cerulvane on its own data folder
# ($CERULVANE_DATA, or ~/.local/share/Cerulvane2.0, laid from the template at first start).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh -DCERULVANE_BUILD_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Nessun display grafico: avviare Cerulvane da una sessione grafica (o con xvfb-run)." >&2
    exit 1
fi
exec build/src/app/cerulvane "$@"
