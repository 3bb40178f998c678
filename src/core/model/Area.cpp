/*
 * Keeps an area's attributes, writes them as its AREA tag and passes changes on to the map, the
 * inspector and the status bar. GetAttr and SetAttr address everything by table index: the ID is
 * the node's name, shape and coordinates come from the shape class, and the rest sit in
 * AttrValues_, a sparse list that StoreAttr keeps sorted by index. Lookup and the order of the
 * written tag depend on that sorting. Tree events arrive through Activated, Deactivated,
 * NameChanged and the delete pair. Settled_ gates normal drawing: a drag clears it until EndDrag,
 * a deletion for good.
 */
#include "model/Area.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "document/DocLink.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/Selection.h"
#include "platform/Canvas.h"
#include "platform/InspectorHooks.h"
#include "platform/MainHooks.h"
#include "shell/Messages.h"
#include "shell/State.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// The name column of the attribute table, as written into the tag.
constexpr std::array<std::string_view, AreaAttrIndex::Count> AttrNames = {
    "",           "ID",        "SHAPE",      "CLASS",          "STYLE",
    "HREF",       "TARGET",    "ALT",        "TITLE",          "LANG",
    "LANGUAGE",   "OnBlur",    "OnClick",    "OnDblClick",     "OnDragStart",
    "OnFilterChange", "OnFocus", "OnHelp",   "OnKeyDown",      "OnKeyPress",
    "OnKeyUp",    "OnMouseDown", "OnMouseMove", "OnMouseOut",  "OnMouseOver",
    "OnMouseUp",  "COORDS"};

// Indexes whose value lives in AttrValues_.
bool IsStored(int index) {
  // This is 3 to 25. A new stored attribute must go between these two in the enum and at the same
  // position in AttrNames, or names and values no longer match.
  return index >= AreaAttrIndex::Class && index <= AreaAttrIndex::OnMouseUp;
}

}  // namespace

TArea::TArea(TKey key, TLayer& layer, int icon, bool appendLast, std::string_view id)
    : TNodeData(key, layer, id, icon, icon, std::string(AreaBaseName), appendLast),
      Points_(*this) {
  // Stored directly: the status bar is no place for an area that has no shape yet.
  const TState& state = State();
  // A default that is empty stores nothing, since StoreAttr drops empty text unless told to keep
  // it.
  StoreAttr(AreaAttrIndex::Href, state.DefHref);
  StoreAttr(AreaAttrIndex::Target, state.DefTarget);
  StoreAttr(AreaAttrIndex::Alt, state.DefAlt);
}

// The points, the other attributes and TextBefore are moved out of old, but AttrValues_ is copied,
// so old can still answer for its stored attributes. Shape_ and Kind_ are not taken over: they
// stay empty and 0 until the new shape calls SetShape. Picked_ starts false.
TArea::TArea(TKey key, TArea& old)
    : TNodeData(key, old),
      TextBefore(std::move(old.TextBefore)),
      Points_(std::move(old.Points_)),
      AttrValues_(old.AttrValues_),
      OtherAttrs_(std::move(old.OtherAttrs_)),
      Settled_(old.Settled_) {
  // The old area keeps empty lists, so that nothing it is still asked reaches null.
  old.Points_ = TNodes(old);
  old.OtherAttrs_ = std::make_unique<TAttrList>();
  // If old had never made its list, the move brought null.
  if (!OtherAttrs_) OtherAttrs_ = std::make_unique<TAttrList>();
  // The moved points were made for old and have to belong to this area from here on.
  Points_.SetOwner(*this);
}

TArea::~TArea() = default;

void TArea::SetShape(std::string shape, int kind) {
  Shape_ = std::move(shape);
  Kind_ = kind;
}

void TArea::ResetPoints() { Points_ = TNodes(*this); }

