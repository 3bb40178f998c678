#pragma once
// TAInsp: the Area Inspector window, a tool window that floats over the main window.
// A drop-down of the active map's area IDs ("<No Id selected>" first) and three pages,
// "Properties", "Events" and "Data", each with a grid of names and values. The window
// shows what its controller (TInsp) tells it and hands the user's actions to it; made
// without a controller it only shows its empty grids.
//
// Life: made once with the application (parent: the main window). The controller is
// made for the document afterwards and binds itself while it exists. The settings
// place the window (section "Insp") and show or hide it; closing it with its close box
// switches the setting off.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "help/HelpTopics.h"
#include "inspector/InspView.h"
#include "platform/MainHooks.h"
#include "source/PageCodec.h"

class QComboBox;
class QStringListModel;
class QTabWidget;

namespace zonemap {

class TQtInspGrid;

class TAInsp final : public QWidget, public TInspView {
  Q_OBJECT

public:
  // F1 in the grids of the three pages.
  static constexpr int PropertiesHelpTopic = htInspectorProperties;
  static constexpr int EventsHelpTopic = htInspectorEvents;
  static constexpr int DataHelpTopic = htInspectorData;

  explicit TAInsp(QWidget* parent = nullptr);
  ~TAInsp() override;

  // TInspView.
  void Bind(TInsp* insp) override;
  TInspGrid& Grid(TInspPage page) override;
  TInspPage ActivePage() const override;
  void ShowAreaList(const std::vector<std::string>& texts, int index) override;
  void ShowAreaIndex(int index) override;
  // Column 0 of the hidden grids as wide as that of the shown one; column 1 of every
  // grid fills the rest.
  void SyncColumns() override;

  // The window's place as the settings keep it: the frame's top-left corner and the
  // client size.
  void PlaceAt(const TWindowPlace& place);
  TWindowPlace Place() const;

  TInsp* Controller() const { return Insp_; }
  QComboBox& Areas() const { return *Areas_; }
  QTabWidget& Pages() const { return *Pages_; }
  TQtInspGrid& GridOf(TInspPage page) const;
  // The page's charset for the values of every grid and the IDs of the area list.
  void SetPageCodec(const std::function<TPageCodec()>& codec);

protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void AreasChange(int index);
  void PagesChange(int index);
  void FormResize();

  TInsp* Insp_ = nullptr;
  QComboBox* Areas_ = nullptr;
  QStringListModel* AreaList_ = nullptr;
  std::function<TPageCodec()> Codec_;
  QTabWidget* Pages_ = nullptr;
  TQtInspGrid* Grid_ = nullptr;
  TQtInspGrid* EvGrid_ = nullptr;
  TQtInspGrid* DataGrid_ = nullptr;
  int ShownPage_ = 0;
  bool Syncing_ = false;
};

}  // namespace zonemap
