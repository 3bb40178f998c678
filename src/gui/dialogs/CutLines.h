#pragma once
// TACut: "Cutlines Setup" — the map's horizontal and vertical cutlines as numbers,
// their colour and style (kept for the rest of the run only) and whether they show.

#include "dialogs/LinesSetup.h"

class QCheckBox;

namespace zonemap {

class TACut final : public TALinesSetup {
  Q_OBJECT

public:
  explicit TACut(QWidget* parent = nullptr);

  QCheckBox& ShowCut() const { return *ShowCut_; }

protected:
  void LoadChecks() override;
  void TakeChecks() override;

private:
  QCheckBox* ShowCut_ = nullptr;
};

}  // namespace zonemap
