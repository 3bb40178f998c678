#pragma once
// TPageTools: the commands that look at the page as a visitor gets it: Area › Check
// Page (F7), File › Export › Responsive SVG Map... and File › Preview in Browser (F9).
// The main window makes it once over its menus; it owns the Check Page window and the
// temporary pages of the previews, which go when the window goes at the end of the
// session.

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QTemporaryDir;

namespace zonemap {

class TA;
class TACheck;
class TShell;

class TPageTools final : public QObject {
  Q_OBJECT

public:
  // The items go into file after its item after, and at the end of area.
  TPageTools(TA& window, QMenu& file, QAction& after, QMenu& area);
  ~TPageTools() override;

  // Where the SVG goes: the folder and the file name offered; nothing when cancelled.
  // Tests put their own here.
  std::function<std::optional<std::string>(const std::string& folder, const std::string& name)>
      SvgDialog;
  // The desktop's "open" action for the previews; tests put their own here (not owned;
  // null: the desktop's).
  void SetShell(TShell* shell);

  TACheck& CheckWindow() const { return *Check_; }
  // The folder of this session's previews; empty before the first.
  std::string PreviewFolder() const;

  void CheckPageClick();
  void ExportSvgClick();
  void PreviewClick();

private:
  void UpdateItems();

  TA& Window_;
  TACheck* Check_ = nullptr;
  std::unique_ptr<TShell> DesktopShell_;
  TShell* Shell_ = nullptr;
  std::unique_ptr<QTemporaryDir> Previews_;
  int PreviewCount_ = 0;
  QAction* ExportSvgItem_ = nullptr;
  QAction* PreviewItem_ = nullptr;
  QAction* CheckPageItem_ = nullptr;
};

}  // namespace zonemap
