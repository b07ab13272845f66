#pragma once
// What a developer would reach for instead of our reader, each doing the least a reader must
// do with a database file: the yardsticks of the load benchmarks.

#include <cstddef>
#include <filesystem>
#include <string>

namespace solvarin::bench {

// The file's bytes, read whole into memory: the limit any reader is measured against.
std::string ReadWhole(const std::filesystem::path& file);

// An expat pass over the file read in parts, counting elements and text events only;
// Windows-1250 is decoded through an encoding handler. Returns the count, or 0 when expat
// reports an error.
std::size_t ExpatCountOnly(const std::filesystem::path& file);

// pugixml's tree of the file (default parse options: entities and line ends decoded), then one
// walk over every node and attribute value. Returns nodes plus attributes plus non-empty
// values, or 0 when the load failed.
std::size_t PugixmlLoadAndWalk(const std::filesystem::path& file);

#ifdef SOLVARIN_BENCH_RAPIDXML
// RapidXML's tree of the file read whole (default flags: parsed in place, entities decoded),
// then the same walk. Returns the same count as PugixmlLoadAndWalk, or 0 when it failed.
std::size_t RapidxmlLoadAndWalk(const std::filesystem::path& file);
#endif

} // namespace solvarin::bench
