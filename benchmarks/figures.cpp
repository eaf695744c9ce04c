// The figures that run inside one process: a keystroke, the work of a
// keystroke without the file, a category change and a language switch, each
// beside the floor that the machine sets in the same run. Google Benchmark
// repeats every case; the report takes the medians of the repetitions.
//
// All cases run on one main window started up in a temporary working folder
// with the shipped language files; before its timed loop each case puts the
// window into the state of 1.5 kilometres in miles, in English. The window
// has no view, except in the second line of figure 3 and in figure 6, which
// show it in the Qt view under the offscreen platform.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "calc/rekning.h"
#include "catalogue/katalog.h"
#include "files/filar.h"
#include "forms/brigdar.h"
#include "gui/formwindow.h"
#include "gui/look.h"
#include "lang/sprak.h"
#include "platform/application.h"
#include "recalc/reknut.h"
#include "report.h"
#include "workdir.h"

namespace {

constexpr int LengdKategori = 5;
constexpr int VolumKategori = 12;
constexpr int32_t Kilometer = 522;
constexpr int32_t Mile = 520;
const char* const kEnglishFile = "vidizozad_english.lng";

Brigdar::TFrmBrigdar& vindauge() { return *Brigdar::FrmBrigdar; }

// The bytes of the settings file as the keystroke writes them.
std::string& settingsBytes() {
    static std::string bytes;
    return bytes;
}

bool readWhole(const char* name, std::string& out) {
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[65536];
    out.clear();
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return n == 0;
}

// The bare replacement of a file: the bytes into a new file, renamed over the target.
bool writeAndRename(const std::string& bytes) {
    const int fd = ::open("floor.tmp", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool closed = ::close(fd) == 0;
    return written && closed && ::rename("floor.tmp", "floor.brg") == 0;
}

void velEining(plat::ListBox& liste, int32_t id) {
    for (int i = 0; i < liste.count(); ++i) {
        const auto* objekt = static_cast<const Kategori_Eining::IdObject*>(liste.itemObject(i));
        if (objekt != nullptr && objekt->Id == id) liste.setItemIndex(i);
    }
}

int spraket(const std::string& namn) {
    const plat::ComboBox& boks = vindauge().ComBoxSpra;
    for (int i = 0; i < boks.count(); ++i)
        if (boks.item(i) == namn) return i;
    throw std::runtime_error("no language " + namn + " in the language drop-down");
}

// Kilometres to miles with "1.5" in the value field, in English.
void setUpWindow() {
    Brigdar::TFrmBrigdar& F = vindauge();
    F.ComBoxSpra.setItemIndex(spraket("English"));
    Sprak::ByttSprak();
    F.ComBoxKateg.setItemIndex(LengdKategori);
    F.EndreKategori(nullptr);
    velEining(F.LstBoxFraEining, Kilometer);
    velEining(F.LstBoxTilEining, Mile);
    F.EdtVerdi.setText("1.5");
    Rekning::ReknUt();
    if (!readWhole(Filar::OppsettFil, settingsBytes())) throw std::runtime_error("no settings file was written");
}

// ---- 1. A keystroke

void Keystroke(benchmark::State& state) {
    setUpWindow();
    for (auto _ : state) Rekning::ReknUt();
}

void KeystrokeFloor(benchmark::State& state) {
    for (auto _ : state)
        if (!writeAndRename(settingsBytes())) state.SkipWithError("cannot write the floor file");
}

// ---- 2. The work of a keystroke without the file

void Work(benchmark::State& state, bool desimalform) {
    const int fra = Kategori_Eining::FinnEining(Kilometer);
    const int til = Kategori_Eining::FinnEining(Mile);
    const std::string verdi = "1.5";
    const std::string desi = "Auto";
    for (auto _ : state) {
        bool feil = false;
        const long double v = Rekning::TekstTilTal(verdi, feil);
        const long double r =
            (v * Kategori_Eining::Faktor(fra) + (Kategori_Eining::Tillegg(fra) - Kategori_Eining::Tillegg(til))) /
            Kategori_Eining::Faktor(til);
        std::string tekst = Rekning::FormaterResultat(r, desimalform, desi);
        benchmark::DoNotOptimize(tekst);
    }
}

void WorkDecimal(benchmark::State& state) { Work(state, true); }
void WorkStandard(benchmark::State& state) { Work(state, false); }

// The standard library's own reading and printing of a number, with the same
// arithmetic between them.
void WorkFloor(benchmark::State& state, std::chars_format form) {
    const int fra = Kategori_Eining::FinnEining(Kilometer);
    const int til = Kategori_Eining::FinnEining(Mile);
    const long double f1 = Kategori_Eining::Faktor(fra);
    const long double f2 = Kategori_Eining::Faktor(til);
    const std::string verdi = "1.5";
    for (auto _ : state) {
        double v = 0;
        std::from_chars(verdi.data(), verdi.data() + verdi.size(), v);
        const long double r = (static_cast<long double>(v) * f1 + 0.0L) / f2;
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, r, form, 12).ptr;
        std::string tekst(buffer, end);
        benchmark::DoNotOptimize(tekst);
    }
}

void WorkFloorDecimal(benchmark::State& state) { WorkFloor(state, std::chars_format::fixed); }
void WorkFloorStandard(benchmark::State& state) { WorkFloor(state, std::chars_format::scientific); }

// ---- 3. A category change into Volum

void CategoryChange(benchmark::State& state) {
    Brigdar::TFrmBrigdar& F = vindauge();
    setUpWindow();
    F.ComBoxKateg.setItemIndex(VolumKategori);
    for (auto _ : state) F.EndreKategori(nullptr);
    if (F.LstBoxFraEining.count() != 93 || F.LstBoxTilEining.count() != 93 || !F.LstBoxFraEining.sorted())
        state.SkipWithError("Volum did not fill two sorted lists of 93 units");
}

// The same change with the window on screen: the view follows both lists
// and the result field, and paints them. A change into the category shown
// would leave the view nothing to do, so every change comes from Lengd,
// which the untimed part of each round selects.
void CategoryChangeShown(benchmark::State& state) {
    Brigdar::TFrmBrigdar& F = vindauge();
    setUpWindow();
    gui::FormWindow window(F);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        F.ComBoxKateg.setItemIndex(LengdKategori);
        F.EndreKategori(nullptr);
        QApplication::processEvents();
        state.ResumeTiming();
        F.ComBoxKateg.setItemIndex(VolumKategori);
        F.EndreKategori(nullptr);
        QApplication::processEvents();
    }
    if (window.widget("LstBoxFraEining") == nullptr || F.LstBoxFraEining.count() != 93)
        state.SkipWithError("the shown window did not fill its lists with the 93 Volum units");
}

