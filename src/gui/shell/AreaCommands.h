#pragma once
// TAreaCommands: what the keyboard and the clipboard do to the areas of the "Images"
// page. The keys of the Arrow tool (document/SurfaceKeys.h: arrows, Alt+arrows, Tab,
// Shift+Tab, Home, End, Escape, Backspace, and Del over a vertex of the selected polygon,
// where it is Delete Area's key elsewhere) work while the focus is on the page;
// Edit › Cut, Copy, Paste and Duplicate put the selected areas on the system clipboard
// as their AREA lines (text/plain and text/html) and make areas of the AREA tags the
// clipboard holds. On the HTML Source page the keys and the clipboard are the text
// editor's. The main pop-up menu gains "Insert Point" and "Delete Point" over the edge
// or a vertex of the selected polygon.

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace zonemap {

class TMap;

class TAreaCommands final : public QObject {
  Q_OBJECT

public:
  struct THooks {
    // The map the page shows, null for none.
    std::function<TMap*()> CurrentMap;
    // The commands do nothing while this says so (the document is busy).
    std::function<bool()> Busy;
    // The HTML Source page is the active page.
    std::function<bool()> IsHtmlPage;
    // Select All on the HTML Source page.
    std::function<void()> SelectAllText;
  };

  // The keys become shortcuts of page (the "Images" page: they work while the focus is
  // on it, so that the tool windows and the HTML Source editor keep their own keys);
  // "Dupl&icate" and "&Select All" are added to edit after paste.
  TAreaCommands(QWidget& page, QMenu& edit, QAction& paste, THooks hooks);

  // The areas on the Images page.
  void Cut();
  void Copy();
  void Paste();
  void Duplicate();
  // Every area of the map's visible and editable layers; the text on the HTML Source
  // page.
  void SelectAll();
  // The keys work only on the Images page, with a map.
  void Update();
  // Shows "Insert Point" and "Delete Point" in popup where the pointer is on the edge or
  // a vertex of the selected polygon, and hides them elsewhere.
  void PreparePopup();
  // Adds the two point items at the top of the main pop-up menu.
  void AddPointItems(QMenu& popup);

  QAction* DuplicateItem() const { return DuplicateItem_; }
  QAction* SelectAllItem() const { return SelectAllItem_; }
  QAction* InsertPointItem() const { return InsertPointItem_; }
  QAction* DeletePointItem() const { return DeletePointItem_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TMap* Target() const;
  void AddKey(QWidget& page, int key, int code);

  THooks Hooks_;
  QAction* DuplicateItem_ = nullptr;
  QAction* SelectAllItem_ = nullptr;
  QAction* InsertPointItem_ = nullptr;
  QAction* DeletePointItem_ = nullptr;
  QAction* PointSeparator_ = nullptr;
  std::vector<QAction*> Keys_;
};

}  // namespace zonemap
