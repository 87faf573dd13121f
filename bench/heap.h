#pragma once

#include <cstdint>

// Counts what the plugin allocates. Whatever a native of the stand-in allocates is left out.
struct PluginHeap {
  bool scriptRunning = false;
  std::int64_t allocations = 0;
  std::int64_t bytesHeld = 0;
};

extern PluginHeap pluginHeap;