bool caseInsensitiveLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

// The Volum unit names of the current language and name form.
std::vector<std::string> volumNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= Kategori_Eining::AntalEiningar; ++i)
        if (Kategori_Eining::Einingar[static_cast<size_t>(i)].Kategori == VolumKategori)
            names.push_back(Kategori_Eining::Einingar[static_cast<size_t>(i)].EintalPotens);
    return names;
}

// Two sorted lists built from the names, and the settings file replaced.
bool refillFloor(const std::vector<std::string>& names) {
    for (int list = 0; list < 2; ++list) {
        std::vector<std::string> items(names.begin(), names.end());
        std::sort(items.begin(), items.end(), caseInsensitiveLess);
        benchmark::DoNotOptimize(items.data());
    }
    return writeAndRename(settingsBytes());
}

void CategoryFloor(benchmark::State& state) {
    const std::vector<std::string> names = volumNames();
    for (auto _ : state)
        if (!refillFloor(names)) state.SkipWithError("cannot write the floor file");
}

// ---- 6. A keystroke with the view shown

// One keystroke into an edit: a 5 at its end, or a backspace that takes it
// away again, so that the value goes back and forth between two numbers.
void typeInto(QWidget* edit, bool erase) {
    const int key = erase ? Qt::Key_Backspace : Qt::Key_5;
    const QString text = erase ? QString() : QStringLiteral("5");
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
    QApplication::sendEvent(edit, &release);
}

