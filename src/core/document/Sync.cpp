#include "document/Sync.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "document/Doc.h"
#include "document/EditLog.h"
#include "document/Import.h"
#include "model/Map.h"
#include "platform/MainHooks.h"
#include "platform/SourceLines.h"
#include "shell/Messages.h"
#include "shell/Utils.h"
#include "text/HtmlText.h"
#include "text/LineBreaks.h"
#include "text/TagStyle.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

bool SourcePageShown(TDoc& doc) { return doc.MainHooks().IsHtmlPage(); }

// The maps build their texts with CR LF; the page keeps its own breaks.
std::string InPageStyle(const TDoc& doc, std::string_view generated) {
  return InStyleOf(doc.Html.Text, generated);
}

TMap& MapAt(const TDoc& doc, int i) { return static_cast<TMap&>(*doc.ChildAt(i)); }

// LocateImgTag by the given name, which is the map's own except during a rename.
void LocateImgTagNamed(TDoc& doc, TMap& map, const std::string& name) {
  THtmlText& html = doc.Html;
  html.Range = MakeRange(1, 0);
  html.FindTagWithAttr("IMG", "USEMAP", "#" + name, false);
  if (html.Range.Pos != -1) return;
  MsgImgTagAdded(name);
  InsertImgTag(doc, map);
}

// The synchronisation of all maps in one go. Locating each map's tags from the start of
// the page and editing the text in place cost a walk and a copy of the whole page per
// map. TTagSync takes the same steps with the same results: it finds the tags in a
// TPageTags of the page read once, keeps what it puts in as pieces laid over that page,
// and puts the page together once at the end.
//
// A piece is only laid when the scanner, reading the page, would find in it the tags it
// finds in the piece alone and then go on behind it as it went on behind what the piece
// replaces. A piece of any other text (one that leaves a tag or a comment open, say),
// or a question the index cannot answer alone (a piece holding the very tag asked
// for), puts the page together and reads it afresh, which is what locating from the
// start did.
class TTagSync {
public:
  explicit TTagSync(TDoc& doc) : Html(doc.Html) { Read(); }

  // LocateImgTag and LocateMapBlock: the range located is then the one Replace takes.
  void LocateImgTag(TMap& map);
  void LocateMapBlock(TMap& map);
  // ReplaceRange on the range located or inserted last. With last, nothing is asked
  // of the page after this but Finish: the text put in need not be read.
  void Replace(std::string text, bool last = false);
  // InStyleOf the page as it stands now.
  std::string InPageStyle(std::string generated);
  // The page put together into Html.Text, with the range and the mark the steps leave.
  void Finish();

private:
  using TKind = TPageTags::TKind;
  // A piece's anchor (a position of the page read) and its order among the pieces at
  // that anchor: the pieces there stand before the page's character at the anchor.
  using TKey = std::pair<int, int>;
  static constexpr TKey NoKey{INT_MAX, INT_MAX};

  struct TPiece {
    // The last position of the page read that the piece stands for; Anchor - 1 when it
    // was inserted.
    int RegionEnd = 0;
    std::string Text;
    // The tags the scanner finds in Text.
    std::vector<std::string> ImgUses;
    std::vector<std::string> MapNames;
    std::optional<TKind> FirstFamily;
    bool HasBodyStart = false;
    bool HasBodyEnd = false;
  };
  static bool Replaces(const TKey& key, const TPiece& piece) {
    return piece.RegionEnd >= key.first;
  }
  static long long Delta(const TKey& key, const TPiece& piece) {
    return static_cast<long long>(piece.Text.size()) - (piece.RegionEnd - key.first + 1);
  }

  // The MAP start or end tag that follows a tag of the page read.
  struct TNextFamily {
    bool Exists = false;
    bool InPiece = false;
    TKind Kind = TKind::MapStart;
    int Tag = -1;
  };

  void Read();
  // Puts the page together into Html.Text and reads it afresh; a piece located last
  // becomes the range it now covers.
  void Reread();
  std::string PutTogether(int* targetPos);
  bool ReadPiece(TPiece& piece);
  // Lays the piece at key; unread, its tags are not looked at (see Unread).
  void AddPiece(const TKey& key, TPiece piece, bool unread = false);
  // Reads the page afresh when a piece was laid unread.
  void Settle();
  void DropPiece(std::map<TKey, TPiece>::iterator it);
  void Count(const TKey& key, const TPiece& piece, int sign);
  void Touched(const TKey& key);
  void InsertImgTag(TMap& map);
  void InsertMapBlock(TMap& map);
  int FirstLive(const std::vector<int>& tags) const;
  TNextFamily NextFamily(int tag);
  int LiveFamilyFrom(int f);
  void Kill(int tag);
  // The position now of a position of the page read that no piece covers.
  int Now(int pos) const;
  void Shift(int anchor, long long delta);
  int FirstBaseBreak(int from);
  std::optional<char> FirstCharFrom(int cursor, std::map<TKey, TPiece>::const_iterator it) const;

