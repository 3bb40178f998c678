/*
 * Keeps one process-wide progress hook, created empty on first use, and drops reports while it is
 * empty.
 */
#include "platform/PictureProgress.h"

#include <utility>

namespace zonemap {

namespace {
TPictureProgress& Hook() {
  static TPictureProgress hook;
  return hook;
}
}  // namespace

TPictureProgress SetPictureProgress(TPictureProgress hook) {
  return std::exchange(Hook(), std::move(hook));
}

void PictureProgress(int percent) {
  if (Hook()) Hook()(percent);
}

}  // namespace zonemap
