// Two's-complement wrap-around of signed integer arithmetic, done in the unsigned type of the
// same width so that overflow is defined: the result keeps the low bits of the exact one. The
// width is that of the wider operand, so wrapMul(3, m) with a 64-bit m wraps at 64 bits.
#pragma once

#include <type_traits>

namespace common {

template <class A, class B, class Int = std::common_type_t<A, B>>
Int wrapAdd(A a, B b) {
  using Bits = std::make_unsigned_t<Int>;
  return static_cast<Int>(static_cast<Bits>(static_cast<Int>(a)) +
                          static_cast<Bits>(static_cast<Int>(b)));
}

template <class A, class B, class Int = std::common_type_t<A, B>>
Int wrapSub(A a, B b) {
  using Bits = std::make_unsigned_t<Int>;
  return static_cast<Int>(static_cast<Bits>(static_cast<Int>(a)) -
                          static_cast<Bits>(static_cast<Int>(b)));
}

template <class A, class B, class Int = std::common_type_t<A, B>>
Int wrapMul(A a, B b) {
  using Bits = std::make_unsigned_t<Int>;
  return static_cast<Int>(static_cast<Bits>(static_cast<Int>(a)) *
                          static_cast<Bits>(static_cast<Int>(b)));
}

}  // namespace common
