#pragma once
// Which of the two exchange formats a recipe file is in, told by its name.

#include <filesystem>

namespace solvarin {

// Whether the file is exchanged as our own database file: its name ends in ".xml", in any
// letter case. Every other file is a web page or JSON-LD.
bool IsDatabaseFileName(const std::filesystem::path& file);

// The two formats a recipe is written in.
enum class ExchangeFormat { JsonLd, Database };

// A file to write and the format it is written in.
struct ExportTarget {
    std::filesystem::path file;
    ExchangeFormat format = ExchangeFormat::JsonLd;
};

// Where and how a recipe is written when the cook typed `typed` with `chosen` picked in the
// dialog: a name that ends in one of the two formats' extensions (any letter case) is written
// in that format as typed; any other name is written in the chosen format with its extension
// (".json", ".xml") appended.
ExportTarget ExportTargetFor(const std::filesystem::path& typed, ExchangeFormat chosen);

} // namespace solvarin
