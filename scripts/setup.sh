# Sourced by ./play and ./check: installs the Debian packages that are missing.

play_packages=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri libegl1 libgles2
  libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev zlib1g-dev libfmt-dev libcli11-dev
  libcpp-httplib-dev libsqlite3-dev libsodium-dev libicu-dev
  librsvg2-dev libcairo2-dev libpng-dev fonts-lxgw-wenkai
  abcmidi fluidsynth fluidr3mono-gm-soundfont sox libsox-fmt-base
)
check_packages=("${play_packages[@]}" clang-format libgtest-dev libgmock-dev nginx-light)

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    [ -d build/release ] || echo "This is not Debian; make sure that you have the equivalents of: $*"
    return 0
  fi
  local installed missing=() package
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}"
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
