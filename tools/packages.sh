# Installs Debian packages and fetches the sources of our dependencies. Sourced by ./dev.

fail() {
  echo "dev: $*" >&2
  exit 1
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
  command -v dpkg-query >/dev/null || fail "this script needs Debian 12"
  local states
  states=$(dpkg-query --show --showformat '${db:Status-Status}\n' "$@" 2>/dev/null) &&
    ! grep -qvx installed <<<"$states" && return

  echo "Installing $*"
  ((EUID == 0)) || command -v sudo >/dev/null || fail "install sudo, or run this once as root"
  [[ $* != *:i386* ]] || as_root dpkg --add-architecture i386
  # One unreachable repository of someone else's is no reason to stop.
  as_root apt-get update -qq || true
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null ||
    fail "could not install $*"
}

install_toolchain() {
  install_packages g++-mingw-w64-i686-{posix,win32} libz-mingw-w64-dev libboost-dev googletest \
    cmake ninja-build ccache
}

# The address of Debian's main archive, as this machine knows it.
debian_archive() {
  apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' 'Codename: bookworm' | sed -n 1p
}

# private_apt FOLDER TYPE SUITE ARGUMENT...
# Runs apt-get in FOLDER over one suite of the archive, leaving the machine's own lists alone.
private_apt() {
  local folder=$1
  [[ -n $(debian_archive) ]] || as_root apt-get update -qq || true
  [[ -n $(debian_archive) ]] || fail "this machine's apt sources do not include Debian 12"
  mkdir -p "$folder/lists/partial"
  echo "$2 [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_archive) $3 main" >"$folder/sources.list"
  local apt=(apt-get -qq -o APT::Sandbox::User="$(id -un)" -o Dir::Etc::SourceList="$folder/sources.list"
    -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$folder/lists"
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
  (cd "$folder" && "${apt[@]}" update && "${apt[@]}" "${@:4}") >"$folder/log" 2>&1 ||
    fail "apt-get ${*:4} failed:"$'\n'"$(tail -n 20 "$folder/log")"
}

fetch_dependencies() {
  local deps=$root/build/deps name sources=(lua5.1 luabind libjsoncpp minizip)
  [[ -e $deps/ready ]] && return
  install_packages dpkg-dev xz-utils
  echo "Fetching the sources of ${sources[*]}"
  rm -rf "$deps"
  private_apt "$deps/apt" deb-src bookworm source "${sources[@]}"
  for name in "${sources[@]}"; do mv "$deps/apt/$name"-*/ "$deps/$name"; done
  rm -rf "$deps/apt"
  # The cross compiler gets a folder with Boost alone, never the system's own headers.
  mkdir "$deps/boost"
  ln -s /usr/include/boost "$deps/boost/boost"
  touch "$deps/ready"
}
