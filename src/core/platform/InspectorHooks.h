#pragma once
// What the model tells the Area Inspector: which area is shown, the list of area IDs
// of the active map, and when the shown values changed.

namespace zonemap {

class TArea;
class TLayer;

class TInspectorHooks {
public:
  virtual ~TInspectorHooks() = default;

  // Shows the area, or no area for null.
  virtual void SelectArea(TArea* area) = 0;
  // An area was made; its ID joins the list.
  virtual void AddArea(TArea& area) = 0;
  // An area or all areas of a layer are about to go.
  virtual void RemoveArea(TArea& area) = 0;
  virtual void RemoveLayerAreas(TLayer& layer) = 0;
  // Refills the list from the active map.
  virtual void RebuildAreaList() = 0;
  // The shown area's ID changed.
  virtual void AreaRenamed() = 0;
  // Rewrites the grids from the shown area.
  virtual void Refresh() = 0;
  // The document is no longer busy: what the inspector put off while it was (the list
  // of a page's IDs, sorted and shown once) shows now.
  virtual void WaitEnded() {}
};

class TNullInspectorHooks final : public TInspectorHooks {
public:
  void SelectArea(TArea*) override {}
  void AddArea(TArea&) override {}
  void RemoveArea(TArea&) override {}
  void RemoveLayerAreas(TLayer&) override {}
  void RebuildAreaList() override {}
  void AreaRenamed() override {}
  void Refresh() override {}
};

}  // namespace zonemap
