/* The thread library of the mingw-w64 runtime asks kernel32 for
   GetTickCount64, which Windows XP does not have: a program that imports it
   does not even load there. This definition of the import slot is linked
   into every program and library of the kit, so the reference is resolved
   here and kernel32 is never asked for it. */
#include <windows.h>

static volatile LONG tick_lock;
static DWORD last_tick;
static ULONGLONG wrapped_ticks;

/* GetTickCount extended past its 49.7-day wrap. */
static ULONGLONG WINAPI TickCount64(void)
{
    ULONGLONG result;
    DWORD now;
    while (InterlockedExchange(&tick_lock, 1) != 0)
        Sleep(0);
    now = GetTickCount();
    if (now < last_tick)
        wrapped_ticks += 0x100000000ULL;
    last_tick = now;
    result = wrapped_ticks | now;
    InterlockedExchange(&tick_lock, 0);
    return result;
}

ULONGLONG (WINAPI *zel_imp_GetTickCount64)(void) __asm__("__imp__GetTickCount64@0") = TickCount64;
