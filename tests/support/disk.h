/*
 * Writes and reads whole files as raw bytes, so that line endings and damaged content survive
 * unchanged.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

// Creates the folders on the way.
inline void putFile(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file << content;
  // Closing first flushes the buffer, so a failed flush shows in the check below.
  file.close();
  if (file.fail()) throw std::filesystem::filesystem_error("cannot write", path, make_error_code(std::errc::io_error));
}

inline std::string contentOf(const std::filesystem::path& path) {
  std::ostringstream content;
  // A file that cannot be opened reads as empty.
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}
