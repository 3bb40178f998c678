#pragma once
// Answers the next modal window of a given class: a timer waits until it is open and
// then acts on it, so that the test can call the function that blocks in exec(). A
// window the action left open is closed.

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace zonemap::test {

template <class TWindow>
void WhenModal(std::function<void(TWindow&)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    auto* window = qobject_cast<TWindow*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    const QPointer<TWindow> guard(window);
    act(*window);
    // A failed expectation may leave the window open; the test must not hang on it.
    if (guard && guard->isVisible()) guard->close();
  });
  timer->start();
}

}  // namespace zonemap::test