// The unchecked cast holds because an area is created under a TLayer and CanMoveTo refuses any
// other parent.
TLayer& TArea::Layer() const { return static_cast<TLayer&>(*Parent()); }
TMap& TArea::Map() const { return Layer().Map(); }
TCanvas& TArea::Canvas() const { return Map().Canvas(); }
void TArea::RefreshInspector() const { Doc().Inspector().Refresh(); }
void TArea::RedrawMap() const { Map().Redraw(); }
void TArea::SetModified() const { Doc().SetModified(true); }

std::string TArea::GetAttr(int index) const {
  switch (index) {
    case AreaAttrIndex::Id: return Name();
    case AreaAttrIndex::Shape: return Shape_;
    case AreaAttrIndex::Coords: return CoordsText();
    default:
      if (IsStored(index)) {
        const std::string* value = StoredAttr(index);
        return value ? *value : std::string();
      }
      return {};
  }
}

void TArea::SetAttr(int index, const std::string& text) {
  if (index == AreaAttrIndex::Id)
    Rename(text);
  else if (IsStored(index))
    StoreAttr(index, text);
  if (index == AreaAttrIndex::Id || index == AreaAttrIndex::Alt) ShowStatus();
}

void TArea::SetAttrAsGiven(int index, const std::string& text) {
  if (text.empty() && IsStored(index)) {
    StoreAttr(index, text, true);
    if (index == AreaAttrIndex::Alt) ShowStatus();
    return;
  }
  SetAttr(index, text);
}

bool TArea::HasAttr(int index) const { return IsStored(index) && StoredAttr(index); }

const std::string* TArea::StoredAttr(int index) const {
  for (const auto& [held, value] : AttrValues_) {
    if (held == index) return &value;
    // The list is sorted, so a higher index ends the search: with 5 and 7 held, looking for 6
    // stops at 7.
    if (held > index) break;
  }
  return nullptr;
}

void TArea::StoreAttr(int index, const std::string& text, bool keepEmpty) {
  if (AttrValues_.empty() && !text.empty()) AttrValues_.reserve(3);  // what most areas hold
  // Taken after the reserve, which would invalidate it. The loop stops at the first index not
  // below the wanted one, which is either the entry itself or the place to insert it. With 5 and 7
  // held, storing text for 6 goes in before 7; empty text for 5 erases that entry, or with
  // keepEmpty leaves it held with an empty value.
  auto at = AttrValues_.begin();
  while (at != AttrValues_.end() && at->first < index) ++at;
  const bool held = at != AttrValues_.end() && at->first == index;
  if (text.empty() && !keepEmpty) {
    if (held) AttrValues_.erase(at);
  } else if (held) {
    at->second = text;
  } else {
    AttrValues_.emplace(at, index, text);
  }
}

// Asking makes the list, even through a const area. AppendAreaTag tests the pointer instead, so
// writing a tag does not allocate a list for an area that has none.
TAttrList& TArea::OtherAttrs() const {
  if (!OtherAttrs_) OtherAttrs_ = std::make_unique<TAttrList>();
  return *OtherAttrs_;
}

std::string TArea::AttrName(int index) {
  if (index < 1 || index >= AreaAttrIndex::Count) return {};
  return std::string(AttrNames[static_cast<std::size_t>(index)]);
}

int TArea::AttrIndex(std::string_view name) {
  // Every tag of a page asks this for each attribute: only the names of the same
  // length are compared, first letter first.
  constexpr std::size_t Lengths = 16;  // longer than every name of the table
  // A name of 16 or more letters would index past the arrays below, so it stops the build here.
  // The longest name, OnFilterChange, has 14.
  static_assert(std::all_of(AttrNames.begin(), AttrNames.end(),
                            [](std::string_view known) { return known.size() < Lengths; }));
  struct TByLength {
    std::array<std::array<int, AreaAttrIndex::Count>, Lengths> Indexes{};
    std::array<int, Lengths> Counts{};
    TByLength() {
      // Starting at 1 leaves out the empty name of index 0. HREF and LANG, for example, share
      // length 4: their indexes 5 and 9 become its entries 0 and 1, and Counts[4] ends at 2.
      for (int i = 1; i < AreaAttrIndex::Count; ++i) {
        const std::size_t n = AttrNames[static_cast<std::size_t>(i)].size();
        Indexes[n][static_cast<std::size_t>(Counts[n]++)] = i;
      }
    }
  };
  static const TByLength byLength;
  // The length is used as an array index below, so a name too long for the arrays must leave
  // first.
  if (name.empty() || name.size() >= byLength.Counts.size()) return AreaAttrIndex::None;
  const char first = UpperChar(name.front());
  const auto& indexes = byLength.Indexes[name.size()];
  for (int k = 0; k < byLength.Counts[name.size()]; ++k) {
    const int i = indexes[static_cast<std::size_t>(k)];
    const std::string_view known = AttrNames[static_cast<std::size_t>(i)];
    if (UpperChar(known.front()) == first && SameText(name, known)) return i;
  }
  return AreaAttrIndex::None;
}

