/*
 * Adds one check box to the shared lines dialog, loaded from State() at each opening and written
 * back at OK.
 */
#include "dialogs/CutLines.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "shell/State.h"

namespace zonemap {

TACut::TACut(QWidget* parent)
    : TALinesSetup(true, QStringLiteral("Cutlines Setup"), 311, 251, parent) {
  setObjectName(QStringLiteral("CutForm"));
  ShowCut_ = new QCheckBox(QStringLiteral("&Show Cutlines"), this);
  ShowCut_->setObjectName(QStringLiteral("ShowCut"));
  // The base constructor has built the "Settings" page by now, so this layout exists.
  SettingsChecks().addWidget(ShowCut_);
}

void TACut::LoadChecks() { ShowCut_->setChecked(State().CutlinesVisible); }

void TACut::TakeChecks() { State().SetCutlinesVisible(ShowCut_->isChecked()); }

}  // namespace zonemap
