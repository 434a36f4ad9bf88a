/*
 * Implements the integer on a GMP mpz_class that is built by hand inside the object's raw storage.
 * Every constructor must create that object first, since all other code reaches it through Z, and
 * the destructor ends it explicitly. Arithmetic and comparison hand over to GMP. The conversions
 * to and from doubles, text and bytes add the rules that GMP leaves to the caller: rounding,
 * strict syntax and the sign.
 */
#include "engine/core/BigInt.h"

#include <gmpxx.h>

#include <climits>
#include <cmath>
#include <new>
#include <stdexcept>

namespace engine {

namespace {

static_assert(sizeof(mpz_class) <= 16 && alignof(mpz_class) <= 8, "BigInt's storage is too small");

// A double holds 53 significant bits; one more tells where to round.
constexpr unsigned long kDoubleBits = 53;
// Beyond this many bits every integer is past the largest double.
constexpr unsigned long kPastDoubleRange = 1025;

}  // namespace

// The header's friend declaration names this struct, which gives the free functions and operators
// here a way to the private storage.
struct BigIntAccess {
    static mpz_class& Z(BigInt& n) {
        // The storage is declared as bytes, so std::launder is needed to get a valid pointer to
        // the object that placement new created there.
        return *std::launder(reinterpret_cast<mpz_class*>(n.storage_));
    }
    static const mpz_class& Z(const BigInt& n) {
        return *std::launder(reinterpret_cast<const mpz_class*>(n.storage_));
    }
};

namespace {
mpz_class& Z(BigInt& n) { return BigIntAccess::Z(n); }
const mpz_class& Z(const BigInt& n) { return BigIntAccess::Z(n); }
}  // namespace

BigInt::BigInt() { new (storage_) mpz_class(); }

BigInt::BigInt(std::int64_t value) {
    // mpz takes a long, which is 64 bits on every platform the game ships on.
    static_assert(sizeof(long) == sizeof(std::int64_t));
    new (storage_) mpz_class(static_cast<long>(value));
}

BigInt::BigInt(const BigInt& other) { new (storage_) mpz_class(Z(other)); }

BigInt::BigInt(BigInt&& other) noexcept {
    // The swap needs a live object on both sides. Afterwards the source holds 0 and can still be
    // used or destroyed.
    new (storage_) mpz_class();
    mpz_swap(Z(*this).get_mpz_t(), Z(other).get_mpz_t());
}

BigInt& BigInt::operator=(const BigInt& other) {
    // Both sides already hold an object, so this assigns; a second placement new would leak the
    // old limbs.
    Z(*this) = Z(other);
    return *this;
}

BigInt& BigInt::operator=(BigInt&& other) noexcept {
    // The source is left with this number's former value, not with 0, and frees it when it is
    // destroyed.
    mpz_swap(Z(*this).get_mpz_t(), Z(other).get_mpz_t());
    return *this;
}

BigInt::~BigInt() { Z(*this).~mpz_class(); }

std::optional<BigInt> BigInt::FromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    BigInt result;
    mpz_set_d(Z(result).get_mpz_t(), value);  // truncates toward zero
    return result;
}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Checked after the sign is removed, so a lone "-" is refused as well as empty text.
    if (digits.empty()) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    BigInt result;
    // The copy supplies the terminating null that GMP needs and a string_view may lack. The result
    // can be ignored because only digits get this far; the loop is also what refuses spaces, which
    // GMP would skip.
    mpz_set_str(Z(result).get_mpz_t(), std::string(digits).c_str(), 10);
    if (negative) mpz_neg(Z(result).get_mpz_t(), Z(result).get_mpz_t());
    return result;
}

BigInt BigInt::FromByteArray(std::span<const std::uint8_t> bytes) {
    BigInt result;
    if (bytes.empty()) return result;
    mpz_ptr value = Z(result).get_mpz_t();
    // The top bit of the last, most significant byte is the sign.
    const bool negative = (bytes.back() & 0x80) != 0;
    if (!negative) {
        mpz_import(value, bytes.size(), -1, 1, 0, 0, bytes.data());
        return result;
    }
    // -x is stored as the complement of x - 1.
    std::vector<std::uint8_t> complement(bytes.begin(), bytes.end());
    // For example, the bytes 00 FF become FF 00, which reads as 255; adding 1 and negating gives
    // -256.
    for (auto& byte : complement) byte = static_cast<std::uint8_t>(~byte);
    mpz_import(value, complement.size(), -1, 1, 0, 0, complement.data());
    mpz_add_ui(value, value, 1);
    mpz_neg(value, value);
    return result;
}

std::string BigInt::ToString() const { return Z(*this).get_str(10); }