  THtmlText& Html;
  std::optional<TPageTags> Tags;
  std::vector<char> Dead;
  // For each place in Tags->Family a place at or before the next live one.
  std::vector<int> FamilyJump;
  std::map<TKey, TPiece> Pieces;
  // The keys of the pieces that hold MAP start or end tags.
  std::set<TKey> FamilyPieces;
  std::unordered_map<std::string, int> PieceImgUses;
  std::unordered_map<std::string, int> PieceMapNames;
  int PieceBodyStarts = 0;
  int PieceBodyEnds = 0;
  int LowRank = -1;
  int HighRank = 1;
  // The sums of the pieces' lengths over what they replace, by anchor (a Fenwick tree
  // over the anchors a piece can have).
  std::vector<int> Anchors;
  std::vector<long long> Shifts;
  std::vector<std::pair<int, long long>> OtherShifts;
  // The page's first line break: its style, and the last key whose change may change it.
  std::optional<TLineBreak> Style;
  TKey StyleLimit = NoKey;
  // FirstBaseBreak(from) is BreakAt for every from in BreakFrom..BreakAt.
  int BreakFrom = 0;
  int BreakAt = -1;
  // The range located last: a piece, or First..Last of the page read.
  bool TargetIsPiece = false;
  TKey TargetKey = NoKey;
  int TargetFirst = -1;
  int TargetLast = -1;
  // First..Last begins and ends where the scanner's tags do.
  bool TargetAligned = true;
  // A piece was laid without reading it: the index knows nothing of its tags.
  bool Unread = false;
  std::optional<int> Mark;
};

void TTagSync::Read() {
  Tags.emplace(Html);
  const TPageTags& tags = *Tags;
  Dead.assign(tags.Tags.size(), 0);
  FamilyJump.resize(tags.Family.size() + 1);
  for (std::size_t f = 0; f < FamilyJump.size(); ++f) FamilyJump[f] = static_cast<int>(f);
  Pieces.clear();
  FamilyPieces.clear();
  PieceImgUses.clear();
  PieceMapNames.clear();
  PieceBodyStarts = PieceBodyEnds = 0;
  // Where a piece can stand: at the start, at an IMG tag or a MAP start tag it
  // replaces, behind a BODY tag, before a BODY end tag.
  Anchors.clear();
  Anchors.push_back(1);
  for (const TPageTags::TTag& tag : tags.Tags) {
    if (tag.Kind == TKind::Img || tag.Kind == TKind::MapStart || tag.Kind == TKind::BodyEnd)
      Anchors.push_back(tag.Range.Pos);
    else if (tag.Kind == TKind::BodyStart)
      Anchors.push_back(tag.Range.Pos + tag.Range.Len);
  }
  if (!TargetIsPiece && TargetFirst > 0) Anchors.push_back(TargetFirst);
  std::sort(Anchors.begin(), Anchors.end());
  Anchors.erase(std::unique(Anchors.begin(), Anchors.end()), Anchors.end());
  Shifts.assign(Anchors.size() + 1, 0);
  OtherShifts.clear();
  Style.reset();
  BreakFrom = 0;
  BreakAt = -1;
}

void TTagSync::Reread() {
  int targetPos = -1;
  std::string page = PutTogether(&targetPos);
  if (TargetIsPiece) {
    const TPiece& piece = Pieces.at(TargetKey);
    TargetIsPiece = false;
    TargetAligned = false;
    TargetFirst = targetPos;
    TargetLast = targetPos + static_cast<int>(piece.Text.size()) - 1;
  }
  Html.Text = std::move(page);
  Unread = false;
  Read();
}

std::string TTagSync::PutTogether(int* targetPos) {
  const std::string& base = Html.Text;
  const int n = TextLength(base);
  long long size = static_cast<long long>(base.size());
  for (const auto& [key, piece] : Pieces) size += Delta(key, piece);
  std::string page;
  page.reserve(static_cast<std::size_t>(std::max(0LL, size)));
  int cursor = 1;
  for (const auto& [key, piece] : Pieces) {
    const int anchor = std::min(key.first, n + 1);
    if (anchor > cursor) {
      page.append(base, static_cast<std::size_t>(cursor - 1),
                  static_cast<std::size_t>(anchor - cursor));
      cursor = anchor;
    }
    if (targetPos && TargetIsPiece && key == TargetKey)
      *targetPos = static_cast<int>(page.size()) + 1;
    page += piece.Text;
    if (Replaces(key, piece)) cursor = std::max(cursor, std::min(piece.RegionEnd, n) + 1);
  }
  if (cursor <= n) page.append(base, static_cast<std::size_t>(cursor - 1), std::string::npos);
  return page;
}

