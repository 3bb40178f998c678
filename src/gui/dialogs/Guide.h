#pragma once
// TAGuide: "Guidelines Setup" — the map's horizontal and vertical guidelines as
// numbers, their colour and style, whether they show and whether areas snap to them.

#include "dialogs/LinesSetup.h"

class QCheckBox;

namespace zonemap {

class TAGuide final : public TALinesSetup {
  Q_OBJECT

public:
  explicit TAGuide(QWidget* parent = nullptr);

  QCheckBox& ShowGuide() const { return *ShowGuide_; }
  QCheckBox& Snap() const { return *Snap_; }

protected:
  void LoadChecks() override;
  void TakeChecks() override;

private:
  QCheckBox* ShowGuide_ = nullptr;
  QCheckBox* Snap_ = nullptr;
};

}  // namespace zonemap
