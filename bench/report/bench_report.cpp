// Puts the benchmark programs' JSON results beside the targets: one line per figure with
// what was measured, the target and measured / target, on the terminal and as a Markdown page.
//
//   bench_report TARGETS MARKDOWN RESULT.json...
//
// Exits with 1 when a result file cannot be read, a benchmark failed, or a figure that has a
// target was not measured; a figure over its target is reported, not failed, since the
// machine decides as much as the code.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

struct Target {
    std::string figure; // a benchmark's run name, or "A / B" for the ratio of two
    std::string what;
    std::optional<double> limit; // seconds, or a plain number for a ratio or a percentage
    bool ratio = false;
    std::string unit; // of a plain number: "x" or "%"
};

struct Measured {
    double seconds = 0;
    bool median = false; // of repetitions, rather than a single run
    std::string error;
    std::map<std::string, double> counters; // the benchmark's own figures, by name
};

// A finished table row, already formatted as text, so the terminal and the Markdown page show the
// same figures. Ratio and verdict stay empty without both a measurement and a limit.
struct Line {
    std::string figure, what, measured, target, ratio, verdict;
};

// Strips spaces and tabs only. Text made of nothing else gives "", which lets ReadTargets skip
// blank lines before it looks at the first character.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Gives the factor that turns a unit into seconds. An unknown unit gives nullopt, and the callers
// differ on it: ReadTargets rejects the line, ReadResults falls back to nanoseconds.
std::optional<double> SecondsPer(const std::string& unit) {
    static const std::map<std::string, double> units{
        {"ns", 1e-9}, {"us", 1e-6}, {"ms", 1e-3}, {"s", 1.0}};
    auto it = units.find(unit);
    if (it == units.end()) return std::nullopt;
    return it->second;
}

// "figure | what | target" lines; # starts a comment.
std::vector<Target> ReadTargets(const std::string& path, std::string& problem) {
    std::ifstream in(path);
    if (!in) problem = "cannot read " + path;
    std::vector<Target> targets;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (Trim(line).empty() || Trim(line)[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream parts(line);
        for (std::string field; std::getline(parts, field, '|');)
            fields.push_back(Trim(field));
        if (fields.size() != 3) {
            problem = path + ":" + std::to_string(number) + ": needs figure | what | target";
            continue;
        }
        Target target{fields[0], fields[1], std::nullopt, false, ""};
        if (fields[2] != "-") {
            std::stringstream limit(fields[2]);
            double value = 0;
            std::string unit;
            limit >> value >> unit;
            target.ratio = unit == "x" || unit == "%";
            if (target.ratio) target.unit = unit;
            auto scale = target.ratio ? std::optional<double>(1.0) : SecondsPer(unit);
            if (!limit || !scale) {
                problem = path + ":" + std::to_string(number) + ": unknown target " + fields[2];
                continue;
            }
            target.limit = value * *scale;
        }
        targets.push_back(target);
    }
    return targets;
}

// The fields Google Benchmark writes of every run; any other number is a counter.
bool KnownField(const std::string& key) {
    static const std::set<std::string> known{"family_index", "per_family_instance_index",
                                             "repetitions",  "repetition_index",
                                             "threads",      "iterations",
                                             "real_time",    "cpu_time"};
    return known.count(key) > 0;
}

// Every figure of the result files by run name: the median of repetitions where there are
// any, otherwise the fastest run.
std::map<std::string, Measured> ReadResults(const std::vector<std::string>& paths,
                                            std::vector<std::string>& order, Json& context,
                                            std::string& problem) {
    std::map<std::string, Measured> results;
    for (const std::string& path : paths) {
        std::ifstream in(path);
        std::stringstream raw;
        raw << in.rdbuf();
        // Google Benchmark writes a counter's undefined spread as a bare NaN, which JSON lacks.
        static const std::regex notANumber(R"((:\s*)-?(NaN|nan|Infinity|inf)\b)");
        Json file =
            Json::parse(std::regex_replace(raw.str(), notANumber, "$1null"), nullptr, false);
        if (file.is_discarded() || !file.contains("benchmarks")) {
            problem = "cannot read the results in " + path;
            continue;
        }
        if (context.is_null()) context = file.value("context", Json::object());
        for (const Json& run : file["benchmarks"]) {
            const std::string name = run.value("run_name", run.value("name", ""));
            const bool isMedian = run.value("aggregate_name", "") == "median";
            if (run.value("run_type", "") == "aggregate" && !isMedian) continue;
            auto [it, fresh] = results.try_emplace(name);
            if (fresh) order.push_back(name);
            Measured& m = it->second;
            if (run.value("error_occurred", false)) {
                m.error = run.value("error_message", "failed");
                continue;
            }
            auto scale = SecondsPer(run.value("time_unit", "ns"));
            const double seconds = run.value("real_time", 0.0) * scale.value_or(1e-9);
            if (isMedian || (!m.median && (fresh || seconds < m.seconds))) {
                m.seconds = seconds;
                m.median = isMedian;
                m.counters.clear();
                for (const auto& [key, value] : run.items())
                    if (value.is_number() && !KnownField(key))
                        m.counters[key] = value.get<double>();
            }
        }
    }
    return results;
}

std::string Number(double value) {
    // Keeps about three significant digits: 123.4 gives "123", 12.34 gives "12.3" and 1.234 gives
    // "1.23".
    char text[32];
    std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value);
    return text;
}