bool TTagSync::ReadPiece(TPiece& piece) {
  // Behind the piece a text that a tag left open in it would run into: an end of tag
  // and then a tag of its own, which must be the next one found.
  static constexpr std::string_view Sentinel = "><Z>";
  const int len = TextLength(piece.Text);
  THtmlText scan;
  scan.Text = std::move(piece.Text);
  scan.Text += Sentinel;
  piece.ImgUses.clear();
  piece.MapNames.clear();
  piece.FirstFamily.reset();
  piece.HasBodyStart = piece.HasBodyEnd = false;
  bool clean = false;
  const std::size_t first = scan.Text.find('<');
  // Before its first tag the piece may hold nothing that a stray "<" of the page
  // running into it would take for the end of a tag or the start of a quoted value.
  if (first != std::string::npos &&
      scan.Text.find_first_of(">\"'", 0) >= first) {
    scan.Range = MakeRange(1, 0);
    for (scan.NextTag(); scan.Range.Pos != -1; scan.NextTag()) {
      if (scan.Range.Pos > len) {
        clean = scan.Range.Pos == len + 2;
        break;
      }
      if (scan.Range.Pos + scan.Range.Len - 1 > len) break;
      if (scan.IsComment) continue;
      const std::optional<TKind> kind = TPageTags::KindOf(scan);
      if (!kind) continue;
      switch (*kind) {
        case TKind::Img: {
          scan.ParseTag();
          const int i = scan.Attrs.IndexOfAttr("USEMAP");
          if (i != -1) piece.ImgUses.push_back(UpperCase(scan.Attrs.ValueAt(i)));
          break;
        }
        case TKind::MapStart: {
          scan.ParseTag();
          const int i = scan.Attrs.IndexOfAttr("NAME");
          if (i != -1) piece.MapNames.push_back(UpperCase(scan.Attrs.ValueAt(i)));
          if (!piece.FirstFamily) piece.FirstFamily = TKind::MapStart;
          break;
        }
        case TKind::MapEnd:
          if (!piece.FirstFamily) piece.FirstFamily = TKind::MapEnd;
          break;
        case TKind::BodyStart: piece.HasBodyStart = true; break;
        case TKind::BodyEnd: piece.HasBodyEnd = true; break;
        case TKind::Area: break;
      }
    }
  }
  scan.Text.resize(static_cast<std::size_t>(len));
  piece.Text = std::move(scan.Text);
  return clean;
}

void TTagSync::Count(const TKey& key, const TPiece& piece, int sign) {
  for (const std::string& use : piece.ImgUses)
    if ((PieceImgUses[use] += sign) <= 0) PieceImgUses.erase(use);
  for (const std::string& name : piece.MapNames)
    if ((PieceMapNames[name] += sign) <= 0) PieceMapNames.erase(name);
  if (piece.FirstFamily) {
    if (sign > 0)
      FamilyPieces.insert(key);
    else
      FamilyPieces.erase(key);
  }
  if (piece.HasBodyStart) PieceBodyStarts += sign;
  if (piece.HasBodyEnd) PieceBodyEnds += sign;
  Shift(key.first, sign * Delta(key, piece));
}

void TTagSync::Touched(const TKey& key) {
  if (key <= StyleLimit) Style.reset();
}

void TTagSync::AddPiece(const TKey& key, TPiece piece, bool unread) {
  Touched(key);
  const bool clean = unread || ReadPiece(piece);
  Count(key, piece, +1);
  Pieces[key] = std::move(piece);
  TargetIsPiece = true;
  TargetKey = key;
  Unread = Unread || unread;
  if (!clean) Reread();
}

void TTagSync::Settle() {
  if (Unread) Reread();
}

void TTagSync::DropPiece(std::map<TKey, TPiece>::iterator it) {
  Touched(it->first);
  Count(it->first, it->second, -1);
  Pieces.erase(it);
}

int TTagSync::FirstLive(const std::vector<int>& tags) const {
  for (const int tag : tags)
    if (!Dead[static_cast<std::size_t>(tag)]) return tag;
  return -1;
}

int TTagSync::LiveFamilyFrom(int f) {
  int root = f;
  while (FamilyJump[static_cast<std::size_t>(root)] != root)
    root = FamilyJump[static_cast<std::size_t>(root)];
  while (FamilyJump[static_cast<std::size_t>(f)] != root) {
    const int next = FamilyJump[static_cast<std::size_t>(f)];
    FamilyJump[static_cast<std::size_t>(f)] = root;
    f = next;
  }
  return root;
}