std::string TArea::AttrText() const {
  std::string text;
  AppendAttrText(text);
  return text;
}

void TArea::AppendAttrText(std::string& text) const { AppendAttrText(text, TTagStyle{}); }

void TArea::AppendAttrText(std::string& text, const TTagStyle& style,
                           const std::string* coords) const {
  // GetAttr's values from 1 to 26 in table order, read where they are held: the ID,
  // the shape, the stored texts (held in table order, the empty ones only when the file
  // gave them so) and the coordinates. A MAP block asks this of every area.
  const auto put = [&text, &style](int index, const std::string& value, bool given = false) {
    if (value.empty() && !given) return;
    text += ' ';
    if (style.Lower)
      text += LowerCase(AttrNames[static_cast<std::size_t>(index)]);
    else
      text += AttrNames[static_cast<std::size_t>(index)];
    text += '=';
    // The ID is read back as it stands, the others in their display form.
    if (index == AreaAttrIndex::Id)
      AppendQuoteText(text, value);
    else
      AppendQuoteValue(text, value);
  };
  put(AreaAttrIndex::Id, Name());
  put(AreaAttrIndex::Shape, style.Lower ? LowerCase(Shape_) : Shape_);
  // Being held is reason enough to be written: StoreAttr keeps an empty value only when told to,
  // so passing true here brings HREF="" out again.
  for (const auto& [index, value] : AttrValues_) put(index, value, true);
  // Null asks the shape for its text. An empty text given by the caller is dropped by put, because
  // it is not marked as given.
  put(AreaAttrIndex::Coords, coords ? *coords : GetAttr(AreaAttrIndex::Coords));
}

std::string TArea::AreaTag() const {
  std::string tag;
  AppendAreaTag(tag);
  return tag;
}

void TArea::AppendAreaTag(std::string& out) const { AppendAreaTag(out, TTagStyle{}); }

void TArea::AppendAreaTag(std::string& out, const TTagStyle& style) const {
  out += style.Lower ? "     <area" : "     <AREA";
  AppendAttrText(out, style);
  if (OtherAttrs_) out += OtherAttrs_->BuildAttrs();
  out += TTagStyle::Close(style.SelfClosedAreas);
  out += "\r\n";
}

void TArea::ShowStatus() {
  TDocLink& doc = Doc();
  if (doc.Busy()) return;
  doc.MainHooks().SetStatusText(
      1, "Selected area : Id=" + QuoteValue(Name()) + "  Shape=" + QuoteValue(Shape_) +
             "  Href=" + QuoteValue(GetAttr(AreaAttrIndex::Href)) +
             "  Alt=" + QuoteValue(GetAttr(AreaAttrIndex::Alt)));
}

void TArea::SetAttrAsked(int index, const std::string& text) {
  // An attribute held with an empty value reads the same as a missing one, so it is replaced
  // without a question.
  if (!GetAttr(index).empty() && !AskOverwriteAttr(AttrName(index))) return;
  SetAttr(index, text);
}

