/*
 * Carries SIGTERM from the signal handler to the event loop: a byte written to SignalFds[0] wakes
 * the notifier on SignalFds[1], and Received then calls OnTerm_. The descriptors belong to the
 * whole process, so an object made while another holds them stays inert.
 */
#include "platform/TermSignal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>

namespace zonemap {

namespace {

// The write end for the handler; one program has one main window to tell.
int SignalFds[2] = {-1, -1};

extern "C" void OnTermSignal(int) {
  // The interrupted code may be about to read errno, so the handler puts back what write changes.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(SignalFds[0], &byte, 1);
  errno = saved;
}

}  // namespace

TTermSignal::TTermSignal(std::function<void()> onTerm, QObject* parent)
    : QObject(parent), OnTerm_(std::move(onTerm)) {
  if (SignalFds[0] >= 0) return;  // another one has it already
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, SignalFds) != 0) {
    SignalFds[0] = SignalFds[1] = -1;
    return;
  }
  Notifier_ = new QSocketNotifier(SignalFds[1], QSocketNotifier::Read, this);
  connect(Notifier_, &QSocketNotifier::activated, this, [this] { Received(); });
  struct sigaction action {};
  action.sa_handler = OnTermSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  Installed_ = ::sigaction(SIGTERM, &action, &Before_) == 0;
}

TTermSignal::~TTermSignal() {
  if (!Notifier_) return;
  if (Installed_) ::sigaction(SIGTERM, &Before_, nullptr);
  delete Notifier_;
  ::close(SignalFds[0]);
  ::close(SignalFds[1]);
  SignalFds[0] = SignalFds[1] = -1;
}

void TTermSignal::Received() {
  char bytes[16];
  // The socket does not block, so read ends the loop once it is empty; signals that piled up give
  // one call.
  while (::read(SignalFds[1], bytes, sizeof bytes) > 0) {
  }
  if (OnTerm_) OnTerm_();
}

}  // namespace zonemap
