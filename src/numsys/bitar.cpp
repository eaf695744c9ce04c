#include <bit>

#include "numsys/talsystem.h"

namespace Talsystem {

namespace {

constexpr int32_t Forskyving = 1023;
constexpr uint64_t EksponentMaske = 0x7FF;
constexpr uint64_t Forteiknsbit = uint64_t{1} << 63;

uint64_t Bitar(double x) { return std::bit_cast<uint64_t>(x); }

// Bit number of fraction bit j within the 64 bits.
uint64_t BrokMaske(int32_t j) { return uint64_t{1} << (BrokBitar - 1 - j); }

bool ErBrokbit(int32_t j) { return j >= 0 && j < BrokBitar; }

}  // namespace

bool ErNegativ(double x) { return (Bitar(x) & Forteiknsbit) != 0; }

int32_t Eksponent(double x) { return static_cast<int32_t>((Bitar(x) >> BrokBitar) & EksponentMaske) - Forskyving; }

int HentBit(int32_t j, double x) { return ErBrokbit(j) && (Bitar(x) & BrokMaske(j)) != 0 ? 1 : 0; }

void SetjeForteikn(double& x) { x = std::bit_cast<double>(Bitar(x) | Forteiknsbit); }

void SetjeEksponent(double& x, int32_t e) {
    const uint64_t felt = static_cast<uint64_t>(int64_t{e} + Forskyving) & EksponentMaske;
    x = std::bit_cast<double>(Bitar(x) | (felt << BrokBitar));
}

void SetjeBit(double& x, int32_t j) {
    if (ErBrokbit(j)) x = std::bit_cast<double>(Bitar(x) | BrokMaske(j));
}

}  // namespace Talsystem
