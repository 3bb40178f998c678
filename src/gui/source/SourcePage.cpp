/*
 * Moves a page between raw bytes and a plain-text editor, and puts off decoding and layout until
 * the editor is needed. SetText on a hidden page only parks the bytes; PutWaitingPage loads them
 * on the first show or the first call that needs the editor. GetText answers from the parked
 * bytes, the loaded page's bytes or the editor's text, as Waiting_ and Touched_ decide. When the
 * user changes page, PageChanging brings editor and document into step, then PageChanged sets the
 * tool windows and the focus.
 */
#include "source/SourcePage.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "document/Doc.h"
#include "document/Sync.h"
#include "platform/MainHooks.h"
#include "shell/Messages.h"
#include "shell/State.h"
#include "source/HtmlHighlighter.h"
#include "source/SearchDialog.h"
#include "source/SourceSearch.h"

namespace zonemap {

namespace {

constexpr int FontPixels = 13;
constexpr int TabColumns = 8;

QFont SourceFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(FontPixels);
  return font;
}

}  // namespace

TSourcePage::TSourcePage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabHtml"));
  Editor_ = new QPlainTextEdit(this);
  Editor_->setObjectName(QStringLiteral("HtmlEdit"));
  Editor_->setFont(SourceFont());
  Editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  Editor_->setWordWrapMode(QTextOption::NoWrap);
  Editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Editor_->setTabChangesFocus(false);
  // The distance is in pixels and measured with the editor's font, so it has to follow setFont: a
  // space 8 pixels wide gives stops 64 pixels apart.
  Editor_->setTabStopDistance(TabColumns *
                              QFontMetricsF(Editor_->font()).horizontalAdvance(QLatin1Char(' ')));
  // Find and Replace show their hits while their own window has the focus.
  QPalette palette = Editor_->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  Editor_->setPalette(palette);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Editor_);

  Highlighter_ = new THtmlHighlighter(Editor_->document());
  // The first undo command after a load ends GetText's use of the stored bytes. Loading_ masks the
  // commands made while a page is being put in, which are not the user's.
  connect(Editor_->document(), &QTextDocument::undoCommandAdded, this, [this] {
    if (!Loading_) Touched_ = true;
  });

  FindDialog_ = new TASearchDialog(TASearchDialog::TKind::Find, this);
  FindDialog_->OnFindNext = [this] { FindNextClick(*FindDialog_); };
  ReplaceDialog_ = new TASearchDialog(TASearchDialog::TKind::Replace, this);
  ReplaceDialog_->OnFindNext = [this] { FindNextClick(*ReplaceDialog_); };
  ReplaceDialog_->OnReplace = [this] { ReplaceClick(false); };
  ReplaceDialog_->OnReplaceAll = [this] { ReplaceClick(true); };
}

TSourcePage::~TSourcePage() = default;

void TSourcePage::SetDocument(TDoc* doc) { Doc_ = doc; }

QPlainTextEdit& TSourcePage::Editor() const {
  PutWaitingPage();
  return *Editor_;
}

const TPageText& TSourcePage::Loaded() const {
  PutWaitingPage();
  return Page_;
}

// Finds a waiting page's charset from its bytes alone, so asking for it does not force the page
// into the editor.
TPageCodec TSourcePage::PageCodec() const {
  if (!Waiting_) return Page_.Codec();
  if (!WaitingCodec_) WaitingCodec_ = TPageCodec::ForPage(WaitingBytes_);
  return *WaitingCodec_;
}

void TSourcePage::showEvent(QShowEvent* event) {
  PutWaitingPage();
  QWidget::showEvent(event);
}

void TSourcePage::PutWaitingPage() const {
  if (!Waiting_) return;
  auto& self = const_cast<TSourcePage&>(*this);
  // Cleared before ShowText, which calls EditorText and so comes back here: with the flag still
  // set the two would call each other without end.
  Waiting_ = false;
  TPageText page(std::move(WaitingBytes_));
  WaitingBytes_.clear();
  self.Loading_ = true;
  self.ShowText(page.Text());
  Editor_->document()->setModified(WaitingModified_);
  self.Loading_ = false;
  self.Page_ = std::move(page);
  self.Touched_ = false;
}

