#pragma once

#include "core/error.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A declaration in a generated header.
struct Constant {
    std::string header; ///< Under assets/, as in "stages/drive.h".
    std::string name;   ///< With its namespace, if any. No two constants may share one.
    std::string code;   ///< The whole declaration.
    std::string source; ///< The file that asks for it.
};

/// `catalog[section][name] = json` in the package's catalog.json.
struct CatalogEntry {
    std::string section;
    std::string name;
    std::string json;
    std::string source;
};

/// All that a job makes.
struct Output {
    std::map<std::string, std::string> files; ///< Bytes, by their path in the package.
    std::vector<Constant> constants;
    std::vector<CatalogEntry> catalog;

    void add(Output other);
};

/// A digest of everything that decides a job's output.
class Key {
public:
    /// `version` stands for the code of that kind. The build supplies it: see CODE_DIGEST in CMakeLists.txt.
    Key(std::string_view kind, int version);

    Key& add(std::string_view input);
    std::string text() const;

private:
    __extension__ unsigned __int128 state;
};

/// One cached piece of work. `run` is called on any thread, and only if the cache lacks `key`.
struct Job {
    std::string label;
    Key key;
    std::function<Output()> run;
};

/// A job for output that was cheap enough to make while planning.
Job finished_job(std::string label, Output output);

/// `inline constexpr TYPE NAME{"NAME"};` in the header of the source's folder.
Constant asset_constant(const Place& place, std::string_view type, const std::string& name);

/// `inline constexpr std::string_view NAME = "PATH";` in the header of the source's folder.
Constant path_constant(const Place& place, const std::string& name, std::string_view path);

/// The constant of a sprite or skeleton: `Sprite spr_dog`, or `dog_json` for "spr/dog.json".
Constant picture_constant(const Place& place, const std::string& name);

/// "stages/drive.h" for "stages/drive/road.svg".
std::string header_of(std::string_view source);

/// Throws unless `name` can be a C++ identifier.
void check_identifier(const Place& place, std::string_view name);

} // namespace bake