void TTagSync::Kill(int tag) {
  Dead[static_cast<std::size_t>(tag)] = 1;
  const int f = Tags->Tags[static_cast<std::size_t>(tag)].Family;
  if (f >= 0) FamilyJump[static_cast<std::size_t>(f)] = f + 1;
}

TTagSync::TNextFamily TTagSync::NextFamily(int tag) {
  const TPageTags& tags = *Tags;
  const TPageTags::TTag& from = tags.Tags[static_cast<std::size_t>(tag)];
  const int f = LiveFamilyFrom(from.Family + 1);
  TNextFamily next;
  int limit = INT_MAX;
  if (f < static_cast<int>(tags.Family.size())) {
    next.Exists = true;
    next.Tag = tags.Family[static_cast<std::size_t>(f)];
    next.Kind = tags.Tags[static_cast<std::size_t>(next.Tag)].Kind;
    limit = tags.Tags[static_cast<std::size_t>(next.Tag)].Range.Pos;
  }
  // A piece with MAP tags between the two comes first.
  const auto piece = FamilyPieces.lower_bound(TKey{from.Range.Pos + 1, INT_MIN});
  if (piece != FamilyPieces.end() && piece->first <= limit) {
    next.Exists = true;
    next.InPiece = true;
    next.Kind = *Pieces.at(*piece).FirstFamily;
    next.Tag = -1;
  }
  return next;
}

int TTagSync::Now(int pos) const {
  long long shift = 0;
  const auto upto = std::upper_bound(Anchors.begin(), Anchors.end(), pos) - Anchors.begin();
  for (auto i = upto; i > 0; i -= i & -i) shift += Shifts[static_cast<std::size_t>(i)];
  for (const auto& [anchor, delta] : OtherShifts)
    if (anchor <= pos) shift += delta;
  return static_cast<int>(pos + shift);
}

void TTagSync::Shift(int anchor, long long delta) {
  const auto at = std::lower_bound(Anchors.begin(), Anchors.end(), anchor) - Anchors.begin();
  if (at == static_cast<long long>(Anchors.size()) ||
      Anchors[static_cast<std::size_t>(at)] != anchor) {
    OtherShifts.emplace_back(anchor, delta);  // an anchor the tags did not foresee
    return;
  }
  for (auto i = at + 1; i < static_cast<long long>(Shifts.size()); i += i & -i)
    Shifts[static_cast<std::size_t>(i)] += delta;
}

int TTagSync::FirstBaseBreak(int from) {
  // The answer holds for every start up to the break found, so that a page without
  // breaks is read to its end once, not at every question.
  if (from >= BreakFrom && from <= BreakAt) return BreakAt;
  const std::string& base = Html.Text;
  int at = std::max(from, 1);
  const int n = TextLength(base);
  while (at <= n && base[static_cast<std::size_t>(at) - 1] != '\r' &&
         base[static_cast<std::size_t>(at) - 1] != '\n')
    ++at;
  BreakFrom = from;
  BreakAt = at <= n ? at : INT_MAX;
  return BreakAt;
}

std::optional<char> TTagSync::FirstCharFrom(int cursor,
                                            std::map<TKey, TPiece>::const_iterator it) const {
  const std::string& base = Html.Text;
  for (;; ++it) {
    if (it == Pieces.end() || it->first.first > cursor) {
      if (cursor >= 1 && cursor <= TextLength(base))
        return base[static_cast<std::size_t>(cursor) - 1];
      return std::nullopt;
    }
    if (!it->second.Text.empty()) return it->second.Text.front();
    if (Replaces(it->first, it->second)) cursor = std::max(cursor, it->second.RegionEnd + 1);
  }
}