// Uses the largest unit that keeps the number at 1 or more, so 0.0025 seconds reads "2.50 ms";
// anything under a nanosecond stays in ns.
std::string Time(double seconds) {
    if (seconds < 1e-6) return Number(seconds * 1e9) + " ns";
    if (seconds < 1e-3) return Number(seconds * 1e6) + " us";
    if (seconds < 1) return Number(seconds * 1e3) + " ms";
    return Number(seconds) + " s";
}

// One side of a figure: "NAME" (its time), "NAME#counter" (a figure of its own), "A - B"
// (the difference of two times) or a plain number. Sets `time` when the value is seconds.
std::optional<double> Evaluate(const std::string& side,
                               const std::map<std::string, Measured>& results, bool& time,
                               std::string& error) {
    if (const auto minus = side.find(" - "); minus != std::string::npos) {
        auto a = Evaluate(side.substr(0, minus), results, time, error);
        auto b = Evaluate(side.substr(minus + 3), results, time, error);
        if (!a || !b) return std::nullopt;
        return *a - *b;
    }
    const std::string name = Trim(side);
    char* end = nullptr;
    const double number = std::strtod(name.c_str(), &end);
    if (!name.empty() && end == name.c_str() + name.size()) return number;
    const auto hash = name.find('#');
    auto it = results.find(name.substr(0, hash));
    if (it == results.end()) return std::nullopt;
    if (!it->second.error.empty()) {
        error = it->second.error;
        return std::nullopt;
    }
    if (hash == std::string::npos) {
        time = true;
        return it->second.seconds;
    }
    auto counter = it->second.counters.find(name.substr(hash + 1));
    if (counter == it->second.counters.end()) return std::nullopt;
    return counter->second;
}

Line Report(const Target& target, const std::map<std::string, Measured>& results, bool& missing) {
    Line line{target.figure, target.what, "", "-", "", ""};
    std::string error;
    // "A / B": a ratio of two times, or a time shared out when B is a number.
    const auto slash = target.figure.find(" / ");
    bool timeA = false, timeB = false;
    std::optional<double> value = Evaluate(target.figure.substr(0, slash), results, timeA, error);
    if (value && slash != std::string::npos) {
        auto b = Evaluate(target.figure.substr(slash + 3), results, timeB, error);
        value = b && *b != 0 ? std::optional<double>(*value / *b) : std::nullopt;
    }
    const bool time = target.limit ? !target.ratio : timeA && !timeB;
    const bool ratio = target.limit ? target.ratio : timeA && timeB;
    const std::string unit = !target.unit.empty() ? " " + target.unit : ratio ? " x" : "";
    if (value) line.measured = time ? Time(*value) : Number(*value) + unit;
    if (target.limit) line.target = time ? Time(*target.limit) : Number(*target.limit) + unit;
    if (!value) {
        line.measured = error.empty() ? "not measured" : "failed: " + error;
        missing = missing || target.limit || !error.empty();
        return line;
    }
    if (target.limit) {
        const double share = *value / *target.limit;
        line.ratio = Number(share);
        line.verdict = share <= 1 ? "ok" : "over";
    }
    return line;
}

