/* Starts Wine's desktop and keeps it open. Otherwise it closes whenever no program needs it, and the next
 * program starts it anew and hands it its own output pipes, on which CTest then waits in vain. */
#include <stdio.h>
#include <windows.h>

int main(void) {
  GetDesktopWindow();
  puts("ready");
  fflush(stdout);
  Sleep(INFINITE);
}
