/*
 * Wraps the file system so that failures come back as return values. Text paths are converted at
 * the edge of each operation, and most calls report through an error code. Writing goes through a
 * draft that is flushed and then moved over the target, with whenFree() repeating both steps while
 * a file is in use.
 */
#include "persistence/files.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "host/loader.h"
#include "host/platform.h"

namespace fs = std::filesystem;

namespace {

// 32 MiB, or 33,554,432 bytes.
constexpr std::size_t maxFileSize = 32 << 20;

// On Windows a path is UTF-16, and either conversion throws on a malformed text. Such a text becomes the empty path,
// which no operation succeeds on; such a name becomes the empty name.

fs::path toPath(const std::string& text) {
  try {
    // The `u8string` marks the bytes as UTF-8; on Windows a plain string would be taken to be in
    // the system's code page.
    return std::u8string(text.begin(), text.end());
  } catch (const fs::filesystem_error&) {
    return {};
  }
}

std::string toText(const fs::path& path) {
  try {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
  } catch (const fs::filesystem_error&) {
    return {};
  }
}

bool isReadOnly(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // A file that does not exist is not read-only, so a first write goes ahead.
  return fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool writeWhole(const fs::path& path, std::string_view content) {
  std::ofstream file(path, std::ios::binary);
  file.write(content.data(), std::ssize(content));
  // Closing writes out what is still buffered and can fail itself, so it has to come before both
  // the check and the flush.
  file.close();
  return !file.fail() && whenFree([&] { return flushToDisk(path); });
}

}  // namespace

bool whenFree(const std::function<bool()>& attempt) {
  // Six attempts with five waits of 40 ms between them; the last failure returns without another
  // wait.
  for (int retries = 5; !attempt(); --retries) {
    if (retries == 0) return false;
    WAIT(40);
  }
  return true;
}

void createDataFolders() {
  std::error_code ignored;
  // The outer folder comes first, as create_directory() makes only the last level of a path.
  fs::create_directory(dataFolder, ignored);
  fs::create_directory(profilesFolder, ignored);
}

bool isFileMissing(const std::string& path) {
  std::error_code error;
  return fs::status(toPath(path), error).type() == fs::file_type::not_found;
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream file(toPath(path), std::ios::binary);
  std::string content;
  std::array<char, 4096> block;
  while (file && content.size() <= maxFileSize) {
    file.read(block.data(), std::ssize(block));
    content.append(block.data(), file.gcount());
  }
  // Reaching the end is the proof that everything was read. A file that did not open and one given
  // up at the size limit both stop without it.
  if (!file.eof() || file.bad()) return std::nullopt;
  return content;
}

bool writeFile(const std::string& path, std::string_view content) {
  if (isReadOnly(toPath(path))) return false;
  const std::string draft = path + ".tmp";
  if (writeWhole(toPath(draft), content) && whenFree([&] { return moveFileReplacing(draft, path); })) return true;
  removeFile(draft);
  return false;
}

bool moveFileReplacing(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(toPath(from), toPath(to), error);
  return !error;
}

bool renameFile(const std::string& from, const std::string& to) {
  // A rename alone would replace an existing file.
  return isFileMissing(to) && moveFileReplacing(from, to);
}

bool removeFile(const std::string& path) {
  const fs::path file = toPath(path);
  std::error_code error;
  // fs::remove() would also delete an empty folder, hence the check. The result is false when
  // there was nothing to remove.
  return !fs::is_directory(file, error) && fs::remove(file, error);
}

std::optional<std::vector<std::string>> listFolder(const std::string& path) {
  std::error_code error;
  fs::directory_iterator entry(toPath(path), error);
  if (error) return std::nullopt;
  std::vector<std::string> names;
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    names.push_back(toText(entry->path().filename()));
  }
  return names;
}
