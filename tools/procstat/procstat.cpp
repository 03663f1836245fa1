// Lists the running processes of one program as "<pid> <handle count>",
// one line each, so that a script outside Wine can see whether a program
// still runs and whether it leaks handles.
//   usage: procstat <program.exe>
// Exit code 0 when at least one process was listed, 1 when none runs,
// 2 on a usage error.
#include <windows.h>
#include <tlhelp32.h>

#include <cstddef>
#include <cstdio>
#include <vector>

namespace {

// The system's table of open handles (NtQuerySystemInformation class 16),
// which every Windows version since NT and Wine keep; a process's own count
// (GetProcessHandleCount) is not kept by Wine.
struct HandleEntry {
    ULONG ownerPid;
    BYTE objectType;
    BYTE flags;
    USHORT value;
    PVOID object;
    ACCESS_MASK access;
};
struct HandleTable {
    ULONG count;
    HandleEntry entries[1];
};
using QuerySystemInformation = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
constexpr ULONG kSystemHandleInformation = 16;
constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);

// Handles held by `pid`, or -1 when the table can't be read.
long HandlesOf(DWORD pid) {
    auto query = reinterpret_cast<QuerySystemInformation>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (!query) return -1;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        ULONG needed = 0;
        LONG status = query(kSystemHandleInformation, buffer.data(),
                            static_cast<ULONG>(buffer.size()), &needed);
        if (status == kInfoLengthMismatch && buffer.size() < (1u << 26)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (status < 0) return -1;
        break;
    }
    auto table = reinterpret_cast<const HandleTable*>(buffer.data());
    const size_t room = (buffer.size() - offsetof(HandleTable, entries)) / sizeof(HandleEntry);
    long count = 0;
    for (ULONG i = 0; i < table->count && i < room; ++i)
        if (table->entries[i].ownerPid == pid) ++count;
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: procstat <program.exe>\n", stderr);
        return 2;
    }
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 2;
    int listed = 0;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (lstrcmpiA(entry.szExeFile, argv[1]) != 0) continue;
        std::printf("%lu %ld\n", entry.th32ProcessID, HandlesOf(entry.th32ProcessID));
        ++listed;
    }
    CloseHandle(snapshot);
    return listed ? 0 : 1;
}
