#pragma once
// What the nodes of the tree ask of their document. The document implements it;
// maps, layers and areas reach it through their Root, so the model never includes the
// document's own header. A map changes the page only through the calls at the end.

#include <string>

namespace zonemap {

class TDrawingSurface;
class TEditLog;
class TInspectorHooks;
class TMainHooks;
class TMap;
class TNodeData;
class TTabStrip;
class TTreeMirror;

class TDocLink {
public:
  // The views the document was handed; never absent, a view that does not exist
  // does nothing.
  virtual TTreeMirror& ObjectTree() = 0;
  virtual TTabStrip& MapTabs() = 0;
  // The drawing surface of the Images page, and the ruler strips along its top and its
  // left side.
  virtual TDrawingSurface& PaintBox() = 0;
  virtual TDrawingSurface& RulerHBox() = 0;
  virtual TDrawingSurface& RulerVBox() = 0;
  virtual TInspectorHooks& Inspector() = 0;
  virtual TMainHooks& MainHooks() = 0;

  // A long operation is running; commands and tool windows do nothing meanwhile.
  virtual bool Busy() const = 0;
  // A project file is being read: new maps and layers take no defaults from the
  // settings.
  virtual bool LoadingProject() const = 0;
  virtual bool Modified() const = 0;
  virtual void SetModified(bool modified) = 0;

  // The node whose activation is in progress, or null; while it is set, nodes that go
  // inactive on the way leave the tree's selection alone.
  virtual TNodeData* ActivatingNode() const = 0;
  virtual void SetActivatingNode(TNodeData* node) = 0;

  // The history, told of every change an edit makes.
  virtual TEditLog& EditLog() = 0;

  // The map's name changed from oldName: its IMG tag and MAP start tag follow.
  virtual void MapNameChanged(TMap& map, const std::string& oldName) = 0;
  // The map is being deleted: its IMG tag loses USEMAP and its MAP block goes.
  virtual void MapBeforeDelete(TMap& map) = 0;

protected:
  ~TDocLink() = default;
};

}  // namespace zonemap
