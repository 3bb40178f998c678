#include "text/AttrList.h"

#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// A raw value in matching quotes without them; single tells which quotes they were.
std::string_view Unquoted(std::string_view raw, bool& single) {
  single = false;
  if (raw.size() >= 2 && raw.front() == raw.back() && (raw.front() == '\'' || raw.front() == '"')) {
    single = raw.front() == '\'';
    return raw.substr(1, raw.size() - 2);
  }
  return raw;
}

void AppendQuoted(std::string& out, std::string_view value, bool single) {
  const char quote = single ? '\'' : '"';
  out += quote;
  out += value;
  out += quote;
}

}  // namespace

int TAttrList::IndexOfAttr(std::string_view upperName) const {
  for (int i = 0; i < Count(); ++i) {
    const TParItem* item = ItemAt(i);
    if (item && UpperCase(item->FirstText()) == upperName) return i;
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
  const std::string_view value = Unquoted(raw, single);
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
  const std::string_view value = Unquoted(raw, single);
  SetValueAt(i, value);
  SetFlagAt(i, single);
}

void TAttrList::ParseAttrs(std::string_view s) {
  ClearItems();
  int n = TextLength(s);
  if (n == 0) return;
  if (CharAt(s, n) == '>') --n;  // the closing '>' is not scanned
  if (n == 0) return;
  if (n >= 4 && s.substr(0, 4) == "<!--") {
    AddItem(NewAttr("<", "!--"));  // the rest of a comment is not parsed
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
  while (token.Pos != -1 && Count() < MaxParsedAttrs) {
    switch (state) {
      case TState::Name:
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
          AddItem(NewAttr("", text(nameRange)));  // a bare word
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
          AddItem(NewAttrFromRaw(text(nameRange), SubText(s, start, next - start)));
          valueStart = -1;
          nameRange = MakeRange(1, 0);
          state = TState::Name;
        }
        advance();
        break;
      }
    }
  }
  if (Count() >= MaxParsedAttrs) return;

  if (state != TState::Name && nameRange.Len > 0) {
    if (state == TState::AfterName)
      AddItem(NewAttr("", text(nameRange)));
    else
      AddItem(NewAttr(text(nameRange), ""));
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
  for (int i = first; i < Count(); ++i) {
    const TParItem* item = ItemAt(i);
    if (!item) continue;
    const std::string name = item->FirstText();
    const std::string value = item->SecondText();
    out += ' ';
    if (!name.empty()) {
      out += name;
      out += '=';
      AppendQuoted(out, value, item->Flag != 0);
    } else if (IsPlainWord(value)) {
      out += value;
    } else {
      AppendQuoted(out, value, item->Flag != 0);
    }
  }
  if (isTag) out += '>';
  return out;
}

}  // namespace zonemap
