#pragma once
// The one failure that travels upwards: a file that could not be written. It ends the
// command that started the write, which shows it in an error box.

#include <stdexcept>
#include <string>
#include <utility>

namespace zonemap {

class EFileError : public std::runtime_error {
public:
  EFileError(std::string fileName, std::string reason)
      : std::runtime_error("Cannot write file \"" + fileName + "\": " + reason),
        File(std::move(fileName)),
        Cause(std::move(reason)) {}

  // The file as the caller named it.
  const std::string& FileName() const { return File; }
  // What went wrong, in the system's words (for example "Permission denied").
  const std::string& Reason() const { return Cause; }

private:
  std::string File;
  std::string Cause;
};

}  // namespace zonemap
