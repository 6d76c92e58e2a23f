# Shared by ./play and ./check: installs what is missing and builds what is out of date. Expects $root to be set.

fail() {
    echo "mossgate: $*" >&2
    exit 1
}

# The packages for playing; with "all", those for the tests too.
listed_packages() {
    local last='/^\[check\]/q'
    [ "$1" = all ] && last=
    sed -e "$last" "$root/packages.txt" | grep -E '^[a-z0-9]' | sort -u
}

install_packages() {
    local wanted installed missing sudo=
    wanted=$(listed_packages "$1")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d "$root/build/bin" ] ||
            echo "mossgate: this is not Debian; the build needs your system's equivalents of:" $wanted >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ -n "$missing" ] || return 0

    echo "Installing" $missing
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "install these packages as root first:" $missing
        sudo=sudo
    fi
    $sudo apt-get update -qq || echo "mossgate: the package lists could not be updated; trying the old ones" >&2
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing ||
        fail "could not install:" $missing
}

use_sanitizers() {
    # GCC 12's runtime guesses the bounds of a thread-local block that glibc allocated for a loaded library (the
    # software renderer's LLVM) from the 16 bytes before it, and its leak check then reads wild memory and dies. The
    # heap holds those blocks anyway, so nothing goes unscanned without the guess.
    export ASAN_OPTIONS=intercept_tls_get_addr=0
    export LSAN_OPTIONS="suppressions=$root/tests/leaks.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset" || fail "the build could not be configured"
    cmake --build "$folder" ${1:+--target "$@"} || fail "the build failed"
}
