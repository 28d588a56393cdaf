# Installs the Debian packages the build needs, when they are missing.
# Sourced by scripts/play and scripts/test.

need_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libxcb1-dev libgl-dev fonts-liberation2 fonts-dejavu-core)
