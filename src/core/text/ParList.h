#pragma once
// TParList: the owning list of small three-field records behind the lists of the
// program that are not lists of objects — tag attributes, name trees, line positions,
// inspector tables. (An area's points, many more than all of these, are plain values:
// see TNodes.)
//
// A subclass decides what the fields mean (a text or a number in First and Second,
// a child list in Children) and may refine the three hooks FreeItem, CopyItem and
// CompareItems. A subclass that needs more per item than the three fields derives
// its own record from TParItem and overrides CopyItem to copy it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zonemap {

class TTreeList;

using TParInt = std::int64_t;

// One word of an item: a number or a text, as the list class decides. A number read
// as text, and a text read as a number, give the empty text and 0.
using TParWord = std::variant<TParInt, std::string>;

// The one item record; a new record is zero-filled (Flag 0, First and Second 0).
struct TParItem {
  TParItem();
  virtual ~TParItem();
  TParItem(const TParItem&) = delete;
  TParItem& operator=(const TParItem&) = delete;

  std::uint8_t Flag = 0;
  TParWord First;
  TParWord Second;
  // The Second of a tree row: its owned child list, or none.
  std::unique_ptr<TTreeList> Children;

  std::string FirstText() const;
  std::string SecondText() const;
  TParInt FirstInt() const;
  TParInt SecondInt() const;
};

class TParList {
public:
  TParList();
  // Releases every item. Hooks of a subclass are gone by then; a subclass whose
  // FreeItem must see each item calls ClearItems in its own destructor.
  virtual ~TParList();
  TParList(const TParList&) = delete;
  TParList& operator=(const TParList&) = delete;

  // AddItem inserts in CompareItems order; setting it does not reorder held items.
  bool Sorted = false;
  // AddItem accepts an item equal to one already held.
  bool Duplicates = true;

  // The plain list underneath. Indexes run from 0 to Count() - 1; a slot may hold no
  // item for a moment (after FreeItem, until DeleteItem or Pack).
  int Count() const;
  TParItem* ItemAt(int i) const;
  void InsertItem(int i, std::unique_ptr<TParItem> item);
  void ExchangeItems(int i, int j);
  void Pack();
  int Capacity() const;
  void SetCapacity(int n);

  static std::unique_ptr<TParItem> NewItem();
  static std::unique_ptr<TParItem> NewNamedItem(std::string_view name);

  // Appends, or with Sorted inserts before the first held item that orders after it
  // (so after all equal ones), and gives the index. With Sorted and no Duplicates an
  // item equal to a held one is refused with -1 and stays with the caller: pass
  // std::move(item) to keep it, a temporary to let it go.
  int AddItem(std::unique_ptr<TParItem>&& item);
  int AddNewItem();
  // FreeItem, then the slot goes and later items move down.
  void DeleteItem(int i);
  void ClearItems();
  // A deep copy of other through CopyItem, in other's order, without sorting or
  // duplicate test. Copying a list into itself, or from a list it holds, is safe.
  void Assign(const TParList& other);
  // Releases every item equal to an earlier one, then packs the list.
  void RemoveDuplicates();
  // A plain exchange sort by CompareItems (not stable); without Duplicates the
  // duplicates go first.
  void Sort();

  bool FlagAt(int i) const;
  void SetFlagAt(int i, bool b);
  std::string NameAt(int i) const;
  void SetNameAt(int i, std::string_view s);
  std::string ValueAt(int i) const;
  void SetValueAt(int i, std::string_view s);
  TParInt FirstIntAt(int i) const;
  TParInt SecondIntAt(int i) const;
  void SetFirstIntAt(int i, TParInt v);
  void SetSecondIntAt(int i, TParInt v);

  // The first index whose name equals name, or -1. Without caseSensitive the held
  // name is upper-cased and name compared as given, so callers pass it upper-cased.
  int IndexOfName(std::string_view name, bool caseSensitive) const;

  // Hooks, in this order.
  // Releases the item at i and leaves the slot empty.
  virtual void FreeItem(int i);
  // A new record equal to item, or none for none. Base: the three fields as they are.
  virtual std::unique_ptr<TParItem> CopyItem(const TParItem* item) const;
  // Negative when a orders before b, 0 when equal, positive after. Base: always -1.
  // Compare numbers, do not subtract them: a difference may not fit an int.
  virtual int CompareItems(const TParItem& a, const TParItem& b) const;

protected:
  // Copies Flag, First and Second of from into to.
  static void CopyFields(const TParItem& from, TParItem& to);

  std::vector<std::unique_ptr<TParItem>> Items;

private:
  TParItem& Held(int i) const;
};

}  // namespace zonemap
