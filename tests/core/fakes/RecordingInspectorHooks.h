#pragma once
// Area Inspector hooks for tests: logs every call with the area or layer it names.

#include <string>
#include <vector>

#include "platform/InspectorHooks.h"

namespace zonemap {

class TRecordingInspectorHooks final : public TInspectorHooks {
public:
  struct TCall {
    std::string Name;  // "SelectArea", "AddArea", ... as the hook is called
    const TArea* Area = nullptr;
    const TLayer* Layer = nullptr;
  };

  std::vector<TCall> Calls;

  // The names of the calls, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const TCall& call : Calls) names.push_back(call.Name);
    return names;
  }

  void SelectArea(TArea* area) override { Calls.push_back({"SelectArea", area}); }
  void AddArea(TArea& area) override { Calls.push_back({"AddArea", &area}); }
  void RemoveArea(TArea& area) override { Calls.push_back({"RemoveArea", &area}); }
  void RemoveLayerAreas(TLayer& layer) override {
    Calls.push_back({"RemoveLayerAreas", nullptr, &layer});
  }
  void RebuildAreaList() override { Calls.push_back({"RebuildAreaList"}); }
  void AreaRenamed() override { Calls.push_back({"AreaRenamed"}); }
  void Refresh() override { Calls.push_back({"Refresh"}); }
};

}  // namespace zonemap
