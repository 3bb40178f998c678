/*
 * Adds two check boxes to the shared lines dialog: they are loaded from State() whenever it opens
 * and written back at OK, so a cancel leaves both settings alone.
 */
#include "dialogs/Guide.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "shell/State.h"

namespace zonemap {

TAGuide::TAGuide(QWidget* parent)
    : TALinesSetup(false, QStringLiteral("Guidelines Setup"), 308, 256, parent) {
  setObjectName(QStringLiteral("GuideForm"));
  ShowGuide_ = new QCheckBox(QStringLiteral("&Show Guidelines"), this);
  ShowGuide_->setObjectName(QStringLiteral("ShowGuide"));
  Snap_ = new QCheckBox(QStringLiteral("S&nap To Guidelines"), this);
  Snap_->setObjectName(QStringLiteral("Snap"));
  SettingsChecks().addWidget(ShowGuide_);
  SettingsChecks().addWidget(Snap_);
}

void TAGuide::LoadChecks() {
  ShowGuide_->setChecked(State().GuidesVisible);
  Snap_->setChecked(State().Snap);
}

void TAGuide::TakeChecks() {
  // Both setters are called even when their box was not changed.
  State().SetGuidesVisible(ShowGuide_->isChecked());
  State().SetSnap(Snap_->isChecked());
}

}  // namespace zonemap
