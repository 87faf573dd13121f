/*
 * Replaces the program's global new and delete, and pugixml's memory functions, with a pair that
 * puts a header before each block. The header keeps the number of bytes charged to the plugin, so
 * a release takes back exactly that amount, whatever scriptRunning says by then.
 */
#include "heap.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <pugixml.hpp>

#include "standin/loader.h"

PluginHeap pluginHeap;

namespace {

// Stands before every block.
struct alignas(std::max_align_t) Header {
  std::int64_t pluginBytes;
};

void* allocate(std::size_t size) {
  auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (header == nullptr) throw std::bad_alloc();
  const bool isPlugins = pluginHeap.scriptRunning && !standin::insideNative;
  header->pluginBytes = isPlugins ? static_cast<std::int64_t>(size) : 0;
  pluginHeap.allocations += isPlugins ? 1 : 0;
  pluginHeap.bytesHeld += header->pluginBytes;
  // The caller gets the address after the header; the header's alignment keeps that address fit
  // for ordinary types.
  return header + 1;
}

void release(void* block) {
  if (block == nullptr) return;
  Header* header = static_cast<Header*>(block) - 1;
  pluginHeap.bytesHeld -= header->pluginBytes;
  std::free(header);
}

const bool xmlIsCounted = (pugi::set_memory_management_functions(allocate, release), true);

}  // namespace

// The array and non-throwing forms go through these.
void* operator new(std::size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { release(block); }
