# Shared by scripts/run and scripts/test: install what is missing, configure, build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${MIRTAL_BUILD_DIR:-$ROOT/build}"

BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgtest-dev fonts-dejavu-core
                qt6-translations-l10n xdg-utils lld)
# What the tests need besides: a PDF's text, an X server for screenshots and for the
# window titles (xprop reads them), the benchmarks.
TEST_PACKAGES=(poppler-utils unzip xvfb xauth x11-utils imagemagick libbenchmark-dev)
# The fuzz targets: clang with its sanitizer and libFuzzer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The .deb and its checks: dpkg-shlibdeps, file (CPack looks for binaries with
# it), the validators of the desktop entry and the AppStream metadata, man,
# and lintian, Debian's own check of a package.
PACKAGE_PACKAGES=(dpkg-dev file desktop-file-utils appstream man-db lintian)

# Installs the Debian packages of the arguments that are not installed yet.
install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Устанавливаются пакеты: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# Configures and builds the tree in the first argument; the others go to the configure step.
build_tree_in() {
    local tree="$1"
    shift
    cmake -S "$ROOT" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$tree" -j"$(nproc)"
}

# Configures and builds the tree in $BUILD; extra arguments go to the configure step.
build_tree() {
    build_tree_in "$BUILD" "$@"
}

# Builds the .deb of the built tree in the first argument into its package/
# folder and prints the file's path.
package_tree() {
    local tree="$1"
    rm -f "$tree"/package/mirtal_*.deb
    cpack --config "$tree/CPackConfig.cmake" -B "$tree/package" >&2
    local debs=("$tree"/package/mirtal_*.deb)
    [ -f "${debs[0]}" ] || { echo "Пакет не собран: нет $tree/package/mirtal_*.deb" >&2; return 1; }
    echo "${debs[0]}"
}