std::string TTagSync::InPageStyle(std::string generated) {
  Settle();
  if (!Style) {
    // LineBreakOf over the page as it stands: the first break, in a piece or between.
    const std::string& base = Html.Text;
    const auto styleOf = [](char ch, std::optional<char> next) {
      if (ch == '\n') return TLineBreak::Lf;
      return next == '\n' ? TLineBreak::CrLf : TLineBreak::Cr;
    };
    Style = TLineBreak::CrLf;
    StyleLimit = NoKey;
    int cursor = 1;
    for (auto it = Pieces.cbegin();; ++it) {
      const int limit = it == Pieces.cend() ? INT_MAX : it->first.first;
      const int at = FirstBaseBreak(cursor);
      if (at < limit && at <= TextLength(base)) {
        const char ch = base[static_cast<std::size_t>(at) - 1];
        Style = styleOf(ch, ch == '\r' ? FirstCharFrom(at + 1, it) : std::nullopt);
        StyleLimit = TKey{ch == '\r' ? at + 1 : at, INT_MAX};
        break;
      }
      if (it == Pieces.cend()) break;
      const std::string& text = it->second.Text;
      const std::size_t in = text.find_first_of("\r\n");
      const int after =
          Replaces(it->first, it->second) ? std::max(cursor, it->second.RegionEnd + 1) : cursor;
      if (in != std::string::npos) {
        const char ch = text[in];
        std::optional<char> next;
        if (ch == '\r')
          next = in + 1 < text.size() ? std::optional<char>(text[in + 1])
                                      : FirstCharFrom(after, std::next(it));
        Style = styleOf(ch, next);
        StyleLimit = ch == '\r' && in + 1 == text.size() ? TKey{after, INT_MAX} : it->first;
        break;
      }
      cursor = after;
    }
  }
  if (*Style == TLineBreak::CrLf) return generated;  // built so already
  // Room for what ReadPiece puts behind the text, so that it copies nothing.
  std::string text;
  text.reserve(generated.size() + 8);
  AppendWithLineBreaks(text, generated, *Style);
  return text;
}

void TTagSync::LocateImgTag(TMap& map) {
  Settle();
  const std::string& name = map.Name();
  const std::string use = UpperCase("#" + map.TagName());
  if (PieceImgUses.contains(use)) Reread();
  TargetIsPiece = false;
  TargetAligned = true;
  TargetFirst = TargetLast = -1;
  const auto found = Tags->ImgsByUse.find(use);
  const int tag = found == Tags->ImgsByUse.end() ? -1 : FirstLive(found->second);
  if (tag != -1) {
    const TTextRange r = Tags->Tags[static_cast<std::size_t>(tag)].Range;
    TargetFirst = r.Pos;
    TargetLast = r.Pos + r.Len - 1;
    return;
  }
  MsgImgTagAdded(name);
  InsertImgTag(map);
}

void TTagSync::InsertImgTag(TMap& map) {
  if (PieceBodyStarts > 0) Reread();
  const int body = FirstLive(Tags->BodyStarts);
  int anchor = 1;
  if (body == -1) {
    MsgNoBodyTag();
  } else {
    const TTextRange r = Tags->Tags[static_cast<std::size_t>(body)].Range;
    anchor = r.Pos + r.Len;
  }
  TPiece piece;
  piece.RegionEnd = anchor - 1;
  piece.Text = InPageStyle("\r\n" + map.ImgTag() + "\r\n");
  // Right behind the BODY tag (or at the very start): before what was put there earlier.
  AddPiece(TKey{anchor, LowRank--}, std::move(piece));
}

void TTagSync::LocateMapBlock(TMap& map) {
  Settle();
  const std::string& name = map.Name();
  const std::string upper = UpperCase(map.TagName());
  if (PieceMapNames.contains(upper)) Reread();
  for (;;) {
    TargetIsPiece = false;
    TargetAligned = true;
    TargetFirst = TargetLast = -1;
    bool ask = false;  // the answer lies in a piece's own tags: read the page afresh
    bool found = false;
    const auto candidates = Tags->MapsByName.find(upper);
    if (candidates != Tags->MapsByName.end()) {
      for (const int tag : candidates->second) {
        if (Dead[static_cast<std::size_t>(tag)]) continue;
        const TNextFamily next = NextFamily(tag);
        // No end tag behind it closes any later start tag either.
        if (!next.Exists) break;
        if (next.Kind == TKind::MapStart) continue;
        if (next.InPiece) {
          ask = true;
          break;
        }
        const TTextRange start = Tags->Tags[static_cast<std::size_t>(tag)].Range;
        const TTextRange end = Tags->Tags[static_cast<std::size_t>(next.Tag)].Range;
        TargetFirst = start.Pos;
        TargetLast = end.Pos + end.Len - 1;
        Mark = Now(start.Pos);
        found = true;
        break;
      }
    }
    if (!ask) {
      if (found) return;
      break;
    }
    Reread();
  }
  MsgMapTagsAdded(name);
  InsertMapBlock(map);
}

void TTagSync::InsertMapBlock(TMap& map) {
  if (PieceBodyEnds > 0) Reread();
  const int bodyEnd = FirstLive(Tags->BodyEnds);
  TKey key;
  if (bodyEnd == -1) {
    MsgNoBodyEndTag();
    key = TKey{1, LowRank--};  // at the very start, before what was put there earlier
  } else {
    // Right before the BODY end tag: behind what was put there earlier.
    key = TKey{Tags->Tags[static_cast<std::size_t>(bodyEnd)].Range.Pos, HighRank++};
  }
  TPiece piece;
  piece.RegionEnd = key.first - 1;
  piece.Text = InPageStyle(map.MapBlock() + "\r\n");
  AddPiece(key, std::move(piece));
}