// ---------------------------------------------------------------------------------
// The document's lines.

QString TSourcePage::EditorText() const {
  PutWaitingPage();
  // The raw text keeps no-break spaces, which toPlainText would turn into plain ones. Its line
  // ends are U+2029, replaced one for one, so an offset in the result is also a cursor position in
  // the document; ShowText relies on that.
  QString text = Editor_->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  return text;
}

std::string TSourcePage::GetText() const {
  if (Waiting_) return WaitingBytes_;
  // An untouched page skips decoding and encoding, so it returns exactly as it came in.
  if (!Touched_) return Page_.Bytes();
  return Page_.BytesFor(EditorText());
}

void TSourcePage::SetText(std::string text) {
  // The page the editor already holds stays as it is: no new layout, and the caret
  // and the scroll position stay where they were.
  if (Waiting_ ? text == WaitingBytes_ : !Touched_ && text == Page_.Bytes()) return;
  if (!isVisible()) {
    // What was typed before is replaced, as it would be in the editor.
    WaitingModified_ = Modified();
    WaitingBytes_ = std::move(text);
    WaitingCodec_.reset();
    // Set only after Modified() was read above: with the flag already up it would return the old
    // WaitingModified_ instead of the editor's own flag.
    Waiting_ = true;
    Touched_ = false;
    return;
  }
  TPageText page(std::move(text));
  // Read before ShowText, since replacing the text changes the editor's flag. SetText leaves the
  // modified state as it was; SetModified is what changes it.
  const bool modified = Modified();
  Loading_ = true;
  ShowText(page.Text());
  Editor_->document()->setModified(modified);
  Loading_ = false;
  Page_ = std::move(page);
  Touched_ = false;
}

// Measures the common start and the common end, and replaces what lies between. Going from
// "<p>one</p>" to "<p>one.</p>", prefix is 6 and suffix 4, so removed is 0 and inserted 1; that is
// not above 11 / 2 = 5, and only the dot is inserted.
void TSourcePage::ShowText(const QString& wanted) {
  QTextDocument* document = Editor_->document();
  const QString current = EditorText();
  const qsizetype shorter = std::min(current.size(), wanted.size());
  qsizetype prefix = 0;
  while (prefix < shorter && current[prefix] == wanted[prefix]) ++prefix;
  qsizetype suffix = 0;
  // The tail may not reach into the common start. From "aa" to "aaa" prefix is 2, which leaves no
  // room for a suffix, and one character is inserted; without the limit removed would turn
  // negative.
  while (suffix < shorter - prefix &&
         current[current.size() - 1 - suffix] == wanted[wanted.size() - 1 - suffix])
    ++suffix;
  // A character of two halves is replaced whole.
  if (prefix > 0 && current[prefix - 1].isHighSurrogate()) --prefix;
  // This index is the first unit of the common tail. A low surrogate there has its high half in
  // the replaced stretch, so the tail gives it up.
  if (suffix > 0 && current[current.size() - suffix].isLowSurrogate()) --suffix;
  const qsizetype removed = current.size() - prefix - suffix;
  const qsizetype inserted = wanted.size() - prefix - suffix;
  // The same text: nothing is touched, and what the user typed can still be undone.
  if (removed == 0 && inserted == 0) return;
  // Most of the page is new: laying it out afresh is quicker than editing it.
  if (removed + inserted > wanted.size() / 2) {
    // This drops the undo history too, as the edit below does by switching undo off.
    Editor_->setPlainText(wanted);
    return;
  }
  // Only the stretch that differs is replaced (usually the maps' tags), so that a page
  // of megabytes needs no new layout of all its lines. As a new page, it leaves
  // nothing to undo.
  document->setUndoRedoEnabled(false);
  QTextCursor cursor(document);
  cursor.setPosition(static_cast<int>(prefix));
  cursor.setPosition(static_cast<int>(prefix + removed), QTextCursor::KeepAnchor);
  cursor.insertText(wanted.mid(prefix, inserted));
  document->setUndoRedoEnabled(true);
}