void PrintTable(const std::vector<Line>& lines) {
    // Starts at the length of the heading "Figure", so the columns line up even when every name is
    // shorter.
    std::size_t width = 6;
    for (const Line& l : lines)
        width = std::max(width, l.figure.size());
    std::printf("\n%-*s  %14s  %10s  %6s\n", static_cast<int>(width), "Figure", "Measured",
                "Target", "Ratio");
    for (const Line& l : lines)
        std::printf("%-*s  %14s  %10s  %6s  %s\n", static_cast<int>(width), l.figure.c_str(),
                    l.measured.c_str(), l.target.c_str(), l.ratio.c_str(), l.verdict.c_str());
}

bool WriteMarkdown(const std::string& path, const std::vector<Line>& lines, const Json& context,
                   const std::string& historyPath) {
    std::ofstream out(path);
    out << "# Performance\n\n"
        << "Generated by `./benchmark` (the release preset; each benchmark program under `bench/` "
           "in turn) from the targets in `bench/targets.txt`. A figure is the median of its "
           "repetitions where it has them, else its fastest run. Ratio is measured / target: "
           "at most 1 meets the target.\n\n";
    // The context is still null when no result file could be read, and the sentence about the
    // machine is then left out.
    if (context.is_object()) {
        out << "Measured " << context.value("date", "") << " on " << context.value("num_cpus", 0)
            << " CPUs at " << context.value("mhz_per_cpu", 0) << " MHz";
        // A shared machine's load moves the figures as much as the code does.
        if (auto load = context.find("load_avg"); load != context.end() && load->is_array() &&
                                                  !load->empty() && load->front().is_number())
            out << ", load average " << Number(load->front().get<double>());
        out << ".\n\n";
    }
    out << "| Figure | What it measures | Measured | Target | Ratio |\n"
        << "|---|---|---|---|---|\n";
    for (const Line& l : lines)
        out << "| `" << l.figure << "` | " << l.what << " | " << l.measured << " | " << l.target
            << " | " << (l.ratio.empty() ? "" : l.ratio + " " + l.verdict) << " |\n";
    // Figures of code that is gone, kept by hand so a change stays visible.
    if (std::ifstream history(historyPath); history) out << "\n## History\n\n" << history.rdbuf();
    return static_cast<bool>(out);
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: bench_report TARGETS MARKDOWN RESULT.json...\n";
        return 2;
    }
    std::string problem;
    const std::vector<Target> targets = ReadTargets(argv[1], problem);
    std::vector<std::string> order;
    Json context;
    const auto results =
        ReadResults(std::vector<std::string>(argv + 3, argv + argc), order, context, problem);

    bool missing = false;
    std::vector<Line> lines;
    std::set<std::string> reported;
    for (const Target& target : targets) {
        lines.push_back(Report(target, results, missing));
        reported.insert(target.figure);
    }
    // Figures without a line in the targets are shown too, so none goes unseen.
    for (const std::string& name : order)
        if (!reported.count(name))
            lines.push_back(Report(Target{name, "(no target listed)", std::nullopt, false, ""},
                                   results, missing));

    PrintTable(lines);
    const std::string history =
        (std::filesystem::path(argv[1]).parent_path() / "history.md").string();
    if (!WriteMarkdown(argv[2], lines, context, history))
        problem = std::string("cannot write ") + argv[2];
    else
        std::printf("\nWrote %s\n", argv[2]);
    if (!problem.empty()) std::cerr << "bench_report: " << problem << "\n";
    if (missing) std::cerr << "bench_report: a figure with a target was not measured\n";
    return problem.empty() && !missing ? 0 : 1;
}