// Keystrokes into an edit, each followed by the repaint of what changed.
void typeAndPaint(benchmark::State& state, QWidget* edit) {
    bool erase = false;
    for (auto _ : state) {
        typeInto(edit, erase);
        erase = !erase;
        QApplication::processEvents();
    }
}

// From the value field's keystroke to the result field painted, through the
// conversion and its write of the settings file.
void KeystrokeShown(benchmark::State& state) {
    setUpWindow();
    gui::FormWindow window(vindauge());
    window.show();
    QApplication::processEvents();
    const std::string before = vindauge().EdtResultat.text();
    typeAndPaint(state, window.widget("EdtVerdi"));
    if (vindauge().EdtResultat.text() == before && vindauge().EdtVerdi.text() != "1.5")
        state.SkipWithError("the keystrokes did not change the result field");
}

// The same with the settings file's writes switched off: what the view and
// the conversion cost beside the floor.
void KeystrokeShownWithoutFile(benchmark::State& state) {
    Filar::SetjeSkriving(false);
    KeystrokeShown(state);
    Filar::SetjeSkriving(true);
}

// A bare window with two stock edits: each keystroke into the first sets
// the second's text from it, and both repaint; with the file, each keystroke
// also replaces the settings file as the floor of figure 1 does.
void KeystrokeShownBare(benchmark::State& state, bool withFile) {
    QWidget window;
    window.resize(668, 315);
    auto* value = new QLineEdit(QStringLiteral("1.5"), &window);
    auto* result = new QLineEdit(&window);
    value->setGeometry(152, 254, 505, 21);
    result->setGeometry(152, 284, 505, 21);
    result->setReadOnly(true);
    QObject::connect(value, &QLineEdit::textEdited, result, [&state, result, withFile](const QString& text) {
        result->setText(text);
        if (withFile && !writeAndRename(settingsBytes())) state.SkipWithError("cannot write the floor file");
    });
    window.show();
    QApplication::processEvents();
    typeAndPaint(state, value);
    if (result->text().isEmpty()) state.SkipWithError("the floor's keystrokes did not reach its second edit");
}

void KeystrokeShownFloor(benchmark::State& state) { KeystrokeShownBare(state, false); }
void KeystrokeShownFloorWithFile(benchmark::State& state) { KeystrokeShownBare(state, true); }

// ---- 4. A language switch to English

void LanguageSwitch(benchmark::State& state) {
    Brigdar::TFrmBrigdar& F = vindauge();
    setUpWindow();
    const int english = spraket("English");
    const int other = english == 0 ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        F.ComBoxSpra.setItemIndex(other);
        Sprak::ByttSprak();
        state.ResumeTiming();
        F.ComBoxSpra.setItemIndex(english);
        Sprak::ByttSprak();
    }
    if (F.LstBoxFraEining.count() == 0) state.SkipWithError("the language switch left the lists empty");
}

// The language file read once and split into its lines, then a refill.
void LanguageFloor(benchmark::State& state) {
    const std::vector<std::string> names = volumNames();
    std::string bytes;
    for (auto _ : state) {
        if (!readWhole(kEnglishFile, bytes)) state.SkipWithError("cannot read the English language file");
        std::vector<std::string_view> lines;
        for (size_t start = 0; start < bytes.size();) {
            const void* lf = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
            const size_t end = lf ? static_cast<size_t>(static_cast<const char*>(lf) - bytes.data()) : bytes.size();
            lines.emplace_back(bytes.data() + start, end - start);
            start = end + 1;
        }
        benchmark::DoNotOptimize(lines.data());
        if (!refillFloor(names)) state.SkipWithError("cannot write the floor file");
    }
}

#define FIGURE(fn) \
    BENCHMARK(fn)->Repetitions(10)->MinTime(0.2)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond)
FIGURE(Keystroke);
FIGURE(KeystrokeFloor);
FIGURE(WorkDecimal);
FIGURE(WorkFloorDecimal);
FIGURE(WorkStandard);
FIGURE(WorkFloorStandard);
FIGURE(CategoryChange);
FIGURE(CategoryFloor);
FIGURE(CategoryChangeShown);
FIGURE(LanguageSwitch);
FIGURE(LanguageFloor);
FIGURE(KeystrokeShown);
FIGURE(KeystrokeShownFloor);
FIGURE(KeystrokeShownWithoutFile);
FIGURE(KeystrokeShownFloorWithFile);

