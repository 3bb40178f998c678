// The GUI tests share one application object. They read pixels back, so they run on
// the offscreen platform unless the caller chose another one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

namespace {

QtMessageHandler StandardHandler = nullptr;

// The offscreen platform says so whenever a window is fitted to its contents.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
  if (StandardHandler) StandardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Zonemap"));
  // One font that scripts/setup.sh installs, at a fixed size: sizes and pixels must not
  // depend on the fonts a machine happens to have.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(9);
  QApplication::setFont(font);
  StandardHandler = qInstallMessageHandler(QuietHandler);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
