#include "text/AttrList.h"

#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// A raw value in matching quotes without them; single tells which quotes they were. A
// value in double quotes written with the entities of QuoteText is taken back into
// decoded, which the result then views.
std::string_view Unquoted(std::string_view raw, bool& single, std::string& decoded) {
  single = false;
  if (raw.size() >= 2 && raw.front() == raw.back() && (raw.front() == '\'' || raw.front() == '"')) {
    single = raw.front() == '\'';
    const std::string_view content = raw.substr(1, raw.size() - 2);
    if (!single && DecodeQuoteEntities(content, decoded)) return decoded;
    return content;
  }
  return raw;
}

void AppendQuoted(std::string& out, std::string_view value, bool single) {
  const char quote = single ? '\'' : '"';
  out += quote;
  out += value;
  out += quote;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// A name or a bare word between quotes. The scanner honours quotes only in a value
// after "=", so inside them a "<" or ">" would end the tag and an "=" before a quote
// would start a value; those and the quote itself are written as HTML writes them.
std::string InQuotes(std::string_view content, char quote) {
  std::string out(1, quote);
  for (const char c : content) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '=')
      out += "&#61;";
    else if (c == quote)
      out += quote == '"' ? "&quot;" : "&#39;";
    else
      out += c;
  }
  out += quote;
  return out;
}

// A name or bare word that is no run of ordinary characters. One that was read in
// quotes keeps them in its text (ParseAttrs takes it as it stands), so it is written in
// those quotes, not in a second pair that every save would add again; its closing
// quote is put back when the tag lacked it. Any other goes between the quotes given.
std::string QuotedWord(std::string_view word, char quote) {
  if (!word.empty() && IsQuote(word.front())) {
    quote = word.front();
    word.remove_prefix(1);
    if (!word.empty() && word.back() == quote) word.remove_suffix(1);
  }
  return InQuotes(word, quote);
}

// A word that reads back as one token as it stands: no blank, quote or delimiter.
bool IsOrdinaryWord(std::string_view word) {
  if (word.empty()) return false;
  for (const char c : word)
    if (IsSpaceChar(c) || IsQuote(c) || DelimiterChars.find(c) != std::string_view::npos)
      return false;
  return true;
}

}  // namespace

int TAttrList::IndexOfAttr(std::string_view upperName) const {
  for (int i = 0; i < Count(); ++i) {
    const TParItem* item = ItemAt(i);
    if (!item) continue;
    // UpperCase(name) == upperName, without copying the name twice per attribute.
    const auto* name = std::get_if<std::string>(&item->First);
    const std::string_view held = name ? std::string_view(*name) : std::string_view();
    if (held.size() != upperName.size()) continue;
    std::size_t k = 0;
    while (k < held.size() && UpperChar(held[k]) == upperName[k]) ++k;
    if (k == held.size()) return i;
  }
  return -1;
}

std::string TAttrList::AttrValue(std::string_view upperName) const {
  const int i = IndexOfAttr(upperName);
  return i == -1 ? std::string() : ValueAt(i);
}

std::unique_ptr<TParItem> TAttrList::NewAttr(std::string_view name, std::string_view value) {
  auto item = NewItem();
  item->First = NewCString(name);
  item->Second = NewCString(value);
  return item;
}

std::unique_ptr<TParItem> TAttrList::NewAttrFromRaw(std::string_view name,
                                                    std::string_view raw) {
  bool single = false;
  std::string decoded;
  const std::string_view value = Unquoted(raw, single, decoded);
  auto item = NewAttr(name, value);
  item->Flag = single ? 1 : 0;
  return item;
}

std::string TAttrList::QuotedValueAt(int i) const {
  std::string value = ValueAt(i);
  if (!FlagAt(i)) return value;
  std::string quoted;
  AppendQuoted(quoted, value, true);
  return quoted;
}

void TAttrList::SetRawValueAt(int i, std::string_view raw) {
  bool single = false;
  std::string decoded;
  const std::string_view value = Unquoted(raw, single, decoded);
  SetValueAt(i, value);
  SetFlagAt(i, single);
}

std::string TAttrList::ItemText(const TParItem& item) {
  const std::string name = item.FirstText();
  const std::string value = item.SecondText();
  const bool single = item.Flag != 0;
  // An empty bare word ("=''" reads as one) is nothing, and not even its blank is
  // written, so that the text written reads back to the same text.
  if (name.empty() && value.empty()) return {};
  std::string out(1, ' ');
  if (name.empty()) {
    // A bare word of letters stands as it is; any other goes between quotes.
    if (IsPlainWord(value))
      out += value;
    else
      out += QuotedWord(value, single ? '\'' : '"');
    return out;
  }
  out += IsOrdinaryWord(name) ? name : QuotedWord(name, '"');
  out += '=';
  // In its own quotes unless it holds them (or, in double quotes, needs entities); then
  // in the quotes that read it back.
  if (value.find(single ? '\'' : '"') == std::string::npos && (single || !NeedsQuoteEntities(value)))
    AppendQuoted(out, value, single);
  else
    out += QuoteText(value);
  return out;
}

void TAttrList::CloseTag(std::string& tag, bool selfClosed) {
  if (selfClosed)
    tag += " />";
  else if (!tag.empty() && tag.back() == '/')
    tag += " >";  // a "/" of the text right before ">" would read as the self-closing mark
  else
    tag += '>';
}

