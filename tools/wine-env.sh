# Sourced by the run scripts: a Wine prefix, a persistent wineserver and an
# Xvfb display for the Windows programs.
#   wine_env_start <prefix>   prepares and exports WINEPREFIX, ZEL_WINEPREFIX, DISPLAY
#   wine_env_stop             ends the wineserver and the Xvfb this started
# The display is remembered beside the prefix (<prefix>.display) and reused
# by later calls while it is up.

wine_env_start() {
  export WINEPREFIX="$1" ZEL_WINEPREFIX="$1"
  export WINEDEBUG="${WINEDEBUG:--all}"
  # No Mono or Gecko install prompts in a fresh prefix.
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
  export WINEARCH=win32
  mkdir -p "$(dirname "$WINEPREFIX")"

  local remembered="$WINEPREFIX.display"
  if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    if [ -f "$remembered" ] && DISPLAY="$(cat "$remembered")" xdpyinfo >/dev/null 2>&1; then
      export DISPLAY="$(cat "$remembered")"
    else
      local n=99
      while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
      Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
      ZEL_XVFB_PID=$!
      export DISPLAY=":$n"
      for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
      echo "$DISPLAY" >"$remembered"
    fi
  fi

  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  # Kept up for the whole run so that each program starts fast; its output
  # goes nowhere so that no pipe of a test is held open by it.
  wineserver -p >/dev/null 2>&1 </dev/null || true   # 2: one is already up
  if [ ! -f "$WINEPREFIX/.zel-desktop" ]; then
    # One virtual desktop for all windows: without a window manager, Wine
    # waits up to two seconds for every top-level window it hides.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1 </dev/null
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f >/dev/null 2>&1 </dev/null
    touch "$WINEPREFIX/.zel-desktop"
    # The desktop that `wine reg` brought up was made before the setting
    # existed: end the session so that the next program starts the virtual
    # desktop (otherwise every hidden window costs two seconds until the
    # wineserver is restarted).
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    wineserver -p >/dev/null 2>&1 </dev/null || true
  fi
  # Bring up Wine's own service processes now, with nothing attached to them:
  # started by the first test they would inherit its output pipe and hold
  # ctest waiting after the test has ended.
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "${ZEL_XVFB_PID:-}" ]; then
    kill "$ZEL_XVFB_PID" 2>/dev/null || true
    rm -f "$WINEPREFIX.display"
    ZEL_XVFB_PID=""
  fi
}
