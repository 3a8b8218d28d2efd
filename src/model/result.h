// Errors as values across module borders.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace quorv {

struct Error {
    std::string message;
};

struct Status {
    std::string error;    // empty: success
    int errorNumber = 0;  // the errno of the failed call, for the player's words; 0: none
    bool ok() const { return error.empty(); }
    static Status Ok() { return {}; }
    static Status Fail(std::string m, int errorNumber = 0) { return {std::move(m), errorNumber}; }
};

template <class T>
class Result {
  public:
    Result(T v) : v_(std::move(v)) {}
    Result(Error e) : v_(std::move(e)) {}
    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const std::string& error() const { return std::get<1>(v_).message; }

  private:
    std::variant<T, Error> v_;
};

}  // namespace quorv
