// An arbitrary-precision signed integer for money. Amounts reach it as doubles (earnings, prices)
// and are truncated toward zero; it is shown through ToDouble and saved as two's-complement bytes.
// The digits live in GMP, but this header keeps GMP out of the many files that include it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BigInt {
public:
    BigInt();
    BigInt(std::int64_t value);  // NOLINT: integers convert as they do for built-in types
    BigInt(int value) : BigInt(static_cast<std::int64_t>(value)) {}
    BigInt(const BigInt& other);
    BigInt(BigInt&& other) noexcept;
    BigInt& operator=(const BigInt& other);
    BigInt& operator=(BigInt&& other) noexcept;
    ~BigInt();

    // Truncates toward zero; NaN and infinities have no integer value.
    static std::optional<BigInt> FromDouble(double value);
    // Decimal digits with an optional leading '-' or '+', nothing else (no spaces, no separators).
    static std::optional<BigInt> Parse(std::string_view text);
    // Two's complement, least significant byte first, as short as the sign allows; empty reads as
    // 0.
    static BigInt FromByteArray(std::span<const std::uint8_t> bytes);

    std::string ToString() const;
    // The nearest double (ties to even); ±infinity beyond the range of a double.
    double ToDouble() const;
    std::optional<std::int64_t> ToInt64() const;
    std::vector<std::uint8_t> ToByteArray() const;

    int Sign() const;  // -1, 0 or 1
    BigInt Abs() const;
    BigInt Pow(unsigned exponent) const;

    BigInt operator-() const;
    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    // Division truncates toward zero and the remainder takes the dividend's sign, as for built-in
    // integers. Dividing by zero throws std::domain_error.
    BigInt& operator/=(const BigInt& other);
    BigInt& operator%=(const BigInt& other);

    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend BigInt operator%(BigInt a, const BigInt& b) { return a %= b; }

    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);
    friend bool operator==(const BigInt& a, const BigInt& b);
    friend std::strong_ordering operator<=>(const BigInt& a, std::int64_t b);
    friend bool operator==(const BigInt& a, std::int64_t b);

private:
    friend struct BigIntAccess;
    // Room for one mpz_class (a size, a capacity and a pointer to the limbs); BigInt.cpp checks it.
    alignas(8) unsigned char storage_[16];
};

}  // namespace engine
