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
  display_pid=$!
  until [[ -s $number ]]; do
    kill -0 "$display_pid" 2>/dev/null || fail "could not start a virtual display:"$'\n'"$(<"$rig/display.log")"
    sleep 0.05
  done
  export DISPLAY=:$(<"$number")
}

start_desktop() {
  local keeper=$rig/keep_desktop.exe source=$root/tools/keep_desktop.c
  [[ $keeper -nt $source ]] || { install_toolchain && i686-w64-mingw32-gcc-win32 "$source" -o "$keeper"; }
  read -r -t 120 _ < <(wine "$keeper" 2>/dev/null) || fail "Wine's desktop does not start"
}

stop_wine() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  [[ -z ${display_pid:-} ]] || { kill "$display_pid" && wait "$display_pid"; } 2>/dev/null || true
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
  trap stop_wine EXIT
  trap 'exit 130' INT TERM
  # Without a window manager, a managed window takes two seconds to close and has no title bar.
  local managed=N
  if [[ -n ${real_display:-} ]]; then
    export DISPLAY=$real_display
    managed=Y
  else
    start_virtual_display 9>&-
  fi
  if [[ ! -e $rig/ready ]]; then
    echo "Setting up Wine"
    install_loader
    make_prefix 9>&-
    touch "$rig/ready"
  fi

  # Wine's own services start now, or they would hold on to the output of the first program that needs them.
  { wineserver -p && wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f; } \
    >/dev/null 2>&1 9>&- || fail "Wine does not start"
  start_desktop 9>&-
  "$@" 9>&-
)
