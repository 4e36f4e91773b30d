/*
 * Turns SVG sources into jobs, with one parallel task per source. Within a source the rigs are
 * expanded before the sprites are read, and the sprites that do not stand alone are gathered into
 * one atlas job.
 */
#include "pictures/plan.h"

#include "core/parallel.h"
#include "pictures/sprites.h"
#include "rigs/expand.h"

#include <algorithm>

namespace bake {

std::vector<Job> plan_drawing(const std::string& file, const Drawings& drawings) {
    // A tree of its own, as other tasks read from the same `drawings` meanwhile.
    pugi::xml_document copy;
    const pugi::xml_node svg = copy.append_copy(drawings.root(file));
    Output skeletons = expand_rigs(svg, file, drawings);

    std::vector<Job> jobs;
    std::vector<pictures::Design> sharing;
    pugi::xpath_node_set sprites = svg.select_nodes(".//*[@sprite]");
    // Into document order, which the query alone does not promise.
    sprites.sort();
    for (const pugi::xpath_node& sprite : sprites) {
        const std::string name = sprite.node().attribute("sprite").value();
        pictures::Design design = pictures::read_design(sprite.node(), name, drawings);
        if (name.starts_with("spr/") && name.ends_with(".png"))
            jobs.push_back(pictures::lone_sprite_job(file, std::move(design)));
        else
            sharing.push_back(std::move(design));
    }
    if (!sharing.empty())
        jobs.push_back(pictures::atlas_job(file, std::move(sharing)));
    if (!skeletons.files.empty())
        jobs.push_back(finished_job(file + " (skeletons)", std::move(skeletons)));
    return jobs;
}

std::vector<Job> plan_pictures(const Content& content) {
    const Drawings drawings{content};
    const std::vector<std::string> files = content.files(".svg");
    // A slot per file keeps the jobs in file order, whichever task ends first.
    std::vector<std::vector<Job>> plans(files.size());
    in_parallel(files.size(), [&](std::size_t i) { plans[i] = plan_drawing(files[i], drawings); });
    std::vector<Job> jobs;
    for (std::vector<Job>& plan : plans)
        std::ranges::move(plan, std::back_inserter(jobs));
    return jobs;
}

} // namespace bake
