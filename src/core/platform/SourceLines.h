#pragma once
// The lines of the HTML Source editor as the core sees them: the whole page as bytes,
// with the page's own line breaks, and the editor's modified flag. The GUI implements
// it over its text editor; the null implementation just holds the bytes, which serves
// whenever there is no editor (the command line, tests, a project file being read).

#include <string>
#include <utility>

namespace zonemap {

class TSourceLines {
public:
  virtual ~TSourceLines() = default;
  virtual std::string GetText() const = 0;
  // Replaces the whole content; the modified flag is left as it is.
  virtual void SetText(std::string text) = 0;
  virtual bool Modified() const = 0;
  virtual void SetModified(bool modified) = 0;
};

class TNullSourceLines final : public TSourceLines {
public:
  TNullSourceLines() = default;
  explicit TNullSourceLines(std::string text) : Bytes(std::move(text)) {}

  std::string GetText() const override { return Bytes; }
  void SetText(std::string text) override { Bytes = std::move(text); }
  bool Modified() const override { return IsModified; }
  void SetModified(bool modified) override { IsModified = modified; }

private:
  std::string Bytes;
  bool IsModified = false;
};

}  // namespace zonemap