void TTagSync::Replace(std::string text, bool last) {
  if (TargetIsPiece) {
    const auto it = Pieces.find(TargetKey);
    Touched(it->first);
    Count(it->first, it->second, -1);
    TPiece piece = std::move(it->second);
    Pieces.erase(it);
    piece.Text = std::move(text);
    AddPiece(TargetKey, std::move(piece), last);
    return;
  }
  if (TargetFirst < 1) return;  // nothing located
  // A range that was a piece before the page was read afresh need not begin and end
  // where the scanner's tags do; the page behind it is read afresh again.
  const bool aligned = TargetAligned;
  const int first = TargetFirst;
  const int end = std::max(TargetLast, first - 1);
  // The tags and the pieces inside the range go with it.
  const std::vector<TPageTags::TTag>& tags = Tags->Tags;
  for (std::size_t t = Tags->FirstAfter(first - 1); t < tags.size() && tags[t].Range.Pos <= end;
       ++t)
    Kill(static_cast<int>(t));
  for (auto it = Pieces.lower_bound(TKey{first, 0});
       it != Pieces.end() && it->first.first <= end;)
    DropPiece(it++);
  TPiece piece;
  piece.RegionEnd = end;
  piece.Text = std::move(text);
  AddPiece(TKey{first, 0}, std::move(piece), last);
  if (!aligned && !last && TargetIsPiece) Reread();
}

void TTagSync::Finish() {
  TTextRange range = NoRange;
  bool located = true;
  if (!TargetIsPiece) {
    if (TargetFirst < 1) {
      located = false;
    } else {
      range.Pos = Now(TargetFirst);
      range.Len = Now(TargetLast) - range.Pos + 1;
    }
  }
  if (!Pieces.empty()) {
    int targetPos = -1;
    std::string page = PutTogether(&targetPos);
    if (TargetIsPiece) range = MakeRange(targetPos, TextLength(Pieces.at(TargetKey).Text));
    Html.Text = std::move(page);
  }
  if (located) Html.Range = range;
  if (Mark) Html.Mark = *Mark;
}

// Each map's tags located in the page as the maps before it left it (LocateImgTag,
// LocateMapBlock), with the same messages in the same order; with texts each replaced.
void LocateMapTags(TDoc& doc, const TMapTagTexts* texts) {
  if (doc.ChildCount() == 0) return;
  TTagSync sync(doc);
  const auto text = [&](const std::function<std::string(const TMap&)>& make, const TMap& map) {
    return texts->InPageStyle ? sync.InPageStyle(make(map)) : make(map);
  };
  for (int i = 0; i < doc.ChildCount(); ++i) {
    TMap& map = MapAt(doc, i);
    sync.LocateImgTag(map);
    if (texts) sync.Replace(text(texts->Img, map));
    sync.LocateMapBlock(map);
    // The last block is asked nothing of: the page is put together right after it.
    if (texts) sync.Replace(text(texts->Block, map), i == doc.ChildCount() - 1);
  }
  sync.Finish();
}

}  // namespace

void SyncToSource(TDoc& doc) {
  SyncMaps(doc, true);
  if (doc.Html.Lines) doc.Html.Lines->SetModified(doc.Modified());
}

void SyncFromSource(TDoc& doc) {
  const bool typed = doc.Html.Lines && doc.Html.Lines->Modified();
  // What was typed on the HTML Source page is one step of the document's history; a
  // project being read has no history yet.
  const bool step = typed && !doc.LoadingProject();
  if (step) doc.EditLog().BeginPageStep("Edit HTML Source");
  doc.SetModified(doc.Modified() || typed);
  SyncMaps(doc, false);
  if (step) doc.EditLog().EndStep();
}

void SyncMaps(TDoc& doc, bool write) {
  THtmlText& html = doc.Html;
  if (!write) html.LoadText();
  if (write) {
    ReplaceMapTags(doc, OwnMapTagTexts());
    // The tags carry the maps' own names now.
    for (int i = 0; i < doc.ChildCount(); ++i) MapAt(doc, i).PageName.clear();
    html.StoreText();
  } else {
    LocateMapTags(doc, nullptr);
  }
}

TMapTagTexts OwnMapTagTexts() {
  TMapTagTexts texts;
  texts.Img = [](const TMap& map) { return map.ImgTag(); };
  texts.Block = [](const TMap& map) { return map.MapBlock(); };
  texts.InPageStyle = true;
  return texts;
}

