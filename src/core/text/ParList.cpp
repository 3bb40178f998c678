/*
 * Keeps an array that owns its records and sends releasing, copying and comparing through three
 * virtual hooks, so that a subclass can change these without rewriting the list operations.
 * Deletion and duplicate removal first empty a slot through FreeItem and close the gap afterwards,
 * which is why the loops here test for null records. The accessors by index throw on an empty slot
 * instead.
 */
#include "text/ParList.h"

#include <stdexcept>
#include <utility>

#include "text/TextHelpers.h"
#include "text/TreeList.h"  // TParItem owns a TTreeList through Children

namespace zonemap {

TParItem::TParItem() = default;
TParItem::~TParItem() = default;

std::string TParItem::FirstText() const {
  const auto* text = std::get_if<std::string>(&First);
  // get_if gives null when the word holds the other type, where std::get would throw.
  return text ? *text : std::string();
}

std::string TParItem::SecondText() const {
  const auto* text = std::get_if<std::string>(&Second);
  return text ? *text : std::string();
}

TParInt TParItem::FirstInt() const {
  const auto* n = std::get_if<TParInt>(&First);
  return n ? *n : 0;
}

TParInt TParItem::SecondInt() const {
  const auto* n = std::get_if<TParInt>(&Second);
  return n ? *n : 0;
}

namespace {

// A text field read without a copy; numbers and absent texts read as empty.
std::string_view TextOf(const TParWord& word) {
  const auto* text = std::get_if<std::string>(&word);
  return text ? std::string_view(*text) : std::string_view();
}

}  // namespace

TParList::TParList() = default;
TParList::~TParList() = default;

int TParList::Count() const { return static_cast<int>(Items.size()); }

// An index outside the list is a caller's fault; it stops here rather than reading
// past the array.
TParItem* TParList::ItemAt(int i) const { return Items.at(static_cast<std::size_t>(i)).get(); }

TParItem& TParList::Held(int i) const {
  TParItem* item = ItemAt(i);
  if (!item) throw std::logic_error("TParList: empty slot");
  return *item;
}

void TParList::InsertItem(int i, std::unique_ptr<TParItem> item) {
  // i equal to Count() is allowed and appends. Neither Sorted nor Duplicates is looked at here, so
  // an insert can break the order AddItem relies on.
  if (i < 0 || i > Count()) throw std::out_of_range("TParList::InsertItem");
  Items.insert(Items.begin() + i, std::move(item));
}

void TParList::ExchangeItems(int i, int j) {
  std::swap(Items.at(static_cast<std::size_t>(i)), Items.at(static_cast<std::size_t>(j)));
}

void TParList::Pack() {
  std::erase_if(Items, [](const std::unique_ptr<TParItem>& item) { return !item; });
}

int TParList::Capacity() const { return static_cast<int>(Items.capacity()); }

void TParList::SetCapacity(int n) {
  // reserve never shrinks the array, so a smaller n changes nothing.
  if (n > 0) Items.reserve(static_cast<std::size_t>(n));
}

std::unique_ptr<TParItem> TParList::NewItem() { return std::make_unique<TParItem>(); }

std::unique_ptr<TParItem> TParList::NewNamedItem(std::string_view name) {
  auto item = NewItem();
  item->First = NewCString(name);
  return item;
}

int TParList::AddItem(std::unique_ptr<TParItem>&& item) {
  if (Sorted && item) {
    for (int i = 0; i < Count(); ++i) {
      const TParItem* held = Items[static_cast<std::size_t>(i)].get();
      if (!held) continue;
      // The scan stops at the first held item that orders after the new one: adding 2 to 1, 2, 3
      // passes the equal 2 and inserts at index 2. A null item skips the scan and goes to the end.
      const int order = CompareItems(*item, *held);
      if (order < 0) {
        Items.insert(Items.begin() + i, std::move(item));
        return i;
      }
      // Equal items stand before the insertion point only while the list is in order; in an
      // unordered list the scan may insert before it meets the equal one.
      if (order == 0 && !Duplicates) return -1;
    }
  }
  Items.push_back(std::move(item));
  return Count() - 1;
}

int TParList::AddNewItem() { return AddItem(NewItem()); }

void TParList::DeleteItem(int i) {
  // The hook runs while the slot still exists, and the base version's range check throws on a bad
  // index before erase, which has no check, is reached.
  FreeItem(i);
  Items.erase(Items.begin() + i);
}

void TParList::ClearItems() {
  // Going from the last item down, each erase has no later items to move.
  for (int i = Count() - 1; i >= 0; --i) DeleteItem(i);
  Items.clear();
}

void TParList::Assign(const TParList& other) {
  // The copies are made before anything is released, so that other may be this list
  // or a list that one of its items holds.
  std::vector<std::unique_ptr<TParItem>> copies;
  copies.reserve(other.Items.size());
  for (const auto& item : other.Items) copies.push_back(CopyItem(item.get()));
  // The old items go through the FreeItem hook here; assigning the vector alone would bypass it.
  // Sorted and Duplicates keep this list's own settings.
  ClearItems();
  Items = std::move(copies);
}

void TParList::RemoveDuplicates() {
  for (int i = 0; i + 1 < Count(); ++i) {
    const TParItem* item = Items[static_cast<std::size_t>(i)].get();
    if (!item) continue;
    for (int j = i + 1; j < Count(); ++j) {
      const TParItem* later = Items[static_cast<std::size_t>(j)].get();
      // Only the slot is emptied, so the indexes of both loops stay valid: A, B, A becomes A, B,
      // empty, and Pack then leaves A, B. The base CompareItems never gives 0, so nothing is
      // removed without an override.
      if (later && CompareItems(*item, *later) == 0) FreeItem(j);
    }
  }
  Pack();
}

void TParList::Sort() {
  if (!Duplicates) RemoveDuplicates();
  for (int i = 0; i + 1 < Count(); ++i) {
    for (int j = i + 1; j < Count(); ++j) {
      auto& a = Items[static_cast<std::size_t>(i)];
      auto& b = Items[static_cast<std::size_t>(j)];
      // After each pass of i, slot i holds the smallest item from there on: 3, 1, 2 becomes 1, 3,
      // 2 and then 1, 2, 3. Empty slots keep their places.
      if (a && b && CompareItems(*a, *b) > 0) std::swap(a, b);
    }
  }
}

bool TParList::FlagAt(int i) const { return Held(i).Flag != 0; }
void TParList::SetFlagAt(int i, bool b) { Held(i).Flag = b ? 1 : 0; }

std::string TParList::NameAt(int i) const { return Held(i).FirstText(); }
void TParList::SetNameAt(int i, std::string_view s) { Held(i).First = NewCString(s); }

std::string TParList::ValueAt(int i) const { return Held(i).SecondText(); }
void TParList::SetValueAt(int i, std::string_view s) { Held(i).Second = NewCString(s); }

TParInt TParList::FirstIntAt(int i) const { return Held(i).FirstInt(); }
TParInt TParList::SecondIntAt(int i) const { return Held(i).SecondInt(); }
void TParList::SetFirstIntAt(int i, TParInt v) { Held(i).First = v; }
void TParList::SetSecondIntAt(int i, TParInt v) { Held(i).Second = v; }

int TParList::IndexOfName(std::string_view name, bool caseSensitive) const {
  for (int i = 0; i < Count(); ++i) {
    const TParItem* item = Items[static_cast<std::size_t>(i)].get();
    if (!item) continue;
    const std::string_view held = TextOf(item->First);
    // A numeric name reads as empty text here, so a search for an empty name also matches such
    // items.
    if (caseSensitive ? held == name : UpperCase(held) == name) return i;
  }
  return -1;
}

void TParList::FreeItem(int i) { Items.at(static_cast<std::size_t>(i)).reset(); }

std::unique_ptr<TParItem> TParList::CopyItem(const TParItem* item) const {
  if (!item) return nullptr;
  auto copy = NewItem();
  // Children is not copied, so a list whose items own child lists needs its own CopyItem to keep
  // them.
  CopyFields(*item, *copy);
  return copy;
}

int TParList::CompareItems(const TParItem&, const TParItem&) const { return -1; }

void TParList::CopyFields(const TParItem& from, TParItem& to) {
  to.Flag = from.Flag;
  to.First = from.First;
  to.Second = from.Second;
}

}  // namespace zonemap
