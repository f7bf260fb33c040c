# Sourced by ./play and ./check: installs the Debian packages that are missing.

play_packages=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri libegl1 libgles2
  libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev zlib1g-dev libfmt-dev libcli11-dev
  libcpp-httplib-dev libsqlite3-dev libsodium-dev libicu-dev
  librsvg2-dev libcairo2-dev libpng-dev fonts-lxgw-wenkai
  abcmidi fluidsynth fluidr3mono-gm-soundfont sox libsox-fmt-base
)
check_packages=("${play_packages[@]}" clang-format libgtest-dev libgmock-dev)

# Runs a command as root: sudo unless this is root already.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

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
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The tests put nginx in front of the server. Installing Debian's package would also start a web server on port 80
# and enable it at every boot, so only its program is unpacked, into build/tools/nginx; nginx installed anyway
# serves as it is. The libraries that it links come with the packages above.
nginx_program=build/tools/nginx/usr/sbin/nginx
fetch_nginx() {
  [ ! -x /usr/sbin/nginx ] && [ ! -x "$nginx_program" ] || return 0
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian: the tests that run nginx in front of the server need it at /usr/sbin/nginx"
    return 0
  fi
  echo "Unpacking nginx's program into build/tools/nginx"
  local folder options=()
  folder=$(mktemp -d)
  # As root apt would hand the download to its own user, who cannot write to the folder.
  [ "$(id -u)" -ne 0 ] || options=(-o APT::Sandbox::User=root)
  if ! (cd "$folder" && apt-get "${options[@]}" download -qq nginx 2>/dev/null); then
    as_root apt-get update -qq
    (cd "$folder" && apt-get "${options[@]}" download -qq nginx)
  fi
  rm -rf build/tools/nginx
  mkdir -p build/tools
  dpkg-deb -x "$folder"/nginx_*.deb build/tools/nginx
  rm -rf "$folder"
}
