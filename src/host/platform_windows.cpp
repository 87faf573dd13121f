/*
 * Answers the plugin's questions about time, the Documents path and disk flushing with single
 * Windows calls, and keeps wide strings and raw handles out of the callers' sight.
 */
#include "host/platform.h"

#include <windows.h>

#include <shlobj.h>

#include <ctime>

std::uint32_t tickCount() { return GetTickCount(); }

std::int32_t clockMilliseconds() {
  // The raw clock count is returned as milliseconds without conversion, which holds only at 1000
  // ticks a second.
  static_assert(CLOCKS_PER_SEC == 1000);
  return std::clock();
}

std::optional<std::string> documentsFolder() {
  std::optional<std::string> folder;
  wchar_t* wide = nullptr;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &wide))) {
    // The length leaves out the terminating zero, so neither conversion writes one; the string
    // supplies its own.
    const int length = lstrlenW(wide);
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    folder.emplace(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, length, folder->data(), size, nullptr, nullptr);
  }
  // Runs after a failed lookup too; CoTaskMemFree accepts null.
  CoTaskMemFree(wide);
  return folder;
}

bool flushToDisk(const std::filesystem::path& file) {
  // Shared with everyone: a virus scanner may have the fresh file open.
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool flushed = FlushFileBuffers(handle) != FALSE;
  CloseHandle(handle);
  return flushed;
}
