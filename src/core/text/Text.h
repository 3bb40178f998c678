#pragma once
// TText: the working copy of a page as one string and a single current range that
// every search moves forward through it. Positions count from 1 over the whole text;
// there are no lines and columns here.

#include <string>
#include <string_view>

#include "text/TextRange.h"

namespace zonemap {

class TSourceLines;

class TText {
public:
  // lines is not owned and may be absent.
  explicit TText(TSourceLines* lines = nullptr);
  virtual ~TText();

  // Source of LoadText and target of StoreText. Between the two, the editor and Text
  // may differ; the caller knows which one is current.
  TSourceLines* Lines;
  // A remembered start (SetMark, ExtendToMark).
  int Mark = -1;
  // The current range. Callers read it and set it: (1, 0) searches again from the
  // start, a saved value goes back to a place found earlier.
  TTextRange Range = NoRange;
  std::string Text;

  // Text := the editor's page (empty without lines); unsaved changes of Text go.
  void LoadText();
  // The editor's page := Text (nothing without lines).
  void StoreText();

  // The characters of r, clipped to the text; empty for Pos -1.
  std::string RangeText(TTextRange r) const;
  void SetMark();
  // The range now starts at Mark and ends where it ended.
  void ExtendToMark();

  // Range := the next place after the current range where s occurs, ignoring ASCII
  // case, or NoRange. With Range.Pos -1 it does nothing.
  void FindText(std::string_view s);
  // Inserts s before the character at Range.Pos (appends beyond the end); the range
  // then covers s. Nothing with Range.Pos -1.
  void InsertText(std::string_view s);
  // Removes the characters of the range (cut at the end of the text); Range.Len := 0.
  void DeleteRange();
  // DeleteRange, then InsertText(s): the range then covers s.
  void ReplaceRange(std::string_view s);
};

}  // namespace zonemap
