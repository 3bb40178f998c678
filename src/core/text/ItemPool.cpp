#include "text/ItemPool.h"

#include <new>
#include <vector>

namespace zonemap {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif
#else
constexpr bool Pooled = true;
#endif

constexpr std::size_t Grain = 16;
constexpr std::size_t Classes = 24;  // sizes up to 384 bytes
constexpr std::size_t PageSize = 64 * 1024;

struct TFree {
  TFree* Next;
};

// One store per thread, never given back to the system: a record may be released on
// another thread than the one that made it, and then simply joins that one's store.
struct TStore {
  TFree* Free[Classes] = {};
  char* Next = nullptr;
  char* End = nullptr;
};

thread_local TStore Store;

}  // namespace

void* TakeItemMemory(std::size_t size) {
  const std::size_t c = (size + Grain - 1) / Grain;
  if (!Pooled || c == 0 || c > Classes) return ::operator new(size);
  TStore& store = Store;
  if (TFree* free = store.Free[c - 1]) {
    store.Free[c - 1] = free->Next;
    return free;
  }
  const std::size_t bytes = c * Grain;
  if (static_cast<std::size_t>(store.End - store.Next) < bytes) {
    store.Next = static_cast<char*>(::operator new(PageSize));
    store.End = store.Next + PageSize;
  }
  void* memory = store.Next;
  store.Next += bytes;
  return memory;
}

void GiveItemMemory(void* memory, std::size_t size) noexcept {
  if (!memory) return;
  const std::size_t c = (size + Grain - 1) / Grain;
  if (!Pooled || c == 0 || c > Classes) {
    ::operator delete(memory);
    return;
  }
  TStore& store = Store;
  auto* free = static_cast<TFree*>(memory);
  free->Next = store.Free[c - 1];
  store.Free[c - 1] = free;
}

}  // namespace zonemap