// The first writes in a fresh folder are slower than the later ones; both
// the keystroke and its floor start after them.
void warmUp() {
    for (int i = 0; i < 200; ++i) {
        Rekning::ReknUt();
        writeAndRename(settingsBytes());
    }
}

// Shows the repetitions as Google Benchmark does and keeps their medians, in seconds.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    MedianReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
                medians[run.run_name.function_name] = run.GetAdjustedRealTime() / unit;
                cpuMedians[run.run_name.function_name] = run.GetAdjustedCPUTime() / unit;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;  // elapsed time
    std::map<std::string, double> cpuMedians;  // processor time
};

struct Row {
    const char* name;
    const char* figure;
    const char* floor;
    bench::Target target;
};

// Figure 6 beside its floor with the file, and without its file beside the floor.
void printReferences6(const std::map<std::string, double>& medians) {
    const auto at = [&](const char* name) {
        const auto found = medians.find(name);
        return found == medians.end() ? 0.0 : found->second;
    };
    const double shown = at("KeystrokeShown"), floor = at("KeystrokeShownFloor");
    const double withFile = at("KeystrokeShownFloorWithFile"), withoutFile = at("KeystrokeShownWithoutFile");
    if (shown <= 0 || floor <= 0 || withFile <= 0 || withoutFile <= 0) return;
    bench::printNote(
        "reference for 6: the floor replacing the settings file at each keystroke as the floor of 1 does, " +
        bench::formatRatio(shown / withFile) + "x its time; the figure with the writes switched off, " +
        bench::formatRatio(withoutFile / floor) + "x the floor's");
}

void printTable(const std::map<std::string, double>& medians) {
    using Kind = bench::Target::Kind;
    const Row rows[] = {
        {"1 keystroke: ReknUt with the settings file", "Keystroke", "KeystrokeFloor", {Kind::Ratio, 1.5}},
        {"2 keystroke work, decimal form, Auto", "WorkDecimal", "WorkFloorDecimal", {Kind::Absolute, 2e-6}},
        {"2 keystroke work, standard form, Auto", "WorkStandard", "WorkFloorStandard", {Kind::Absolute, 2e-6}},
        {"3 category change into Volum", "CategoryChange", "CategoryFloor", {Kind::Ratio, 1.3}},
        {"3 the same, with the Qt view shown", "CategoryChangeShown", "CategoryFloor", {Kind::Absolute, 1e-3}},
        {"4 language switch to English", "LanguageSwitch", "LanguageFloor", {Kind::Absolute, 2e-3}},
        {"6 keystroke with the Qt view shown, painted", "KeystrokeShown", "KeystrokeShownFloor", {Kind::Ratio, 1.5}},
    };
    bench::printHead();
    for (const Row& row : rows) {
        const auto figure = medians.find(row.figure);
        const auto floor = medians.find(row.floor);
        if (figure == medians.end() || floor == medians.end()) continue;
        bench::printFigure({row.name, figure->second, floor->second, bench::Unit::Seconds, row.target});
    }
    printReferences6(medians);
}

// The figures by elapsed time, as the user waits for them; then by processor
// time, which leaves out the waits for the disk that the file writes cause.
void printReport(const MedianReporter& reporter) {
    std::printf("\nMedians of 10 repetitions, elapsed time; settings file of %zu bytes\n", settingsBytes().size());
    printTable(reporter.medians);
    std::printf("\nThe same, processor time\n");
    printTable(reporter.cpuMedians);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    gui::applyLook();
    bench::WorkDir folder(VZ_SOURCE_DIR);
    plat::RecordingSink messages;
    plat::application().setMessageSink(&messages);
    Brigdar::Program program;
    setUpWindow();  // writes the settings file that the floors copy
    warmUp();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printReport(reporter);
    plat::application().setMessageSink(nullptr);
    return 0;
}
