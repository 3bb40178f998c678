#include "inspector/Inspect.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QTabBar>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "help/Help.h"
#include "inspector/Insp.h"
#include "inspector/InspTables.h"
#include "platform/ToolWindow.h"
#include "inspector/QtInspGrid.h"
#include "platform/QtText.h"
#include "shell/State.h"

namespace zonemap {

namespace {

// A page of the page control: the grid fills it.
void MakePage(QTabWidget& pages, const char* name, const char* caption, QWidget* grid) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid);
  pages.addTab(page, QString::fromLatin1(caption));
}

// The window's least default size and the room its parts take beside their text.
constexpr int DefaultWidth = 206;
constexpr int MinNameColumn = 84;
constexpr int NameCellPadding = 16;  // the cell's margins and the grid line
constexpr int MinValueColumn = 120;
constexpr int TabBarRoom = 24;       // the window's and the page frame's margins

// The names of a table and of the rows under its rows, as wide as they are drawn.
int WidestName(const TTreeList& table, const QFontMetrics& metrics) {
  int widest = 0;
  for (int i = 0; i < table.Count(); ++i) {
    widest = std::max(widest, metrics.horizontalAdvance(ToQString(table.NameAt(i))));
    if (const TTreeList* rows = table.ChildrenAt(i)) widest = std::max(widest, WidestName(*rows, metrics));
  }
  return widest;
}

}  // namespace

TAInsp::TAInsp(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("Insp"));
  setWindowTitle(QStringLiteral("Area Inspector"));

  Areas_ = new QComboBox(this);
  Areas_->setObjectName(QStringLiteral("Areas"));
  Areas_->setEditable(false);
  // A page may hold tens of thousands of IDs: the list goes in as one piece, not item by
  // item through the combo box's own model.
  AreaList_ = new QStringListModel(QStringList{ToQString(TInsp::NoIdSelected)}, Areas_);
  Areas_->setModel(AreaList_);
  connect(Areas_, &QComboBox::activated, this, &TAInsp::AreasChange);

  Pages_ = new QTabWidget(this);
  Pages_->setObjectName(QStringLiteral("Pages"));
  Grid_ = new TQtInspGrid(TInspPage::Properties);
  Grid_->setObjectName(QStringLiteral("Grid"));
  EvGrid_ = new TQtInspGrid(TInspPage::Events);
  EvGrid_->setObjectName(QStringLiteral("EvGrid"));
  DataGrid_ = new TQtInspGrid(TInspPage::Data);
  DataGrid_->setObjectName(QStringLiteral("DataGrid"));
  MakePage(*Pages_, "TabProp", "Properties", Grid_);
  MakePage(*Pages_, "TabEv", "Events", EvGrid_);
  MakePage(*Pages_, "TabData", "Data", DataGrid_);
  Pages_->setCurrentIndex(0);
  connect(Pages_, &QTabWidget::currentChanged, this, &TAInsp::PagesChange);

  for (TQtInspGrid* each : {Grid_, EvGrid_, DataGrid_}) {
    each->SetRowCount(2);
    each->ColumnsChanged = [this] { SyncColumns(); };
  }
  InstallHelpKey(Grid_, PropertiesHelpTopic);
  InstallHelpKey(EvGrid_, EventsHelpTopic);
  InstallHelpKey(DataGrid_, DataHelpTopic);

  // The name column fits the longest name of every page in the grids' font, so that no
  // event shows as "OnMouse...", and the window the column, a value and the three tabs.
  const QFontMetrics metrics(Grid_->font());
  int widest = 0;
  for (const TTreeList* table :
       {&BasePropTable(), &RectPropTable(), &CircPropTable(), &EventTable(), &DataTable()})
    widest = std::max(widest, WidestName(*table, metrics));
  const int nameWidth = std::max(MinNameColumn, widest + NameCellPadding);
  for (TQtInspGrid* each : {Grid_, EvGrid_, DataGrid_}) each->setColumnWidth(0, nameWidth);
  resize(std::max({DefaultWidth, nameWidth + MinValueColumn,
                   Pages_->tabBar()->sizeHint().width() + TabBarRoom}),
         355);
  FormResize();
}

