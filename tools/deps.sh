# Shared by play.sh and test.sh: the Debian packages the build needs, installed when missing, at
# the versions the build was last checked with (Debian 12 "bookworm" and its security updates).
# A package already there is used as it is; one at another version is named, with its pin.
TR_PACKAGES=(
  cmake=3.25.1-1 ninja-build=1.11.1-2~deb12u1 g++=4:12.2.0-3 pkg-config=1.8.1-1
  clang-format=1:14.0-55.7~deb12u1
  libsqlite3-dev=3.40.1-2+deb12u2 libcurl4-openssl-dev=7.88.1-10+deb12u15
  nlohmann-json3-dev=3.11.2-2 libfmt-dev=9.1.0+ds1-2 libstb-dev=0.0~git20220908.8b5f1f3+ds-1
  libsdl2-dev=2.26.5+dfsg-1 libsdl2-ttf-dev=2.20.1+dfsg-2 libsdl2-mixer-dev=2.6.2+dfsg-2
  libgles-dev=1.6.0-1 libegl-dev=1.6.0-1 libepoxy-dev=1.5.10-1
  fonts-dejavu-core=2.37-6 libgtest-dev=1.12.1-0.2 libgmock-dev=1.12.1-0.2
  libbenchmark-dev=1.7.1-1 libcpp-httplib-dev=0.11.4+ds-1+deb12u1
  libsystemd-dev=252.39-1~deb12u2 dbus-daemon=1.14.10-1~deb12u2 xvfb=2:21.1.7-3+deb12u13
  xauth=1:1.1.2-1 xdotool=1:3.20160805.1-5 x11-utils=7.7+5
  clang-14=1:14.0.6-12 libclang-rt-14-dev=1:14.0.6-12 libssl-dev=3.0.19-1~deb12u2
)

# The browser build's: Debian's emscripten (with the acorn its optimiser runs on node) and
# Chromium for the browser test; npm for the test's puppeteer-core, unless node came with one.
TR_WEB_PACKAGES=(emscripten=3.1.6~dfsg-5 node-acorn=8.8.1+ds+~cs25.17.7-2
                 chromium=156.0.8078.159-1~deb12u1)
TR_NPM_PACKAGE=npm=9.2.0~ds1-1

# tr_missing_packages NAME=VERSION...: those whose package is not installed, as given. One
# dpkg-query for all of them keeps a run that has everything quick.
tr_missing_packages() {
  local -A installed=()
  local name version status
  while IFS=' ' read -r name version status; do
    [ "$status" = installed ] && installed[$name]=$version
  done < <(dpkg-query -W -f='${Package} ${Version} ${db:Status-Status}\n' "${@%%=*}" 2>/dev/null)
  local missing=() other=()
  for p in "$@"; do
    name=${p%%=*}
    if [ -z "${installed[$name]:-}" ]; then
      missing+=("$p")
    elif [ "${installed[$name]}" != "${p#*=}" ]; then
      other+=("$name ${installed[$name]} (pinned ${p#*=})")
    fi
  done
  [ ${#other[@]} -eq 0 ] ||
    printf 'Note: installed at other versions than the pinned ones: %s\n' "${other[*]}" >&2
  echo "${missing[@]}"
}

# tr_ensure_packages [web]: the build's packages, and with "web" the browser build's too.
tr_ensure_packages() {
  local missing
  if [ "${1:-}" = web ]; then
    missing=$(tr_missing_packages "${TR_PACKAGES[@]}" "${TR_WEB_PACKAGES[@]}")
    command -v npm >/dev/null || missing="$missing $TR_NPM_PACKAGE"
  else
    missing=$(tr_missing_packages "${TR_PACKAGES[@]}")
  fi
  missing=${missing# }
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null || true
    # shellcheck disable=SC2086
    if ! apt-get install -y -q --no-install-recommends $missing >/dev/null; then
      # Debian's security archive keeps only the newest update of a package: once a pinned
      # version is superseded there it cannot be installed any more. The newest one is taken
      # then, and said so, rather than leaving the machine without the build's tools.
      echo "Warning: the pinned versions are not all available; installing the current ones" >&2
      # shellcheck disable=SC2086
      apt-get install -y -q --no-install-recommends $(sed -E 's/=[^ ]+//g' <<<"$missing") >/dev/null
    fi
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

# The browser test's npm packages, exactly as the lockfile pins them, fetched once.
tr_ensure_web_test_packages() {
  local dir=tests/web
  [ -d "$dir/node_modules/puppeteer-core" ] && [ "$dir/node_modules" -nt "$dir/package-lock.json" ] &&
    return 0
  (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
  touch "$dir/node_modules"
}