bool TSourcePage::Modified() const {
  return Waiting_ ? WaitingModified_ : Editor_->document()->isModified();
}

void TSourcePage::SetModified(bool modified) {
  if (Waiting_)
    WaitingModified_ = modified;
  else
    Editor_->document()->setModified(modified);
}

// ---------------------------------------------------------------------------------
// Page changes.

TMainHooks* TSourcePage::Main() const { return Doc_ ? &Doc_->MainHooks() : nullptr; }

bool TSourcePage::IsActivePage() const {
  const TMainHooks* main = Main();
  return main && main->IsHtmlPage();
}

bool TSourcePage::Busy() const { return Doc_ && Doc_->Busy(); }

// With no document there is nothing to bring into step, so the change is allowed. The busy check
// comes before either sync, so a refused change leaves both texts alone.
bool TSourcePage::PageChanging(bool leavingSource) {
  if (!Doc_) return true;
  if (Doc_->Busy()) return false;
  if (leavingSource)
    SyncFromSource(*Doc_);
  else
    SyncToSource(*Doc_);
  return true;
}

void TSourcePage::PageChanged(bool toSource) {
  TMainHooks* main = Main();
  if (!main) return;
  if (toSource) {
    // The wanted state of the tool windows stays as it is; they return with "Images".
    main->ShowAreaInspector(false);
    main->ShowObjectList(false);
    // Editor() loads a waiting page first, so the caret is placed in the new text.
    QPlainTextEdit& editor = Editor();
    QTextCursor start = editor.textCursor();
    start.movePosition(QTextCursor::Start);
    editor.setTextCursor(start);
    editor.setFocus(Qt::OtherFocusReason);
    WarnTagEditing();
  } else {
    main->ShowAreaInspector(State().InspVisible);
    main->ShowObjectList(State().ListVisible);
  }
  main->UpdateCommands();
}

void TSourcePage::SetHtmlVisible(bool visible) {
  // Leaving the page this way must not lose what was typed into it.
  const bool leaving = !visible && Doc_ && IsActivePage();
  // The sync is called directly, without PageChanging and its busy check, and PageChanged is
  // called by hand below, because a page change made by code raises neither event.
  if (leaving) SyncFromSource(*Doc_);
  State().SetHtmlVisible(visible);
  if (leaving) PageChanged(false);
}

// ---------------------------------------------------------------------------------
// Commands.

void TSourcePage::Undo() {
  if (IsActivePage()) Editor().undo();
}

void TSourcePage::Cut() {
  if (!Busy() && IsActivePage()) Editor().cut();
}

void TSourcePage::Copy() {
  if (!Busy() && IsActivePage()) Editor().copy();
}

void TSourcePage::Paste() {
  if (!Busy() && IsActivePage()) Editor().paste();
}

void TSourcePage::ShowFindDialog() {
  if (IsActivePage()) FindDialog_->ShowDialog();
}

void TSourcePage::ShowReplaceDialog() {
  if (IsActivePage()) ReplaceDialog_->ShowDialog();
}

void TSourcePage::FindAgain(bool backward) {
  if (!IsActivePage() || Busy()) return;
  TSearchOptions options = FindDialog_->Options();
  // The Replace dialog's options are taken as a whole, its case and whole-word settings included,
  // not just its text.
  if (options.FindText.isEmpty()) options = ReplaceDialog_->Options();
  if (options.FindText.isEmpty()) {
    ShowFindDialog();
    return;
  }
  TSourceSearch(*Editor_).Find(options, backward);
}

void TSourcePage::FindNextClick(TASearchDialog& dialog) {
  if (!IsActivePage()) return;
  TSourceSearch(Editor()).Find(dialog.Options());
  // The dialog closes after a miss as well as after a hit.
  dialog.close();
}

void TSourcePage::ReplaceClick(bool all) {
  if (!IsActivePage()) return;
  TSourceSearch(Editor()).Replace(ReplaceDialog_->Options(), all);
  ReplaceDialog_->close();
}

}  // namespace zonemap
