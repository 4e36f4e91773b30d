// The catalogue of the twelve hand-made truck courses, read from the package.
#pragma once

#include "platform/storage/value.h"

#include <string>
#include <vector>

/// A decoration of a course: a shelf or a stack of goods on the warehouse floor.
struct CourseDecoration {
    double x = 0;
    double y = 0;
    std::string sprite;
    double depth = 0;
};

struct Course {
    /// Each record is a list: the frame's type name, x, y, then the fields of its kind.
    std::vector<Value> records;
    // Each course keeps its own decorations, in place of the second table, decorate_patterns.
    std::vector<CourseDecoration> decorations;
};

struct CourseCatalogue {
    std::vector<Course> platforms_patterns;

    int size() const { return int(platforms_patterns.size()); }
};

/// Reads the catalogue from its file's text; a broken or missing file gives an empty catalogue.
CourseCatalogue read_catalogue(const std::optional<Value>& file);

/// A record or an array in the catalogue's text form: elements separated by commas, nested lists in
/// brackets, names bare, and a comma after it, so that a printed line can stand in the catalogue.
std::string record_text(const Value& record);
