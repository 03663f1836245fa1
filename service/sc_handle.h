/*
 * Move-only owner that closes a service-manager handle when it is destroyed; a moved-from owner
 * holds null and closes nothing.
 */
#pragma once
// Owner of a service-manager or service handle.
#include <windows.h>

class ScHandle {
 public:
  explicit ScHandle(SC_HANDLE h = nullptr) : h_(h) {}
  ~ScHandle() {
    if (h_) CloseServiceHandle(h_);
  }
  ScHandle(const ScHandle&) = delete;
  ScHandle& operator=(const ScHandle&) = delete;
  ScHandle(ScHandle&& other) noexcept : h_(other.h_) { other.h_ = nullptr; }
  ScHandle& operator=(ScHandle&& other) noexcept {
    // Without this test, a self-move would close the very handle it keeps.
    if (this != &other) {
      if (h_) CloseServiceHandle(h_);
      h_ = other.h_;
      other.h_ = nullptr;
    }
    return *this;
  }
  SC_HANDLE get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }

 private:
  SC_HANDLE h_;
};
