#pragma once
// The lines of the benchmark report: each figure with its floor, the ratio
// and the target, and whether the target is met.

#include <string>

namespace bench {

enum class Unit { Seconds, Kibibytes };

// A target either on the figure itself or on its ratio to the floor.
struct Target {
    enum class Kind { Ratio, Absolute } kind;
    double limit;  // a ratio, or a value in the figure's unit (seconds or KiB)
};

struct Figure {
    std::string name;
    double value;
    double floor;
    Unit unit;
    Target target;
};

// Prints the column heads of the report.
void printHead();

// Prints one figure line; returns whether its target is met.
bool printFigure(const Figure& figure);

// A ratio as the report prints it, with two decimals.
std::string formatRatio(double ratio);

// Prints a line of explanation under the figures.
void printNote(const std::string& text);

}  // namespace bench
