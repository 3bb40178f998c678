#pragma once
// TQtProgressBar: the progress bar that sits in the main window's status bar (0 to
// 100), hidden until a long operation shows it.

#include <QProgressBar>

#include "platform/ProgressBar.h"

namespace zonemap {

class TQtProgressBar final : public QProgressBar, public TProgressBar {
public:
  explicit TQtProgressBar(QWidget* parent = nullptr);

  void SetVisible(bool visible) override { setVisible(visible); }
  // Painted at once: the operation that reports runs without the event loop.
  void SetPosition(int position) override;
};

}  // namespace zonemap
