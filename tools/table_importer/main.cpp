// Command-line front of the table import: reads the table files, writes the data file atomically.
#include "engine/store/AtomicFile.h"
#include "game/core/TableDataImporter.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Hands back the exit code so main can return it directly: 2 for a bad command line, against 1 for
// an import or write that failed.
int Usage() {
    std::fputs("usage: table_importer --out FILE.json [--namespace NAME] DIR_OR_FILES...\n"
               "  Each table file (*.tsv, *.txt, UTF-8) holds an optional type line (a first line with an\n"
               "  int or string cell; int, float, string and bool cells declare their column's type), a\n"
               "  header line and one row per line, cells separated by tabs. The table is stored under\n"
               "  NAME.<file stem> (NAME defaults to Tarnwick), each row under its first column. FILE may\n"
               "  not be one of the inputs.\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string out;
    std::string rowNamespace = "Tarnwick";
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The conditional picks which string receives the next argument, so a repeated option
        // keeps its last value. With "--out" as the final argument there is no value to take; the
        // test fails and the "--" check below answers with the usage text.
        if ((arg == "--out" || arg == "--namespace") && i + 1 < argc) {
            (arg == "--out" ? out : rowNamespace) = argv[++i];
        } else if (arg == "--help" || arg == "-h" || arg.starts_with("--")) {
            return Usage();
        } else {
            // Anything else is an input path, including a single-dash word other than "-h".
            inputs.emplace_back(arg);
        }
    }
    if (out.empty() || inputs.empty()) return Usage();
    // Checked before any table is added, so a clash ends the run with nothing written.
    if (const auto clash = Orvane::TableDataImporter::CheckOutput(out, inputs)) {
        fmt::print(stderr, "{}\n", clash->ToString());
        return 1;
    }

    Orvane::TableDataImporter importer(rowNamespace);
    // A negative tick stops a turret firing, or a trap hurting, after its first hit.
    importer.WarnWhenNegative("TableConfig", {"TURRET_TICK", "LASERTRAP_TICK", "ELECTRAP_TICK"});
    // The result is kept until the warnings are printed, so they show whether or not the import
    // succeeded.
    const bool imported = importer.AddPaths(inputs);
    for (const Orvane::TableImportError& w : importer.Warnings())
        fmt::print(stderr, "{}\n", w.ToString());
    if (!imported) {
        for (const Orvane::TableImportError& e : importer.Errors())
            fmt::print(stderr, "{}\n", e.ToString());
        fmt::print(stderr, "table_importer: {} error(s); {} left unchanged\n", importer.Errors().size(), out);
        return 1;
    }
    const std::filesystem::path outPath(out);
    // A bare name such as "tables.json" has no parent path, so the folder step is skipped for it.
    if (outPath.has_parent_path() && !engine::AtomicFile::EnsureFolder(outPath.parent_path())) return 1;
    if (!engine::AtomicFile::Write(outPath, importer.ToJsonText(), engine::FileSync::None)) return 1;
    fmt::print("table_importer: wrote {} table(s) to {}\n", importer.TableNames().size(), out);
    return 0;
}
