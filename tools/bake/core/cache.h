#pragma once

#include "core/job.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace bake {

/// The outputs of jobs, a file per key. Any number of bakes and checkouts may share one at once.
class Cache {
public:
    enum class Files { with_bytes, names_only };

    /// $BAKE_CACHE, or else diggerton/bake in the user's cache folder.
    static std::filesystem::path usual_folder();

    explicit Cache(std::filesystem::path folder = usual_folder()) : folder(std::move(folder)) {}

    /// The job's output, for which it is run only if need be.
    Output result_of(const Job& job) const;

    std::optional<Output> find(const Key& key, Files files) const;

    /// Drops what has gone unused longest until the rest fits.
    void trim(std::uintmax_t bytes) const;

private:
    void store(const Key& key, const Output& output) const;

    std::filesystem::path folder;
};

} // namespace bake