double BigInt::ToDouble() const {
    const mpz_srcptr value = Z(*this).get_mpz_t();
    const int sign = mpz_sgn(value);
    const size_t bits = sign == 0 ? 0 : mpz_sizeinbase(value, 2);
    if (bits <= kDoubleBits) return mpz_get_d(value);  // exact
    // Shorter values can still overflow: ldexp below then gives infinity by itself.
    if (bits > kPastDoubleRange) return sign * HUGE_VAL;

    // Keep the top 53 bits and the one below them; the bits under those only break ties.
    const unsigned long shift = bits - kDoubleBits - 1;
    mpz_class top;
    mpz_abs(top.get_mpz_t(), value);
    // Must be read before the shift drops these bits. The lowest set bit lying under the cut means
    // that the remainder is more than a bare half.
    const bool sticky = mpz_scan1(top.get_mpz_t(), 0) < shift;
    mpz_fdiv_q_2exp(top.get_mpz_t(), top.get_mpz_t(), shift);
    std::uint64_t mantissa = mpz_get_ui(top.get_mpz_t());
    const bool roundBit = (mantissa & 1) != 0;
    mantissa >>= 1;
    // Rounds up when past the half, or at exactly half when the mantissa is odd. 2^53 + 1 is such
    // a tie with an even mantissa and gives 2^53, while 2^53 + 3 has an odd one and goes up to
    // 2^53 + 4. A carry to 2^53 is still exact in a double.
    if (roundBit && (sticky || (mantissa & 1) != 0)) ++mantissa;
    return sign * std::ldexp(static_cast<double>(mantissa), static_cast<int>(shift + 1));
}

std::optional<std::int64_t> BigInt::ToInt64() const {
    // A long has the range of int64_t here, as the int64_t constructor asserts.
    if (!Z(*this).fits_slong_p()) return std::nullopt;
    return Z(*this).get_si();
}

std::vector<std::uint8_t> BigInt::ToByteArray() const {
    const mpz_srcptr value = Z(*this).get_mpz_t();
    const bool negative = mpz_sgn(value) < 0;
    mpz_class magnitude;
    mpz_abs(magnitude.get_mpz_t(), value);
    // Undoes the step in FromByteArray: -256 is written as 255, the byte FF, and complemented to
    // 00.
    if (negative) magnitude -= 1;

    std::vector<std::uint8_t> bytes((mpz_sizeinbase(magnitude.get_mpz_t(), 2) + 7) / 8);
    size_t written = 0;
    mpz_export(bytes.data(), &written, -1, 1, 0, 0, magnitude.get_mpz_t());
    // GMP exports no bytes at all for a magnitude of 0, which both 0 and -1 have here.
    bytes.resize(written);
    if (negative) {
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(~byte);
    }
    // One more byte when the top bit would otherwise read as the wrong sign.
    const std::uint8_t signByte = negative ? 0xFF : 0x00;
    // 128 is the byte 80 and gets a 00 after it, -256 is 00 and gets an FF. With no bytes, 0
    // becomes 00 and -1 becomes FF.
    if (bytes.empty() || ((bytes.back() & 0x80) != 0) != negative) bytes.push_back(signByte);
    return bytes;
}

int BigInt::Sign() const { return mpz_sgn(Z(*this).get_mpz_t()); }

BigInt BigInt::Abs() const {
    BigInt result;
    mpz_abs(Z(result).get_mpz_t(), Z(*this).get_mpz_t());
    return result;
}

BigInt BigInt::Pow(unsigned exponent) const {
    BigInt result;
    mpz_pow_ui(Z(result).get_mpz_t(), Z(*this).get_mpz_t(), exponent);
    return result;
}

BigInt BigInt::operator-() const {
    BigInt result;
    mpz_neg(Z(result).get_mpz_t(), Z(*this).get_mpz_t());
    return result;
}

BigInt& BigInt::operator+=(const BigInt& other) {
    Z(*this) += Z(other);
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    Z(*this) -= Z(other);
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    Z(*this) *= Z(other);
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
    // Tested first because GMP answers a zero divisor by raising a fatal signal, not an exception.
    if (other.Sign() == 0) throw std::domain_error("BigInt division by zero");
    mpz_ptr self = Z(*this).get_mpz_t();
    // The truncating division makes -7 / 2 equal -3, and the matching remainder in operator%= is
    // -1.
    mpz_tdiv_q(self, self, Z(other).get_mpz_t());
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& other) {
    if (other.Sign() == 0) throw std::domain_error("BigInt division by zero");
    mpz_ptr self = Z(*this).get_mpz_t();
    mpz_tdiv_r(self, self, Z(other).get_mpz_t());
    return *this;
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    // GMP promises only the sign of the result, so it is compared with 0 to get an ordering.
    return mpz_cmp(Z(a).get_mpz_t(), Z(b).get_mpz_t()) <=> 0;
}

bool operator==(const BigInt& a, const BigInt& b) { return (a <=> b) == 0; }

std::strong_ordering operator<=>(const BigInt& a, std::int64_t b) {
    return mpz_cmp_si(Z(a).get_mpz_t(), static_cast<long>(b)) <=> 0;
}

bool operator==(const BigInt& a, std::int64_t b) { return (a <=> b) == 0; }

}  // namespace engine
