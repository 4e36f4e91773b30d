#include "package.h"

#include "core/files.h"
#include "core/parallel.h"
#include "kinds.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t cache_bytes = std::uintmax_t{2} << 30;

using Texts = std::map<std::string, std::string>;

/// Changes whenever the bake itself, a source or an output is touched.
std::string fingerprint(const Content& content, const Destination& to) {
    Key key{"fingerprint", 1};
    const auto add = [&](const fs::path& path) {
        key.add(fmt::format("{} {} {}", path.string(), fs::file_size(path),
                            fs::last_write_time(path).time_since_epoch().count()));
    };
    add("/proc/self/exe");
    for (const std::string& file : content.files())
        add(content.path(file));
    const std::string sources = key.text();
    key = Key{"fingerprint", 1};
    for (const fs::path& folder : {to.package, to.generated / "assets"})
        for (const std::string& file : files_under(folder))
            add(folder / file);
    return sources + key.text();
}

/// Runs the jobs that the cache lacks, with a line of progress for each.
std::vector<std::string> run_missing(const std::vector<Job>& jobs, const Cache& cache) {
    std::vector<const Job*> missing;
    for (const Job& job : jobs)
        if (!cache.find(job.key, Cache::Files::names_only))
            missing.push_back(&job);

    const bool on_terminal = isatty(STDOUT_FILENO);
    const std::size_t stride = on_terminal ? 1 : missing.size() / 10 + 1;
    std::vector<std::string> done;
    std::mutex reporting;
    in_parallel(missing.size(), [&](std::size_t index) {
        cache.result_of(*missing[index]);
        const std::scoped_lock lock{reporting};
        done.push_back(missing[index]->label);
        const bool last = done.size() == missing.size();
        if (last || done.size() % stride == 0)
            fmt::print("{}bake [{}/{}] {}{}", on_terminal ? "\r\033[K" : "", done.size(), missing.size(),
                       done.back(), on_terminal && !last ? "" : "\n");
        std::fflush(stdout);
    });
    return done;
}

/// Who has taken which name.
class Names {
public:
    void claim(std::string_view kind, const std::string& name, const std::string& source) {
        const auto [owner, fresh] = owners.emplace(fmt::format("{} {}", kind, name), source);
        if (!fresh)
            throw Error({source}, fmt::format("the name \"{}\" is already used in {}", name, owner->second));
    }

private:
    Texts owners;
};

Texts headers_of(const std::vector<Constant>& constants) {
    Texts headers;
    for (const Constant& constant : constants) {
        std::string& text = headers[constant.header];
        if (text.empty())
            text = "// Made by tools/bake from content/. Do not edit.\n#pragma once\n\n"
                   "#include \"platform/assets.h\"\n\n";
        text += constant.code + "\n";
    }
    return headers;
}

std::string catalog_of(const std::vector<CatalogEntry>& entries) {
    std::map<std::string, std::set<std::string>> sections{{"skeletons", {}}, {"sounds", {}}, {"sprites", {}}};
    for (const CatalogEntry& entry : entries)
        sections[entry.section].insert(fmt::format("\"{}\": {}", entry.name, entry.json));
    std::vector<std::string> parts;
    for (const auto& [name, lines] : sections)
        parts.push_back(fmt::format("\"{}\": {{\n{}\n}}", name, fmt::join(lines, ",\n")));
    return fmt::format("{{\n{}\n}}\n", fmt::join(parts, ",\n"));
}

void remove_all_but(const fs::path& folder, const Texts& wanted) {
    for (const std::string& file : files_under(folder))
        if (!wanted.contains(file))
            fs::remove(folder / file);
}

void write_headers(const fs::path& generated, const Texts& headers) {
    std::string list;
    for (const auto& [name, text] : headers) {
        update_file(generated / "assets" / name, text);
        list += "assets/" + name + "\n";
    }
    remove_all_but(generated / "assets", headers);
    update_file(generated / "headers.txt", list);
}

} // namespace

std::vector<std::string> bake_package(const Content& content, const Cache& cache, const Destination& to) {
    // The record holds the fingerprint after the last bake, then the keys of the jobs in the package.
    const fs::path record_path = to.generated / "baked.txt";
    const std::string record = fs::exists(record_path) ? read_file(record_path) : "";
    const std::string before = fingerprint(content, to);
    if (record.starts_with(before))
        return {};
    const std::size_t half = before.size() / 2;
    const bool outputs_intact = record.find(before.substr(half)) == half;

    const std::vector<Job> jobs = plan_jobs(content);
    const std::vector<std::string> ran = run_missing(jobs, cache);

    Output all;
    Names names;
    std::vector<const Job*> arrivals;
    std::string keys;
    for (const Job& job : jobs) {
        std::optional<Output> output = cache.find(job.key, Cache::Files::names_only);
        if (!output)
            output = cache.result_of(job);
        for (const CatalogEntry& entry : output->catalog)
            names.claim(entry.section, entry.name, entry.source);
        for (const Constant& constant : output->constants)
            names.claim("constant", constant.name, constant.source);
        for (const auto& [path, bytes] : output->files) {
            if (path.starts_with('/') || path.find("..") != path.npos)
                throw Error({job.label}, fmt::format("\"{}\" would lie outside the package", path));
            names.claim("file", path, job.label);
        }
        all.add(std::move(*output));
        keys += "\n" + job.key.text();
        if (!outputs_intact || record.find(job.key.text()) == record.npos)
            arrivals.push_back(&job);
    }

    in_parallel(arrivals.size(), [&](std::size_t index) {
        for (const auto& [path, bytes] : cache.result_of(*arrivals[index]).files)
            update_file(to.package / path, bytes);
    });
    update_file(to.package / "catalog.json", all.files["catalog.json"] = catalog_of(all.catalog));
    remove_all_but(to.package, all.files);
    write_headers(to.generated, headers_of(all.constants));
    // A source saved during this bake must still count as changed in the next.
    write_file(record_path, before.substr(0, half) + fingerprint(content, to).substr(half) + keys);
    if (!ran.empty())
        cache.trim(cache_bytes);
    return ran;
}

} // namespace bake
