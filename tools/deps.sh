# Shared by play.sh and test.sh: the Debian packages the build needs, installed when missing.
TR_PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libfmt-dev libstb-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libegl-dev libepoxy-dev
  fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  libsystemd-dev dbus-daemon xvfb xauth
)

tr_missing_packages() {
  local missing=()
  for p in "${TR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

tr_ensure_packages() {
  local missing
  missing=$(tr_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null || true
    # shellcheck disable=SC2086
    apt-get install -y -q --no-install-recommends $missing >/dev/null
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install $missing"
    exit 1
  fi
}

# Configures a preset once; later runs only build what changed. TR_JOBS caps the parallel jobs.
tr_build() {
  local preset=$1
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -- -j"${TR_JOBS:-$(nproc)}"
}
