# What ./play and ./check share. Source it from the project's root.

# install_packages GROUP...: installs what is missing from those groups of packages.txt.
install_packages() {
    local wanted installed missing as_root=()
    wanted=$(awk -v groups=" $* " '
        /^\[/ { on = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        on && /^[a-z]/ { print $1 }' packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see packages.txt for what the build needs." >&2
        return
    fi
    # shellcheck disable=SC2086
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' || true)
    missing=$(grep -vxF -e "$installed" <<<"$wanted" | xargs || true)
    [ -n "$missing" ] || return 0

    echo "Installing: $missing"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends $missing
}

# build FOLDER [TARGET...]: one compiler for each core, as far as the memory goes.
build() {
    local folder=$1 jobs
    shift
    jobs=$(awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 1000000); print (n < 1 ? 1 : n < cores ? n : cores) }' /proc/meminfo)
    ninja -C "$folder" -j "$jobs" "$@"
}
