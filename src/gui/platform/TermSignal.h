#pragma once
// TTermSignal: SIGTERM (a desktop logout, a plain kill) delivered as a call on the main
// thread. The handler only writes a byte into a socket pair; the event loop reads it and
// calls OnTerm, where anything may be done. While it lives it owns the signal's handler;
// the one before it comes back when it goes.

#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

namespace zonemap {

class TTermSignal : public QObject {
public:
  explicit TTermSignal(std::function<void()> onTerm, QObject* parent = nullptr);
  ~TTermSignal() override;
  TTermSignal(const TTermSignal&) = delete;
  TTermSignal& operator=(const TTermSignal&) = delete;

private:
  void Received();

  std::function<void()> OnTerm_;
  QSocketNotifier* Notifier_ = nullptr;
  struct sigaction Before_ {};
  bool Installed_ = false;
};

}  // namespace zonemap
