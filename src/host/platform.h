#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// All that the plugin asks of Windows itself.

// Milliseconds since the system started; wraps after 49.7 days.
std::uint32_t tickCount();

// Milliseconds since the process started.
std::int32_t clockMilliseconds();

// The user's Documents folder, in UTF-8.
std::optional<std::string> documentsFolder();

// Returns once the file's content would survive a power cut.
bool flushToDisk(const std::filesystem::path& file);
