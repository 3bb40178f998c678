#pragma once
// The store of the small objects a document is made of — the item records of every
// list, the lists, the nodes of the tree: a page of many areas holds hundreds of
// thousands of them. Taken from pages of our own, one after another, they cost a
// fraction of the general heap's work each and lie close together in memory, where
// walking them is fast. A piece given back is reused by the next one of its size.
// Under the sanitizers the general heap is used, so that they still see each life.

#include <cstddef>

namespace zonemap {

// Memory for an object of size bytes; sizes above a few hundred bytes go to the heap.
void* TakeItemMemory(std::size_t size);
// Gives back what TakeItemMemory (size) gave.
void GiveItemMemory(void* memory, std::size_t size) noexcept;

}  // namespace zonemap