void ReplaceMapTags(TDoc& doc, const TMapTagTexts& texts) { LocateMapTags(doc, &texts); }

void LocateImgTag(TDoc& doc, TMap& map) { LocateImgTagNamed(doc, map, map.TagName()); }

void LocateMapBlock(TDoc& doc, TMap& map) {
  if (FindMapBlock(doc.Html, map.TagName())) return;
  MsgMapTagsAdded(map.Name());
  InsertMapBlock(doc, map);
}

void InsertImgTag(TDoc& doc, TMap& map) {
  THtmlText& html = doc.Html;
  html.FindFirstTag("BODY");
  if (html.Range.Pos == -1) {
    MsgNoBodyTag();
    html.Range = MakeRange(1, 0);
  }
  html.Range = MakeRange(html.Range.Pos + html.Range.Len, 0);
  html.InsertText(InPageStyle(doc, "\r\n" + map.ImgTag() + "\r\n"));
}

void InsertMapBlock(TDoc& doc, TMap& map) {
  THtmlText& html = doc.Html;
  html.FindFirstTag("/BODY");
  if (html.Range.Pos == -1) {
    MsgNoBodyEndTag();
    html.Range = MakeRange(1, 0);
  }
  html.Range.Len = 0;
  html.InsertText(InPageStyle(doc, map.MapBlock() + "\r\n"));
}

TMap& AddMapForImage(TDoc& doc, const std::string& imageFile) {
  TMap& map = TNodeData::Create<TMap>(doc, FileStem(imageFile));
  map.SetImageSrc(imageFile);
  map.NewLayer();
  const bool source = SourcePageShown(doc);
  if (source) doc.Html.LoadText();
  InsertImgTag(doc, map);
  InsertMapBlock(doc, map);
  if (source) doc.Html.StoreText();
  doc.SetModified(true);
  doc.MainHooks().UpdateCommands();
  return map;
}

TMap* CreateMapFromImgTag(TDoc& doc, TTextRange range) {
  if (range.Pos < 0) return nullptr;
  THtmlText& html = doc.Html;
  html.Range = range;
  html.ParseTag();
  TAttrList tag;
  tag.Assign(html.Attrs);
  TMap& map = TNodeData::Create<TMap>(doc, FileStem(tag.AttrValue("SRC")));
  TakeImgTag(map, tag);
  map.NewLayer();
  html.Range = range;
  html.ReplaceRange(InPageStyle(doc, map.ImgTag()));
  InsertMapBlock(doc, map);
  if (SourcePageShown(doc)) html.StoreText();
  doc.SetModified(true);
  return &map;
}

void RenameMapTags(TDoc& doc, TMap& map, const std::string& renamedFrom) {
  THtmlText& html = doc.Html;
  // Tags that still carry the page's name for the map are found by it.
  const std::string oldName = map.PageName.empty() ? renamedFrom : map.PageName;
  map.PageName.clear();
  const bool source = SourcePageShown(doc);
  if (source) html.LoadText();
  // Found by the old name, or inserted; either way rewritten with the new one.
  LocateImgTagNamed(doc, map, oldName);
  html.ReplaceRange(InPageStyle(doc, map.ImgTag()));
  // The start tag of the block the synchronisation would rewrite; else the first one
  // with the name. The areas inside wait for the next synchronisation.
  TTextRange start = NoRange;
  if (!FindMapBlock(html, oldName, &start)) {
    html.Range = MakeRange(1, 0);
    html.FindTagWithAttr("MAP", "NAME", oldName, false);
    start = html.Range;
  }
  if (start.Pos != -1) {
    html.Range = start;
    html.ParseTag();
    const bool selfClosed = html.Attrs.SelfClosed;
    const TTagStyle& style = map.TagStyle;
    // The block's other attributes come back with the block at the next synchronisation.
    html.ReplaceRange("<" + style.Word("MAP") + " " + style.Word("NAME") + "=" +
                      QuoteText(map.Name()) + std::string(TTagStyle::Close(selfClosed)));
  }
  if (source) html.StoreText();
}

void RemoveMapTags(TDoc& doc, TMap& map) {
  THtmlText& html = doc.Html;
  const bool source = SourcePageShown(doc);
  if (source) html.LoadText();
  html.Range = MakeRange(1, 0);
  html.FindTagWithAttr("IMG", "USEMAP", "#" + map.TagName(), false);
  if (html.Range.Pos != -1) {
    // The picture stays in the page, without its map.
    html.Attrs.DeleteItem(html.Attrs.IndexOfAttr("USEMAP"));
    html.ReplaceRange(html.BuildTag());
  }
  if (FindMapBlock(html, map.TagName())) html.DeleteRange();
  if (source) html.StoreText();
}

