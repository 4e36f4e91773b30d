/*
 * Converts between the course file's parsed values and the form the game uses: one function reads
 * the courses, the other writes a record back as text.
 */
#include "minigames/truck/course.h"

#include <fmt/format.h>

#include <cmath>

// An entry without a records list still gives a course, an empty one, so that a course's index
// stays its place in the file.
CourseCatalogue read_catalogue(const std::optional<Value>& file) {
    CourseCatalogue catalogue;
    if (!file || !(*file)["courses"].is_list())
        return catalogue;
    for (const Value& entry : (*file)["courses"].list()) {
        Course course;
        if (entry["records"].is_list())
            course.records = entry["records"].list();
        if (entry["decorations"].is_list())
            for (const Value& decoration : entry["decorations"].list())
                course.decorations.push_back({decoration[0].number(), decoration[1].number(),
                                              decoration[2].text(), decoration[3].number()});
        catalogue.platforms_patterns.push_back(std::move(course));
    }
    return catalogue;
}

namespace {

// Calls itself for nested lists: a record of a, 1.234 and a list of b and c becomes
// [a,1.23,[b,c]]. Adding 0.0 turns a rounded -0 into 0, so -0.004 is written without a minus sign.
std::string element_text(const Value& value) {
    if (value.is_list()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.list().size(); ++i)
            text += (i ? "," : "") + element_text(value[i]);
        return text + "]";
    }
    // Bodies keep their places in single precision: a hundredth is as exact as a record is written.
    if (value.is_number())
        return fmt::format("{}", std::round(value.number() * 100) / 100 + 0.0);
    return value.text();
}

} // namespace

std::string record_text(const Value& record) {
    return element_text(record) + ",";
}