void TArea::ApplyStatus(const std::string& text) {
  if (text.empty()) return;
  // The question comes for each attribute, so one handler may be replaced and the other kept. For
  // the text Home the first becomes window.status='Home'; return true; and the second blanks the
  // status again.
  SetAttrAsked(AreaAttrIndex::OnMouseOver, "window.status='" + text + "'; return true;");
  SetAttrAsked(AreaAttrIndex::OnMouseOut, "window.status=''; return true;");
  RefreshInspector();
}

void TArea::ApplyHint(const std::string& text) {
  if (text.empty()) return;
  SetAttrAsked(AreaAttrIndex::Alt, text);
  SetAttrAsked(AreaAttrIndex::Title, text);
  RefreshInspector();
}

void TArea::Draw() {
  if (!Settled_) return;
  const TLayer& layer = Layer();
  TCanvas& canvas = Canvas();
  // Paint draws with whatever pen and brush are set, so the layer's look has to be in place before
  // it.
  canvas.SetBrushColor(layer.BrushColor());
  canvas.SetBrushStyle(layer.BrushStyle());
  canvas.SetPenStyle(layer.PenStyle());
  canvas.SetPenColor(layer.PenColor());
  Paint(TPenMode::Copy);
}

// Unlike Draw this does not test Settled_, because BeginDrag clears the mark before it asks for
// the outline.
void TArea::DrawXor() {
  TCanvas& canvas = Canvas();
  canvas.SetPenStyle(0);
  canvas.SetPenColor(0x000000);
  canvas.SetBrushStyle(1);
  Paint(TPenMode::NotXor);
}

bool TArea::CanMoveTo(TNodeData& newParent) {
  // The layer being left is asked first, so a move between two locked layers shows only the first
  // message.
  if (!Layer().Editable()) {
    MsgMoveFromLocked();
    return false;
  }
  // Areas live in layers only; anything else is no place for one.
  auto* layer = dynamic_cast<TLayer*>(&newParent);
  if (!layer) return false;
  if (!layer->Editable()) {
    MsgMoveToLocked();
    return false;
  }
  return true;
}

void TArea::Activated() {
  // Made active from anywhere but the selection, the area is selected alone.
  DropOtherSelected(Map());
  // An area in a hidden layer changes nothing on the map, but the inspector and the commands still
  // follow it.
  if (Layer().Visible()) RedrawMap();
  TDocLink& doc = Doc();
  doc.Inspector().SelectArea(this);
  doc.MainHooks().UpdateCommands();
}

// When area B is activated while A is active, A returns early and B's Activated does the work. The
// rest runs when no area follows, for instance when a layer is activated, and leaves the inspector
// without an area.
void TArea::Deactivated() {
  TDocLink& doc = Doc();
  // The area being activated repaints and selects itself.
  if (const TNodeData* activating = doc.ActivatingNode(); activating && activating->Level() == 3)
    return;
  DropOtherSelected(Map());
  RedrawMap();
  doc.Inspector().SelectArea(nullptr);
  doc.MainHooks().UpdateCommands();
}

void TArea::NameChanged(const std::string&) { Doc().Inspector().AreaRenamed(); }

void TArea::BeforeDelete() {
  // Cleared first, so that a repaint set off during the removal no longer draws this area.
  Settled_ = false;
  // What the page noted before the area stays in the block, at its end.
  if (!TextBefore.empty()) Map().BlockTail.push_back(std::move(TextBefore));
  Doc().Inspector().RemoveArea(*this);
}

void TArea::AfterDelete() { SetModified(); }

void TArea::Paint(TPenMode) {
  // Selected includes picked areas, so several areas can show handles at once.
  if (Selected() && Settled_) Points_.DrawHandles();
}

void TArea::BeginDrag() {
  // Cleared before the outline is drawn, so that Paint leaves the handles out.
  Settled_ = false;
  DrawXor();
}

void TArea::EndDrag(bool moved) {
  // Set before the repaint, because Draw skips an unsettled area and the moved one would be
  // missing from the map.
  Settled_ = true;
  if (moved)
    RedrawMap();
  else
    DrawXor();
}

// A shape that does not override this ignores the dragging of its handles.
void TArea::MoveHandle(int, int, int) {}

}  // namespace zonemap
