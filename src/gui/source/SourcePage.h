#pragma once
// TSourcePage: the "HTML Source" page of the main window. A plain-text editor over the
// whole page, and the document's lines (TSourceLines): the page goes in as bytes, is
// shown decoded (TPageText) and comes back as bytes, unchanged lines byte for byte.
//
// The page and the document's working text are brought into step only when the user
// changes page: the page control calls PageChanging before the change (which may
// refuse it) and PageChanged after it. A page made current by code passes without them.
// The edit commands and Find/Replace of the main window call the functions below;
// they act only while this page is the active one (the main window's IsHtmlPage).

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "platform/SourceLines.h"
#include "source/PageText.h"

class QPlainTextEdit;

namespace zonemap {

class TASearchDialog;
class TDoc;
class THtmlHighlighter;
class TMainHooks;

class TSourcePage final : public QWidget, public TSourceLines {
  Q_OBJECT

public:
  explicit TSourcePage(QWidget* parent = nullptr);
  ~TSourcePage() override;

  // The document made over these lines; null: none (the page then does nothing).
  void SetDocument(TDoc* doc);
  TDoc* Document() const { return Doc_; }

  // The editor, with the page put in last (see SetText).
  QPlainTextEdit& Editor() const;
  THtmlHighlighter& Highlighter() const { return *Highlighter_; }
  TASearchDialog& FindDialog() const { return *FindDialog_; }
  TASearchDialog& ReplaceDialog() const { return *ReplaceDialog_; }
  // The page as it was last put in.
  const TPageText& Loaded() const;
  // The charset of the page the editor holds (or of the page waiting for it), which
  // every window showing the page's texts decodes them with.
  TPageCodec PageCodec() const;

  // TSourceLines. While the page is not shown, a page put in waits as bytes, and goes
  // into the editor when the page is shown or the editor is asked for: the editor's
  // layout and colouring of a big page cost more than reading the page itself, and
  // the document puts its text in at every open and save.
  std::string GetText() const override;
  void SetText(std::string text) override;
  bool Modified() const override;
  void SetModified(bool modified) override;

  // The page control's "before" event for a page the user picked: false refuses the
  // change (the document is busy). Leaving this page the working text takes over the
  // editor's (SyncFromSource); leaving the Images page the editor gets the page with
  // the maps' tags written into it (SyncToSource).
  bool PageChanging(bool leavingSource);
  // The "after" event: on this page the tool windows are hidden, the caret goes to the
  // start and the editor takes the focus, then the tag-editing warning; on the Images
  // page the tool windows come back as the settings want them. Then UpdateCommands.
  void PageChanged(bool toSource);
  // "&HTMLSource" (the command is refused while busy). Hiding the page while it is the
  // active one takes the editor's text over first, as leaving it by its tab does, and
  // brings the Images page back with its tool windows.
  void SetHtmlVisible(bool visible);

  // The "&Edit" commands. Undo also while the document is busy, the others not.
  void Undo();
  void Cut();
  void Copy();
  void Paste();
  // "&Find..." and "&Replace...": nothing on the Images page.
  void ShowFindDialog();
  // F3 and Shift+F3: the next or the previous hit of what the Find dialog (or, when it
  // holds nothing, the Replace dialog) searched for; with neither, the Find dialog.
  void FindAgain(bool backward);
  void ShowReplaceDialog();

  // The text as the editor holds it, lines joined with "\n".
  QString EditorText() const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  // The page waiting as bytes goes into the editor.
  void PutWaitingPage() const;
  // The editor's text := wanted, replacing no more than the stretch that differs.
  void ShowText(const QString& wanted);
  bool IsActivePage() const;
  bool Busy() const;
  TMainHooks* Main() const;
  void FindNextClick(TASearchDialog& dialog);
  void ReplaceClick(bool all);

  QPlainTextEdit* Editor_ = nullptr;
  THtmlHighlighter* Highlighter_ = nullptr;
  // Children of the page, which go with it.
  TASearchDialog* FindDialog_ = nullptr;
  TASearchDialog* ReplaceDialog_ = nullptr;
  TDoc* Doc_ = nullptr;
  TPageText Page_;
  // A page put in while the page was hidden, and its modified flag: the editor does
  // not have it yet.
  mutable bool Waiting_ = false;
  mutable std::string WaitingBytes_;
  mutable bool WaitingModified_ = false;
  // The waiting page's charset, found on the first question.
  mutable std::optional<TPageCodec> WaitingCodec_;
  // Set by every edit since the page was put in: until then the page's bytes stand.
  bool Touched_ = false;
  bool Loading_ = false;
};

}  // namespace zonemap
