// Analytics that go no further than a file in the data folder, a line of JSON for each event.
#pragma once

#include "platform/extensions/analytics.h"

class Runtime;

class AnalyticsJournal final : public Analytics {
public:
    AnalyticsJournal(Runtime& runtime, std::string_view file) : runtime(runtime), file(file) {}

    void start() override { started = true; }
    void report(std::string_view name, std::string_view parameters) override;

private:
    Runtime& runtime;
    std::string_view file;
    bool started = false;
};
