# Sourced first by the scripts that read the program over the accessibility bus: the script runs
# again inside a session bus of the test's own, never the desktop's, and the accessibility bus
# starts on it. The services the bus starts (the accessibility bus, dconf) keep caches under the
# home they inherit from the bus, so the bus gets a scratch home of its own too.
if [ -z "${MESK_E2E_OWN_BUS:-}" ]; then
    bus_home=$(mktemp -d "${TMPDIR:-/tmp}/mesk-e2e-bus-home.XXXXXX")
    status=0
    HOME="$bus_home" XDG_CONFIG_HOME="$bus_home/.config" XDG_DATA_HOME="$bus_home/.local/share" \
        XDG_CACHE_HOME="$bus_home/.cache" MESK_E2E_OWN_BUS=1 \
        dbus-run-session -- bash "$0" "$@" || status=$?
    rm -rf "$bus_home"
    exit "$status"
fi
