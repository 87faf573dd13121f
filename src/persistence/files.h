#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File access that never throws. Paths and names are UTF-8; the plugin's own are relative to the game's working
// directory.

inline constexpr const char* dataFolder = "throngfall/";
inline constexpr const char* profilesFolder = "throngfall/Profiles/";

// Repeats an attempt for up to 200 ms, until it succeeds. Windows may refuse to read, move, replace or flush a file
// that is in use, and virus scanners open every fresh one for a moment.
bool whenFree(const std::function<bool()>& attempt);

void createDataFolders();

// False also when that cannot be told.
bool isFileMissing(const std::string& path);

// Nothing also for a file far larger than any that the plugin could have a use for.
std::optional<std::string> readFile(const std::string& path);

// Writes beside the file and then replaces it, so that a failed or interrupted write leaves the earlier one whole.
// A read-only file is not replaced, and one that is in use is waited for for a few frames.
bool writeFile(const std::string& path, std::string_view content);

bool moveFileReplacing(const std::string& from, const std::string& to);

// Fails when a file of the new name exists.
bool renameFile(const std::string& from, const std::string& to);

bool removeFile(const std::string& path);

// The names of files and folders alike, in the system's order; nothing when the folder cannot be opened.
std::optional<std::vector<std::string>> listFolder(const std::string& path);
