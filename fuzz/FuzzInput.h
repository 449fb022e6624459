#pragma once
// The fuzzer's bytes read from the front, one field at a time. Past the end every read gives 0, so
// that any input, however short, is a whole run. Each field takes whole bytes, so that a mutation
// of one byte changes one field and leaves the rest of the input's meaning in place.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace jurex::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return pos_ >= size_; }
  std::size_t Remaining() const { return pos_ < size_ ? size_ - pos_ : 0; }

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint16_t Word() {
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }
  bool Bit() { return (Byte() & 1) != 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// A broken invariant: says which, and stops the run so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what, const std::string& detail = "") {
  std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace jurex::fuzz

// Checks an invariant of the code under test; prints the condition and aborts when it is broken.
#define FUZZ_CHECK(condition, detail)                                        \
  do {                                                                       \
    if (!(condition)) ::jurex::fuzz::Fail("(" #condition ")", (detail));     \
  } while (false)
