#pragma once
// Failures carry a message text meant for the user; a handler that lets one escape
// has it shown in the standard error box and the program goes on.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& Message) : std::runtime_error(Message) {}
};

// Reading or writing a file failed.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};

// An index or count outside a list.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// Text that does not hold the value it should.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
