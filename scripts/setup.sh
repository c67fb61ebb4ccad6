# shellcheck shell=bash disable=SC2034
# Shared by the other scripts: what the project needs, and how to get what is missing.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

programs=(quellarin tervolan duvessin brendasko gastorel halmerik moravine)
build_packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libx11-dev libxcb1-dev
  fonts-liberation2 fonts-terminus-otb)
desktop_packages=(xvfb openbox xdotool)
test_packages=(libgtest-dev libeigen3-dev libboost-dev libbenchmark-dev weston qt6-wayland
  "${desktop_packages[@]}")

is_installed() {
  [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

apt_get() {
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=120 "$@"
}

# install_missing PACKAGE...
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed. You need the equivalents of: $*" >&2
    return
  fi
  local package missing=()
  for package; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  # One unreachable source fails the update, yet the others may have all that we need.
  apt_get update || true
  if ! apt_get install --yes --no-install-recommends "${missing[@]}"; then
    echo "Could not install these packages, which are needed: ${missing[*]}" >&2
    exit 1
  fi
}

# build PRESET [TARGET...]
build() (
  cd "$root" || exit
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" ${2:+--target "${@:2}"}
)
