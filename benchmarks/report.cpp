#include "report.h"

#include <charconv>
#include <cstdio>

namespace bench {
namespace {

std::string fixed(double value, int decimals) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

// A time in the unit that keeps it between 1 and 1000.
std::string formatTime(double seconds) {
    if (seconds >= 1.0) return fixed(seconds, 3) + " s";
    if (seconds >= 1e-3) return fixed(seconds * 1e3, 3) + " ms";
    if (seconds >= 1e-6) return fixed(seconds * 1e6, 3) + " us";
    return fixed(seconds * 1e9, 1) + " ns";
}

std::string format(double value, Unit unit) {
    return unit == Unit::Seconds ? formatTime(value) : fixed(value / 1024.0, 1) + " MiB";
}

std::string formatTarget(const Figure& figure) {
    if (figure.target.kind == Target::Kind::Absolute) return "<= " + format(figure.target.limit, figure.unit);
    return "<= " + fixed(figure.target.limit, 2) + "x floor";
}

}  // namespace

std::string formatRatio(double ratio) { return fixed(ratio, 2); }

void printHead() {
    std::printf("%-50s %12s %12s %7s  %-16s %s\n", "figure", "measured", "floor", "ratio", "target", "result");
}

bool printFigure(const Figure& figure) {
    const double ratio = figure.floor > 0 ? figure.value / figure.floor : 0.0;
    const double judged = figure.target.kind == Target::Kind::Ratio ? ratio : figure.value;
    const bool met = judged <= figure.target.limit;
    std::printf("%-50s %12s %12s %7s  %-16s %s\n", figure.name.c_str(), format(figure.value, figure.unit).c_str(),
                format(figure.floor, figure.unit).c_str(), formatRatio(ratio).c_str(), formatTarget(figure).c_str(),
                met ? "pass" : "MISS");
    std::fflush(stdout);
    return met;
}

void printNote(const std::string& text) {
    std::printf("  %s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace bench
