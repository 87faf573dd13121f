// Takes the place of the plugin's Windows file in the native builds.

#include "host/platform.h"

#include "standin/world.h"

std::uint32_t tickCount() { return standin::world.tickCount; }

std::int32_t clockMilliseconds() { return static_cast<std::int32_t>(standin::world.processClock); }

std::optional<std::string> documentsFolder() { return standin::world.documentsFolder; }

bool flushToDisk(const std::filesystem::path& /*file*/) { return standin::world.diskFlushes; }