TAInsp::~TAInsp() {
  // A controller that outlives the window must not reach it.
  for (TQtInspGrid* each : {Grid_, EvGrid_, DataGrid_}) each->SetController(nullptr);
}

// --- TInspView -----------------------------------------------------------------------

void TAInsp::Bind(TInsp* insp) {
  Insp_ = insp;
  for (TQtInspGrid* each : {Grid_, EvGrid_, DataGrid_}) each->SetController(insp);
}

TInspGrid& TAInsp::Grid(TInspPage page) { return GridOf(page); }

TQtInspGrid& TAInsp::GridOf(TInspPage page) const {
  switch (page) {
    case TInspPage::Properties: return *Grid_;
    case TInspPage::Events: return *EvGrid_;
    case TInspPage::Data: return *DataGrid_;
  }
  return *Grid_;
}

TInspPage TAInsp::ActivePage() const {
  switch (Pages_->currentIndex()) {
    case 1: return TInspPage::Events;
    case 2: return TInspPage::Data;
    default: return TInspPage::Properties;
  }
}

void TAInsp::SetPageCodec(const std::function<TPageCodec()>& codec) {
  Codec_ = codec;
  for (TQtInspGrid* each : {Grid_, EvGrid_, DataGrid_}) each->SetPageCodec(codec);
}

void TAInsp::ShowAreaList(const std::vector<std::string>& texts, int index) {
  const QSignalBlocker quiet(Areas_);
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()));
  // One codec for the whole list: the page's charset does not change meanwhile.
  const TPageCodec codec = TPageCodec::Of(Codec_);
  for (const std::string& text : texts) list.push_back(codec.Decode(text));
  AreaList_->setStringList(list);
  Areas_->setCurrentIndex(index);
}

void TAInsp::ShowAreaIndex(int index) {
  const QSignalBlocker quiet(Areas_);
  Areas_->setCurrentIndex(index);
}

void TAInsp::SyncColumns() {
  if (Syncing_) return;
  Syncing_ = true;
  const TQtInspGrid& shown = GridOf(ActivePage());
  const int nameWidth = shown.columnWidth(0);
  for (TQtInspGrid* each : {Grid_, EvGrid_, DataGrid_}) {
    if (each != &shown) each->setColumnWidth(0, nameWidth);
    each->setColumnWidth(1, std::max(each->viewport()->width() - each->columnWidth(0) - 1, 0));
  }
  Syncing_ = false;
}

// --- place ---------------------------------------------------------------------------

void TAInsp::PlaceAt(const TWindowPlace& place) {
  move(place.Left, place.Top);
  resize(place.Width, place.Height);
}

TWindowPlace TAInsp::Place() const { return {y(), x(), width(), height()}; }

// --- events --------------------------------------------------------------------------

bool TAInsp::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      if (Insp_) Insp_->FormActivate();
      break;
    case QEvent::WindowDeactivate:
      if (Insp_) Insp_->FormDeactivate();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void TAInsp::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TAInsp::closeEvent(QCloseEvent* event) {
  event->accept();
  // The setting hides the window and releases the View menu's check and the button;
  // not at the program's end, which closes every window after the main one.
  if (!MainWindowClosed(*this)) State().SetInspVisible(false);
}

void TAInsp::FormResize() {
  const int w = width();
  const int h = height();
  const int comboHeight = Areas_->sizeHint().height();
  Areas_->setGeometry(4, 4, std::max(w - 8, 0), comboHeight);
  Pages_->setGeometry(4, 4 + comboHeight + 4, std::max(w - 8, 0), std::max(h - 48, 0));
  SyncColumns();
}

void TAInsp::AreasChange(int index) {
  if (Insp_) Insp_->AreasChange(index);
}

void TAInsp::PagesChange(int index) {
  if (Insp_ && !Insp_->PageChanging()) {
    // No other page while the document is busy.
    const QSignalBlocker quiet(Pages_);
    Pages_->setCurrentIndex(ShownPage_);
    return;
  }
  ShownPage_ = index;
  FormResize();
}

}  // namespace zonemap