bool TAttrList::IsSelfClosed(std::string_view s) {
  const int n = TextLength(s);
  // "<", a name or nothing, "/" and ">" at the least.
  if (n < 3 || CharAt(s, 1) != '<' || CharAt(s, n) != '>' || CharAt(s, n - 1) != '/')
    return false;
  if (s.substr(0, 4) == "<!--") return false;
  // The run of ordinary characters the "/" ends, and what stands before it: a value
  // written without quotes follows "=" (blanks between allowed) and keeps the "/".
  int j = n - 2;
  while (j >= 1 && !IsSpaceChar(CharAt(s, j)) && !IsQuote(CharAt(s, j)) &&
         DelimiterChars.find(CharAt(s, j)) == std::string_view::npos)
    --j;
  if (j >= 1 && CharAt(s, j) == '=') return false;
  if (j >= 1 && IsSpaceChar(CharAt(s, j))) {
    int k = j;
    while (k >= 1 && IsSpaceChar(CharAt(s, k))) --k;
    if (k >= 1 && CharAt(s, k) == '=') return false;
  }
  return true;
}

void TAttrList::ParseAttrs(std::string_view s) {
  ClearItems();
  SelfClosed = IsSelfClosed(s);
  ReadAttrs(s, [this](const TReadAttr& attr) {
    AddItem(attr.Raw ? NewAttrFromRaw(attr.Name, attr.Text) : NewAttr(attr.Name, attr.Text));
    return Count();
  });
}

std::string_view TAttrList::RawValue(std::string_view raw, bool& single, std::string& decoded) {
  return Unquoted(raw, single, decoded);
}

void TAttrList::ReadAttrs(std::string_view s, const std::function<int(const TReadAttr&)>& add) {
  int count = 0;
  const auto put = [&](std::string_view name, std::string_view text, bool raw) {
    count = add(TReadAttr{name, text, raw});
  };
  int n = TextLength(s);
  if (n == 0) return;
  if (IsSelfClosed(s))
    n -= 2;  // neither the closing '>' nor the self-closing mark is scanned
  else if (CharAt(s, n) == '>')
    --n;  // the closing '>' is not scanned
  if (n == 0) return;
  if (n >= 4 && s.substr(0, 4) == "<!--") {
    put("<", "!--", false);  // the rest of a comment is not parsed
    return;
  }

  enum class TState { Name, AfterName, Value };
  TState state;
  TTextRange nameRange = MakeRange(1, 0);
  int valueStart = -1;
  TTextRange token;
  if (CharAt(s, 1) == '<') {
    // The tag name that follows becomes the value of the item named "<".
    token = MakeRange(1, 1);
    nameRange = token;
    state = TState::Value;
  } else {
    token = MakeRange(1, 0);
    state = TState::Name;
  }

  auto advance = [&] {
    const int from = token.Pos + token.Len;
    token = NextToken(MakeRange(from, n - from + 1), QuoteChars, DelimiterChars, s);
  };
  auto isEquals = [&](TTextRange t) { return t.Len == 1 && CharAt(s, t.Pos) == '='; };
  auto text = [&](TTextRange r) { return SubText(s, r); };

  advance();
  while (token.Pos != -1 && count < MaxParsedAttrs) {
    switch (state) {
      case TState::Name:
        if (token.Len == 1 && CharAt(s, token.Pos) == '<') {
          // The item named "<" marks a whole tag; a stray "<" further on names
          // nothing and is a bare word, or copied into a list of attributes alone it
          // would turn that list into a tag.
          put("", "<", false);
          advance();
          break;
        }
        state = TState::AfterName;
        if (!isEquals(token)) {
          nameRange = token;
          advance();
        }
        break;
      case TState::AfterName:
        state = TState::Value;
        if (isEquals(token)) {
          advance();
        } else {
          put("", text(nameRange), false);  // a bare word
          nameRange = MakeRange(1, 0);
          state = TState::Name;
        }
        break;
      case TState::Value: {
        const int next = token.Pos + token.Len;
        if (next >= 1 && next <= n && !IsSpaceChar(CharAt(s, next))) {
          // Adjacent tokens make one value: HREF=page.html?a=b.
          if (valueStart == -1) valueStart = token.Pos;
        } else {
          const int start = valueStart == -1 ? token.Pos : valueStart;
          put(text(nameRange), SubText(s, start, next - start), true);
          valueStart = -1;
          nameRange = MakeRange(1, 0);
          state = TState::Name;
        }
        advance();
        break;
      }
    }
  }
  if (count >= MaxParsedAttrs) return;

  if (state != TState::Name && nameRange.Len > 0) {
    if (state == TState::AfterName)
      put("", text(nameRange), false);
    else
      put(text(nameRange), "", false);
  }
}

std::string TAttrList::BuildAttrs() const {
  std::string out;
  if (Count() == 0) return out;
  int first = 0;
  const bool isTag = ItemAt(0) && NameAt(0) == "<";
  if (isTag) {
    out += '<';
    out += ValueAt(0);
    first = 1;
  }
  for (int i = first; i < Count(); ++i)
    if (const TParItem* item = ItemAt(i)) out += ItemText(*item);
  if (isTag) CloseTag(out, SelfClosed);
  return out;
}

}  // namespace zonemap
