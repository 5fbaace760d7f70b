# Runs 32-bit Windows programs in the project's own Wine prefix. Sourced by ./dev.

rig=$root/build/wine
rig_bin=$rig/lib/wine

# For kernels that run no 32-bit code. Wine starts its children as <folder of the running loader>/<its argv[0]>,
# so a copy of the loader gets a folder in which that name is a script that goes through the emulator.
# Debian 12's own qemu takes 40 s to start each Wine process; the backported one takes 0.2 s.
emulate_loader() {
  install_packages gcc-multilib
  private_apt "$rig/apt" deb bookworm-backports download qemu-user
  dpkg-deb --fsys-tarfile "$rig"/apt/qemu-user_*.deb | tar -xO ./usr/bin/qemu-i386 >"$rig_bin/qemu-i386"
  rm -rf "$rig/apt"
  gcc -m32 -O2 -shared -fPIC -fno-stack-protector "$root/tools/trap_numbers.c" -o "$rig_bin/trap_numbers.so"
  cp /usr/lib/wine/wine "$rig_bin/wine.elf"
  ln -sfn /usr/lib/i386-linux-gnu "$rig/lib/i386-linux-gnu"
  ln -sfn /usr/share "$rig/share"
  cat >"$rig_bin/wine" <<'SCRIPT'
#!/bin/sh
WINELOADERNOEXEC=1 exec "${0%/*}/qemu-i386" -E LD_PRELOAD="${0%/*}/trap_numbers.so" -0 "$0" "$0.elf" "$@"
SCRIPT
  chmod +x "$rig_bin/wine" "$rig_bin/qemu-i386"
}

install_loader() {
  rm -rf "$rig_bin" "$rig/prefix"
  mkdir -p "$rig_bin"
  ln -s /usr/lib/wine/wineserver64 "$rig_bin/wineserver"
  if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    ln -s /usr/lib/wine/wine "$rig_bin/wine"
  else
    emulate_loader
  fi
}

make_prefix() {
  { wine wineboot --init && wineserver -w; } >"$rig/log" 2>&1 ||
    fail "could not make the Wine prefix:"$'\n'"$(tail -n 20 "$rig/log")"
  # Wine does not find its own fonts by itself, and dialogs are measured in its Tahoma.
  ln -sf /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
}

start_virtual_display() {
  local number=$rig/display
  rm -f "$number"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number" >"$rig/display.log" 2>&1 &
  display_pids+=($!)
  until [[ -s $number ]]; do
    kill -0 $! 2>/dev/null || fail "could not start a virtual display:"$'\n'"$(<"$rig/display.log")"
    sleep 0.05
  done
  export DISPLAY=:$(<"$number")
}

# Wine's own services start now, or they would hold on to the output of the first program that needs them.
start_wine() {
  # Without a window manager, a managed window takes two seconds to close and has no title bar.
  local managed=${real_display:+Y}
  { wineserver -p && wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "${managed:-N}" /f; } \
    >/dev/null 2>&1 || fail "Wine does not start"
  read -r -t 120 _ < <(wine "$rig/keep_desktop.exe" 2>/dev/null) || fail "Wine's desktop does not start"
}

stop_wine() {
  local prefix
  for prefix in "$rig/prefix" "$rig"/desktops/*/; do
    { WINEPREFIX=$prefix wineserver -k && WINEPREFIX=$prefix wineserver -w; } 2>/dev/null || true
  done
  ((${#display_pids[@]} == 0)) || { kill "${display_pids[@]}" && wait "${display_pids[@]}"; } 2>/dev/null || true
  rm -rf "$rig/desktops"
}

# in_wine COMMAND...
# Runs the command with `wine` on its path, and leaves no process behind.
# The display is a virtual one, unless $real_display names another.
in_wine() (
  install_packages wine wine32:i386 wine64 fonts-wine fonts-dejavu-core xvfb
  mkdir -p "$rig"
  # Ending a run ends everything in the prefix, so runs take turns.
  exec 9>"$rig/lock"
  flock 9

  export PATH=$rig_bin:$PATH WINEPREFIX=$rig/prefix WINEARCH=win32 LC_ALL=C.UTF-8
  export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
  local display_pids=()
  trap stop_wine EXIT
  trap 'exit 130' INT TERM
  if [[ -n ${real_display:-} ]]; then export DISPLAY=$real_display; else start_virtual_display 9>&-; fi
  if [[ ! -e $rig/ready ]]; then
    echo "Setting up Wine"
    install_loader
    make_prefix 9>&-
    touch "$rig/ready"
  fi
  if [[ ! $rig/keep_desktop.exe -nt $root/tools/keep_desktop.c ]]; then
    install_toolchain
    i686-w64-mingw32-gcc-win32 "$root/tools/keep_desktop.c" -o "$rig/keep_desktop.exe"
  fi
  start_wine 9>&-
  "$@" 9>&-
)

# ctest_on_desktops ARGUMENT...
# A desktop has one keyboard focus, so tests that run side by side each need their own: a display, and a
# throw-away copy of the prefix. CTest hands them out as resources, and tools/on_desktop goes there.
ctest_on_desktops() {
  local count=$(($(nproc) < 8 ? $(nproc) : 8)) id pid starting=() resources= own_display=$DISPLAY
  export VASKO_DESKTOPS=$rig/desktops
  rm -rf "$VASKO_DESKTOPS"
  mkdir "$VASKO_DESKTOPS"
  for ((id = 0; id < count; ++id)); do
    # Only the registry changes in place. The rest may be shared.
    cp -al "$WINEPREFIX" "$VASKO_DESKTOPS/$id"
    cp --remove-destination "$WINEPREFIX"/*.reg "$VASKO_DESKTOPS/$id"
    start_virtual_display
    echo "$DISPLAY" >"$VASKO_DESKTOPS/$id/display"
    WINEPREFIX=$VASKO_DESKTOPS/$id start_wine &
    starting+=($!)
    resources+="${resources:+, }{\"id\": \"$id\"}"
  done
  for pid in "${starting[@]}"; do wait "$pid"; done

  echo "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"desktops\": [$resources]}]}" >"$rig/desktops.json"
  DISPLAY=$own_display ctest --parallel "$count" --resource-spec-file "$rig/desktops.json" "$@"
}