bool FindMapBlock(THtmlText& html, std::string_view name, TTextRange* startTag) {
  // The first "</MAP>" after the start tag in hand; kept while it also follows the next
  // candidate, so that a page of unclosed start tags is read once, not once per tag.
  TTextRange end = NoRange;
  bool endSought = false;
  html.Range = MakeRange(1, 0);
  html.FindTagWithAttr("MAP", "NAME", name, false);
  while (html.Range.Pos != -1) {
    const TTextRange start = html.Range;
    if (!endSought || end.Pos < start.Pos) {
      html.FindTag("/MAP");
      end = html.Range;
      endSought = true;
      if (end.Pos == -1) break;  // no later start tag can close either
    }
    html.Range = start;
    html.FindTag("MAP");
    if (html.Range.Pos == -1 || html.Range.Pos > end.Pos) {
      if (startTag) *startTag = start;
      html.Range = start;
      html.SetMark();
      html.Range = end;
      html.ExtendToMark();
      return true;
    }
    html.Range = start;
    html.FindTagWithAttr("MAP", "NAME", name, false);
  }
  html.Range = NoRange;
  return false;
}

TPageTags::TPageTags(THtmlText& html) {
  html.Range = MakeRange(1, 0);
  for (html.NextTag(); html.Range.Pos != -1; html.NextTag()) {
    if (html.IsComment) continue;
    const std::optional<TKind> kind = KindOf(html);
    if (!kind) continue;
    const int index = static_cast<int>(Tags.size());
    TTag& tag = Tags.emplace_back(TTag{html.Range, *kind});
    switch (*kind) {
      case TKind::Img:
      case TKind::MapStart: {
        html.ParseTag();
        const int at = html.Attrs.IndexOfAttr(*kind == TKind::Img ? "USEMAP" : "NAME");
        if (at != -1) {
          auto& filed = *kind == TKind::Img ? ImgsByUse : MapsByName;
          filed[UpperCase(html.Attrs.ValueAt(at))].push_back(index);
        }
        if (*kind == TKind::MapStart) {
          tag.Family = static_cast<int>(Family.size());
          Family.push_back(index);
        }
        break;
      }
      case TKind::MapEnd:
        tag.Family = static_cast<int>(Family.size());
        Family.push_back(index);
        break;
      case TKind::BodyStart: BodyStarts.push_back(index); break;
      case TKind::BodyEnd: BodyEnds.push_back(index); break;
      case TKind::Area: break;
    }
  }
}

std::optional<TPageTags::TKind> TPageTags::KindOf(const THtmlText& html) {
  const std::string_view text(html.Text);
  // The first two letters of the name pick the one name that is tried: most tags of a
  // page are none of these.
  int i = html.Range.Pos + 1;
  const int last = html.Range.Pos + html.Range.Len - 1;
  while (i <= last && IsSpaceChar(CharAt(text, i))) ++i;
  const char first = UpperChar(CharAt(text, i));
  const char second = UpperChar(CharAt(text, i + 1));
  const auto is = [&](std::string_view name) {
    return first == name[0] && second == name[1] && html.IsTagNamed(name);
  };
  if (is("IMG")) return TKind::Img;
  if (is("MAP")) return TKind::MapStart;
  if (is("AREA")) return TKind::Area;
  if (is("BODY")) return TKind::BodyStart;
  if (is("/MAP")) return TKind::MapEnd;
  if (is("/BODY")) return TKind::BodyEnd;
  return std::nullopt;
}

bool TPageTags::FindMapBlock(std::string_view name, TTextRange& startTag,
                             TTextRange& block) const {
  const auto candidates = MapsByName.find(UpperCase(name));
  if (candidates == MapsByName.end()) return false;
  for (const int index : candidates->second) {
    const std::size_t f =
        static_cast<std::size_t>(Tags[static_cast<std::size_t>(index)].Family) + 1;
    // No end tag behind it closes any later start tag either.
    if (f >= Family.size()) return false;
    const TTag& next = Tags[static_cast<std::size_t>(Family[f])];
    if (next.Kind != TKind::MapEnd) continue;
    startTag = Tags[static_cast<std::size_t>(index)].Range;
    block = MakeRange(startTag.Pos, next.Range.Pos + next.Range.Len - startTag.Pos);
    return true;
  }
  return false;
}

std::size_t TPageTags::FirstAfter(int pos) const {
  const auto at = std::upper_bound(Tags.begin(), Tags.end(), pos,
                                   [](int p, const TTag& tag) { return p < tag.Range.Pos; });
  return static_cast<std::size_t>(at - Tags.begin());
}

}  // namespace zonemap
