#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config mold
    qt6-base-dev qt6-charts-dev qt6-speech-dev qt6-declarative-dev
    qt6-speech-speechd-plugin qt6-speech-flite-plugin speech-dispatcher-espeak-ng
    libzip-dev libgif-dev xz-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-liberation2 qt6-translations-l10n poppler-utils
    clang libfuzzer-14-dev lua5.4 python3
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq > /dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" > /tmp/cerulvane-setup.log 2>&1 || { cat /tmp/cerulvane-setup.log; exit 1; }
